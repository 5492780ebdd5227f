// End-to-end: the marketplace in the real quorvel window against the devserver. The member signs
// in, gets a payment destination and test funds through the service (with the test's own sign-in
// as the same member), claims the first open task through the claim dialog, sees the success
// notice and the trade in the side column, publishes a task through the new-task dialog and
// switches automatic claiming on through its dialog. Screenshots of the marketplace and its three
// dialogs in Chinese and English, at 1440 x 900 and 980 x 700, go to
// <build>/e2e-screenshots/tst_e2e_marketplace.
#include "e2e_harness.h"

#include "core/components/busy_button.h"
#include "features/marketplace/marketplace_page.h"
#include "features/marketplace/task_card.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "support/task_runner.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QLocale chinese(QStringLiteral("zh_CN"));
const QLocale english(QStringLiteral("en"));
// One notch of the wheel scrolls the page by three lines of 20 pixels.
constexpr int pixelsPerNotch = 3 * 20;
const QString claimTarget = QStringLiteral("e2e-claim-target");

MarketplacePage *marketplaceOf(AppShell &shell) {
    return qobject_cast<MarketplacePage *>(shell.currentPage());
}

// Whether a picture shows the green success notice (17A673) in its lower part.
bool showsSuccessNotice(const QImage &image) {
    for (int y = image.height() * 2 / 3; y < image.height(); y += 2)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; x += 4)
            if (QColor(image.pixel(x, y)).rgb() == QColor(0x17A673).rgb())
                return true;
    return false;
}

// Whether a picture shows the dialog scrim: the window's white title bar, dimmed.
bool showsScrim(const QImage &image) {
    const QColor corner(image.pixel(image.width() / 2, 20));
    return corner.lightness() < 200;
}

} // namespace

class TestE2eMarketplace : public QObject {
    Q_OBJECT

private:
    RealWindow _window;

    // Turns the wheel over the page: down for positive notches, up for negative ones.
    void wheel(int notches) {
        _window.xdotool({"mousemove", "--window", _window.windowId(), "700", "400"});
        for (int notch = 0; notch < std::abs(notches); ++notch)
            _window.xdotool({"click", notches > 0 ? "5" : "4"});
        QTest::qWait(400);
    }

    // The claim button of a task's card, scrolled into view in the window (and the replica).
    QPoint claimButtonInView(const QLocale &locale, qint64 taskId) {
        wheel(-30);
        const auto mark = [taskId](AppShell &shell) {
            if (TaskCard *card = marketplaceOf(shell)->taskCard(taskId))
                card->claimButton()->setObjectName(claimTarget);
        };
        const QPoint unscrolled = _window.shellPoint(claimTarget, locale, 0, mark);
        if (unscrolled.isNull())
            return {};
        const int notches = std::max(0, (unscrolled.y() - 600 + pixelsPerNotch - 1) / pixelsPerNotch);
        wheel(notches);
        return _window.shellPoint(claimTarget, locale, 0, [&](AppShell &shell) {
            mark(shell);
            marketplaceOf(shell)->scrollArea()->verticalScrollBar()->setValue(notches * pixelsPerNotch);
        });
    }

    // The first task of the pool the member may claim (not their own).
    qint64 claimableTask() {
        PlatformController *replica = _window.replica();
        const qint64 member = replica->account() ? replica->account()->accountId : 0;
        for (const TaskItem &task : replica->taskPool())
            if (task.publisherAccountId != member)
                return task.id;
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
    }

    void cleanupTestCase() { _window.stop(); }

