#pragma once

// The text-fit check of widget tests: what a person would see as broken text in a laid-out
// widget tree.
//
//   - a visible label, button, field or self-painted text (core/components/painted_text.h) whose
//     text does not fit its space: cut at the end, lines cut off at the bottom, a word wider than
//     its line, or text running past an ancestor that clips it (scroll viewports excepted: what
//     lies beyond them is scrolled, not cut). A text the screen cuts with an ellipsis on purpose is
//     marked with setElidesText (the "elidesText" property) and only its height is checked;
//   - a control (button, field, selector ...) that shows only in part: cut by the edge of a parent,
//     or by a scroll area's viewport that shows no scroll bar able to bring in the rest. A control
//     wholly scrolled out of view, or at the fold of a scrolling page, is fine;
//   - two visible texts, or a text and an interactive control it does not belong to, or two
//     interactive controls, that overlap (a control hidden under an overlay such as a dialog's
//     scrim is out of reach and left out);
//   - a character that none of the fonts in use can draw (it would show as a box);
//   - a wrapped plain QLabel in a text style with a line height (AppTheme::applyTextStyle), which
//     only a TextLabel follows.
//
// Each problem names the widget (class, objectName, text, nearest named ancestor) and what is
// wrong, for example:
//
//   QLabel#login-welcome "Maligayang pagbabalik sa quorvel" in login-form-panel:
//       text needs 62 px of height, has 31 (lines are cut off)
//
// Typical use, over six languages and both window sizes:
//
//     void fits_data() { quorvel::test::addLanguageSizeRows(); }
//     void fits() {
//         QFETCH(QLocale, locale);
//         QFETCH(QSize, size);
//         AppLocalization scope(locale);
//         MyPage page(...);
//         quorvel::test::showAt(&page, size);
//         quorvel::test::saveScreenshot(&page, QStringLiteral("my-page ") + QTest::currentDataTag());
//         QVERIFY_TEXT_FITS(&page);
//     }

#include <QLocale>
#include <QSize>
#include <QStringList>
#include <QTest>

class QWidget;

namespace quorvel::test {

// Every problem found in `root` and its visible descendants, one line each; empty when all is well.
// `root` should be shown and laid out (showAt does both).
QStringList textFitProblems(const QWidget *root);

// Resizes `window` to `size`, shows it and lets every pending layout settle.
void showAt(QWidget *window, const QSize &size);

// Saves what `window` shows as <build>/screens/<name>.png (the build folder from QUORVEL_BUILD_DIR,
// which CTest sets; the temporary folder without it), so a person can look at each checked screen.
void saveScreenshot(QWidget *window, const QString &name);

// The interface languages in menu order: zh-CN, en, vi, th, hi, fil.
QList<QLocale> interfaceLocales();
// The two window sizes every screen is checked at: 980 x 700 and 1440 x 900.
QList<QSize> checkedWindowSizes();

// Adds the columns "locale" (QLocale) and "size" (QSize) and one row per language and window
// size, named like "fil 980x700".
void addLanguageSizeRows();

} // namespace quorvel::test

// Fails the test with the list of problems when `root`'s texts do not fit.
#define QVERIFY_TEXT_FITS(root)                                                                              \
    do {                                                                                                     \
        const QStringList textFitProblems_ = ::quorvel::test::textFitProblems(root);                         \
        QVERIFY2(textFitProblems_.isEmpty(),                                                                 \
                 qPrintable(QStringLiteral("\n") + textFitProblems_.join(QLatin1Char('\n'))));               \
    } while (false)
