#pragma once

#include "data/models/format_error.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace quorvel {

// The JSON value type of the wire (same alias as in data/network/api_client.h).
using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects accepted from the service or the disk. Records nest a
// few levels; copying or printing a parsed value recurses once per level, so text nested tens of
// thousands of levels deep would exhaust the stack. Such text is refused before it is parsed.
inline constexpr int maxJsonNesting = 512;

// Parses JSON text from outside (strict UTF-8). Text that is not JSON, or that nests deeper than
// maxJsonNesting, gives a discarded value.
Json parseJson(std::string_view text);

// Conversion rules shared by every record. A value is passed as a pointer:
// nullptr stands for a key that is missing from its object. Every failure is
// a FormatError.

// Integer: JSON integers as they are, other numbers truncated toward zero,
// anything else by parsing its text form as a decimal integer (so missing,
// null and non-numeric text fail). Values outside 64 bits fail.
qint64 jsonInt(const Json *value);
// Missing or null gives nothing; otherwise as jsonInt.
std::optional<qint64> jsonOptionalInt(const Json *value);
// Text form: strings as they are, missing or null "null", integers in decimal,
// reals in their shortest decimal form with a fraction and without an exponent
// ("2.0", "0.00001", "10000000000000000.0"), booleans "true"/"false", objects
// and arrays as compact JSON.
QString jsonText(const Json *value);
// Missing or null gives nothing; otherwise the text form.
std::optional<QString> jsonOptionalText(const Json *value);
// Missing or null gives the empty text; otherwise the text form.
QString jsonTextOrEmpty(const Json *value);
// True only for the JSON literal true.
bool jsonBool(const Json *value);
// False only for the JSON literal false.
bool jsonBoolDefaultTrue(const Json *value);
// ISO-8601 date-time in the extended (2024-03-05T10:20:30Z) or the basic form
// (20240305T102030Z); never fails. Missing, null, empty or unparsable text
// gives nothing. "Z" or an offset gives a UTC time, no zone a local time.
// Fractions of a second are read to the microsecond and kept to the millisecond.
std::optional<QDateTime> jsonDate(const Json *value);
// Parses the text of a date the way jsonDate does.
std::optional<QDateTime> parseIsoDateTime(std::string_view text);
// The value must be a JSON object; returns it.
const Json &jsonMap(const Json *value);
// Missing or null gives an empty list; an array gives the text form of each element.
QStringList jsonTextList(const Json *value);

// Key lookup on an object that must be a JSON object. Lookups are expected in
// roughly the order of the object's keys, so each search starts after the
// previous hit: reading a record whose keys arrive in the listed order costs
// one comparison per key.
class JsonFields {
public:
    explicit JsonFields(const Json &object);
    // The value of the key, or nullptr when the object lacks it.
    const Json *operator[](std::string_view key);

private:
    const Json::object_t *_object;
    std::size_t _next = 0;
};

// Key-based forms of the rules above.
inline const Json *jsonField(const Json &object, std::string_view key) {
    return JsonFields(object)[key];
}

// A record: the value must be an object, converted with T::fromJson.
template <typename T> T jsonRecord(const Json *value) {
    return T::fromJson(jsonMap(value));
}

// An optional record: missing or null gives nothing; otherwise as jsonRecord.
template <typename T> std::optional<T> jsonOptionalRecord(const Json *value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return jsonRecord<T>(value);
}

// A list of records: missing or null gives an empty list; an array is converted
// element by element (each must be an object); any other value fails.
template <typename T> QList<T> jsonRecordList(const Json *value) {
    QList<T> result;
    if (value == nullptr || value->is_null())
        return result;
    if (!value->is_array())
        throw FormatError("expected a JSON array, got " + std::string(value->type_name()));
    result.reserve(static_cast<qsizetype>(value->size()));
    for (const Json &element : *value)
        result.push_back(jsonRecord<T>(&element));
    return result;
}

// A map of flags: the value must be an object; each entry is read as a bool
// that is true unless it is the JSON literal false.
QMap<QString, bool> jsonFlagMap(const Json *value);

// Text of a QString for the wire.
inline std::string jsonString(const QString &text) {
    return text.toStdString();
}

} // namespace quorvel
