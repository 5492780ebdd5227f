// links: quorvel_screens
//
// Cost of keeping the community feed (200 posts) and the message centre (500 notifications) in
// step with the controller, against the list floor measured in the same run (bench/list_floor.h:
// a QListView with a painting delegate showing as many rows, built and painted; offscreen, a
// 1440 x 900 window):
//   (a) the screen made, synced and laid out from the controller's lists (printed beside);
//   (b) one sync after a change notification that changes only busyAction (an action starts);
//   (c) one sync after one post's like count, or one notification's read flag, changed.
// Each of (b) and (c) over the floor's build is printed as its own RESULT line; the targets are 1.

#include "list_floor.h"
#include "screen_bench.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/community/community_page.h"
#include "features/messages/messages_page.h"
#include "features/platform/platform_controller.h"
#include "models/record_samples.h"
#include "support/fake_http_server.h"
#include "support/task_runner.h"

#include <QElapsedTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int kPosts = 200;
constexpr int kNotifications = 500;
constexpr int kBuildRounds = 5;
constexpr int kSyncRounds = 15;
constexpr double kTarget = 1;

// The service's answers, changed between rounds: which post has one like more, which
// notification is read.
struct ServiceState {
    int likedPost = -1;
    int readNotification = -1;
};

QByteArray postsPage(const ServiceState &state) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int id = 1; id <= kPosts; ++id) {
        nlohmann::ordered_json post = nlohmann::ordered_json::parse(samples::communityPost);
        post["id"] = id;
        post["authorAccountId"] = 7000 + id;
        post["title"] = "Post " + std::to_string(id) + ": a 30-second product clip";
        post["content"] = "Storyboard, prompts and the voice-over of clip " + std::to_string(id) +
                          ", with the settings that worked and the ones that did not.";
        post["likeCount"] = id % 17 + (id == state.likedPost ? 1 : 0);
        items.push_back(std::move(post));
    }
    return QByteArray::fromStdString(
        nlohmann::ordered_json{{"items", items}, {"nextCursor", nullptr}, {"hasMore", false}}.dump());
}

QByteArray notificationsPage(const ServiceState &state) {
    static const char *types[] = {"TRADE_DELIVERED", "TRADE_COMPLETED", "TRADE_DISPUTED", "TASK_CLAIMED",
                                  "TEAM_MEMBER_JOINED"};
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int id = 1; id <= kNotifications; ++id) {
        nlohmann::ordered_json item = nlohmann::ordered_json::parse(samples::notificationItem);
        item["id"] = id;
        item["type"] = types[id % 5];
        item["title"] = "Trade " + std::to_string(1000 + id) + " needs your attention";
        item["content"] = "The other side acted on trade " + std::to_string(1000 + id) +
                          "; open the workbench to see what comes next.";
        item["read"] = id % 3 == 0 || id == state.readNotification;
        items.push_back(std::move(item));
    }
    return QByteArray::fromStdString(
        nlohmann::ordered_json{{"items", items}, {"nextCursor", nullptr}, {"hasMore", false}}.dump());
}

FakeResponse answer(const RecordedRequest &request, const ServiceState &state) {
    using namespace samples;
    QByteArray data = "null";
    int delay = 0;
    if (request.path == "/api/v1/social/posts")
        data = postsPage(state);
    else if (request.path == "/api/v1/social/profiles/me")
        data = socialProfile;
    else if (request.path == "/api/v1/social/invites/me")
        data = inviteInfo;
    else if (request.path == "/api/v1/social/leaderboard")
        data = QByteArray("[") + leaderboardEntry + "]";
    else if (request.path == "/api/v1/notifications")
        data = notificationsPage(state);
    else if (request.path == "/api/v1/notifications/unread-count")
        data = "333";
    else if (request.path.endsWith("/likes") || request.path.endsWith("/read")) {
        data = request.path.endsWith("/likes") ? communityPost : notificationItem;
        delay = 30; // the action stays running while its busy state is measured
    }
    FakeResponse response = FakeResponse::ok(data);
    response.headDelayMs = delay;
    return response;
}

double best(const std::vector<double> &values) {
    return *std::min_element(values.begin(), values.end());
}

double millisecondsFor(const std::function<void()> &run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Lets every pending layout of the window settle (what a sync asks for is part of its cost).
void settleLayouts() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Lets the event loop run until no section load is left (the screen's own first-frame load).
void settleLoads(PlatformController &controller) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300 || controller.sectionLoading(QStringLiteral("community")) ||
           controller.sectionLoading(QStringLiteral("notifications"))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (timer.elapsed() > 10000)
            break;
    }
}

bool check(bool ok, const char *what) {
    if (!ok)
        std::fprintf(stderr, "failed: %s\n", what);
    return ok;
}

struct Figures {
    double build;
    double busy;
    double change;
};

