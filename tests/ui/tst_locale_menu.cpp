// The language menu of the title bars: the button, the six entries in their
// order with the check mark on the current language, the menu width, the
// identifiers, and the locale it reports.

#include "core/components/app_locale_menu.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_theme.h"

#include "image_checks.h"
#include <QAction>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using quorvel::test::containsColor;

namespace {

// Builds a fresh AppLocaleMenu in each test and compares what it exposes and what it paints with
// fixed values. Drawing is checked by turning the button or an entry's icon into an image and
// searching it for colours. The tests that open the popup show a window first and wait for it,
// since places are compared in global coordinates. Entries are addressed by position, so the order
// from 0 for Chinese to 5 for Filipino is shared by several tests and must change in all of them
// together. A choice is followed from a click on an entry to the locale carried by the selected
// signal.
const QColor accent(0x5B5CE2);
const QColor grey(0x9299A8);

} // namespace

// The tests share no member state. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row.
class LocaleMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so every menu is built and painted under the light theme
    // whose colours are expected below.
    void initTestCase() { AppTheme::light().install(*qApp); }

    void buttonIdentityAndTooltip_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("name");
        QTest::newRow("zh") << "zh-CN"
                            << "语言"
                            << "简体中文";
        QTest::newRow("en") << "en"
                            << "Language"
                            << "English";
        // The empty tooltip is a marker, not an expected value: it sends this row to the looser
        // check in the test.
        QTest::newRow("fil") << "fil"
                             << ""
                             << "Filipino";
    }

    void buttonIdentityAndTooltip() {
        QFETCH(QString, locale);
        QFETCH(QString, tooltip);
        QFETCH(QString, name);
        // The literal second argument also keeps this an object: with QLocale(locale) alone, C++
        // would read the line as a function declaration.
        AppLocaleMenu menu(QLocale(locale), true);
        QCOMPARE(menu.objectName(), QStringLiteral("top-locale-selector"));
        // The Filipino wording is the translator's; it is some text, not the key.
        if (tooltip.isEmpty())
            QVERIFY(!menu.toolTip().isEmpty() && menu.toolTip() != QLatin1String("language"));
        else
            QCOMPARE(menu.toolTip(), tooltip);
        QCOMPARE(menu.accessibleDescription(), name);
    }

    // With the label the button also shows the language's own name and an
    // arrow; without it only the globe.
    void labelWidensTheButton() {
        AppLocaleMenu iconOnly(QLocale(QStringLiteral("en")), false);
        AppLocaleMenu labelled(QLocale(QStringLiteral("en")), true);
        QVERIFY(!iconOnly.showLabel());
        const int nameWidth = QFontMetrics(labelled.font()).horizontalAdvance(QStringLiteral("English"));
        // The label must add at least the name's width, measured in the button's own font, plus 18
        // pixels for the arrow.
        QVERIFY(labelled.sizeHint().width() >= iconOnly.sizeHint().width() + nameWidth + 18);
        QVERIFY(iconOnly.sizeHint().width() <= 40);

        // Neither button is shown or laid out, so each gets its hinted size by hand before it is
        // grabbed.
        labelled.resize(labelled.sizeHint());
        iconOnly.resize(iconOnly.sizeHint());
        const QImage withLabel = labelled.grab().toImage();
        const QImage withoutLabel = iconOnly.grab().toImage();
        QVERIFY(containsColor(withoutLabel, QColor(0x151824)));
        QVERIFY(containsColor(withLabel, QColor(0x151824)));
        // The arrow: something is drawn in the last 20 pixels after the name.
        bool arrowDrawn = false;
        // Scans the last 26 columns, so a grab 120 pixels wide is read from x = 94 to 119. A pixel
        // counts as drawn when its red is below 200, which relies on a light background; both
        // loops stop at the first hit.
        for (int x = withLabel.width() - 8 - 18; x < withLabel.width() && !arrowDrawn; ++x) {
            for (int y = 0; y < withLabel.height() && !arrowDrawn; ++y)
                arrowDrawn = withLabel.pixelColor(x, y).red() < 200;
        }
        QVERIFY(arrowDrawn);
    }

    void entriesInOrderWithIdentifiers() {
        AppLocaleMenu menu(QLocale(QStringLiteral("en")), true);
        const QList<QAction *> entries = menu.menu()->actions();
        QCOMPARE(entries.size(), 6);
        const QStringList subtags = {"zh", "en", "vi", "th", "hi", "fil"};
        const QStringList names = {"简体中文", "English", "Tiếng Việt", "ไทย", "हिन्दी", "Filipino"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(entries.at(i)->objectName(), QStringLiteral("top-locale-option-") + subtags.at(i));
            QCOMPARE(entries.at(i)->text(), names.at(i));
        }
        // The accessor must return the same action pointers in the same order as the menu itself,
        // which lets the other tests index entries() directly.
        QCOMPARE(menu.entries(), entries);
    }

    void checkMarkOnCurrentLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("checked");
        QTest::newRow("zh-CN") << "zh-CN" << 0;
        // Only the language decides the match: another region or script of Chinese still marks
        // entry 0.
        QTest::newRow("zh-TW counts as zh") << "zh-TW" << 0;
        QTest::newRow("en-GB counts as en") << "en-GB" << 1;
        QTest::newRow("fil") << "fil" << 5;
        QTest::newRow("hi") << "hi" << 4;
    }

    // The current language carries an accent check mark, the others a grey globe.
    void checkMarkOnCurrentLanguage() {
        QFETCH(QString, locale);
        QFETCH(int, checked);
        AppLocaleMenu menu(QLocale(locale), true);
        const QList<QAction *> entries = menu.entries();
        for (int i = 0; i < entries.size(); ++i) {
            const QImage icon = entries.at(i)->icon().pixmap(QSize(18, 18)).toImage();
            // The property and the painted icon must agree. With checked = 1, entry 1 is current
            // and has accent but no grey, while the other five have grey but no accent.
            QCOMPARE(entries.at(i)->property("current").toBool(), i == checked);
            QCOMPARE(containsColor(icon, accent), i == checked);
            QCOMPARE(containsColor(icon, grey), i != checked);
        }
    }

    void checkMarkFollowsSetLocale() {
        AppLocaleMenu menu(QLocale(QStringLiteral("en")), true);
        // The entries are fetched again after this call, so the test holds whether the actions are
        // updated in place or rebuilt.
        menu.setLocale(QLocale(QStringLiteral("th")));
        QCOMPARE(menu.locale(), QLocale(QStringLiteral("th")));
        QVERIFY(menu.entries().at(3)->property("current").toBool());
        QVERIFY(!menu.entries().at(1)->property("current").toBool());
        QCOMPARE(menu.accessibleDescription(), QStringLiteral("ไทย"));
    }

    // Pressing the button opens the menu below it, 196 to 224 wide.
    void pressingOpensTheMenuBelow() {
        QWidget window;
        window.resize(700, 300);
        auto *menu = new AppLocaleMenu(QLocale(QStringLiteral("zh-CN")), true, &window);
        menu->move(40, 8);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The checks below run while the menu is open, so opening it must return at once; a
        // blocking QMenu::exec() would hold the test here.
        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_VERIFY(menu->menu()->isVisible());
        const QRect popup = menu->menu()->geometry();
        QVERIFY2(popup.width() >= 196 && popup.width() <= 224, qPrintable(QString::number(popup.width())));
        // The point (0, height) is the first row below the button, so a popup starting exactly
        // there passes and one covering the button fails.
        QVERIFY(popup.top() >= menu->mapToGlobal(QPoint(0, menu->height())).y());
        QCOMPARE(popup.left(), menu->mapToGlobal(QPoint(0, 0)).x());
        // Every entry's text fits the menu without being cut.
        for (QAction *entry : menu->entries()) {
            const QRect row = menu->menu()->actionGeometry(entry);
            QVERIFY(row.width() <= popup.width());
            QVERIFY(row.height() >= QFontMetrics(menu->menu()->font()).height());
        }
        menu->menu()->close();
    }

    // In the right half of the window the menu's right edge meets the button's.
    void menuAlignsRightNearTheRightEdge() {
        QWidget window;
        // (The offscreen screen is 800 wide; the menu stays on it.)
        window.resize(700, 300);
        auto *menu = new AppLocaleMenu(QLocale(QStringLiteral("en")), false, &window);
        // Places the button well past the middle of the 700 wide window, at 350, so the
        // right-aligned case applies.
        menu->move(620, 8);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        menu->openMenu();
        QTRY_VERIFY(menu->menu()->isVisible());
        // QRect::right() is the last column inside the rectangle, hence width - 1: a button 40
        // wide has its right edge at local x = 39.
        QCOMPARE(menu->menu()->geometry().right(), menu->mapToGlobal(QPoint(menu->width() - 1, 0)).x());
        menu->menu()->close();
    }

    void choosingAnEntryReportsItsLocale_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QLocale>("expected");
        QTest::newRow("Chinese is zh-CN")
            << 0 << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
        QTest::newRow("English") << 1 << QLocale(QLocale::English);
        QTest::newRow("Filipino") << 5 << QLocale(QLocale::Filipino);
    }

    void choosingAnEntryReportsItsLocale() {
        QFETCH(int, index);
        QFETCH(QLocale, expected);
        QWidget window;
        window.resize(600, 300);
        // Starts from Vietnamese, which no row chooses, so every row picks a language other than
        // the current one and the last check can tell a changed locale from a kept one.
        auto *menu = new AppLocaleMenu(QLocale(QStringLiteral("vi")), true, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy selected(menu, &AppLocaleMenu::selected);

        menu->openMenu();
        QTRY_VERIFY(menu->menu()->isVisible());
        QAction *entry = menu->entries().at(index);
        // actionGeometry() is in the menu's own coordinates, so the click goes to the menu widget.
        // It takes the real mouse path rather than triggering the action, and must emit exactly
        // once.
        QTest::mouseClick(menu->menu(), Qt::LeftButton, {}, menu->menu()->actionGeometry(entry).center());
        QCOMPARE(selected.count(), 1);
        const QLocale chosen = selected.first().first().value<QLocale>();
        QCOMPARE(chosen, expected);
        // Chinese is also checked by name, since name() gives language and territory without the
        // script.
        if (index == 0)
            QCOMPARE(chosen.name(), QStringLiteral("zh_CN"));
        QTRY_VERIFY(!menu->menu()->isVisible());
        // Reporting only: the menu's own locale stays until the caller applies one.
        QCOMPARE(menu->locale(), QLocale(QStringLiteral("vi")));
    }
};

// Supplies main() with the QApplication that qApp refers to in initTestCase; the moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LocaleMenuTest)
#include "tst_locale_menu.moc"
