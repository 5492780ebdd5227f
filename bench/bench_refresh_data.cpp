// links: quorvel_platform quorvel_storage quorvel_network
//
// Wall time of the core data load (_refreshData) against a service that
// answers every request 100 ms late, as a multiple of one request's latency
// measured in the same run. The six core requests run together and the two
// follow-ups one after the other, so the ideal is three latencies.

#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/platform/platform_controller.h"
#include "models/record_samples.h"
#include "support/fake_http_server.h"
#include "support/task_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int kDelayMs = 100;
constexpr int kRounds = 7;
constexpr int kPageSize = 50;

// A first page of `count` copies of a sample record with ids 1..count.
QByteArray page(const char *sample, int count) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int id = 1; id <= count; ++id) {
        nlohmann::ordered_json item = nlohmann::ordered_json::parse(sample);
        item["id"] = id;
        items.push_back(std::move(item));
    }
    nlohmann::ordered_json result{{"items", items}, {"nextCursor", nullptr}, {"hasMore", false}};
    return QByteArray::fromStdString(result.dump());
}

FakeResponse answerFor(const RecordedRequest &request, const QByteArray &tasks, const QByteArray &trades) {
    using namespace samples;
    QByteArray data = "null";
    if (request.path == "/api/v1/tasks/pool/cursor" || request.path == "/api/v1/tasks/mine")
        data = tasks;
    else if (request.path == "/api/v1/trades/mine")
        data = trades;
    else if (request.path == "/api/v1/funds/accounts/me")
        data = fundAccount;
    else if (request.path == "/api/v1/trades/auto-claim/settings")
        data = autoClaimSettings;
    else if (request.path == "/api/v1/members/me/payment-collection-codes")
        data = QByteArray("[") + paymentCollectionMethod + "]";
    else if (request.path == "/api/v1/notifications/unread-count")
        data = "3";
    FakeResponse response = FakeResponse::ok(data);
    response.headDelayMs = kDelayMs;
    return response;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);

    FakeHttpServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on loopback\n");
        return 1;
    }
    const QByteArray tasks = page(samples::taskItem, kPageSize);
    const QByteArray trades = page(samples::tradeOrder, kPageSize);
    server.setHandler([&](const RecordedRequest &request) { return answerFor(request, tasks, trades); });

    PlatformController controller(std::make_unique<PlatformApi>(server.baseUrl()),
                                  std::make_unique<SecureSessionStore>(nullptr));
    PlatformApi single(server.baseUrl());

    // Warm-up: the first connections and record conversions are not measured.
    if (!runTask(controller._refreshData()).succeeded() || !runTask(single.fundAccount()).succeeded()) {
        std::fprintf(stderr, "warm-up failed\n");
        return 1;
    }

    std::vector<double> requestMs;
    std::vector<double> refreshMs;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!runTask(single.fundAccount()).succeeded())
            return 1;
        requestMs.push_back(double(timer.nsecsElapsed()) / 1e6);

        timer.restart();
        if (!runTask(controller._refreshData()).succeeded())
            return 1;
        refreshMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (controller.taskPool().size() != kPageSize || controller.unreadNotificationCount() != 3)
            return 1;
    }

    const double request = median(requestMs);
    const double refresh = median(refreshMs);
    std::printf("one request: %.1f ms (median of %d)\n", request, kRounds);
    std::printf("_refreshData: %.1f ms (median of %d, %d requests)\n", refresh, kRounds, 8);
    std::printf("RESULT refresh_data ratio=%.2f target<=3.3\n", refresh / request);
    return 0;
}
