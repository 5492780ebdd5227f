/*
 * Turns request text into checked values and results into JSON envelopes. Bodies go through
 * parseJsonObject into Fields, whose readers check type and limits and throw an invalidField that
 * names the key, so handlers need no checks of their own for these. Replies go through
 * writeEnvelope, which gives successes and refusals the same shape. The text and paging helpers
 * hold no state; the trace counter is the only thing shared between requests.
 */
#include "http_kit.h"

#include "secure_random.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace quorvel::devserver {

// Only two reply languages exist: "zh" and "zh-TW" give Chinese, and any other code, such as "vi",
// gives English.
Lang langOf(const std::string &languageCode) {
    return languageCode.rfind("zh", 0) == 0 ? Lang::zh : Lang::en;
}

std::string newTraceId() {
    // Atomic because trace ids are made in the pre-routing hook, before the state lock is taken,
    // so several threads may get here at once.
    static std::atomic<std::uint64_t> sequence{0};
    return "qv-" + randomHex(6) + "-" + std::to_string(++sequence);
}

std::string dumpJson(const Json &value) {
    // The replace handler swaps invalid UTF-8 for the replacement character. The default would
    // throw, which could break the writing of an error reply. Output is compact, and non-ASCII
    // text is not escaped.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void writeEnvelope(httplib::Response &res, int status, int code, const std::string &message,
                   const Json &data) {
    Json envelope;
    envelope["code"] = code;
    envelope["message"] = message;
    envelope["data"] = data;
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(dumpJson(envelope), jsonContentType);
}

void writeError(httplib::Response &res, const ApiError &error, Lang lang) {
    writeEnvelope(res, error.status, error.code, pick(lang, error.zh, error.en), nullptr);
}

Json parseJsonObject(const std::string &body) {
    // With exceptions turned off, a syntax error comes back as a discarded value, so it can be
    // answered as 40000 and not as an internal error.
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded())
        throw ApiError(400, codes::badJson, "请求体不是有效的 JSON", "The request body is not valid JSON");
    if (!parsed.is_object())
        throw ApiError(400, codes::badJson, "请求体必须是 JSON 对象",
                       "The request body must be a JSON object");
    return parsed;
}

const Json *Fields::find(const char *key) const {
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

// A key set to null counts as absent, as it does in the optional readers.
bool Fields::has(const char *key) const {
    const Json *v = find(key);
    return v && !v->is_null();
}

// Since optText trims, a value of only spaces is also refused as missing.
std::string Fields::text(const char *key, std::size_t maxLength) const {
    auto value = optText(key, maxLength);
    if (!value || value->empty())
        throw invalidField(key, "不能为空", "is required");
    return *value;
}

std::optional<std::string> Fields::optText(const char *key, std::size_t maxLength) const {
    const Json *v = find(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_string())
        throw invalidField(key, "必须是文本", "must be a string");
    // The limit applies after trimming and counts bytes, not characters: a common Chinese
    // character takes three bytes in UTF-8, so 16 bytes hold five of them.
    std::string value = trim(v->get<std::string>());
    if (value.size() > maxLength)
        throw invalidField(key, "最长 " + std::to_string(maxLength) + " 个字节",
                           "must be at most " + std::to_string(maxLength) + " bytes long");
    return value;
}

std::optional<std::int64_t> Fields::optInteger(const char *key, std::int64_t min, std::int64_t max) const {
    const Json *v = find(key);
    if (!v || v->is_null())
        return std::nullopt;
    auto range = [&] {
        return invalidField(key, "必须在 " + std::to_string(min) + " 到 " + std::to_string(max) + " 之间",
                            "must be between " + std::to_string(min) + " and " + std::to_string(max));
    };
    // The JSON library stores non-negative parsed integers as unsigned. They are compared with max
    // before the cast, because 9223372036854775808 would otherwise turn negative as a signed
    // value.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max))
            throw range();
        if (static_cast<std::int64_t>(u) < min)
            throw range();
        return static_cast<std::int64_t>(u);
    }
    // Numbers with a fraction or exponent are stored as floating point, so 5.0 is refused here as
    // well as 5.5.
    if (!v->is_number_integer())
        throw invalidField(key, "必须是整数", "must be an integer");
    auto i = v->get<std::int64_t>();
    if (i < min || i > max)
        throw range();
    return i;
}

