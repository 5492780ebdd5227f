/*
 * Assembles the server: seeds the state, installs the hooks that apply to whole requests,
 * registers the routes and binds to the loopback address. A request first meets the pre-routing
 * hook, which tags it and may delay or fail it, then its route, and finally the error handler if
 * it ended in an error without a body. Hooks and routes share _ctx, whose mutex guards the state.
 * The calls must come in the order construct, bind, run.
 */
#include "dev_server.h"

#include "routes.h"
#include "seed.h"
#include "test_controls.h"

#include <chrono>
#include <thread>

namespace quorvel::devserver {

// Replaces the state but keeps the options, which it reads for the published update. It takes no
// lock, so a call made while requests are served needs _ctx.mutex held.
void ServerContext::resetToSeed() {
    store = Store{};
    clock.reset();
    faults = FaultInjection{};
    // Read after the clock reset, so the update and the seed data are dated by the reset clock and
    // share one moment.
    Millis now = clock.now();
    updates = UpdateFiles{};
    updates.publish(options.updateVersion, options.updateBuild, options.installerBytes, now);
    seedStore(*this, now);
}

DevServer::DevServer(Options options) {
    // The options must be in place first, because resetToSeed reads them.
    _ctx.options = std::move(options);
    _ctx.resetToSeed();
    // Uploads are at most 10 MB; leave room for the multipart framing.
    _http.set_payload_max_length(12 * 1024 * 1024);
    // cpp-httplib's default also sets SO_REUSEPORT, which lets a second devserver
    // share the port and split the requests between two states; keep only SO_REUSEADDR.
    _http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    installRequestHooks();
    _router = std::make_unique<ApiRouter>(_http, _ctx);
    registerAuthRoutes(*_router);
    registerMemberRoutes(*_router);
    registerTaskRoutes(*_router);
    registerTradeRoutes(*_router);
    registerFundRoutes(*_router);
    registerSocialRoutes(*_router);
    registerSkillRoutes(*_router);
    registerNotificationRoutes(*_router);
    registerMediaRoutes(*_router);
    // These routes go straight onto the HTTP server, so the locking, catch-up and error handling
    // of ApiRouter::add do not wrap them, and knowsPath does not see them.
    registerUpdateRoutes(_http, _ctx);
    if (_ctx.options.testControls)
        registerTestControls(_http, _ctx);
}

// The hooks capture this, so the object must stay where it is while the server uses them.
void DevServer::installRequestHooks() {
    _http.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        // Set before the path check, so requests outside the service also carry a trace id, which
        // the log line reads back from the response.
        res.set_header(traceHeader, newTraceId());
        bool service = req.path.rfind("/api/v1/", 0) == 0 || req.path.rfind("/downloads/", 0) == 0;
        if (!service)
            return httplib::Server::HandlerResponse::Unhandled;
        int latency = 0;
        std::optional<FaultInjection> failure;
        {
            std::lock_guard lock(_ctx.mutex);
            latency = _ctx.faults.latencyMs;
            // Only a request on an affected path uses up a failure. Counting down under the lock
            // keeps the number exact when requests run in parallel.
            if (_ctx.faults.failRemaining > 0 && injectedFailureApplies(_ctx.faults, req.path)) {
                --_ctx.faults.failRemaining;
                // A copy, so the failure can be written after the lock is released even if the
                // settings change during the wait.
                failure = _ctx.faults;
            }
        }
        // The wait happens outside the lock, so other requests are delayed only by their own latency.
        if (latency > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(latency));
        if (!failure)
            return httplib::Server::HandlerResponse::Unhandled;
        writeInjectedFailure(res, *failure);
        return httplib::Server::HandlerResponse::Handled;
    });

    // Every error that no handler answered still gets the envelope.
    _http.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request &req,
                                                                        httplib::Response &res) {
        // An answer with a body, or one that streams it (an injected broken answer), stays as it is.
        if (!res.body.empty() || res.content_provider_)
            return httplib::Server::HandlerResponse::Unhandled;
        int status = res.status;
        // The HTTP server reports a wrong method as 404; a path known to the router is turned into
        // 405 here. The _router test covers the time before it is created, as the hooks are
        // installed first.
        if (status == 404 && _router && _router->knowsPath(req.path))
            writeEnvelope(res, 405, codes::methodNotAllowed,
                          "不支持的请求方法 " + req.method + "（" + req.path + "）", nullptr);
        else if (status == 404)
            writeEnvelope(res, 404, codes::notFound, "接口不存在：" + req.method + " " + req.path, nullptr);
        else if (status == 413)
            writeEnvelope(res, 413, codes::payloadTooLarge, "请求体过大", nullptr);
        else if (status == 400)
            writeEnvelope(res, 400, codes::badJson,
                          "请求格式错误（POST 和 PUT 需要请求体或 Content-Length: 0，curl 可加 -d '{}'）",
                          nullptr);
        else
            writeEnvelope(res, status, status * 100, "请求失败（HTTP " + std::to_string(status) + "）",
                          nullptr);
        return httplib::Server::HandlerResponse::Handled;
    }));

    // Router handlers already catch std::exception, so this is left with other thrown types and
    // with routes registered directly on the server. The exception's own text is not logged.
    _http.set_exception_handler(
        [this](const httplib::Request &req, httplib::Response &res, std::exception_ptr) {
            _ctx.console("internal error on " + req.method + " " + req.path);
            writeEnvelope(res, 500, codes::internalError, "服务器内部错误，请稍后重试", nullptr);
        });

    _http.set_logger([this](const httplib::Request &req, const httplib::Response &res) {
        if (_ctx.options.quietRequests)
            return;
        // The path only: queries may carry e-mail addresses.
        _ctx.console(req.method + " " + req.path + " -> " + std::to_string(res.status) + " [" +
                     res.get_header_value(traceHeader) + "]");
    });
}

bool DevServer::bind() {
    if (_ctx.options.port == 0) {
        // With port 0 the system picks a free port, so the real number is known only now and is
        // stored for port().
        int port = _http.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return false;
        _ctx.boundPort = port;
        return true;
    }
    if (!_http.bind_to_port("127.0.0.1", _ctx.options.port))
        return false;
    _ctx.boundPort = _ctx.options.port;
    return true;
}

// Needs a successful bind() first and blocks the calling thread until the server stops.
bool DevServer::run() {
    return _http.listen_after_bind();
}

} // namespace quorvel::devserver
