// links: quorvel_workbench_fixture
//
// What the list screens cost at the sizes members reach, against a QListView floor measured in
// the same run (bench/list_floor.h: the same number of card-like rows, built and painted, and
// scrolled by one viewport). For each screen at a small and a large size, in a 1440 x 900 window:
//   (a) building the page with its records, laid out and painted;
//   (b) one sync after busyAction changed (an action starts);
//   (c) one sync after one record changed;
//   (d) the marketplace only: one character typed into the search field;
//   (e) scrolling down by one viewport, painted.
// Targets: (a) large / floor large <= 4; (a) large / (a) small <= 1.5; (b), (c), (d) / the floor's
// build <= 1; (e) / the floor's scroll <= 3. A build paints the whole window; a sync, a typed
// character and a scroll paint what they made dirty, as the window does. Run it in the release build; screens named as
// arguments (marketplace, workbench, my_tasks, community, messages) run alone.

#include "list_floor.h"
#include "screen_bench.h"
#include "features/community/community_page.h"
#include "features/marketplace/marketplace_page.h"
#include "features/marketplace/search_bar.h"
#include "features/messages/messages_page.h"
#include "features/tasks/my_tasks_page.h"
#include "features/workbench/workbench_page.h"
#include "models/record_samples.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// main checks that the signed-in account has this id, because the record builders use it to mark
// which tasks and trades are the member's own.
constexpr qint64 kMember = 42;
// An upper bound: core passes the smaller of this and the number of trades, so with 10 trades all
// 10 wait for confirmation, and with 100 only the newest 30 do.
constexpr int kCounting = 30;
constexpr int kBuildRounds = 4; // after one warm-up build
// An odd number, so median returns a true middle value; the four kept builds give the upper of
// their two middle values instead.
constexpr int kSyncRounds = 7;

using Json = nlohmann::ordered_json;

