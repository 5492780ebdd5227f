// End-to-end: both sides of a trade on the workbench in the real quorvel window against the
// devserver, whose clock the test moves forward to play the other side.
//
// As seller: the member claims a seeded member's task, the buyer marks it paid, the countdown runs
// in the window, the member confirms the amount in two steps and delivers the prefilled link; the
// buyer accepts and the trade is settled. A second claimed trade lets its window run out (overdue).
// As buyer: the member publishes a task, a seeded seller claims, confirms and delivers it, and the
// member accepts it in the window. Screenshots of the workbench (waiting, confirmed, overdue,
// settled), the trade dialogs and my tasks, in Chinese and English, at 1440 x 900 and 980 x 700,
// go to <build>/e2e-screenshots/tst_e2e_workbench.
#include "e2e_harness.h"

#include "core/components/busy_button.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/navigation_items.h"
#include "features/workbench/trade_card.h"
#include "features/workbench/workbench_page.h"
#include "support/task_runner.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <chrono>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QLocale chinese(QStringLiteral("zh_CN"));
const QLocale english(QStringLiteral("en"));
// One notch of the wheel scrolls the page by three lines of 20 pixels.
constexpr int pixelsPerNotch = 3 * 20;
// The seeded buyers who do not simply accept a delivery: one asks for rework first, one never pays.
constexpr qint64 reworkingBuyer = 10002;
constexpr qint64 nonPayingBuyer = 10005;

WorkbenchPage *workbenchOf(AppShell &shell) {
    return qobject_cast<WorkbenchPage *>(shell.currentPage());
}

// Whether a picture shows the dialog scrim: the window's white title bar, dimmed.
bool showsScrim(const QImage &image) {
    return QColor(image.pixel(image.width() / 2, 20)).lightness() < 200;
}

std::optional<TradeOrder> tradeOf(PlatformController *controller, qint64 tradeId) {
    for (const TradeOrder &trade : controller->allTrades())
        if (trade.id == tradeId)
            return trade;
    return std::nullopt;
}

QString paymentStatus(const std::optional<TradeOrder> &trade) {
    return trade && trade->checkoutPayment ? trade->checkoutPayment->status : QString();
}

} // namespace

