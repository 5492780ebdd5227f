// The in-window dialog host as a person meets it: the result reaches the awaiting operation,
// Esc and Enter act as cancel and confirm, Tab stays inside, focus comes back, tapping outside
// closes only dismissible dialogs, nothing below gets a click, a wheel turn or a shortcut, and a
// dialog whose screen (or window) goes away ends with no result without touching that screen.

#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/text_label.h"
#include "core/components/toggle_switch.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

using namespace quorvel;

namespace {

// A dialog with one text field, a cancel and a confirm button; confirm returns the text.
AppDialog *textDialog(bool dismissible = false, QLineEdit **fieldOut = nullptr) {
    auto *dialog = new AppDialog(460);
    dialog->setTitle(QStringLiteral("Claim task"));
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("dialog-field"));
    dialog->bodyLayout()->addWidget(field);
    BusyButton *cancel = dialog->addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("dialog-cancel"));
    cancel->setLabel(QStringLiteral("Cancel"));
    BusyButton *confirm = dialog->addButton(QStringLiteral("filled"));
    confirm->setObjectName(QStringLiteral("dialog-confirm"));
    confirm->setLabel(QStringLiteral("Confirm"));
    dialog->setCancelButton(cancel);
    dialog->setDefaultButton(confirm);
    dialog->setDismissibleByTappingOutside(dismissible);
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
    QObject::connect(confirm, &QPushButton::clicked, dialog,
                     [dialog, field] { dialog->accept(field->text()); });
    if (fieldOut)
        *fieldOut = field;
    return dialog;
}

// What an awaiting screen operation saw.
struct Seen {
    bool resumed = false;
    std::optional<QString> result;
    bool screenAliveAfter = false;
    int touches = 0; // times it used the screen after the dialog
};

// A screen operation: opens the dialog, awaits it, and only with a result and a live screen
// touches the screen (as the screens do).
QCoro::Task<void> operation(QWidget *screen, AppDialog *dialog, std::shared_ptr<Seen> seen) {
    QPointer<QWidget> self(screen);
    seen->result = co_await showDialog<QString>(screen, dialog);
    seen->resumed = true;
    seen->screenAliveAfter = !self.isNull();
    if (!seen->result || !self)
        co_return;
    ++seen->touches;
    self->setProperty("touched", true);
}

} // namespace

class TestDialogHost : public QObject {
    Q_OBJECT

    QWidget *_window = nullptr;
    QWidget *_screen = nullptr;
    QPushButton *_below = nullptr;
    QLineEdit *_pageField = nullptr;

    void settle() { QCoreApplication::processEvents(); }

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void init() {
        _window = new QWidget;
        _window->resize(980, 700);
        _screen = new QWidget(_window);
        auto *layout = new QVBoxLayout(_screen);
        _pageField = new QLineEdit(_screen);
        _below = new QPushButton(QStringLiteral("below"), _screen);
        _below->setMinimumHeight(600);
        layout->addWidget(_pageField);
        layout->addWidget(_below);
        auto *windowLayout = new QVBoxLayout(_window);
        windowLayout->setContentsMargins(0, 0, 0, 0);
        windowLayout->addWidget(_screen);
        _window->show();
        QVERIFY(QTest::qWaitForWindowActive(_window));
        _pageField->setFocus();
        QTRY_VERIFY(_pageField->hasFocus());
    }

    void cleanup() {
        delete _window;
        _window = nullptr;
        settle();
    }

    // The card stands centred at its width over a scrim covering the window; the confirm button
    // hands the field's text to the operation, which then goes on with the screen.
    void resultReachesTheOperation() {
        auto seen = std::make_shared<Seen>();
        QLineEdit *field = nullptr;
        AppDialog *dialog = textDialog(false, &field);
        operation(_screen, dialog, seen);
        settle();
        DialogHost *host = DialogHost::of(_screen);
        QCOMPARE(host->current(), dialog);
        QCOMPARE(host->geometry(), _window->rect());
        QCOMPARE(dialog->width(), 460);
        QCOMPARE(dialog->geometry().center().x(), _window->rect().center().x());
        QVERIFY(!seen->resumed);

        QTest::keyClicks(field, QStringLiteral("hello"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("dialog-confirm")), Qt::LeftButton);
        QVERIFY(seen->resumed);
        QCOMPARE(seen->result, std::optional<QString>(QStringLiteral("hello")));
        QCOMPARE(seen->touches, 1);
        settle();
        QVERIFY(!host->isVisible());
        QCOMPARE(host->openCount(), 0);
    }