    // With a payment destination and funds (set up through the service), the member claims the
    // first task of the pool: claim, the dialog, Enter; the green notice and the trade follow.
    void claimTask() {
        PlatformController *replica = _window.replica();
        QVERIFY(replica);
        const auto saved = runTask(replica->savePaymentAccount(
            QStringLiteral("Test Member"), QStringLiteral("6222000011112222"), QStringLiteral("Test Bank"),
            QStringLiteral("VND"), QStringLiteral("BANK_TRANSFER")));
        QVERIFY2(saved.succeeded(), "the payment destination was not saved");
        QVERIFY2(runTask(replica->creditDemo()).succeeded(), "no test funds");
        // The window reloads (F5) and shows what the service now holds.
        _window.focusWindow();
        _window.keys({"F5"});
        QTest::qWait(1500);
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        // The first task of another member that the funds and the rules allow to claim by hand.
        const qint64 member = replica->account() ? replica->account()->accountId : 0;
        qint64 taskId = 0;
        for (const TaskItem &task : replica->taskPool()) {
            if (task.publisherAccountId == member)
                continue;
            const auto requirement = runTask(replica->claimRequirement(task.id));
            if (requirement.succeeded() && requirement.value->sufficientBalance &&
                requirement.value->manualClaimAllowed) {
                taskId = task.id;
                break;
            }
        }
        QVERIFY2(taskId != 0, "no task of the seed can be claimed by hand with the test funds");
        QVERIFY2(_window.shootBothSizes(QStringLiteral("marketplace-zh"), Seen::shell),
                 qPrintable(_window.lastError()));

        const QPoint claim = claimButtonInView(chinese, taskId);
        QVERIFY2(!claim.isNull() && claim.y() < 880, "the claim button is not in view");
        _window.click(claim);
        QVERIFY2(_window.waitForPicture(showsScrim, 8000, QStringLiteral("claim-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("claim-dialog-zh")), qPrintable(_window.lastError()));
        _window.keys({"Return"});
        QVERIFY2(_window.waitForPicture(showsSuccessNotice, 10000, QStringLiteral("claim-success-notice")),
                 qPrintable(_window.lastError()));
        _window.grab(QStringLiteral("claim-success-zh"));

        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        bool traded = false;
        for (const TradeOrder &trade : replica->allTrades())
            traded = traded || trade.taskId == taskId;
        QVERIFY2(traded, "the service holds no trade for the claimed task");
        // The side column leads with the new trade.
        const QPoint activeTrade = _window.shellPoint(QStringLiteral("active-trade-card"), chinese);
        QVERIFY2(!activeTrade.isNull(), "the replica shows no active trade");
        _window.grab(QStringLiteral("marketplace-after-claim-zh"));
    }

    // The member publishes a task through the new-task dialog with the keyboard.
    void publishTask() {
        PlatformController *replica = _window.replica();
        QVERIFY(replica);
        // Back to the top of the page, where the header's button is.
        wheel(-30);
        const QPoint newTask = _window.shellPoint(QStringLiteral("new-task"), chinese);
        QVERIFY(!newTask.isNull());
        _window.click(newTask);
        QVERIFY2(_window.waitForPicture(showsScrim, 8000, QStringLiteral("new-task-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        const QString title = QStringLiteral("E2E clip %1").arg(QDateTime::currentMSecsSinceEpoch());
        _window.typeText(title);
        _window.keys({"Tab"});
        _window.typeText(QStringLiteral("A 15 second product clip"));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("new-task-dialog-zh")),
                 qPrintable(_window.lastError()));
        // Tab to the type, Tab to the amount (200000 VND as it stands), Enter publishes.
        _window.keys({"Tab", "Tab", "Return"});
        QVERIFY2(_window.waitForPicture(showsSuccessNotice, 10000, QStringLiteral("publish-success-notice")),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        bool published = false;
        for (const TaskItem &task : replica->myTasks())
            published =
                published || (task.title == title && task.amountMinor == 200000 && task.currency == "VND");
        QVERIFY2(published, "the service holds no such task of the member");
    }

    // The member switches automatic claiming on: the dialog opens on its switch; Space, Enter.
    void saveAutoClaimSettings() {
        PlatformController *replica = _window.replica();
        QVERIFY(replica);
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        const bool before = replica->autoClaimSettings() && replica->autoClaimSettings()->enabled;
        const QPoint configure = _window.shellPoint(QStringLiteral("auto-claim-configure"), chinese);
        QVERIFY(!configure.isNull());
        _window.click(configure);
        QVERIFY2(_window.waitForPicture(showsScrim, 8000, QStringLiteral("auto-claim-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("auto-claim-dialog-zh")),
                 qPrintable(_window.lastError()));
        _window.keys({"space"});
        QTest::qWait(300);
        _window.keys({"Return"});
        QVERIFY2(
            _window.waitForPicture(showsSuccessNotice, 10000, QStringLiteral("auto-claim-success-notice")),
            qPrintable(_window.lastError()));
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        QVERIFY(replica->autoClaimSettings());
        QCOMPARE(replica->autoClaimSettings()->enabled, !before);
    }

    // In English after a restart (the session is restored): the page and its three dialogs.
    void englishScreenshots() {
        wheel(-30);
        QVERIFY2(_window.closeAndExpectExitZero(_window.shellPoint(QStringLiteral("window-close"), chinese)),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.setStoredLocale(QStringLiteral("en")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::shell, 20000), qPrintable(_window.lastError()));
        QTest::qWait(1000);
        QVERIFY2(_window.refreshReplica(), qPrintable(_window.lastError()));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("marketplace-en"), Seen::shell),
                 qPrintable(_window.lastError()));

        const auto openShootClose = [this](const QPoint &opener, const QString &name) {
            QVERIFY(!opener.isNull());
            _window.click(opener);
            QVERIFY2(_window.waitForPicture(showsScrim, 8000, name), qPrintable(_window.lastError()));
            QTest::qWait(300);
            QVERIFY2(_window.shootBothSizes(name), qPrintable(_window.lastError()));
            _window.keys({"Escape"});
            QVERIFY2(_window.waitForPicture([](const QImage &image) { return !showsScrim(image); }, 5000,
                                            name + QStringLiteral("-closed")),
                     qPrintable(_window.lastError()));
        };
        openShootClose(_window.shellPoint(QStringLiteral("new-task"), english),
                       QStringLiteral("new-task-dialog-en"));
        openShootClose(_window.shellPoint(QStringLiteral("auto-claim-configure"), english),
                       QStringLiteral("auto-claim-dialog-en"));
        openShootClose(claimButtonInView(english, claimableTask()), QStringLiteral("claim-dialog-en"));
    }
};

QTEST_MAIN(TestE2eMarketplace)
#include "tst_e2e_marketplace.moc"