// Converting to UTC first makes the text end in Z, so it doesn't depend on the time zone of the
// machine.
std::string iso(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

// Each record is serialised on its own and keeps its place in the vector. ordered_json writes keys
// in insertion order, so an unchanged record yields the same bytes on every reload.
QByteArray pagedItems(const std::vector<Json> &items) {
    QList<QByteArray> texts;
    for (const Json &item : items)
        texts.append(QByteArray::fromStdString(item.dump()));
    return FakeService::page(texts);
}

// `version` changes record 1 of each list.
QByteArray pool(int count, int version) {
    static const char *types[] = {"AI_VIDEO", "DOUYIN_PROMOTION", "COMBINED"};
    std::vector<Json> items;
    for (int i = 1; i <= count; ++i) {
        // Parsing the sample anew gives every record its own full set of fields; the lines below
        // overwrite only those that should vary.
        Json task = Json::parse(samples::taskItem);
        task["id"] = i;
        // Every ninth task belongs to the member, 22 of them at 200 records. Task 1, the one the
        // marketplace action claims, gets publisher 4201 and so belongs to someone else.
        task["publisherAccountId"] = i % 9 == 0 ? kMember : 4200 + i % 97;
        task["type"] = types[i % 3];
        // The suffix is there from version 0 on, so a reload turns "v0" into "v1" and leaves every
        // other title as it was.
        task["title"] = "短视频推广任务 " + std::to_string(i) + (i == 1 ? " v" + std::to_string(version) : "");
        task["description"] = "Make a 30 second clip for the spring campaign; deliver an MP4 link. 第" +
                              std::to_string(i) + "号";
        // Amounts climb by 1000 per record, from 51000 for task 1 to 449000 for task 399, and
        // start again at 50000 for task 400.
        task["amountMinor"] = 50000 + 1000 * (i % 400);
        task["deadlineAt"] = "2030-03-10T00:00:00Z";
        items.push_back(std::move(task));
    }
    return pagedItems(items);
}

QByteArray ownTasks(int count, int version) {
    static const char *statuses[] = {"DRAFT", "PUBLISHED", "CLAIMED", "COMPLETED", "CANCELLED", "CLOSED"};
    std::vector<Json> items;
    for (int i = 1; i <= count; ++i) {
        Json task = Json::parse(samples::taskItem);
        // Starting at 5001 keeps these ids apart from the pool's, which begin at 1. The my_tasks
        // action and its refused answer both name 5001, the first record here.
        task["id"] = 5000 + i;
        task["publisherAccountId"] = kMember;
        // The six statuses take turns, so at 500 records each one is carried by 83 or 84 tasks.
        task["status"] = statuses[i % 6];
        task["title"] = "我的任务 " + std::to_string(i) + (i == 1 ? " v" + std::to_string(version) : "");
        task["description"] = "A clip with a voice-over and subtitles, delivered as an MP4 link.";
        // Odd records lose their fund hold and even ones keep the sample's value, so the list
        // holds both kinds.
        if (i % 2)
            task["fundHoldId"] = nullptr;
        items.push_back(std::move(task));
    }
    return pagedItems(items);
}

// Trades of the member; the newest `counting` ones sold and waiting for the receipt confirmation.
std::pair<QByteArray, QByteArray> trades(int count, int counting, int version) {
    static const char *statuses[] = {"CLAIMED", "DELIVERED", "REWORK_REQUIRED", "COMPLETED", "DISPUTED", "CANCELLED"};
    // One moment for the whole run, so a reload changes only the record meant to change.
    static const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<Json> buyer;
    std::vector<Json> seller;
    for (int id = 1; id <= count; ++id) {
        Json trade = Json::parse(samples::tradeOrder);
        trade["id"] = id;
        // Here the changing record is the newest one, not the first. With 100 trades its task id
        // goes from 1100 to 1101 at version 1, a number no other trade uses.
        trade["taskId"] = 1000 + id + (id == count ? version : 0);
        // With count 100 and counting 30, ids 71 to 100 wait. When both are 10, every trade waits,
        // so all are sold and the buyer list is empty.
        const bool waits = id > count - counting;
        // Older trades alternate: odd ids are bought, even ids sold. At 100 trades with 30
        // waiting, that makes 35 bought and 65 sold.
        const bool sold = waits || id % 2 == 0;
        trade["buyerAccountId"] = sold ? 7 : kMember;
        trade["sellerAccountId"] = sold ? kMember : 8;
        // Parity also picks the status of the older trades: odd ids, the bought ones, are
        // DELIVERED, COMPLETED or CANCELLED, and even ids are CLAIMED, REWORK_REQUIRED or
        // DISPUTED.
        trade["status"] = waits ? "CLAIMED" : statuses[id % 6];
        // The receipt deadline is one hour after the fixed moment, and serverTime is that same
        // moment, so the time left reads the same in every version of the data.
        if (waits)
            trade["checkoutPayment"] = {{"status", "MERCHANT_MARKED_PAID"},
                                        {"amountMinor", 250000},
                                        {"currency", "VND"},
                                        {"paymentDeadlineAt", nullptr},
                                        {"merchantMarkedPaidAt", iso(now)},
                                        {"receiptConfirmationDeadlineAt", iso(now.addSecs(3600))},
                                        {"sellerConfirmedAt", nullptr},
                                        {"serverTime", iso(now)}};
        (sold ? seller : buyer).push_back(std::move(trade));
    }
    // The buyer list comes first; core unpacks the pair by position, and both halves have the same
    // type, so the compiler would not notice a swap.
    return {pagedItems(buyer), pagedItems(seller)};
}

QByteArray posts(int count, int version) {
    std::vector<Json> items;
    for (int id = 1; id <= count; ++id) {
        Json post = Json::parse(samples::communityPost);
        post["id"] = id;
        // Author ids start at 7001 and never equal kMember, so none of the posts is the member's
        // own.
        post["authorAccountId"] = 7000 + id;
        post["title"] = "Post " + std::to_string(id) + ": a 30-second product clip";
        post["content"] = "Storyboard, prompts and the voice-over of clip " + std::to_string(id) +
                          ", with the settings that worked and the ones that did not.";
        // The version shows in the like count: post 1 has 1 like at version 0 and 2 at version 1,
        // while the other counts stay put.
        post["likeCount"] = id % 17 + (id == 1 ? version : 0);
        items.push_back(std::move(post));
    }
    return pagedItems(items);
}

QByteArray notifications(int count, int version) {
    static const char *types[] = {"TRADE_DELIVERED", "TRADE_COMPLETED", "TRADE_DISPUTED", "TASK_CLAIMED",
                                  "TEAM_MEMBER_JOINED"};
    std::vector<Json> items;
    for (int id = 1; id <= count; ++id) {
        Json item = Json::parse(samples::notificationItem);
        item["id"] = id;
        item["type"] = types[id % 5];
        item["title"] = "Trade " + std::to_string(1000 + id) + " needs your attention" +
                        (id == 1 ? " v" + std::to_string(version) : "");
        item["content"] = "The other side acted on trade " + std::to_string(1000 + id) +
                          "; open the workbench to see what comes next.";
        // Every third notification is already read. Number 1 is unread, which suits the action
        // that marks it as read.
        item["read"] = id % 3 == 0;
        items.push_back(std::move(item));
    }
    return pagedItems(items);
}


// Wall-clock time of one call, so 2,500,000 ns gives 2.5. Work that the call only queues is not
// counted, which is why the callers settle the window inside the timed function.
double milliseconds(const std::function<void()> &run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes a copy, so sorting leaves the caller's samples in order. Seven values give index 3, four
// give index 2, and an empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// All figures are in milliseconds. A typed value of -1 means the screen has no search field, and
// main then leaves out that ratio.
struct Figures {
    double build = 0, busy = 0, record = 0, typed = -1, scroll = 0;
};

// One row of the benchmark table. answer has to run before reload, since reload fetches what
// answer put in the service; make then builds a page on the loaded controller. The functions
// capture locals of main by reference and must not outlive them. The name is both the command-line
// argument and part of the RESULT lines.
struct Screen {
    const char *name;
    int small;
    int large;
    std::function<void(int size, int version)> answer; // what the service holds
    std::function<QCoro::Task<void>()> reload;          // the load that brings a changed record
    std::function<QWidget *()> make;
    std::function<QScrollArea *(QWidget *)> scroll;
    std::function<void(QWidget *)> sync;
    std::function<QCoro::Task<void>()> startAction; // sets busyAction; the service refuses it
    std::function<QLineEdit *(QWidget *)> search;    // the marketplace only
};

} // namespace

// The offscreen platform says on every new window that it cannot pass size hints on.
QtMessageHandler defaultHandler = nullptr;
// Drops only the messages holding that text and hands the others to the handler that was installed
// before.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (!message.contains(QLatin1String("propagateSizeHints")) && defaultHandler)
        defaultHandler(type, context, message);
}