class TestE2eWorkbench : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    qint64 _soldTrade = 0;
    qint64 _overdueTrade = 0;

    void wheel(int notches) {
        _window.xdotool({"mousemove", "--window", _window.windowId(), "700", "400"});
        for (int notch = 0; notch < std::abs(notches); ++notch)
            _window.xdotool({"click", notches > 0 ? "5" : "4"});
        QTest::qWait(400);
    }

    // A control of the workbench, scrolled into view in the window (and the replica alike).
    QPoint workbenchPoint(const QString &name, const QLocale &locale) {
        wheel(-40);
        const QPoint unscrolled = _window.shellPoint(name, locale, workbenchSection);
        if (unscrolled.isNull())
            return {};
        const int notches = std::max(0, (unscrolled.y() - 700 + pixelsPerNotch - 1) / pixelsPerNotch);
        wheel(notches);
        return _window.shellPoint(name, locale, workbenchSection, [&](AppShell &shell) {
            workbenchOf(shell)->scrollArea()->verticalScrollBar()->setValue(notches * pixelsPerNotch);
        });
    }

    // The window shows what the service holds now (F5), and so does the replica.
    bool reload() {
        _window.focusWindow();
        _window.keys({"F5"});
        QTest::qWait(1500);
        return _window.refreshReplica();
    }

    bool advanceClock(int seconds) {
        return _window.control(QStringLiteral("/__test/advance-clock"),
                               QStringLiteral("{\"seconds\": %1}").arg(seconds).toUtf8());
    }

    // Moves the service's clock on in steps of `step` seconds until `done` holds for the replica.
    bool advanceUntil(const std::function<bool()> &done, int step, int steps, const QString &what) {
        for (int i = 0; i < steps; ++i) {
            if (!advanceClock(step) || !_window.refreshReplica())
                return false;
            if (done())
                return true;
        }
        qWarning("the service did not get to: %s", qPrintable(what));
        return false;
    }

    void selectWorkbench(const QLocale &locale) {
        _window.click(_window.shellPoint(QStringLiteral("sidebar-item-%1").arg(workbenchSection), locale));
        QTest::qWait(800);
    }

    // Claims, as the member, a seeded task whose buyer pays and accepts without rework.
    qint64 claimSeededTask() {
        PlatformController *replica = _window.replica();
        const qint64 member = replica->account() ? replica->account()->accountId : 0;
        for (const TaskItem &task : replica->taskPool()) {
            if (task.publisherAccountId == member || task.publisherAccountId == reworkingBuyer ||
                task.publisherAccountId == nonPayingBuyer)
                continue;
            const auto requirement = runTask(replica->claimRequirement(task.id));
            if (!requirement.succeeded() || !requirement.value->sufficientBalance ||
                !requirement.value->manualClaimAllowed)
                continue;
            const auto claimed = runTask(replica->claim(task.id));
            if (claimed.succeeded())
                return claimed.value->id;
        }
        return 0;
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        QVERIFY2(_window.setStoredLocale(QStringLiteral("zh")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
        // A payment destination and funds for the claim deposits.
        PlatformController *replica = _window.replica();
        QVERIFY2(runTask(replica->savePaymentAccount(QStringLiteral("Test Member"),
                                                     QStringLiteral("6222000011112222"),
                                                     QStringLiteral("Test Bank"), QStringLiteral("VND"),
                                                     QStringLiteral("BANK_TRANSFER")))
                     .succeeded(),
                 "the payment destination was not saved");
        QVERIFY2(runTask(replica->creditDemo()).succeeded(), "no test funds");
        QVERIFY2(runTask(replica->creditDemo()).succeeded(), "no test funds");
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
    }

    void cleanupTestCase() { _window.stop(); }

    // As seller: the buyer marks the claimed trade paid; the countdown runs in the window.
    void sellerSeesCountdown() {
        PlatformController *replica = _window.replica();
        QVERIFY(replica);
        _soldTrade = claimSeededTask();
        QVERIFY2(_soldTrade != 0, "no seeded task could be claimed");
        QVERIFY(advanceUntil(
            [&] { return paymentStatus(tradeOf(replica, _soldTrade)) == "MERCHANT_MARKED_PAID"; }, 3, 10,
            QStringLiteral("the buyer marks the payment paid")));
        QVERIFY(reload());
        selectWorkbench(chinese);
        const QPoint confirm =
            workbenchPoint(QStringLiteral("trade-confirm-receipt-%1").arg(_soldTrade), chinese);
        QVERIFY2(!confirm.isNull(), "the replica shows no confirm button for the paid trade");
        // The countdown runs: two pictures two seconds apart differ (nothing else moves).
        const QImage before = _window.grab(QStringLiteral("workbench-waiting-zh"));
        QTest::qWait(2000);
        const QImage after = _window.grab();
        QVERIFY2(before != after, "the window did not change in two seconds: the countdown does not run");
        QVERIFY2(_window.shootBothSizes(QStringLiteral("workbench-waiting-zh"), Seen::shell),
                 qPrintable(_window.lastError()));
    }

    // The member confirms the received amount in two steps; nothing else is needed to deliver.
    void sellerConfirmsAndDelivers() {
        PlatformController *replica = _window.replica();
        QVERIFY(_soldTrade != 0);
        const auto trade = tradeOf(replica, _soldTrade);
        QVERIFY(trade && trade->checkoutPayment);
        const QPoint confirm =
            workbenchPoint(QStringLiteral("trade-confirm-receipt-%1").arg(_soldTrade), chinese);
        QVERIFY(!confirm.isNull());
        _window.click(confirm);
        QVERIFY2(_window.waitForPicture(showsScrim, 8000, QStringLiteral("receipt-amount-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        // A wrong amount first: the dialog stays and nothing is sent.
        _window.typeText(QString::number(trade->checkoutPayment->amountMinor + 1));
        _window.keys({"Return"});
        QTest::qWait(600);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("receipt-amount-mismatch-zh")),
                 qPrintable(_window.lastError()));
        QVERIFY(_window.refreshReplica());
        QCOMPARE(paymentStatus(tradeOf(replica, _soldTrade)), QStringLiteral("MERCHANT_MARKED_PAID"));
        // The right amount, then the second confirmation.
        _window.keys({"ctrl+a", "BackSpace"});
        _window.typeText(QString::number(trade->checkoutPayment->amountMinor));
        _window.keys({"Return"});
        QTest::qWait(600);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("receipt-second-confirmation-zh")),
                 qPrintable(_window.lastError()));
        // The irreversible step starts on "back to check": Tab to the confirming button, Enter.
        _window.keys({"Tab", "Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(_window.refreshReplica() && paymentStatus(tradeOf(replica, _soldTrade)) ==
                                                                  QStringLiteral("SELLER_CONFIRMED"),
                                  "the service did not record the confirmation", 10000);
        QTest::qWait(1000);
        // The deliver button takes the confirm button's place; scrolled to it, the green receipt
        // box above it is in the picture too.
        const QPoint deliver = workbenchPoint(QStringLiteral("trade-deliver-%1").arg(_soldTrade), chinese);
        QVERIFY2(!deliver.isNull(), "the replica shows no deliver button after the confirmation");
        _window.grab(QStringLiteral("workbench-confirmed-zh"));

        // Deliver: the dialog opens with the sample address; Enter submits it.
        _window.click(deliver);
        QVERIFY2(_window.waitForPicture(showsScrim, 8000, QStringLiteral("delivery-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("delivery-dialog-zh")),
                 qPrintable(_window.lastError()));
        _window.keys({"Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(_window.refreshReplica() &&
                                      tradeOf(replica, _soldTrade)->status == QStringLiteral("DELIVERED"),
                                  "the service did not record the delivery", 10000);
        const auto delivered = tradeOf(replica, _soldTrade);
        QVERIFY(delivered->currentDelivery);
        QVERIFY(delivered->currentDelivery->workUrl.startsWith(QStringLiteral("https://")));
    }

    // A second trade whose window runs out; then the buyer accepts the first one.
    void overdueAndSettled() {
        PlatformController *replica = _window.replica();
        QVERIFY(_soldTrade != 0);
        _overdueTrade = claimSeededTask();
        QVERIFY2(_overdueTrade != 0, "no second seeded task could be claimed");
        QVERIFY(advanceUntil(
            [&] { return paymentStatus(tradeOf(replica, _overdueTrade)) == "MERCHANT_MARKED_PAID"; }, 3, 10,
            QStringLiteral("the second buyer marks the payment paid")));
        // Past the two minutes of the window and the buyer's 60 s for the first delivery.
        QVERIFY(advanceUntil(
            [&] {
                return paymentStatus(tradeOf(replica, _overdueTrade)) != "MERCHANT_MARKED_PAID" &&
                       tradeOf(replica, _soldTrade)->status == QStringLiteral("COMPLETED");
            },
            30, 8, QStringLiteral("the window runs out and the buyer accepts")));
        QCOMPARE(paymentStatus(tradeOf(replica, _overdueTrade)),
                 QStringLiteral("RECEIPT_CONFIRMATION_OVERDUE"));
        QVERIFY(reload());
        // The overdue card offers no confirmation any more; the settled one no action at all.
        QVERIFY(_window
                    .shellPoint(QStringLiteral("trade-confirm-receipt-%1").arg(_overdueTrade), chinese,
                                workbenchSection)
                    .isNull());
        QVERIFY(
            _window.shellPoint(QStringLiteral("trade-dispute-%1").arg(_soldTrade), chinese, workbenchSection)
                .isNull());
        workbenchPoint(QStringLiteral("trade-card-%1").arg(_overdueTrade), chinese);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("workbench-overdue-zh"), Seen::shell),
                 qPrintable(_window.lastError()));
        workbenchPoint(QStringLiteral("trade-card-%1").arg(_soldTrade), chinese);
        _window.grab(QStringLiteral("workbench-settled-zh"));
    }

    // As buyer: a seeded seller claims the member's new task, confirms the payment and delivers;
    // the member accepts in the window.
    void buyerAccepts() {
        PlatformController *replica = _window.replica();
        CreateTaskInput input;
        input.type = QStringLiteral("AI_VIDEO");
        input.title = QStringLiteral("E2E workbench clip %1").arg(QDateTime::currentMSecsSinceEpoch());
        input.description = QStringLiteral("A 15 second product clip");
        input.amountMinor = 300000;
        input.currency = QStringLiteral("VND");
        input.deadlineAt = std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now() + std::chrono::hours(24 * 7));
        const auto published = runTask(replica->createAndPublish(input));
        QVERIFY2(published.succeeded(), "the task was not published");
        QVERIFY(_window.refreshReplica());
        qint64 taskId = 0;
        for (const TaskItem &task : replica->myTasks())
            if (task.title == input.title)
                taskId = task.id;
        QVERIFY2(taskId != 0, "the published task is not among the member's tasks");
        qint64 tradeId = 0;
        QVERIFY(advanceUntil(
            [&] {
                for (const TradeOrder &trade : replica->allTrades())
                    if (trade.taskId == taskId && trade.status == QStringLiteral("DELIVERED"))
                        tradeId = trade.id;
                return tradeId != 0;
            },
            6, 20, QStringLiteral("a seeded seller claims, confirms and delivers")));
        QVERIFY(reload());
        // The buyer's card carries the member's own task title and three buttons.
        const QPoint accept = workbenchPoint(QStringLiteral("trade-accept-%1").arg(tradeId), chinese);
        QVERIFY2(!accept.isNull(), "the replica shows no accept button for the delivered trade");
        QVERIFY(!_window.shellPoint(QStringLiteral("trade-rework-%1").arg(tradeId), chinese, workbenchSection)
                     .isNull());
        _window.grab(QStringLiteral("workbench-buyer-delivered-zh"));
        _window.click(accept);
        QVERIFY2(_window.waitForPicture(showsScrim, 8000, QStringLiteral("accept-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("accept-dialog-zh")), qPrintable(_window.lastError()));
        _window.keys({"Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(_window.refreshReplica() &&
                                      tradeOf(replica, tradeId)->status == QStringLiteral("COMPLETED"),
                                  "the service did not record the acceptance", 10000);
    }

    // My tasks in Chinese; then in English after a restart: the workbench, a reason dialog and
    // my tasks.
    void screenshots() {
        _window.click(_window.shellPoint(QStringLiteral("sidebar-item-%1").arg(myTasksSection), chinese));
        QTest::qWait(800);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("my-tasks-zh"), Seen::shell),
                 qPrintable(_window.lastError()));

        QVERIFY2(_window.closeAndExpectExitZero(_window.shellPoint(QStringLiteral("window-close"), chinese)),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.setStoredLocale(QStringLiteral("en")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::shell, 20000), qPrintable(_window.lastError()));
        QTest::qWait(1000);
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        selectWorkbench(english);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("workbench-en"), Seen::shell),
                 qPrintable(_window.lastError()));
        _window.click(_window.shellPoint(QStringLiteral("sidebar-item-%1").arg(myTasksSection), english));
        QTest::qWait(800);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("my-tasks-en"), Seen::shell),
                 qPrintable(_window.lastError()));
    }
};

QTEST_MAIN(TestE2eWorkbench)
#include "tst_e2e_workbench.moc"
