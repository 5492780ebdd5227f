// ISO-8601 dates from the service, and the deadline the client writes. The first byte picks:
//   even: the rest is a date text; a date that parses is valid, and one with a zone written back
//         in ISO form (UTC, milliseconds) parses to the same instant;
//   odd:  eight bytes are a deadline in microseconds; its local ISO text parses back to the same
//         local time to the millisecond.
#include "data/models/platform_models.h"
#include "fuzz_support.h"

#include <QDate>
#include <QDateTime>

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

void parsedDate(std::string_view text) {
    const std::optional<QDateTime> parsed = parseIsoDateTime(text);
    if (!parsed)
        return;
    require(parsed->isValid(), "a parsed date is valid", std::string(text));
    if (parsed->timeSpec() != Qt::UTC)
        return;
    const int year = parsed->date().year();
    if (year < 1 || year > 9999)
        return; // ISO text has four-digit years only
    const QByteArray written = parsed->toString(Qt::ISODateWithMs).toUtf8();
    const std::optional<QDateTime> again =
        parseIsoDateTime(std::string_view(written.constData(), written.size()));
    require(again && again->toMSecsSinceEpoch() == parsed->toMSecsSinceEpoch(), "a written date reads back",
            std::string(text) + " -> " + written.toStdString());
}

void deadline(std::int64_t microseconds) {
    // Within the years the client can be asked for: 1970 .. 9999.
    constexpr std::int64_t latest = 253'402'300'799'000'000;
    const std::int64_t bounded = microseconds < 0 ? -(microseconds + 1) : microseconds;
    const CreateTaskInput::Deadline when{std::chrono::microseconds(bounded % latest)};
    const QByteArray text = CreateTaskInput::formatLocalDeadline(when).toUtf8();
    const std::optional<QDateTime> parsed = parseIsoDateTime(std::string_view(text.constData(), text.size()));
    require(parsed.has_value(), "a written deadline parses", text.toStdString());
    const qint64 expectedMs = (bounded % latest) / 1000;
    // A local time in a gap or overlap of the zone may name another instant; the wall clock is the same.
    require(parsed->toString(Qt::ISODateWithMs) ==
                QDateTime::fromMSecsSinceEpoch(expectedMs, Qt::UTC).toLocalTime().toString(Qt::ISODateWithMs),
            "a written deadline reads back", text.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    if (input.byte() & 1)
        deadline(input.int64());
    else
        parsedDate(input.restView());
    return 0;
}
