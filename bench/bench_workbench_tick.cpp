// links: quorvel_workbench_fixture
//
// The workbench with 100 trades, 30 of which count down a receipt confirmation:
//   (a) building the page from nothing, laid out and painted (printed beside);
//   (b) one tick of the one-second timer, with what it repaints;
//   (c) one sync after a change notification that changes only busyAction, with what it repaints;
// each over the list floor measured in the same run (bench/list_floor.h: a QListView with a
// painting delegate showing 100 rows, built and painted); and the process's CPU time over 20 s of
// an idle, shown workbench as a fraction of those 20 s. Run it in the release build.

#include "list_floor.h"
#include "screen_bench.h"
#include "core/components/busy_button.h"
#include "features/workbench/trade_card.h"
#include "features/workbench/workbench_page.h"
#include "models/record_samples.h"

#include <QElapsedTimer>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int kTrades = 100;
constexpr int kCounting = 30;
constexpr qint64 kMember = 42;
constexpr int kIdleSeconds = 20;

std::string iso(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

// 100 trades of the member: 30 sold ones whose payment waits for the confirmation (an hour's
// window), the rest bought or sold in every other state, with instructions and deliveries
// (trade 31 is bought and delivered, so its buyer may accept it).
void answerTrades(FakeService &service) {
    const char *statuses[] = {"CLAIMED",   "DELIVERED", "REWORK_REQUIRED",
                              "COMPLETED", "DISPUTED",  "CANCELLED"};
    const QDateTime serverTime = QDateTime::fromString(QStringLiteral("2024-03-05T09:00:00Z"), Qt::ISODate);
    QList<QByteArray> buyer;
    QList<QByteArray> seller;
    for (int id = 1; id <= kTrades; ++id) {
        nlohmann::ordered_json trade = nlohmann::ordered_json::parse(samples::tradeOrder);
        trade["id"] = id;
        trade["taskId"] = 1000 + id;
        // The newest trades count down, so their cards stand at the top of the page, in view.
        const bool counting = id > kTrades - kCounting;
        const bool sold = counting || id % 2 == 0;
        trade["buyerAccountId"] = sold ? 7 : kMember;
        trade["sellerAccountId"] = sold ? kMember : 8;
        trade["status"] = counting ? "CLAIMED" : statuses[id % 6];
        if (counting) {
            trade["checkoutPayment"] = {{"status", "MERCHANT_MARKED_PAID"},
                                        {"amountMinor", 250000},
                                        {"currency", "VND"},
                                        {"paymentDeadlineAt", nullptr},
                                        {"merchantMarkedPaidAt", iso(serverTime)},
                                        {"receiptConfirmationDeadlineAt", iso(serverTime.addSecs(3600))},
                                        {"sellerConfirmedAt", nullptr},
                                        {"serverTime", iso(serverTime)}};
        }
        (sold ? seller : buyer).append(QByteArray::fromStdString(trade.dump()));
    }
    service.answer("GET", "/api/v1/trades/mine?role=buyer", FakeResponse::ok(FakeService::page(buyer)));
    service.answer("GET", "/api/v1/trades/mine?role=seller", FakeResponse::ok(FakeService::page(seller)));
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What a change of the screen costs after it was made: the layout it asks for and the repaint.
void layoutAndPaint() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv) {
    bench::BenchApplication application(argc, argv, "zh_CN");

    bench::ScriptedController session;
    FakeService &service = session.service;
    PlatformController &controller = session.controller;
    answerTrades(service);
    if (!session.signIn() || controller.allTrades().size() != kTrades) {
        std::fprintf(stderr, "sign-in or trades failed\n");
        return 1;
    }

    bench::BenchWindow shown(QSize(1440, 900));
    QVBoxLayout *layout = shown.layout;
    settle();

    // (a) The floor: a new page, laid out and painted, 7 times.
    std::vector<double> buildMs;
    for (int round = 0; round < 8; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto *page = new WorkbenchPage(&controller);
        layout->addWidget(page);
        settle();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (page->filteredTradeCount() != kTrades || page->clockCardCount() != kCounting) {
            std::fprintf(stderr, "the page does not show the trades\n");
            return 1;
        }
        if (round > 0) // the first build warms the caches
            buildMs.push_back(ms);
        delete page;
        settle();
    }

    auto *page = new WorkbenchPage(&controller);
    layout->addWidget(page);
    settle();

    // (b) One tick: the clock moves a second, the 30 countdowns follow.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    int second = 0;
    page->setClock([&] { return start.addSecs(second); });
    settle();
    std::vector<double> tickMs;
    for (int round = 0; round < 60; ++round) {
        ++second;
        QElapsedTimer timer;
        timer.start();
        page->tick();
        layoutAndPaint();
        tickMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // (c) One sync after a notification that changes only busyAction: an action starts and is
    // refused by the service (so nothing reloads), which sets and clears busyAction.
    page->setClock([] { return QDateTime::currentDateTimeUtc(); });
    FakeResponse refused = FakeResponse::failure(409, 40901, "refused");
    refused.headDelayMs = 30;
    service.answer("POST", "/api/v1/trades/31/acceptance", refused);
    std::vector<double> syncMs;
    for (int round = 0; round < 20; ++round) {
        // The action runs on by itself (its task is dropped); starting it set busyAction and
        // notified, which scheduled the page's coalesced sync.
        QCoro::Task<TradeOrder> action = controller.accept(31);
        Q_UNUSED(action);
        if (!controller.busyAction()) {
            std::fprintf(stderr, "the action did not start\n");
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendPostedEvents(page, QEvent::MetaCall); // the coalesced sync
        layoutAndPaint();
        syncMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        TradeCard *card = page->tradeCard(31);
        if (!card || !card->disputeButton() || card->disputeButton()->isHidden() ||
            card->disputeButton()->isEnabled()) {
            std::fprintf(stderr, "the sync did not follow busyAction\n");
            return 1;
        }
        QElapsedTimer wait;
        wait.start();
        while (controller.busyAction() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        settle();
    }

    // The idle workbench for 20 s with the real clock and timer.
    settle();
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(kIdleSeconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;

    delete page;
    settle();
    const double listFloor = bench::measureFloor(layout, kTrades, 7, [] {
        settle();
        layoutAndPaint();
    }).buildMs;
    const double build = median(buildMs);
    const double tick = median(tickMs);
    const double sync = median(syncMs);
    std::printf("(a) build the page: %.2f ms (median of %zu, %d trades, %d counting down)\n", build,
                buildMs.size(), kTrades, kCounting);
    std::printf("(b) one tick: %.3f ms (median of %zu)\n", tick, tickMs.size());
    std::printf("(c) one sync after a busyAction change: %.3f ms (median of %zu)\n", sync, syncMs.size());
    std::printf("idle: %.3f s of CPU over %.2f s\n", cpu, wallSeconds);
    std::printf("list floor: %d rows built and painted in %.2f ms\n", kTrades, listFloor);
    std::printf("RESULT workbench_tick ratio=%.4f target<=1\n", tick / listFloor);
    std::printf("RESULT workbench_busy_sync ratio=%.4f target<=1\n", sync / listFloor);
    std::printf("RESULT workbench_idle_cpu ratio=%.4f target<=0.01\n", cpu / wallSeconds);
    return 0;
}