std::int64_t Fields::integer(const char *key, std::int64_t min, std::int64_t max) const {
    auto value = optInteger(key, min, max);
    if (!value)
        throw invalidField(key, "不能为空", "is required");
    return *value;
}

bool Fields::boolean(const char *key) const {
    const Json *v = find(key);
    if (!v || v->is_null())
        throw invalidField(key, "不能为空", "is required");
    if (!v->is_boolean())
        throw invalidField(key, "必须是 true 或 false", "must be true or false");
    return v->get<bool>();
}

std::optional<double> Fields::optNumber(const char *key, double min, double max) const {
    const Json *v = find(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_number())
        throw invalidField(key, "必须是数字", "must be a number");
    double d = v->get<double>();
    // The finite check is needed because every comparison with NaN is false, so the range test
    // alone would let it through.
    if (!std::isfinite(d) || d < min || d > max)
        throw invalidField(key, "超出允许范围", "is out of range");
    return d;
}

// Unlike text(), this does not trim the items, and it accepts an empty array; a caller that needs
// at least one item must check, as updateAutoClaim does.
std::vector<std::string> Fields::textList(const char *key, std::size_t maxItems,
                                          std::size_t maxLength) const {
    const Json *v = find(key);
    if (!v || v->is_null())
        throw invalidField(key, "不能为空", "is required");
    if (!v->is_array())
        throw invalidField(key, "必须是文本数组", "must be an array of strings");
    if (v->size() > maxItems)
        throw invalidField(key, "最多 " + std::to_string(maxItems) + " 项",
                           "may hold at most " + std::to_string(maxItems) + " items");
    std::vector<std::string> out;
    for (const auto &item : *v) {
        if (!item.is_string() || item.get<std::string>().size() > maxLength)
            throw invalidField(key, "必须是文本数组", "must be an array of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// The object is required: a missing key, null and a wrong type all give the same refusal. The
// reference points into the parsed body and is valid only as long as that is.
const Json &Fields::object(const char *key) const {
    const Json *v = find(key);
    if (!v || !v->is_object())
        throw invalidField(key, "必须是 JSON 对象", "must be a JSON object");
    return *v;
}

std::string trim(const std::string &text) {
    const char *space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    // Without this return, text made only of spaces would pass npos to substr, which throws.
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

std::string toUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string toLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isValidUtf8(const std::string &text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the number of bytes that follow; 9 marks a byte
        // that cannot start a character. For example, 0xE4 shifted right by 4 is 0xe, so two more
        // bytes must follow.
        std::size_t extra = c < 0x80           ? 0
                            : (c >> 5) == 0x6  ? 1
                            : (c >> 4) == 0xe  ? 2
                            : (c >> 3) == 0x1e ? 3
                                               : 9;
        // Refuses a character cut off by the end of the text: with 0xE4 at index 0 and a size of
        // 2, 0 + 2 >= 2 holds. Single bytes need no room after them, hence the extra 1.
        if (extra == 9 || i + extra >= text.size() + (extra == 0 ? 1 : 0))
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += extra + 1;
    }
    return true;
}

// The cursor is the decimal offset of the next item. With 45 items and size 20, the pages start at
// 0, 20 and 40, and the last has a null nextCursor. size must not be negative, which pageSize
// ensures.
Json cursorPage(const std::vector<Json> &all, const std::optional<std::string> &cursor, std::int64_t size) {
    std::size_t offset = 0;
    if (cursor && !cursor->empty()) {
        std::uint64_t parsed = 0;
        auto [end, ec] = std::from_chars(cursor->data(), cursor->data() + cursor->size(), parsed);
        // An offset equal to the number of items is allowed and gives an empty last page; anything
        // beyond it is refused, which also keeps the subtraction-free arithmetic below in range.
        if (ec != std::errc() || end != cursor->data() + cursor->size() || parsed > all.size())
            throw ApiError(400, codes::invalidCursor, "分页游标无效", "The page cursor is not valid");
        offset = static_cast<std::size_t>(parsed);
    }
    std::size_t end = std::min(all.size(), offset + static_cast<std::size_t>(size));
    Json items = Json::array();
    for (std::size_t i = offset; i < end; ++i)
        items.push_back(all[i]);
    Json page;
    page["items"] = std::move(items);
    page["nextCursor"] = end < all.size() ? Json(std::to_string(end)) : Json(nullptr);
    page["hasMore"] = end < all.size();
    return page;
}

} // namespace quorvel::devserver
