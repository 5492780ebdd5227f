// The member's own tasks: the status chips and what they show, the card's items, buttons and
// 720 rule, publishing a draft and cancelling a published task (after a confirmation), "load
// more" through the service's cursor (and the controller that keeps those pages across reloads),
// and every state of the screen in six languages at both window sizes.

#include "workbench_fixture.h"

#include "core/components/app_badge.h"
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/clamped_label.h"
#include "core/components/confirm_dialog.h"
#include "core/components/empty_state_panel.h"
#include "core/screen_kit/dialog_host.h"
#include "features/platform/platform_controller.h"
#include "features/tasks/my_task_card.h"
#include "features/tasks/my_tasks_page.h"
#include "support/task_runner.h"
#include "support/widgets/text_fit_check.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using F = WorkbenchFixture;

// The tasks the list holds, in order; cards exist only for those in and near the view, so each
// one that exists must show its own task.
QList<qint64> shownIds(const MyTasksPage *page) {
    for (MyTaskCard *card : page->visibleTaskCards())
        if (!page->listedTaskIds().contains(card->taskId()))
            return {-1};
    return page->listedTaskIds();
}

QList<QByteArray> tasksFrom(qint64 first, int count, const char *status = "PUBLISHED") {
    QList<QByteArray> tasks;
    for (int i = 0; i < count; ++i)
        tasks.append(F::myTask(first + i, QString::fromLatin1(status)));
    return tasks;
}

QList<qint64> idsFrom(qint64 first, int count) {
    QList<qint64> ids;
    for (int i = 0; i < count; ++i)
        ids.append(first + i);
    return ids;
}

bool shown(const QWidget *widget) {
    return widget && widget->isVisible();
}

// Every text a card draws stays clear of its button (the text-fit check leaves a widget's own
// children out of its overlap checks).
QStringList textsUnderButtons(const MyTaskCard *card) {
    QStringList problems;
    for (const QWidget *button : {static_cast<const QWidget *>(card->publishButton()),
                                  static_cast<const QWidget *>(card->cancelButton())}) {
        if (!shown(button))
            continue;
        for (const PaintedText &text : card->paintedTexts())
            if (text.box.intersects(button->geometry()))
                problems.append(QStringLiteral("task %1: \"%2\" lies under %3")
                                    .arg(card->taskId())
                                    .arg(text.text, button->objectName()));
    }
    return problems;
}

void tapOutside(F &f) {
    QTest::mouseClick(DialogHost::of(f.screen()), Qt::LeftButton, {}, QPoint(4, 4));
    f.settle();
}

} // namespace

class TestMyTasks : public QObject {
    Q_OBJECT

