#include "data/models/json_convert.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

[[noreturn]] void fail(const std::string &message) {
    throw FormatError(message);
}

// The text of a value that is not a string (strings are taken as they are).
std::string dumpText(const Json &value) {
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// A real number in its shortest decimal form that reads back as the same number, always with a
// fraction and never with an exponent: 2.0, 0.00001, 10000000000000000.0.
std::string realText(double value) {
    if (!std::isfinite(value))
        return "null"; // what JSON writes for them; the wire never carries one
    // The longest fixed form is that of the smallest subnormal: "0." and 324 digits.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc())
        return dumpText(Json(value));
    std::string text(buffer.data(), end);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

// Optional sign and decimal digits, with surrounding white space; no overflow.
std::optional<qint64> parseDecimal(std::string_view text) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulate as a negative number: its range includes the minimum.
    qint64 value = 0;
    constexpr qint64 minimum = std::numeric_limits<qint64>::min();
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        if (value < (minimum + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == minimum)
        return std::nullopt;
    return -value;
}

// Whether arrays and objects nest at most `limit` deep. Strings are skipped as JSON reads them, so
// for valid JSON the count is exact; invalid text is refused by the parser anyway.
bool nestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

Json parseJson(std::string_view text) {
    if (!nestsWithin(text, maxJsonNesting))
        return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

qint64 jsonInt(const Json *value) {
    if (value != nullptr) {
        switch (value->type()) {
        case Json::value_t::number_integer:
            return value->get<qint64>();
        case Json::value_t::number_unsigned: {
            const auto unsignedValue = value->get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                fail("integer out of range: " + dumpText(*value));
            return static_cast<qint64>(unsignedValue);
        }
        case Json::value_t::number_float: {
            const double truncated = std::trunc(value->get<double>());
            // -2^63 and 2^63 are exact doubles; NaN fails both comparisons.
            if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
                fail("number out of integer range: " + dumpText(*value));
            return static_cast<qint64>(truncated);
        }
        case Json::value_t::string:
            if (auto parsed = parseDecimal(value->get_ref<const std::string &>()))
                return *parsed;
            break;
        default:
            break;
        }
    }
    fail("expected an integer, got " + (value == nullptr ? std::string("nothing") : dumpText(*value)));
}

std::optional<qint64> jsonOptionalInt(const Json *value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return jsonInt(value);
}

QString jsonText(const Json *value) {
    if (value == nullptr || value->is_null())
        return QStringLiteral("null");
    if (value->is_string()) {
        const auto &text = value->get_ref<const std::string &>();
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Integers, booleans, objects and arrays as their JSON text; reals in decimal with a fraction.
    const std::string text = value->is_number_float() ? realText(value->get<double>()) : dumpText(*value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<QString> jsonOptionalText(const Json *value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return jsonText(value);
}

QString jsonTextOrEmpty(const Json *value) {
    if (value == nullptr || value->is_null())
        return QString();
    return jsonText(value);
}

bool jsonBool(const Json *value) {
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

bool jsonBoolDefaultTrue(const Json *value) {
    return !(value != nullptr && value->is_boolean() && !value->get<bool>());
}

namespace {

// A small cursor over the date text.
struct DateScanner {
    std::string_view text;
    std::size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    bool take(char c) {
        if (peek() != c)
            return false;
        ++pos;
        return true;
    }
    // Exactly `count` digits.
    std::optional<int> digits(int count) {
        if (pos + static_cast<std::size_t>(count) > text.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text[pos + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos += static_cast<std::size_t>(count);
        return value;
    }
    bool isDigit() const { return peek() >= '0' && peek() <= '9'; }
};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
qint64 daysFromCivil(qint64 year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int daysInMonth(qint64 year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[month - 1];
}

// Everything after the year: -?MM-?DD, then optionally [T ]HH(:?MM(:?SS([.,]fraction)?)?)? and a zone
// (Z, or +-HH with optional :?MM, optionally after one space). The separators may be left out (the
// basic form, 20240305T102030Z) or written (the extended form, 2024-03-05T10:20:30Z).
std::optional<QDateTime> parseAfterYear(DateScanner s, qint64 year) {
    s.take('-');
    const auto month = s.digits(2);
    if (!month)
        return std::nullopt;
    s.take('-');
    const auto day = s.digits(2);
    if (!day || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(year, *month))
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, microsecond = 0;
    bool hasZone = false;
    int offsetSeconds = 0;
    if (!s.atEnd()) {
        if (!s.take('T') && !s.take('t') && !s.take(' '))
            return std::nullopt;
        const auto h = s.digits(2);
        if (!h)
            return std::nullopt;
        hour = *h;
        const std::size_t beforeMinute = s.pos;
        s.take(':');
        if (const auto m = s.digits(2)) {
            minute = *m;
            const std::size_t beforeSecond = s.pos;
            s.take(':');
            if (const auto sec = s.digits(2)) {
                second = *sec;
                if (s.peek() == '.' || s.peek() == ',') {
                    ++s.pos;
                    if (!s.isDigit())
                        return std::nullopt;
                    int scale = 100000;
                    while (s.isDigit()) {
                        // Digits past the microsecond are ignored.
                        microsecond += (s.text[s.pos++] - '0') * scale;
                        scale /= 10;
                    }
                }
            } else {
                s.pos = beforeSecond;
            }
        } else {
            s.pos = beforeMinute;
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        if (!s.atEnd()) {
            s.take(' ');
            if (s.take('Z') || s.take('z')) {
                hasZone = true;
            } else if (s.peek() == '+' || s.peek() == '-') {
                const int offsetSign = s.text[s.pos++] == '-' ? -1 : 1;
                const auto offsetHours = s.digits(2);
                if (!offsetHours)
                    return std::nullopt;
                int offsetMinutes = 0;
                if (!s.atEnd()) {
                    s.take(':');
                    const auto m = s.digits(2);
                    if (!m)
                        return std::nullopt;
                    offsetMinutes = *m;
                }
                if (*offsetHours > 23 || offsetMinutes > 59)
                    return std::nullopt;
                hasZone = true;
                offsetSeconds = offsetSign * (*offsetHours * 3600 + offsetMinutes * 60);
            } else {
                return std::nullopt;
            }
        }
        if (!s.atEnd())
            return std::nullopt;
    }

    const int millisecond = microsecond / 1000;
    if (!hasZone) {
        QDateTime local(QDate(static_cast<int>(year), *month, *day), QTime(hour, minute, second, millisecond),
                        Qt::LocalTime);
        if (!local.isValid())
            return std::nullopt;
        return local;
    }
    const qint64 seconds =
        daysFromCivil(year, *month, *day) * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + millisecond, Qt::UTC);
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(std::string_view text) {
    DateScanner s{text};
    int sign = 0;
    if (s.peek() == '+' || s.peek() == '-')
        sign = s.text[s.pos++] == '-' ? -1 : 1;
    std::size_t run = 0;
    while (s.pos + run < s.text.size() && s.text[s.pos + run] >= '0' && s.text[s.pos + run] <= '9')
        ++run;
    // A year has four digits; only a signed (expanded) year may have up to six. Its length is not
    // taken greedily: in the basic form the month and day follow without a separator, so the
    // longest year that leaves a whole date behind it is the one meant.
    const int longest = sign == 0 ? 4 : static_cast<int>(std::min<std::size_t>(run, 6));
    for (int yearDigits = longest; yearDigits >= 4; --yearDigits) {
        DateScanner rest = s;
        const auto year = rest.digits(yearDigits);
        if (!year)
            break;
        if (auto value = parseAfterYear(rest, sign < 0 ? -qint64(*year) : qint64(*year)))
            return value;
    }
    return std::nullopt;
}

std::optional<QDateTime> jsonDate(const Json *value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_string())
        return parseIsoDateTime(value->get_ref<const std::string &>());
    // Other values are parsed by their text form; none of them is a date, but
    // the rule is the same for all.
    return parseIsoDateTime(dumpText(*value));
}

const Json &jsonMap(const Json *value) {
    if (value == nullptr || !value->is_object())
        fail("expected a JSON object, got " + (value == nullptr ? std::string("nothing") : dumpText(*value)));
    return *value;
}

QStringList jsonTextList(const Json *value) {
    QStringList result;
    if (value == nullptr || value->is_null())
        return result;
    if (!value->is_array())
        fail("expected a JSON array, got " + dumpText(*value));
    result.reserve(static_cast<qsizetype>(value->size()));
    for (const Json &element : *value)
        result.push_back(jsonText(&element));
    return result;
}

QMap<QString, bool> jsonFlagMap(const Json *value) {
    QMap<QString, bool> result;
    const Json &object = jsonMap(value);
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        result.insert(QString::fromStdString(entry.key()), jsonBoolDefaultTrue(&entry.value()));
    return result;
}

JsonFields::JsonFields(const Json &object) : _object(&jsonMap(&object).get_ref<const Json::object_t &>()) {}

const Json *JsonFields::operator[](std::string_view key) {
    const std::size_t count = _object->size();
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t index = _next + i;
        if (index >= count)
            index -= count;
        const auto entry = _object->begin() + static_cast<std::ptrdiff_t>(index);
        if (entry->first == key) {
            _next = index + 1;
            return &entry->second;
        }
    }
    return nullptr;
}

} // namespace quorvel
