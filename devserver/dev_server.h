#pragma once

#include "api_router.h"
#include "server_context.h"

#include <httplib.h>

#include <memory>

namespace quorvel::devserver {

// The whole devserver: the HTTP server with every route, the state and the
// request-wide behaviour (trace ids, injected faults, envelopes for errors).
class DevServer {
public:
    explicit DevServer(Options options);

    // Binds 127.0.0.1 on the configured port (0: any free port). False when it cannot.
    bool bind();
    int port() const { return _ctx.boundPort; }
    // Serves until stop() is called.
    bool run();
    void stop() { _http.stop(); }
    ServerContext &context() { return _ctx; }

private:
    void installRequestHooks();

    ServerContext _ctx;
    httplib::Server _http;
    std::unique_ptr<ApiRouter> _router;
};

} // namespace quorvel::devserver
