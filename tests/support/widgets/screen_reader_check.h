#pragma once

// What a screen reader meets in a laid-out widget tree, checked by widget tests:
//
//   - every visible interactive control (buttons, the toolkit's icon buttons inside fields, fields,
//     checkable controls, combo boxes, spin boxes, sliders; scroll bars aside) has a name in the
//     accessibility tree, and that name is not merely its objectName (an identifier is no name in
//     any interface language);
//   - every visible label that shows text shows it as plain text: a label left at the toolkit's
//     automatic format would render markup that arrives in a text from the service or another
//     member.
//
// Each problem names the widget (class, objectName, nearest named ancestor) and what is wrong:
//
//   QLineEditIconButton in login-email: has no accessible name
//
// Typical use, on a screen shown in a language:
//
//     quorvel::test::showAt(&page, size);
//     QVERIFY_SCREEN_READABLE(&page);

#include <QPoint>
#include <QStringList>
#include <QTest>

class QWidget;

namespace quorvel::test {

// Visible interactive controls in `root` (itself included) without a usable accessible name.
QStringList unnamedControls(const QWidget *root);
// Visible labels in `root` showing text in a format other than plain text.
QStringList markupLabels(const QWidget *root);

// Shows `widget`'s tooltip as hovering over it does and gives the text a person reads in it: a
// tooltip the toolkit takes for rich text is read as its rendering (an image reads as U+FFFC).
// Empty when no tooltip shows. The tooltip is hidden again before this returns.
QString shownToolTip(QWidget *widget);
// The same, hovering at `at` (in `widget`'s coordinates): for a widget that draws several parts,
// each with its own tooltip.
QString shownToolTip(QWidget *widget, const QPoint &at);

} // namespace quorvel::test

// Fails the test with the list of problems when a control of `root` has no name or a label of it
// may render markup.
#define QVERIFY_SCREEN_READABLE(root)                                                                        \
    do {                                                                                                     \
        const QStringList screenReaderProblems_ =                                                            \
            ::quorvel::test::unnamedControls(root) + ::quorvel::test::markupLabels(root);                    \
        QVERIFY2(screenReaderProblems_.isEmpty(),                                                            \
                 qPrintable(QStringLiteral("\n") + screenReaderProblems_.join(QLatin1Char('\n'))));          \
    } while (false)
