#pragma once

#include "api_error.h"
#include "iso_time.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::devserver {

using Json = nlohmann::ordered_json;

// The language of messages: Chinese for members who use Chinese, English for everyone else.
enum class Lang { zh, en };
Lang langOf(const std::string &languageCode);
inline const std::string &pick(Lang lang, const std::string &zh, const std::string &en) {
    return lang == Lang::zh ? zh : en;
}

inline constexpr const char *traceHeader = "x-trace-id";
inline constexpr const char *jsonContentType = "application/json; charset=utf-8";

// A fresh trace id for one request: random, so ids from two runs never collide.
std::string newTraceId();
std::string dumpJson(const Json &value);

// {"code", "message", "data"} with the given HTTP status.
void writeEnvelope(httplib::Response &res, int status, int code, const std::string &message,
                   const Json &data);
void writeError(httplib::Response &res, const ApiError &error, Lang lang);

// The request body as a JSON object; 40000 for text that is not JSON or not an object.
Json parseJsonObject(const std::string &body);

// Reads typed fields from a JSON object and refuses wrong types with 40001 and
// a message that names the field and the rule.
class Fields {
public:
    explicit Fields(const Json &object) : _object(object) {}

    // Required text, non-blank after trimming, at most maxLength bytes; returned trimmed.
    std::string text(const char *key, std::size_t maxLength) const;
    // Missing or null gives nothing; otherwise text as above but may be blank.
    std::optional<std::string> optText(const char *key, std::size_t maxLength) const;
    std::int64_t integer(const char *key, std::int64_t min, std::int64_t max) const;
    std::optional<std::int64_t> optInteger(const char *key, std::int64_t min, std::int64_t max) const;
    bool boolean(const char *key) const;
    std::optional<double> optNumber(const char *key, double min, double max) const;
    std::vector<std::string> textList(const char *key, std::size_t maxItems, std::size_t maxLength) const;
    const Json &object(const char *key) const;
    bool has(const char *key) const;

private:
    const Json *find(const char *key) const;
    const Json &_object;
};

std::string trim(const std::string &text);
std::string toUpper(std::string text);
std::string toLower(std::string text);
bool isValidUtf8(const std::string &text);

// One page of a list: {"items", "nextCursor", "hasMore"}. The cursor is the
// offset of the next item in the list's order.
Json cursorPage(const std::vector<Json> &all, const std::optional<std::string> &cursor, std::int64_t size);

} // namespace quorvel::devserver