// Measures one screen. `make` builds it; `startAction` starts an action whose busy key touches
// its buttons; `reloadChanged` reloads the section with one record changed (or back).
template <typename Page>
bool measure(QWidget &window, PlatformController &controller,
             const std::function<QCoro::Task<void>()> &startAction,
             const std::function<bool(bool)> &reloadChanged, Figures &figures) {
    auto *layout = static_cast<QVBoxLayout *>(window.layout());
    std::vector<double> builds;
    for (int round = 0; round < kBuildRounds; ++round) {
        Page *page = nullptr;
        builds.push_back(millisecondsFor([&] {
            page = new Page(&controller);
            layout->addWidget(page);
            settleLayouts();
        }));
        delete page;
        QCoreApplication::processEvents();
    }

    auto *page = new Page(&controller);
    layout->addWidget(page);
    settleLayouts();
    settleLoads(controller);
    // The screen is synced by hand from here on, so each sync is measured alone.
    QObject::disconnect(&controller, nullptr, page, nullptr);

    std::vector<double> busy;
    std::vector<double> change;
    for (int round = 0; round < kSyncRounds; ++round) {
        QCoro::Task<void> action = startAction(); // busyAction is set now, nothing else changed
        if (!check(controller.busyAction().has_value(), "the action did not start"))
            return false;
        busy.push_back(millisecondsFor([&] {
            page->sync();
            settleLayouts();
        }));
        if (!check(runTask(std::move(action)).succeeded(), "the action failed"))
            return false;
        page->sync();
        settleLayouts();

        if (!check(reloadChanged(round % 2 == 0), "the reload failed"))
            return false;
        change.push_back(millisecondsFor([&] {
            page->sync();
            settleLayouts();
        }));
    }
    delete page;
    figures = {best(builds), best(busy), best(change)};
    return true;
}

} // namespace

int main(int argc, char **argv) {
    bench::BenchApplication application(argc, argv, "en");

    FakeHttpServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on loopback\n");
        return 1;
    }
    ServiceState state;
    server.setHandler([&state](const RecordedRequest &request) { return answer(request, state); });
    PlatformController controller(std::make_unique<PlatformApi>(server.baseUrl()),
                                  std::make_unique<SecureSessionStore>(nullptr));
    if (!check(runTask(controller.loadCommunity()).succeeded(), "community load") ||
        !check(runTask(controller.loadNotifications()).succeeded(), "notifications load") ||
        !check(controller.communityPosts().size() == kPosts, "posts") ||
        !check(controller.notifications().size() == kNotifications, "notifications"))
        return 1;

    bench::BenchWindow shown(QSize(1440, 900));
    QWidget &window = shown.window;
    QVBoxLayout *layout = shown.layout;

    Figures community{};
    const bool communityOk = measure<CommunityPage>(
        window, controller, [&controller] { return controller.likeCommunityPost(42); },
        [&](bool changed) {
            state.likedPost = changed ? 7 : -1;
            return runTask(controller.loadCommunity()).succeeded();
        },
        community);
    Figures messages{};
    const bool messagesOk = measure<MessagesPage>(
        window, controller, [&controller] { return controller.markNotificationRead(41); },
        [&](bool changed) {
            state.readNotification = changed ? 8 : -1;
            return runTask(controller.loadNotifications()).succeeded();
        },
        messages);
    if (!communityOk || !messagesOk)
        return 1;

    const auto floorSettle = [&window] {
        QCoreApplication::sendPostedEvents();
        window.repaint();
        QCoreApplication::sendPostedEvents();
    };
    const double postsFloor = bench::measureFloor(layout, kPosts, kBuildRounds, floorSettle).buildMs;
    const double notificationsFloor =
        bench::measureFloor(layout, kNotifications, kBuildRounds, floorSettle).buildMs;
    std::printf("list floor: %d rows %.2f ms, %d rows %.2f ms\n", kPosts, postsFloor, kNotifications,
                notificationsFloor);
    std::printf("community feed, %d posts: build %.2f ms, busy sync %.3f ms, like-count sync %.3f ms\n",
                kPosts, community.build, community.busy, community.change);
    std::printf(
        "message centre, %d notifications: build %.2f ms, busy sync %.3f ms, read-flag sync %.3f ms\n",
        kNotifications, messages.build, messages.busy, messages.change);
    std::printf("RESULT social_sync_community_busy ratio=%.4f target<=%.2f\n",
                community.busy / postsFloor, kTarget);
    std::printf("RESULT social_sync_community_like ratio=%.4f target<=%.2f\n",
                community.change / postsFloor, kTarget);
    std::printf("RESULT social_sync_messages_busy ratio=%.4f target<=%.2f\n", messages.busy / notificationsFloor,
                kTarget);
    std::printf("RESULT social_sync_messages_read ratio=%.4f target<=%.2f\n",
                messages.change / notificationsFloor, kTarget);
    return 0;
}
