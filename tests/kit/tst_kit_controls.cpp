// Kit controls for settings screens: a switch that shows a stored value, a split row with a fixed
// first child and rows of equal height, the currency drop-down, the panel head row, and waiting on
// a dialog that is a window of its own.
#include "core/components/busy_button.h"
#include "core/components/currency_box.h"
#include "core/components/icon_tile.h"
#include "core/components/panel_heading.h"
#include "core/components/split_layout.h"
#include "core/components/toggle_switch.h"
#include "core/screen_kit/window_dialog.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "support/task_runner.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <QVBoxLayout>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class Sized : public QWidget {
public:
    Sized(QWidget *parent, int width, int height) : QWidget(parent), _hint(width, height) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return _hint; }
    QSize minimumSizeHint() const override { return QSize(0, _hint.height()); }

private:
    QSize _hint;
};

} // namespace

class TestKitControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    // A press only asks; the switch moves when its owner stores the value (and not on a refusal).
    void storedValueSwitch() {
        ToggleSwitch toggle;
        toggle.setFollowsClicks(false);
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        QSignalSpy asked(&toggle, &ToggleSwitch::toggleRequested);
        QSignalSpy toggled(&toggle, &QAbstractButton::toggled);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toBool(), true);
        QVERIFY(!toggle.isChecked());
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(toggle.knobPosition(), 0.0);
        toggle.setFocus();
        QTest::keyClick(&toggle, Qt::Key_Space);
        QCOMPARE(asked.count(), 2);
        QVERIFY(!toggle.isChecked());
        // The stored value arrives: the knob slides there.
        toggle.setChecked(true);
        QTRY_COMPARE(toggle.knobPosition(), 1.0);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(asked.last().first().toBool(), false);
        QVERIFY(toggle.isChecked());
    }

    void splitFixedFirstAndEqualRows_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("at 560") << 560 << true;
        QTest::newRow("one below") << 559 << false;
    }

    // An avatar of fixed width before its texts, and two panels of one row as tall as each other.
    void splitFixedFirstAndEqualRows() {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget host;
        auto *split = new SplitLayout(560, &host);
        QWidget *first = new Sized(&host, 74, 74);
        QWidget *second = new Sized(&host, 300, 120);
        first->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        split->addWidget(first);
        split->addWidget(second);
        split->setFirstWidth(74);
        split->setRowSpacing(18);
        split->setStackSpacing(12);
        split->setEqualRowHeights(true);
        host.show();
        host.resize(width, split->heightForWidth(width));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(split->isSideBySide(), sideBySide);
        if (sideBySide) {
            QCOMPARE(first->geometry(), QRect(0, 0, 74, 120));
            QCOMPARE(second->geometry(), QRect(92, 0, width - 92, 120));
        } else {
            QCOMPARE(first->geometry(), QRect(0, 0, width, 74));
            QCOMPARE(second->geometry(), QRect(0, 86, width, 120));
        }
    }

    void currencyBox_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("items");
        QTest::newRow("offered") << QStringLiteral("CNY") << 3;
        QTest::newRow("not offered") << QStringLiteral("EUR") << 4;
    }

    // A stored currency outside the three is kept (and shown) until the member picks another.
    void currencyBox() {
        QFETCH(QString, stored);
        QFETCH(int, items);
        CurrencyBox box(stored);
        QCOMPARE(box.count(), items);
        QCOMPARE(box.currency(), stored);
        QCOMPARE(box.currentText(), stored);
        QSignalSpy changed(&box, &CurrencyBox::currencyChanged);
        box.setCurrentIndex(box.findText(QStringLiteral("USD")));
        QCOMPARE(box.currency(), QStringLiteral("USD"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("USD"));
    }

    void panelHeading() {
        PanelHeading heading(QLatin1String(icons::globe), AppTheme::current().color(ColorRole::accent));
        heading.setTexts(QStringLiteral("Language"), QStringLiteral("Follows the system"));
        QPointer<QPushButton> first = new QPushButton(QStringLiteral("One"));
        heading.setTrailing(first);
        heading.resize(500, heading.sizeHint().height());
        heading.show();
        QVERIFY(QTest::qWaitForWindowExposed(&heading));
        QVERIFY(heading.iconTile()->isVisible());
        QVERIFY(heading.descriptionLabel()->isVisible());
        // The control sits at the row's end, right of the texts.
        QVERIFY(first->geometry().left() >= heading.titleLabel()->geometry().right());
        heading.setTexts(QStringLiteral("Language"));
        QVERIFY(heading.descriptionLabel()->isHidden());
        heading.setTrailing(new QPushButton(QStringLiteral("Two")));
        QTRY_VERIFY(first.isNull());
        heading.setTrailing(nullptr);
        QVERIFY(!heading.trailing());
    }

    // The result of a window dialog; nothing when the dialog is destroyed first, and then the
    // waiting operation goes on from the event loop, not from inside the destructor.
    void windowDialog() {
        QPointer<QDialog> dialog = new QDialog;
        QTimer::singleShot(50, dialog, [&dialog] { dialog->accept(); });
        TaskOutcome<std::optional<int>> accepted = runTask(runWindowDialog(dialog));
        QVERIFY(accepted.succeeded());
        QCOMPARE(accepted.value->value_or(-1), int(QDialog::Accepted));

        QTimer::singleShot(50, dialog, [&dialog] { dialog->reject(); });
        TaskOutcome<std::optional<int>> rejected = runTask(runWindowDialog(dialog));
        QCOMPARE(rejected.value->value_or(-1), int(QDialog::Rejected));

        bool resumedInside = false;
        bool deleting = false;
        QTimer::singleShot(50, dialog, [&] {
            deleting = true;
            delete dialog;
            deleting = false;
        });
        const auto wait = [&]() -> QCoro::Task<std::optional<int>> {
            const std::optional<int> result = co_await runWindowDialog(dialog);
            resumedInside = deleting;
            co_return result;
        };
        TaskOutcome<std::optional<int>> gone = runTask(wait());
        QVERIFY(gone.succeeded());
        QVERIFY(!gone.value->has_value());
        QVERIFY(!resumedInside);
    }

    // A focused button whose action starts (it turns disabled) keeps the focus, so a scrolled
    // page does not jump to the next control far below; enabled again, the keyboard goes on there.
    void disabledBusyButtonKeepsFocus() {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *button = new BusyButton(QStringLiteral("filled"), QString());
        button->setLabel(QStringLiteral("Save"));
        column->addWidget(button);
        auto *gap = new QWidget;
        gap->setFixedHeight(900);
        column->addWidget(gap);
        auto *below = new QLineEdit;
        column->addWidget(below);
        scroll->setWidget(content);
        layout->addWidget(scroll);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QVERIFY(button->hasFocus());
        button->setEnabled(false);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        QVERIFY(!below->hasFocus());
        button->setEnabled(true);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestKitControls)
#include "tst_kit_controls.moc"
