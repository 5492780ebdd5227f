// links: quorvel_network
//
// Cost of turning a page of tasks from raw response bytes into records
// (parse + CursorPage<TaskItem> conversion), as a ratio to nlohmann's plain
// parse of the same bytes measured in the same run.

#include "data/models/platform_models.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// A page shaped like the service's answer, with varied values.
std::string makePage(int count) {
    static const char *types[] = {"AI_VIDEO", "DOUYIN_PROMOTION", "COMBINED"};
    static const char *statuses[] = {"PUBLISHED", "CLAIMED", "DRAFT"};
    std::string out = R"({"items":[)";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each item but the first, so the array stays valid JSON for one
        // item or none.
        if (i > 0)
            out += ',';
        const std::string n = std::to_string(i);
        out += R"({"id":)" + std::to_string(100000 + i) + R"(,"publisherAccountId":)" +
               std::to_string(4200 + i % 97);
        out += R"(,"type":")" + std::string(types[i % 3]) + R"(","title":"短视频推广任务 )" + n +
               R"( - product clip","description":)";
        // Null descriptions fall on every fifth item and null fundHoldId on every fourth, so the
        // conversion meets both, one or neither; item 0 has both null. The quotes belong to the
        // text branch, since null must stay bare.
        out += i % 5 == 0 ? std::string("null")
                          : R"("Make a 30 second clip for the spring campaign; deliver an MP4 link. 第)" + n +
                                R"(号")";
        out += R"(,"amountMinor":)" + std::to_string(50000 + 1000 * (i % 400)) +
               R"(,"currency":"VND","status":")" + statuses[i % 3] + R"(","fundHoldId":)" +
               (i % 4 == 0 ? std::string("null") : std::to_string(9000 + i));
        // The ranges keep each part two digits wide without padding: days 10 to 27, hours 00 to
        // 09, minutes 10 to 59. Item 57 gives 2024-03-13T07:17:00.123456Z. The two timestamps
        // differ in form, one with a fraction and Z, the other with a numeric offset.
        out += R"(,"deadlineAt":"2024-03-)" + std::to_string(10 + i % 18) + "T0" + std::to_string(i % 10) +
               ":" + std::to_string(10 + i % 50) + R"(:00.123456Z","createdAt":"2024-03-01T12:34:56+07:00"})";
    }
    out += R"(],"nextCursor":"eyJpZCI6MTAwMDUwfQ","hasMore":true})";
    return out;
}

// Volatile makes each run's result observable, so the measured work cannot be dropped as unused.
volatile std::size_t sink = 0;

// Returns the mean seconds per run; iterations must be above zero.
double secondsFor(int iterations, const std::function<void()> &run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
        run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / iterations;
}

// Short rounds of each kind, alternated, keeping the fastest round of each:
// on a busy machine the fastest round is the one that ran undisturbed.
double measure(int count, int iterationsPerRound, int rounds) {
    const std::string bytes = makePage(count);
    const Json parsed = Json::parse(bytes);
    // Checked before timing, so a conversion that loses items cannot pass for a fast one.
    if (CursorPage<TaskItem>::fromJson(parsed).items.size() != qsizetype(count)) {
        std::fprintf(stderr, "page of %d did not convert\n", count);
        std::exit(1);
    }
    const std::function<void()> parseOnly = [&] { sink = sink + Json::parse(bytes).size(); };
    // Parses afresh each time, and the temporary tree is destroyed within the timed run, as in
    // parseOnly.
    const std::function<void()> parseAndConvert = [&] {
        sink = sink + CursorPage<TaskItem>::fromJson(Json::parse(bytes)).items.size();
    };
    // Reuses the tree parsed above; its time is printed but does not enter the ratio.
    const std::function<void()> convertOnly = [&] {
        sink = sink + CursorPage<TaskItem>::fromJson(parsed).items.size();
    };
    double parseBest = 1e300, totalBest = 1e300, convertBest = 1e300;
    for (int round = 0; round < rounds; ++round) {
        parseBest = std::min(parseBest, secondsFor(iterationsPerRound, parseOnly));
        totalBest = std::min(totalBest, secondsFor(iterationsPerRound, parseAndConvert));
        convertBest = std::min(convertBest, secondsFor(iterationsPerRound, convertOnly));
    }
    // The total includes the parse, so 1 would mean free conversion: 2 ms to parse and 3 ms in
    // total give 1.5.
    const double ratio = totalBest / parseBest;
    std::printf(
        "items=%d bytes=%zu parse=%.3f ms parse+convert=%.3f ms (conversion alone %.3f ms) ratio=%.3f\n",
        count, bytes.size(), parseBest * 1e3, totalBest * 1e3, convertBest * 1e3, ratio);
    return ratio;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const double small = measure(50, 20, 300);
    // One run per round is enough at this size; the small page needs 20 to average out timer
    // noise.
    const double large = measure(10000, 1, 20);
    // The worse ratio is reported, so neither page size can hide the other.
    std::printf("RESULT task_page_conversion ratio=%.3f target<=2\n", std::max(small, large));
    return 0;
}