int main(int argc, char **argv) {
    // Installed ahead of the application and its windows, so that the first window's message is
    // already filtered.
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    bench::BenchApplication application(argc, argv, "zh_CN");

    bench::ScriptedController session;
    FakeService &service = session.service;
    PlatformController &controller = session.controller;
    // A refusal lets the same action on the same record be started again in every round.
    FakeResponse refused = FakeResponse::failure(409, 40901, "refused");
    refused.headDelayMs = 30; // the action stays running while its busy state is measured
    // These five paths match the startAction functions below, one for each screen; an action aimed
    // at another id needs its own answer here.
    service.answer("POST", "/api/v1/tasks/1/claim", refused);
    service.answer("POST", "/api/v1/trades/1/acceptance", refused);
    service.answer("POST", "/api/v1/tasks/5001/submit", refused);
    service.answer("POST", "/api/v1/social/posts/1/likes", refused);
    service.answer("POST", "/api/v1/notifications/1/read", refused);
    // The account is tested for presence before it is dereferenced, so the order of these
    // conditions matters.
    if (!session.signIn() || !controller.account() || controller.account()->accountId != kMember) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }

    bench::BenchWindow shown(QSize(1440, 900));
    QVBoxLayout *layout = shown.layout;
    if (!QTest::qWaitForWindowExposed(&shown.window))
        return 1;
    // A sync, a typed character and a scroll paint what they made dirty (settle); a new page or
    // floor is laid out and the whole window painted on turns of the event loop (settleTurns).
    bench::Settle settling(shown.window);
    const auto settle = [&settling] { settling.dirty(); };
    const auto settleTurns = [&settling] { settling.turns(); };

    // Serves the three screens that share the controller's core data. Each screen varies one list
    // and leaves the other two at 10 records, so growth in its figures comes from its own list. A
    // new version changes one record in each of the lists. The trailing underscores keep the
    // parameters from hiding the functions pool and trades.
    const auto core = [&](int pool_, int own, int trades_, int version) {
        service.answer("GET", "/api/v1/tasks/pool/cursor", FakeResponse::ok(pool(pool_, version)));
        service.answer("GET", "/api/v1/tasks/mine", FakeResponse::ok(ownTasks(own, version)));
        const auto [buyer, seller] = trades(trades_, std::min(kCounting, trades_), version);
        service.answer("GET", "/api/v1/trades/mine?role=buyer", FakeResponse::ok(buyer));
        service.answer("GET", "/api/v1/trades/mine?role=seller", FakeResponse::ok(seller));
    };
    const auto coreReload = [&]() -> QCoro::Task<void> { return controller._refreshData(); };
    // findChild searches the whole subtree and returns null when there is no match; measureScreen
    // dereferences the result, so each page must contain a scroll area.
    const auto scrollOf = [](QWidget *page) { return page->findChild<QScrollArea *>(); };

    std::vector<Screen> screens;
    // The values follow the field order of Screen. An action written as a coroutine lambda reads
    // its captures through the lambda object, so this vector must stay alive and unchanged until
    // the task has finished.
    screens.push_back({"marketplace", 10, 200, [&](int n, int v) { core(n, 10, 10, v); }, coreReload,
                       [&] { return static_cast<QWidget *>(new MarketplacePage(&controller)); }, scrollOf,
                       [](QWidget *p) { static_cast<MarketplacePage *>(p)->sync(); },
                       [&]() -> QCoro::Task<void> { co_await controller.claim(1); },
                       [](QWidget *p) { return static_cast<MarketplacePage *>(p)->searchBar()->field(); }});
    // Only the trades grow here. The empty braces at the end leave search as an empty function,
    // which tests false in measureScreen and skips the typing step.
    screens.push_back({"workbench", 10, 100, [&](int n, int v) { core(10, 10, n, v); }, coreReload,
                       [&] { return static_cast<QWidget *>(new WorkbenchPage(&controller)); }, scrollOf,
                       [](QWidget *p) { static_cast<WorkbenchPage *>(p)->sync(); },
                       [&]() -> QCoro::Task<void> { co_await controller.accept(1); }, {}});
    screens.push_back({"my_tasks", 10, 500, [&](int n, int v) { core(10, n, 10, v); }, coreReload,
                       [&] { return static_cast<QWidget *>(new MyTasksPage(&controller)); }, scrollOf,
                       [](QWidget *p) { static_cast<MyTasksPage *>(p)->sync(); },
                       [&]() -> QCoro::Task<void> { co_await controller.publishDraft(5001); }, {}});
    screens.push_back({"community", 10, 200,
                       [&](int n, int v) {
                           service.answer("GET", "/api/v1/social/posts", FakeResponse::ok(posts(n, v)));
                       },
                       [&]() -> QCoro::Task<void> { return controller.loadCommunity(); },
                       [&] { return static_cast<QWidget *>(new CommunityPage(&controller)); }, scrollOf,
                       [](QWidget *p) { static_cast<CommunityPage *>(p)->sync(); },
                       [&]() -> QCoro::Task<void> { co_await controller.likeCommunityPost(1); }, {}});
    screens.push_back({"messages", 10, 500,
                       [&](int n, int v) {
                           service.answer("GET", "/api/v1/notifications", FakeResponse::ok(notifications(n, v)));
                       },
                       [&]() -> QCoro::Task<void> { return controller.loadNotifications(); },
                       [&] { return static_cast<QWidget *>(new MessagesPage(&controller)); }, scrollOf,
                       [](QWidget *p) { static_cast<MessagesPage *>(p)->sync(); },
                       [&]() -> QCoro::Task<void> { co_await controller.markNotificationRead(1); }, {}});

    // Waits out the loads a page starts after its first frame, and any action left running.
    const auto quiet = [&] {
        QElapsedTimer timer;
        timer.start();
        // Waits at least 100 ms, so that a load which has not begun yet is not missed, and at most
        // 10 seconds, after which the run goes on even if something is still busy.
        while (timer.elapsed() < 10000 &&
               (timer.elapsed() < 100 || controller.busyAction() ||
                controller.sectionLoading(QStringLiteral("community")) ||
                controller.sectionLoading(QStringLiteral("notifications")) || controller.refreshing()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Paints what the finished loads changed, so that it is not charged to the next
        // measurement.
        settleTurns();
    };

    // Loads the data, times the builds, then runs the sync rounds on the page left by the last
    // build. A failed load ends the whole process, since figures taken on missing records would
    // mean nothing.
    const auto measureScreen = [&](const Screen &screen, int size) {
        Figures figures;
        screen.answer(size, 0);
        if (!runTask(screen.reload()).succeeded()) {
            std::fprintf(stderr, "%s: the data did not load\n", screen.name);
            std::exit(1);
        }
        std::vector<double> builds;
        QWidget *page = nullptr;
        // Runs five builds, rounds 0 to 4; round 0 warms up and its time is thrown away.
        for (int round = 0; round <= kBuildRounds; ++round) {
            delete page;
            // Objects the old page scheduled with deleteLater go now, outside the clock, instead
            // of during the next build.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settleTurns();
            const double ms = milliseconds([&] {
                page = screen.make();
                layout->addWidget(page);
                // Without this call the layout would show the page only on a later turn of the
                // event loop.
                page->show();
                settleTurns();
            });
            if (round > 0)
                builds.push_back(ms);
            quiet();
        }
        figures.build = median(builds);

        std::vector<double> busy, record, typed, scroll;
        int version = 0;
        for (int round = 0; round < kSyncRounds; ++round) {
            // (b) an action starts: busyAction changes and nothing else.
            QCoro::Task<void> action = [&] {
                // Blocks the controller's signals only until startAction returns at its first
                // wait. The page therefore can't bring itself up to date before the clock starts,
                // and signals work again by the time the reply arrives.
                const QSignalBlocker quietController(&controller);
                return screen.startAction();
            }();
            // The coroutine has already run up to its wait for the reply, so busyAction must be
            // set here; if not, the sync below would measure nothing.
            if (!controller.busyAction()) {
                std::fprintf(stderr, "%s: the action did not start\n", screen.name);
                std::exit(1);
            }
            busy.push_back(milliseconds([&] {
                screen.sync(page);
                settle();
            }));
            (void)runTask(std::move(action)); // refused by the service
            // Lets the page return to its idle look before the record step, so that step doesn't
            // also pay for the end of the action.
            quiet();

            // (c) one record changed.
            screen.answer(size, ++version);
            {
                // Held for the whole reload, so the page still shows the old record when the timed
                // sync begins.
                const QSignalBlocker quietController(&controller);
                if (!runTask(screen.reload()).succeeded()) {
                    std::fprintf(stderr, "%s: the reload failed\n", screen.name);
                    std::exit(1);
                }
            }
            record.push_back(milliseconds([&] {
                screen.sync(page);
                settle();
            }));
            quiet();

            // (d) one character typed into the search.
            if (screen.search) {
                QLineEdit *field = screen.search(page);
                // Each round types into an empty field with the full list on show; clearing it
                // again afterwards gives the scroll step that same full list.
                field->clear();
                settleTurns();
                typed.push_back(milliseconds([&] {
                    QTest::keyClick(field, '9');
                    settle();
                }));
                field->clear();
                settleTurns();
            }

            // (e) one viewport down, painted.
            QScrollBar *bar = screen.scroll(page)->verticalScrollBar();
            // Every round scrolls from the top, so the same stretch of the list is painted each
            // time.
            bar->setValue(0);
            settleTurns();
            const int step = screen.scroll(page)->viewport()->height();
            scroll.push_back(milliseconds([&] {
                // The scroll bar stops at its maximum, so a list with less than one viewport left
                // to scroll moves by less than a full step.
                bar->setValue(bar->value() + step);
                settle();
            }));
            bar->setValue(0);
            settleTurns();
        }
        figures.busy = median(busy);
        figures.record = median(record);
        figures.typed = typed.empty() ? -1 : median(typed);
        figures.scroll = median(scroll);
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Reloads ten records once the page is gone, so the floor and the next screen don't run
        // with the large list still in the controller.
        screen.answer(10, 0);
        (void)runTask(screen.reload());
        quiet();
        return figures;
    };

    // Screens named on the command line run alone (all of them by default).
    QStringList only = QCoreApplication::arguments().mid(1);
    // The RESULT lines are kept until all screens are done and then printed together, after the
    // tables.
    std::vector<std::string> results;
    for (const Screen &screen : screens) {
        // Without arguments every screen runs; a name that matches no screen selects nothing.
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(screen.name)))
            continue;
        const Figures small = measureScreen(screen, screen.small);
        const Figures large = measureScreen(screen, screen.large);
        // The floor is measured right after the screen, at the same sizes and in the same layout,
        // so both sides of each ratio come from similar conditions.
        const bench::FloorFigures floorSmallFigures = bench::measureFloor(layout, screen.small, kBuildRounds, settleTurns, settle);
        const bench::FloorFigures floorLargeFigures = bench::measureFloor(layout, screen.large, kBuildRounds, settleTurns, settle);
        const double floorSmall = floorSmallFigures.buildMs, floorSmallScroll = floorSmallFigures.scrollMs;
        const double floorLarge = floorLargeFigures.buildMs, floorLargeScroll = floorLargeFigures.scrollMs;
        for (const auto &[size, f, fb, fs] :
             {std::tuple{screen.small, small, floorSmall, floorSmallScroll},
              std::tuple{screen.large, large, floorLarge, floorLargeScroll}}) {
            std::printf("%-12s %4d records: (a) build %8.2f ms  (b) busy sync %7.3f ms  (c) record sync %7.3f ms  "
                        "(d) typed %7.3f ms  (e) scroll %7.3f ms | floor build %6.2f ms, scroll %6.3f ms\n",
                        screen.name, size, f.build, f.busy, f.record, f.typed, f.scroll, fb, fs);
        }
        std::fflush(stdout);
        char line[200];
        const auto add = [&](const char *what, double ratio, double target) {
            // The buffer is reused for every line, so results stores a copy. With %g the targets
            // print as 4 and 1.5, without trailing zeros.
            std::snprintf(line, sizeof line, "RESULT list_%s_%s ratio=%.4f target<=%g", screen.name, what, ratio,
                          target);
            results.emplace_back(line);
        };
        // For example, a 120 ms build over a 40 ms floor gives 3.0000, which is within the target
        // of 4.
        add("build_vs_floor", large.build / floorLarge, 4);
        // Compares the screen with itself. The marketplace goes from 10 to 200 records, 20 times
        // as many, and may take only 1.5 times as long, which a build whose cost follows the
        // record count can't meet.
        add("build_growth", large.build / small.build, 1.5);
        add("busy_sync", large.busy / floorLarge, 1);
        add("record_sync", large.record / floorLarge, 1);
        if (large.typed >= 0)
            add("typed_character", large.typed / floorLarge, 1);
        // Scrolling is divided by the floor's scroll time, unlike the syncs and typing, which are
        // held against its build time.
        add("scroll", large.scroll / floorLargeScroll, 3);
    }
    for (const std::string &result : results)
        std::printf("%s\n", result.c_str());
    // The exit code is 0 even when a ratio misses its target; whoever runs this has to read the
    // RESULT lines.
    return 0;
}