    void keyboard_data() {
        QTest::addColumn<QString>("focus"); // which control has the focus
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmEnabled");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("hasResult");
        QTest::newRow("Enter in the field confirms")
            << "field" << int(Qt::Key_Return) << true << true << true;
        QTest::newRow("keypad Enter confirms") << "field" << int(Qt::Key_Enter) << true << true << true;
        QTest::newRow("Enter with confirm disabled stays")
            << "field" << int(Qt::Key_Return) << false << false << false;
        QTest::newRow("Enter on the focused cancel cancels")
            << "cancel" << int(Qt::Key_Return) << true << true << false;
        QTest::newRow("Enter on a focused switch confirms")
            << "switch" << int(Qt::Key_Return) << true << true << true;
        QTest::newRow("Esc cancels") << "field" << int(Qt::Key_Escape) << true << true << false;
        QTest::newRow("Esc with confirm disabled cancels")
            << "field" << int(Qt::Key_Escape) << false << true << false;
    }

    void keyboard() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, confirmEnabled);
        QFETCH(bool, ended);
        QFETCH(bool, hasResult);
        auto seen = std::make_shared<Seen>();
        QLineEdit *field = nullptr;
        AppDialog *dialog = textDialog(false, &field);
        auto *toggle = new ToggleSwitch;
        dialog->bodyLayout()->addWidget(toggle);
        operation(_screen, dialog, seen);
        settle();
        dialog->findChild<QPushButton *>(QStringLiteral("dialog-confirm"))->setEnabled(confirmEnabled);
        QWidget *target = focus == QLatin1String("field") ? static_cast<QWidget *>(field)
                          : focus == QLatin1String("switch")
                              ? static_cast<QWidget *>(toggle)
                              : dialog->findChild<QPushButton *>(QStringLiteral("dialog-cancel"));
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(seen->resumed, ended);
        QCOMPARE(seen->result.has_value(), hasResult);
        QVERIFY(!toggle->isChecked()); // Enter never flips the switch
        if (!ended)
            dialog->reject();
    }

    // Enter in a multi-line field writes a line break instead of confirming.
    void enterInMultiLineFieldStaysInTheField() {
        auto seen = std::make_shared<Seen>();
        AppDialog *dialog = textDialog();
        auto *notes = new QPlainTextEdit;
        dialog->bodyLayout()->addWidget(notes);
        operation(_screen, dialog, seen);
        settle();
        notes->setFocus();
        QTRY_VERIFY(notes->hasFocus());
        QTest::keyClicks(notes, QStringLiteral("a"));
        QTest::keyClick(notes, Qt::Key_Return);
        QVERIFY(!seen->resumed);
        QCOMPARE(notes->toPlainText(), QStringLiteral("a\n"));
        dialog->reject();
    }

    // The focus moves to the first field, Tab and Shift+Tab cycle inside the card, and the focus
    // goes back to the page field when the dialog closes.
    void focusStaysInsideAndReturns() {
        auto seen = std::make_shared<Seen>();
        QLineEdit *field = nullptr;
        AppDialog *dialog = textDialog(false, &field);
        operation(_screen, dialog, seen);
        settle();
        QTRY_VERIFY(field->hasFocus());
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("dialog-cancel"));
        auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("dialog-confirm"));
        QList<QWidget *> visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        const QList<QWidget *> cycle{cancel, confirm, field, cancel, confirm, field};
        QCOMPARE(visited, cycle);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), confirm);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(seen->resumed);
        QTRY_VERIFY(_pageField->hasFocus());
    }

    void tapOutside_data() {
        QTest::addColumn<bool>("dismissible");
        QTest::newRow("dismissible") << true;
        QTest::newRow("not dismissible") << false;
    }

    // Tapping the scrim closes a dismissible dialog with no result and otherwise nothing; either
    // way the button under the scrim gets no click, and a tap on the card itself closes nothing.
    void tapOutside() {
        QFETCH(bool, dismissible);
        auto seen = std::make_shared<Seen>();
        AppDialog *dialog = textDialog(dismissible);
        operation(_screen, dialog, seen);
        settle();
        QSignalSpy belowClicked(_below, &QPushButton::clicked);
        DialogHost *host = DialogHost::of(_screen);
        QTest::mouseClick(host, Qt::LeftButton, {},
                          dialog->geometry().center() - QPoint(0, dialog->height() / 2 - 5));
        QVERIFY(!seen->resumed);
        const QPoint outside(20, _window->height() - 20);
        QCOMPARE(_window->childAt(outside), host);
        QTest::mouseClick(host, Qt::LeftButton, {}, outside);
        QCOMPARE(belowClicked.count(), 0);
        QCOMPARE(seen->resumed, dismissible);
        QVERIFY(!seen->result.has_value());
        if (!dismissible)
            dialog->reject();
    }

    // While a dialog is open the window's shortcuts stay quiet; afterwards they work again.
    void shortcutsBelowAreBlocked() {
        auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), _screen);
        QSignalSpy fired(refresh, &QShortcut::activated);
        auto seen = std::make_shared<Seen>();
        QLineEdit *field = nullptr;
        AppDialog *dialog = textDialog(false, &field);
        operation(_screen, dialog, seen);
        settle();
        QTest::keyClick(field, Qt::Key_F5);
        QCOMPARE(fired.count(), 0);
        dialog->reject();
        settle();
        QTest::keyClick(_pageField, Qt::Key_F5);
        QCOMPARE(fired.count(), 1);
    }

    // A second dialog opened while one is open stacks on it; closing it shows the first again.
    void dialogsStack() {
        auto first = std::make_shared<Seen>();
        auto second = std::make_shared<Seen>();
        AppDialog *one = textDialog();
        AppDialog *two = textDialog();
        operation(_screen, one, first);
        operation(_screen, two, second);
        settle();
        DialogHost *host = DialogHost::of(_screen);
        QCOMPARE(host->openCount(), 2);
        QVERIFY(!one->isVisible());
        QVERIFY(two->isVisible());
        two->reject();
        settle();
        QVERIFY(second->resumed);
        QVERIFY(one->isVisible());
        QCOMPARE(host->current(), one);
        one->accept(QStringLiteral("x"));
        QVERIFY(first->resumed);
    }

    // A dialog whose screen is destroyed ends with no result; the operation does not touch the
    // screen and the card goes away.
    void screenGoesAway() {
        auto seen = std::make_shared<Seen>();
        QPointer<AppDialog> dialog = textDialog();
        operation(_screen, dialog, seen);
        settle();
        delete _screen;
        _screen = nullptr;
        QVERIFY(!dialog->isVisible());
        settle();
        QVERIFY(seen->resumed);
        QVERIFY(!seen->result.has_value());
        QVERIFY(!seen->screenAliveAfter);
        QCOMPARE(seen->touches, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(!DialogHost::of(_window)->isVisible());
    }

    // Closing the whole window with a dialog open ends the operation cleanly (the sanitizer
    // builds check that nothing leaks).
    void windowGoesAway() {
        auto seen = std::make_shared<Seen>();
        operation(_screen, textDialog(), seen);
        settle();
        delete _window;
        _window = nullptr;
        QVERIFY(seen->resumed);
        QVERIFY(!seen->result.has_value());
        QVERIFY(!seen->screenAliveAfter);
        QCOMPARE(seen->touches, 0);
    }

    // The card as high as its content allows: a short body (one line, whose scroll area alone
    // would ask for more), a long wrapped one, a form; in a window with room, in a low one. With
    // room the card is its natural height and nothing scrolls; in a low window it keeps its
    // margins and only the body scrolls, with its scroll bar shown beside a column as wide as the
    // buttons' row, opening on whole fields. The title and both buttons always show whole.
    void cardFollowsItsContent_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one line") << "line" << 700 << false;
        QTest::newRow("long text") << "text" << 700 << false;
        QTest::newRow("form") << "form" << 700 << false;
        QTest::newRow("form, low window") << "form" << 300 << true;
        QTest::newRow("long text, low window") << "text" << 300 << true;
    }
    void cardFollowsItsContent() {
        QFETCH(QString, content);
        QFETCH(int, windowHeight);
        QFETCH(bool, scrolls);
        _window->resize(980, windowHeight);
        settle();
        auto *dialog = new AppDialog(480);
        dialog->setTitle(QStringLiteral("Accept the work and release the deposit"));
        const QString sentence = QStringLiteral("After a successful claim the publisher pays the task amount "
                                                "directly to your own payment QR code or account. ");
        if (content == QLatin1String("line")) {
            dialog->bodyLayout()->addWidget(new QLabel(QStringLiteral("Confirm the work?")));
        } else if (content == QLatin1String("text")) {
            for (int i = 0; i < 4; ++i) {
                auto *label = new TextLabel(sentence.repeated(2));
                label->setWordWrap(true);
                dialog->bodyLayout()->addWidget(label);
            }
        } else {
            for (int i = 0; i < 6; ++i) {
                auto *field = new QLineEdit;
                field->setObjectName(QStringLiteral("field-%1").arg(i));
                dialog->bodyLayout()->addWidget(field);
            }
        }
        BusyButton *cancel = dialog->addButton(QStringLiteral("outlined"));
        cancel->setLabel(QStringLiteral("Cancel"));
        BusyButton *confirm = dialog->addButton(QStringLiteral("filled"));
        confirm->setLabel(QStringLiteral("Accept & release deposit"));
        auto seen = std::make_shared<Seen>();
        operation(_screen, dialog, seen);
        settle();
        settle();

        QScrollArea *scroll = dialog->bodyScroll();
        const int natural = dialog->naturalHeight(dialog->width());
        const int available = windowHeight - 2 * DialogHost::margin;
        QVERIFY2(dialog->geometry().top() >= DialogHost::margin &&
                     dialog->geometry().bottom() < windowHeight - DialogHost::margin,
                 qPrintable(QStringLiteral("card %1..%2").arg(dialog->y()).arg(dialog->geometry().bottom())));
        for (QWidget *part : {static_cast<QWidget *>(dialog->titleLabel()), static_cast<QWidget *>(cancel),
                              static_cast<QWidget *>(confirm)}) {
            const QRect inCard(part->mapTo(dialog, QPoint(0, 0)), part->size());
            QVERIFY2(QRect(QPoint(0, 0), dialog->size()).contains(inCard), qPrintable(part->objectName()));
            QVERIFY(part->parentWidget()->rect().contains(part->geometry()));
        }
        QVERIFY(!scroll->geometry().intersects(confirm->parentWidget()->geometry()));
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        // The body's column and the buttons' row share their right edge, scroll bar or not.
        QCOMPARE(scroll->viewport()->mapTo(dialog, QPoint(scroll->viewport()->width(), 0)).x(),
                 confirm->parentWidget()->geometry().right() + 1);
        if (!scrolls) {
            QCOMPARE(dialog->height(), natural);
            QCOMPARE(scroll->viewport()->height(), dialog->body()->height());
        } else {
            QVERIFY(natural > available);
            QVERIFY(dialog->height() <= available);
            QVERIFY2(dialog->height() > available * 3 / 4, qPrintable(QString::number(dialog->height())));
            // The view opens on whole fields: each one shows entirely or not at all.
            for (QLineEdit *field : dialog->body()->findChildren<QLineEdit *>()) {
                const QRect inView(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
                const QRect shown = inView & scroll->viewport()->rect();
                QVERIFY2(shown.isEmpty() || shown == inView, qPrintable(field->objectName()));
            }
        }
        dialog->reject();
    }

    // A text that appears in the body (a field's error) makes the card grow to show it, centred
    // again, instead of hiding it below a scroll.
    void growingContentIsPlacedAgain() {
        auto seen = std::make_shared<Seen>();
        AppDialog *dialog = textDialog();
        auto *error = new QLabel(QStringLiteral("The amount does not match"));
        error->hide();
        dialog->bodyLayout()->addWidget(error);
        operation(_screen, dialog, seen);
        settle();
        const int before = dialog->height();
        error->show();
        QTRY_VERIFY(dialog->height() > before);
        QCOMPARE(dialog->height(), dialog->naturalHeight(dialog->width()));
        QCOMPARE(dialog->geometry().center().y(), _window->rect().center().y());
        QVERIFY(dialog->bodyScroll()->viewport()->rect().contains(
            error->mapTo(dialog->bodyScroll()->viewport(), error->rect().bottomLeft())));
        dialog->reject();
    }
};

QTEST_MAIN(TestDialogHost)
#include "tst_dialog_host.moc"