    static void prepare(F &f) {
        f.setMyTasks({F::myTask(1, "DRAFT"), F::myTask(2, "PUBLISHED"), F::myTask(3, "CLAIMED"),
                      F::myTask(4, "COMPLETED"), F::myTask(5, "CANCELLED"), F::myTask(6, "CLOSED"),
                      F::myTask(7, "ARCHIVED"), F::myTask(8, "CLAIMED")});
        QVERIFY(f.refresh());
        f.service.server().clearRequests();
    }

private Q_SLOTS:
    void filter_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("all, unknown code included") << "ALL" << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("drafts") << "DRAFT" << QList<qint64>{1};
        QTest::newRow("claimed only") << "CLAIMED" << QList<qint64>{3, 8};
        QTest::newRow("closed") << "CLOSED" << QList<qint64>{6};
    }
    // A chip shows the tasks in exactly its status, in the service's order; a code outside the
    // seven is listed only under "all", by its raw code.
    void filter() {
        QFETCH(QString, status);
        QFETCH(QList<qint64>, shown);
        F f(F::Screen::myTasks);
        prepare(f);
        ChoiceChips *chips = f.myTasks->statusChips();
        QCOMPARE(chips->chips().size(), 7);
        QTest::mouseClick(chips->chip(status), Qt::LeftButton);
        QCOMPARE(shownIds(f.myTasks), shown);
        QVERIFY(chips->chip(status)->isChecked());
        QCOMPARE(f.myTasks->emptyTasks()->isVisible(), shown.isEmpty());
        if (status == QLatin1String("ALL"))
            QCOMPARE(f.myTasks->taskCard(7)->statusBadgeText(), QStringLiteral("ARCHIVED"));
        // The filter is kept across reloads; a task whose status changes leaves it.
        f.setMyTasks({F::myTask(1, "PUBLISHED"), F::myTask(3, "CLAIMED")});
        QVERIFY(f.refresh());
        QCOMPARE(f.myTasks->statusFilter(), status);
    }

    // The card: badges, texts, the items (the fund hold only when there is one) and the one
    // button its status allows.
    void card() {
        F f(F::Screen::myTasks);
        std::string longDescription(3000, 'w');
        longDescription += " end";
        f.setMyTasks(
            {F::myTask(1, "DRAFT",
                       {{"fundHoldId", nullptr}, {"title", "新品发布会剪辑"}, {"description", longDescription}}),
             F::myTask(
                 2, "PUBLISHED",
                 {{"fundHoldId", 77}, {"amountMinor", 123456789}, {"currency", "CNY"}, {"type", "COMBINED"}}),
             F::myTask(3, "COMPLETED")});
        QVERIFY(f.refresh());
        MyTaskCard *draft = f.myTasks->taskCard(1);
        QCOMPARE(draft->badgeTexts(),
                 (QStringList{QStringLiteral("草稿"), QStringLiteral("AI 视频"), QStringLiteral("#1")}));
        QCOMPARE(draft->statusColor(), QColor(0xFF5B5CE2));
        QCOMPARE(draft->titleText(), QStringLiteral("新品发布会剪辑"));
        QCOMPARE(draft->descriptionLines().size(), 2);
        QVERIFY(draft->descriptionLines().last().endsWith(QChar(0x2026)));
        QCOMPARE(draft->amountText(), QStringLiteral("VND 250,000"));
        QVERIFY(!draft->showsFundHold());
        QVERIFY(shown(draft->publishButton()));
        QCOMPARE(draft->publishButton()->label(), QStringLiteral("免押金发布"));
        QCOMPARE(draft->publishButton()->objectName(), QStringLiteral("my-task-publish-1"));
        QVERIFY(!shown(draft->cancelButton()));

        MyTaskCard *published = f.myTasks->taskCard(2);
        QCOMPARE(published->statusBadgeText(), QStringLiteral("已发布"));
        QCOMPARE(published->statusColor(), QColor(0xFF3385FF));
        QCOMPARE(published->typeBadgeText(), QStringLiteral("AI 视频 + 抖音推广"));
        QCOMPARE(published->amountText(), QStringLiteral("CNY 1,234,567.89"));
        QVERIFY(published->showsFundHold());
        QCOMPARE(published->fundHoldText(), QStringLiteral("#77"));
        QVERIFY(shown(published->cancelButton()));
        QCOMPARE(published->cancelButton()->label(), QStringLiteral("取消任务"));
        QVERIFY(!shown(published->publishButton()));
        // The items are drawn, and reach the layout checks: the fund hold only where there is one.
        QStringList drawn;
        for (const PaintedText &text : published->paintedTexts())
            drawn.append(text.text);
        QVERIFY2(drawn.contains(QStringLiteral("#77")) && drawn.contains(QStringLiteral("CNY 1,234,567.89")) &&
                     drawn.contains(published->deadlineText()),
                 qPrintable(drawn.join(QLatin1Char('|'))));
        drawn.clear();
        for (const PaintedText &text : draft->paintedTexts())
            drawn.append(text.text);
        QVERIFY(!drawn.contains(QStringLiteral("#77")));

        // A task that offers no step has no button at all: the card holds no child widgets.
        MyTaskCard *done = f.myTasks->taskCard(3);
        QCOMPARE(done->statusColor(), QColor(0xFF17A673));
        QVERIFY(done->findChildren<QWidget *>().isEmpty());
        QCOMPARE(done->accessibleName(), done->titleText());
    }

    void buttonPlacement_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("beside");
        // The card is the window less the page's margins (2 x 32): 720 wide at 784.
        QTest::newRow("card exactly 720") << 784 << true;
        QTest::newRow("card 719") << 783 << false;
        QTest::newRow("wide") << 1440 << true;
        QTest::newRow("narrow") << 600 << false;
    }
    // From 720 wide the button stands at the right of the content, narrower under it.
    void buttonPlacement() {
        QFETCH(int, windowWidth);
        QFETCH(bool, beside);
        F f(F::Screen::myTasks, QSize(windowWidth, 900));
        f.setMyTasks({F::myTask(2, "PUBLISHED")});
        QVERIFY(f.refresh());
        f.resize(QSize(windowWidth, 900));
        MyTaskCard *card = f.myTasks->taskCard(2);
        QCOMPARE(card->width(), std::min(windowWidth - 64, MyTasksPage::maxContentWidth));
        QCOMPARE(card->buttonsBesideContent(), beside);
        const QRect button = card->cancelButton()->geometry();
        const QRect title = card->titleRect();
        QVERIFY(card->rect().contains(button));
        QVERIFY(textsUnderButtons(card).isEmpty());
        if (beside)
            QVERIFY(button.left() > title.right());
        else
            QVERIFY(button.top() > title.bottom());
    }

    // Publishing a draft: the request, the notice, and every button waits while it runs.
    void publishDraft() {
        F f(F::Screen::myTasks);
        prepare(f);
        f.service.answer(
            "POST", "/api/v1/tasks/1/submit",
            FakeResponse::ok(R"({"task":)" + F::myTask(1, "PUBLISHED") + R"(,"fundHold":null})"));
        f.service.delay("POST", "/api/v1/tasks/1/submit", 300);
        QTest::mouseClick(f.myTasks->taskCard(1)->publishButton(), Qt::LeftButton);
        f.settle();
        QVERIFY(f.myTasks->taskCard(1)->publishButton()->isBusy());
        QVERIFY(!f.myTasks->taskCard(2)->cancelButton()->isEnabled());
        QVERIFY(!f.myTasks->taskCard(2)->cancelButton()->isBusy());
        QTRY_COMPARE(f.noticeText(), QStringLiteral("任务已发布，无需支付发布押金"));
        QCOMPARE(f.count("POST", "/api/v1/tasks/1/submit"), 1);
        QTRY_VERIFY(f.myTasks->taskCard(2)->cancelButton()->isEnabled());
    }

    // Cancelling asks first: tapping outside or "cancel" sends nothing; "confirm" sends.
    void cancelTask() {
        F f(F::Screen::myTasks);
        prepare(f);
        f.service.answer("POST", "/api/v1/tasks/2/cancel", FakeResponse::ok(F::myTask(2, "CANCELLED")));
        BusyButton *cancel = f.myTasks->taskCard(2)->cancelButton();
        QTest::mouseClick(cancel, Qt::LeftButton);
        auto *dialog = qobject_cast<ConfirmDialog *>(f.dialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("取消任务"));
        QCOMPARE(dialog->textLabel()->text(), QStringLiteral("确认取消该任务并释放已冻结的资金？"));
        tapOutside(f);
        QVERIFY(!f.dialog());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTest::mouseClick(qobject_cast<ConfirmDialog *>(f.dialog())->cancelAnswer(), Qt::LeftButton);
        f.settle();
        QTest::qWait(50);
        QCOMPARE(f.count("POST", "/api/v1/tasks/2/cancel"), 0);

        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(qobject_cast<ConfirmDialog *>(f.dialog())->confirmAnswer()->label(), QStringLiteral("确认"));
        QTest::mouseClick(qobject_cast<ConfirmDialog *>(f.dialog())->confirmAnswer(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("操作成功"));
        QCOMPARE(f.count("POST", "/api/v1/tasks/2/cancel"), 1);
    }

    // A refused publish shows the error notice; the list stays.
    void publishRefused() {
        F f(F::Screen::myTasks);
        prepare(f);
        f.service.answer("POST", "/api/v1/tasks/1/submit",
                         FakeResponse::failure(409, 40902, "任务状态已变化"));
        QTest::mouseClick(f.myTasks->taskCard(1)->publishButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("任务状态已变化"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        QCOMPARE(shownIds(f.myTasks).size(), 8);
    }

    // No tasks: the chips with "all" selected and the empty panel.
    void empty() {
        F f(F::Screen::myTasks);
        QVERIFY(f.myTasks->statusChips()->isVisible());
        QVERIFY(f.myTasks->statusChips()->chip(QStringLiteral("ALL"))->isChecked());
        QVERIFY(f.myTasks->emptyTasks()->isVisible());
        QCOMPARE(f.myTasks->emptyTasks()->textLabel()->text(), QStringLiteral("当前筛选下没有任务"));
        QVERIFY(!f.myTasks->loadMoreButton()->isVisible());
    }

    // "Load more" at the end of a list of 50 fetches the next page through the cursor; it goes
    // when the service has no more; a reload keeps the pages that were open.
    void loadMore() {
        F f(F::Screen::myTasks);
        f.setMyTasks(tasksFrom(1, 50), QStringLiteral("c50"));
        f.service.answerPage("GET", "/api/v1/tasks/mine", QStringLiteral("c50"),
                             FakeResponse::ok(R"({"items":)" + FakeService::list(tasksFrom(51, 50)) +
                                              R"(,"nextCursor":"c100","hasMore":true})"));
        f.service.answerPage("GET", "/api/v1/tasks/mine", QStringLiteral("c100"),
                             FakeResponse::ok(FakeService::page(tasksFrom(101, 3))));
        QVERIFY(f.refresh());
        QCOMPARE(shownIds(f.myTasks), idsFrom(1, 50));
        BusyButton *more = f.myTasks->loadMoreButton();
        QVERIFY(more->isVisible());
        QCOMPARE(more->label(), QStringLiteral("加载更多"));
        QVERIFY(more->geometry().top() > f.myTasks->taskCard(50)->mapTo(more->parentWidget(), QPoint()).y());

        f.service.server().clearRequests();
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_COMPARE(shownIds(f.myTasks).size(), 100);
        const QList<RecordedRequest> sent = f.requestsTo(QStringLiteral("/api/v1/tasks/mine"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(QStringLiteral("cursor")), QStringLiteral("c50"));
        QCOMPARE(sent.first().queryValue(QStringLiteral("size")), QStringLiteral("50"));
        QVERIFY(more->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_COMPARE(shownIds(f.myTasks), idsFrom(1, 103));
        QTRY_VERIFY(!more->isVisible());

        // A reload after an action keeps the three pages in view.
        f.service.server().clearRequests();
        QVERIFY(f.refresh());
        QCOMPARE(shownIds(f.myTasks), idsFrom(1, 103));
        QCOMPARE(f.requestsTo(QStringLiteral("/api/v1/tasks/mine")).size(), 3);
        QVERIFY(!more->isVisible());
    }

    // A failed page leaves the list as it was and says why; the button stays for another try.
    void loadMoreFails() {
        F f(F::Screen::myTasks);
        f.setMyTasks(tasksFrom(1, 50), QStringLiteral("c50"));
        f.service.answerPage("GET", "/api/v1/tasks/mine", QStringLiteral("c50"),
                             FakeResponse::failure(503, 50300, "服务繁忙"));
        QVERIFY(f.refresh());
        QTest::mouseClick(f.myTasks->loadMoreButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("服务繁忙"));
        QCOMPARE(shownIds(f.myTasks).size(), 50);
        QVERIFY(f.myTasks->loadMoreButton()->isVisible());
        QVERIFY(f.myTasks->loadMoreButton()->isEnabled());
    }

    // The controller: a page fetched for a list that a reload replaced meanwhile is dropped;
    // duplicate ids are listed once; a second press while a page loads fetches nothing more.
    void controllerPages() {
        F f(F::Screen::myTasks);
        f.setMyTasks(tasksFrom(1, 3), QStringLiteral("c3"));
        f.service.answerPage(
            "GET", "/api/v1/tasks/mine", QStringLiteral("c3"),
            FakeResponse::ok(FakeService::page({F::myTask(3, "PUBLISHED"), F::myTask(4, "DRAFT")})));
        QVERIFY(f.refresh());
        PlatformController *controller = f.controller.get();
        QVERIFY(controller->myTasksHasMore());

        f.service.server().clearRequests();
        auto first = runTask(controller->loadMoreMyTasks(), std::chrono::milliseconds(0));
        Q_UNUSED(first);
        QVERIFY(controller->loadingMoreMyTasks());
        QVERIFY(runTask(controller->loadMoreMyTasks()).succeeded());
        QTRY_VERIFY(!controller->loadingMoreMyTasks());
        QCOMPARE(f.requestsTo(QStringLiteral("/api/v1/tasks/mine")).size(), 1);
        QList<qint64> ids;
        for (const TaskItem &task : controller->myTasks())
            ids.append(task.id);
        QCOMPARE(ids, (QList<qint64>{1, 2, 3, 4}));
        QVERIFY(!controller->myTasksHasMore());

        // A reload lands while the next page is on its way: the page is dropped.
        f.setMyTasks(tasksFrom(10, 2), QStringLiteral("c12"));
        QVERIFY(f.refresh());
        FakeResponse slow = FakeResponse::ok(FakeService::page({F::myTask(99, "DRAFT")}));
        slow.headDelayMs = 300;
        f.service.answerPage("GET", "/api/v1/tasks/mine", QStringLiteral("c12"), slow);
        auto late = runTask(controller->loadMoreMyTasks(), std::chrono::milliseconds(0));
        Q_UNUSED(late);
        f.setMyTasks(tasksFrom(20, 2));
        QVERIFY(f.refresh());
        QTRY_VERIFY_WITH_TIMEOUT(!controller->loadingMoreMyTasks(), 3000);
        ids.clear();
        for (const TaskItem &task : controller->myTasks())
            ids.append(task.id);
        QCOMPARE(ids, (QList<qint64>{20, 21}));
        QVERIFY(!controller->myTasksHasMore());

        // Signing out forgets the pages.
        runTask(controller->logout());
        QVERIFY(controller->myTasks().isEmpty());
        QVERIFY(!controller->myTasksHasMore());
    }

    void screens_data() { addLanguageSizeRows(); }

    // The screen, its cancel confirmation and its empty state, as the shell shows them, in every
    // language at both window sizes.
    void screens() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        F f(F::Screen::myTasks, size, locale.name(), F::Frame::shell);
        QVERIFY(f.myTasks);
        QList<QByteArray> tasks = {
            F::myTask(1, "DRAFT", {{"title", "咖啡新品 30 秒竖屏短视频"}, {"fundHoldId", nullptr}}),
            F::myTask(2, "PUBLISHED",
                      {{"type", "DOUYIN_PROMOTION"},
                       {"title", "Tea brand TikTok campaign"},
                       {"description", "Promote the new jasmine tea line for two weeks with daily posts, "
                                       "one live session and a summary of the reach."}}),
            F::myTask(3, "CLAIMED", {{"type", "COMBINED"}, {"amountMinor", 1250050}, {"currency", "CNY"}}),
            F::myTask(4, "COMPLETED"),
            F::myTask(5, "CANCELLED"),
            F::myTask(6, "ARCHIVED")};
        f.setMyTasks(tasks, QStringLiteral("c6"));
        QVERIFY(f.refresh());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showAt(f.window.get(), size);
        saveScreenshot(f.window.get(), QStringLiteral("my tasks ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        QStringList underButtons;
        for (MyTaskCard *card : f.myTasks->visibleTaskCards())
            underButtons += textsUnderButtons(card);
        QVERIFY2(underButtons.isEmpty(), qPrintable(underButtons.join(QLatin1Char('\n'))));
        f.myTasks->scrollArea()->ensureWidgetVisible(f.myTasks->loadMoreButton(), 0, 0);
        f.settle();
        saveScreenshot(f.window.get(), QStringLiteral("my tasks end ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());

        QTest::mouseClick(f.myTasks->taskCard(2)->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialog());
        f.settle();
        saveScreenshot(f.window.get(), QStringLiteral("my tasks cancel dialog ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        f.dialog()->reject();
        f.settle();

        QTest::mouseClick(f.myTasks->statusChips()->chip(QStringLiteral("CLOSED")), Qt::LeftButton);
        f.settle();
        saveScreenshot(f.window.get(), QStringLiteral("my tasks empty ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
    }
};

QTEST_MAIN(TestMyTasks)
#include "tst_my_tasks.moc"
