/*
 * Wraps each handler registered through the router in the same steps and implements the request
 * helpers that handlers read from. For a request, the wrapper takes the state mutex, reads the
 * clock, catches the state up, authenticates where the route asks for it, and then runs the
 * handler. A handler only returns data or throws; the wrapper writes the envelope in both cases.
 * The registered patterns are also kept here, so that a known path under a wrong method can be
 * told from an unknown path.
 */
#include "api_router.h"

#include "sha256.h"

#include <charconv>
#include <mutex>

namespace quorvel::devserver {

// An explicit override wins over the member's own language, and Chinese is the fallback when
// neither exists, as on a sign-in route before any code is found.
Lang Call::lang() const {
    if (langOverride)
        return *langOverride;
    return member ? langOf(member->language) : Lang::zh;
}

Id Call::pathId(std::size_t index) const {
    std::string text = index < req.matches.size() ? req.matches[index].str() : std::string();
    Id id = 0;
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a". A missing group, a partial number and an overflow all give the same 404.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw notFound("资源", "The resource");
    return id;
}

const Json &Call::body() {
    // An empty body reads as {}, so a missing field is reported by name.
    if (!_body)
        _body = trim(req.body).empty() ? Json::object() : parseJsonObject(req.body);
    return *_body;
}

// Keeps an absent parameter (nullopt) apart from an empty one such as "?size=", which
// get_param_value alone would report alike.
std::optional<std::string> Call::query(const char *name) const {
    if (!req.has_param(name))
        return std::nullopt;
    return req.get_param_value(name);
}

std::int64_t Call::pageSize(std::int64_t fallback, std::int64_t maxSize) const {
    auto text = query("size");
    if (!text || text->empty())
        return fallback;
    std::int64_t size = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), size);
    // Out-of-range sizes are refused, not clamped: with maxSize 50, both 0 and 51 give a 400.
    if (ec != std::errc() || end != text->data() + text->size() || size < 1 || size > maxSize)
        throw ApiError(400, codes::invalidField,
                       "参数 size 必须是 1 到 " + std::to_string(maxSize) + " 之间的整数",
                       "Parameter size must be a whole number from 1 to " + std::to_string(maxSize));
    return size;
}

void ApiRouter::authenticate(Call &call) const {
    const std::string header = call.req.get_header_value(tokenHeader);
    const std::string prefix = "Bearer ";
    // The <= also refuses a header that is just the prefix, so substr below yields at least one
    // character. The logout route relies on this check when it cuts the prefix off again.
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0)
        throw ApiError(401, codes::unauthorized, "请先登录", "Please sign in first");
    // Sessions are kept by the token's digest: the lookup compares digests, never
    // the token itself, so its timing says nothing about a valid token.
    auto found = call.store.sessions.find(sha256Hex(header.substr(prefix.size())));
    if (found == call.store.sessions.end())
        throw ApiError(401, codes::unauthorized, "登录状态无效，请重新登录",
                       "Your sign-in is not valid; please sign in again");
    if (found->second.expiresAt <= call.now) {
        // An expired session is dropped when it is next used. The boundary counts as expired: a
        // session with expiresAt equal to now is refused.
        call.store.sessions.erase(found);
        throw ApiError(401, codes::unauthorized, "登录已过期，请重新登录",
                       "Your sign-in has expired; please sign in again");
    }
    // Setting the member also makes lang() follow the member's language for later errors. It stays
    // null if the account is gone, so that refusal uses the fallback language.
    call.member = call.store.memberById(found->second.accountId);
    if (!call.member)
        throw ApiError(401, codes::unauthorized, "账户不存在，请重新登录",
                       "The account no longer exists; please sign in again");
}

void ApiRouter::add(const std::string &method, const std::string &pattern, Access access, Runner runner) {
    // Kept for knowsPath, apart from the copy of the pattern that the HTTP server gets.
    _patterns.emplace_back(pattern);
    // The handler captures this, so the router must outlive the serving of requests.
    auto handler = [this, access, runner](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(_ctx.mutex);
        // The clock is read after the lock is taken, so a request that waited for the mutex works
        // with the time at which it really runs.
        Call call(req, _ctx, _ctx.clock.now());
        try {
            // Runs before authentication and the handler, so both see up-to-date state. Being
            // inside the try, a failure here is also answered with an envelope.
            catchUp(_ctx, call.now);
            if (access == Access::member)
                authenticate(call);
            runner(call, res);
        } catch (const ApiError &error) {
            writeError(res, error, call.lang());
        } catch (const std::exception &error) {
            _ctx.console(std::string("internal error on ") + req.method + " " + req.path + ": " +
                         error.what());
            writeEnvelope(res, 500, codes::internalError,
                          pick(call.lang(), "服务器内部错误，请稍后重试",
                               "Internal server error; please try again later"),
                          nullptr);
        }
    };
    if (method == "GET")
        _server.Get(pattern, handler);
    else if (method == "POST")
        _server.Post(pattern, handler);
    else if (method == "PUT")
        _server.Put(pattern, handler);
    else if (method == "DELETE")
        _server.Delete(pattern, handler);
    else
        throw std::logic_error("unsupported method " + method);
}

void ApiRouter::json(const std::string &method, const std::string &pattern, Access access,
                     JsonHandler handler) {
    add(method, pattern, access, [handler](Call &call, httplib::Response &res) {
        // The handler finishes before anything is written, so a throw leaves the response
        // untouched for the error envelope.
        Json data = handler(call);
        writeEnvelope(res, 200, 0, "ok", data);
    });
}

void ApiRouter::binary(const std::string &method, const std::string &pattern, Access access,
                       BinaryHandler handler) {
    add(method, pattern, access, [handler](Call &call, httplib::Response &res) {
        BinaryReply reply = handler(call);
        res.status = 200;
        res.set_header("Cache-Control", "no-store");
        // Tells browsers to keep to the declared content type and not to guess one from the bytes.
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_content(std::move(reply.bytes), reply.contentType.c_str());
    });
}

// Matches the whole path and ignores the method, so it is meaningful only after routing has failed
// to find a handler.
bool ApiRouter::knowsPath(const std::string &path) const {
    for (const auto &pattern : _patterns)
        if (std::regex_match(path, pattern))
            return true;
    return false;
}

} // namespace quorvel::devserver
