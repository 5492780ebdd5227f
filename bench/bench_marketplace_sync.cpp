// links: quorvel_screens
//
// What keeping the marketplace in step with the controller costs, with 200 tasks in the pool and
// 100 trades, each as a ratio to the list floor measured in the same run (bench/list_floor.h: a
// QListView with a painting delegate showing 200 rows, built and painted); building the page from
// nothing with the same data is printed beside:
//   (b) one sync after a notification that changes only busyAction (a claim starts);
//   (c) one sync after one task of the pool changed;
//   (d) one character typed into the search field.
// Each measurement includes the layout and one repaint of the window, as a person would see it.
// Run it in the release build.

#include "list_floor.h"
#include "screen_bench.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "features/marketplace/marketplace_page.h"
#include "features/marketplace/search_bar.h"
#include "features/platform/platform_controller.h"
#include "models/record_samples.h"
#include "support/fake_http_server.h"
#include "support/task_runner.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int kTasks = 200;
constexpr int kTrades = 100;
constexpr int kRounds = 9;

const char *const kTypes[] = {"AI_VIDEO", "DOUYIN_PROMOTION", "COMBINED"};
const char *const kStatuses[] = {"CLAIMED", "DELIVERED", "COMPLETED", "REWORK_REQUIRED", "CANCELLED"};

// The pool; with `changed` set, task 1's title differs.
QByteArray pool(bool changed) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 1; i <= kTasks; ++i) {
        nlohmann::ordered_json task = nlohmann::ordered_json::parse(samples::taskItem);
        task["id"] = i;
        task["publisherAccountId"] = 4200 + i % 97;
        task["type"] = kTypes[i % 3];
        task["title"] = "短视频推广任务 " + std::to_string(i) + (changed && i == 1 ? " (updated)" : "");
        task["description"] = "Make a 30 second clip for the spring campaign; deliver an MP4 link. 第" +
                              std::to_string(i) + "号";
        task["amountMinor"] = 50000 + 1000 * (i % 400);
        task["deadlineAt"] = "2030-03-10T00:00:00Z";
        items.push_back(std::move(task));
    }
    return QByteArray::fromStdString(
        nlohmann::ordered_json{{"items", items}, {"nextCursor", nullptr}, {"hasMore", false}}.dump());
}

QByteArray trades(int first) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = first; i < first + kTrades / 2; ++i) {
        nlohmann::ordered_json trade = nlohmann::ordered_json::parse(samples::tradeOrder);
        trade["id"] = i;
        trade["status"] = kStatuses[i % 5];
        items.push_back(std::move(trade));
    }
    return QByteArray::fromStdString(
        nlohmann::ordered_json{{"items", items}, {"nextCursor", nullptr}, {"hasMore", false}}.dump());
}


double milliseconds(const std::function<void()> &run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    bench::BenchApplication application(argc, argv, "zh_CN");

    bool poolChanged = false;
    const QByteArray poolA = pool(false);
    const QByteArray poolB = pool(true);
    const QByteArray buyer = trades(1);
    const QByteArray seller = trades(1 + kTrades / 2);
    FakeHttpServer server;
    server.listen();
    server.setHandler([&](const RecordedRequest &request) {
        QByteArray data = "null";
        if (request.path == QLatin1String("/api/v1/tasks/pool/cursor"))
            data = poolChanged ? poolB : poolA;
        else if (request.path == QLatin1String("/api/v1/tasks/mine"))
            data = R"({"items":[],"nextCursor":null,"hasMore":false})";
        else if (request.path == QLatin1String("/api/v1/trades/mine"))
            data = request.queryValue(QStringLiteral("role")) == QLatin1String("buyer") ? buyer : seller;
        else if (request.path == QLatin1String("/api/v1/funds/accounts/me"))
            data = samples::fundAccount;
        else if (request.path == QLatin1String("/api/v1/trades/auto-claim/settings"))
            data = samples::autoClaimSettings;
        else if (request.path == QLatin1String("/api/v1/members/me/payment-collection-codes"))
            data = "[]";
        else if (request.path == QLatin1String("/api/v1/notifications/unread-count"))
            data = "0";
        else if (request.path.endsWith(QLatin1String("/claim")))
            data = samples::tradeOrder;
        return FakeResponse::ok(data);
    });

    BinaryMessenger messenger;
    QTemporaryDir folder;
    PlatformController controller(
        std::make_unique<PlatformApi>(server.baseUrl()),
        std::make_unique<SecureSessionStore>(&messenger,
                                             FileSessionStore(folder.filePath(QStringLiteral("s.json")))));
    if (!runTask(controller._refreshData()).succeeded() || controller.taskPool().size() != kTasks ||
        controller.allTrades().size() != kTrades) {
        std::fprintf(stderr, "the data did not load\n");
        return 1;
    }

    // The room the shell gives the page in a 1440 x 900 window (less the sidebar and title bar).
    bench::BenchWindow shown(QSize(1216, 848));
    QVBoxLayout *layout = shown.layout;
    if (!QTest::qWaitForWindowExposed(&shown.window))
        return 1;

    // Every figure lays out and paints the whole window until nothing is left to do.
    bench::Settle settling(shown.window);
    const auto settle = [&settling] { settling.whole(); };

    MarketplacePage *page = nullptr;
    const auto build = [&] {
        page = new MarketplacePage(&controller, false);
        layout->addWidget(page);
        page->show(); // a layout would show it only on a later turn of the event loop
        settling.turns(); // until it stands
    };

    double floorBest = 1e300, busyBest = 1e300, taskBest = 1e300, typedBest = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        delete page;
        page = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        floorBest = std::min(floorBest, milliseconds(build));
        QCoreApplication::processEvents();

        // (b) A claim starts: busyAction changes and nothing else.
        auto claim = controller.claim(1 + round % kTasks);
        busyBest = std::min(busyBest, milliseconds([&] {
                                page->sync();
                                settle();
                            }));
        if (!runTask(std::move(claim)).succeeded())
            return 1;
        page->sync();
        settle();
        QCoreApplication::processEvents();

        // (c) One task of the pool changed.
        poolChanged = !poolChanged;
        if (!runTask(controller._refreshData()).succeeded())
            return 1;
        taskBest = std::min(taskBest, milliseconds([&] {
                                page->sync();
                                settle();
                            }));

        // (d) One character typed into the search.
        QLineEdit *search = page->searchBar()->field();
        search->clear();
        settle();
        QCoreApplication::processEvents();
        typedBest = std::min(typedBest, milliseconds([&] {
                                 QTest::keyClick(search, '9');
                                 settle();
                             }));
        search->clear();
        settle();
        QCoreApplication::processEvents();
    }
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double listFloor = bench::measureFloor(layout, kTasks, kRounds, settle).buildMs;
    std::printf("tasks=%d trades=%d page build=%.2f ms list floor=%.2f ms busy-sync=%.3f ms task-sync=%.3f ms "
                "typed=%.3f ms\n",
                kTasks, kTrades, floorBest, listFloor, busyBest, taskBest, typedBest);
    std::printf("RESULT marketplace_sync_busy_action ratio=%.4f target<=1\n", busyBest / listFloor);
    std::printf("RESULT marketplace_sync_one_task ratio=%.4f target<=1\n", taskBest / listFloor);
    std::printf("RESULT marketplace_sync_typed_character ratio=%.4f target<=1\n", typedBest / listFloor);
    return 0;
}
