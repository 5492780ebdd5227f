#pragma once

#include "http_kit.h"
#include "server_context.h"

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace quorvel::devserver {

// Everything one handler needs: the request, the state (already locked and
// brought up to the server's clock) and the signed-in member, if any.
class Call {
public:
    Call(const httplib::Request &req, ServerContext &ctx, Millis now)
        : req(req), ctx(ctx), store(ctx.store), now(now) {}

    const httplib::Request &req;
    ServerContext &ctx;
    Store &store;
    Millis now;
    Member *member = nullptr; // set on routes that require a token
    std::optional<Lang> langOverride;

    Member &me() const { return *member; }
    Lang lang() const;
    // The decimal id captured by the route pattern's group `index`; 404 when it is out of range.
    Id pathId(std::size_t index = 1) const;
    // The body as a JSON object (parsed once).
    const Json &body();
    Fields fields() { return Fields(body()); }
    std::optional<std::string> query(const char *name) const;
    // "size": 1 to maxSize, default when absent.
    std::int64_t pageSize(std::int64_t fallback, std::int64_t maxSize) const;
    // Notifies the member in the console (the dev stand-in for sending an e-mail).
    void console(const std::string &line) const { ctx.console(line); }

private:
    std::optional<Json> _body;
};

struct BinaryReply {
    std::string bytes;
    std::string contentType;
};

using JsonHandler = std::function<Json(Call &)>;
using BinaryHandler = std::function<BinaryReply(Call &)>;

enum class Access { member, anyone };

// Registers the service's routes on the HTTP server. Every route runs under the
// state mutex, after the time-driven behaviour has caught up with the clock, and
// answers in the envelope; refusals (ApiError) and unexpected exceptions alike.
class ApiRouter {
public:
    ApiRouter(httplib::Server &server, ServerContext &ctx) : _server(server), _ctx(ctx) {}

    void json(const std::string &method, const std::string &pattern, Access access, JsonHandler handler);
    void binary(const std::string &method, const std::string &pattern, Access access, BinaryHandler handler);

    // True when some route has this path under another method (for 405 answers).
    bool knowsPath(const std::string &path) const;

    static constexpr const char *tokenHeader = "X-Quorvel-Token";

private:
    using Runner = std::function<void(Call &, httplib::Response &)>;
    void add(const std::string &method, const std::string &pattern, Access access, Runner runner);
    void authenticate(Call &call) const;

    httplib::Server &_server;
    ServerContext &_ctx;
    std::vector<std::regex> _patterns;
};

// Brings the state up to `now`: the time-driven events of the marketplace.
void catchUp(ServerContext &ctx, Millis now);

} // namespace quorvel::devserver
