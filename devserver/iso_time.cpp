/*
 * Converts between epoch milliseconds and ISO-8601 text. Formatting drops the part below a second,
 * so milliseconds do not survive a round trip. Parsing walks the text from left to right with one
 * shared position that two small helpers advance, then turns the fields into seconds by local time
 * or UTC, depending on whether a zone follows.
 */
#include "iso_time.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace quorvel::devserver {

std::string formatIso(Millis at) {
    // Rounds down, because plain division would move times before 1970 forward: -1 ms gives (-1 -
    // 999) / 1000 = -1, the last second of 1969, not 0.
    std::time_t secs = static_cast<std::time_t>(at >= 0 ? at / 1000 : (at - 999) / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

namespace {

// Needs exactly count digits; on failure pos and out keep their old values.
bool readDigits(std::string_view text, std::size_t &pos, std::size_t count, int &out) {
    if (pos + count > text.size())
        return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool expect(std::string_view text, std::size_t &pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

std::optional<Millis> parseIso(std::string_view text) {
    std::size_t pos = 0;
    int year, month, day, hour, minute, second = 0;
    if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') || !readDigits(text, pos, 2, month) ||
        !expect(text, pos, '-') || !readDigits(text, pos, 2, day))
        return std::nullopt;
    if (!(expect(text, pos, 'T') || expect(text, pos, 't') || expect(text, pos, ' ')))
        return std::nullopt;
    if (!readDigits(text, pos, 2, hour) || !expect(text, pos, ':') || !readDigits(text, pos, 2, minute))
        return std::nullopt;
    if (expect(text, pos, ':') && !readDigits(text, pos, 2, second))
        return std::nullopt;
    int millis = 0;
    if (expect(text, pos, '.')) {
        std::size_t start = pos;
        // Digits after the third add nothing because scale reaches 0: "5" gives 500, and "1239"
        // gives 100 + 20 + 3 = 123.
        int scale = 100;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            millis += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        if (pos == start || pos - start > 9)
            return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;

    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;

    std::time_t secs;
    if (pos == text.size()) {
        // -1 makes mktime work out from the local zone rules whether daylight saving applies.
        tm.tm_isdst = -1;
        secs = std::mktime(&tm);
    } else {
        int offsetMinutes = 0;
        if (expect(text, pos, 'Z') || expect(text, pos, 'z')) {
            offsetMinutes = 0;
        } else {
            char sign = pos < text.size() ? text[pos] : '\0';
            if (sign != '+' && sign != '-')
                return std::nullopt;
            ++pos;
            int oh, om = 0;
            if (!readDigits(text, pos, 2, oh))
                return std::nullopt;
            // The minutes and their colon are optional, so "+07", "+0700" and "+07:00" mean the
            // same; a colon with nothing after it fails.
            if (expect(text, pos, ':') || (pos < text.size())) {
                if (!readDigits(text, pos, 2, om))
                    return std::nullopt;
            }
            if (oh > 23 || om > 59)
                return std::nullopt;
            offsetMinutes = (sign == '-' ? -1 : 1) * (oh * 60 + om);
        }
        if (pos != text.size())
            return std::nullopt;
        // Zones ahead of UTC have a positive offset, so it is subtracted: 08:30 at +07:00 is 420
        // minutes earlier, 01:30 UTC.
        secs = timegm(&tm) - static_cast<std::time_t>(offsetMinutes) * 60;
    }
    if (secs == static_cast<std::time_t>(-1) && !(year == 1969 && month == 12 && day == 31))
        return std::nullopt;
    return static_cast<Millis>(secs) * 1000 + millis;
}

} // namespace quorvel::devserver
