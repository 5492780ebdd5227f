#include "routes.h"

#include <mutex>
#include <string_view>

namespace quorvel::devserver {

namespace {

// `host` is `name` followed by `port`, compared in place. (Texts here are built by appending: a
// literal + std::string, which inserts at the front, makes GCC 12 at -O3 report a false -Wrestrict.)
bool isNameWithPort(std::string_view host, std::string_view name, std::string_view port) {
    return host.size() == name.size() + port.size() && host.starts_with(name) && host.ends_with(port);
}

// The installer URL must carry the host the client used for the manifest; only
// this machine's own names are taken from the request, anything else falls back.
std::string publicBase(const httplib::Request &req, const ServerContext &ctx) {
    const std::string host = req.get_header_value("Host");
    std::string port = ":";
    port += std::to_string(ctx.boundPort);
    if (isNameWithPort(host, "127.0.0.1", port) || isNameWithPort(host, "localhost", port))
        return std::string("http://").append(host);
    return ctx.baseUrl();
}

} // namespace

void registerUpdateRoutes(httplib::Server &server, ServerContext &ctx) {
    server.Get("/downloads/windows-update.json", [&ctx](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(ctx.mutex);
        std::string base = publicBase(req, ctx);
        if (ctx.updates.faults.redirect == "manifest") {
            res.set_redirect(base + "/downloads/mirror/windows-update.json", 302);
            return;
        }
        res.set_header("Cache-Control", "no-cache");
        res.set_content(dumpJson(ctx.updates.manifest(base)), "application/json");
    });
    server.Get(R"(/downloads/quorvel-windows-x64-([0-9.]+)\.exe)", [&ctx](const httplib::Request &req,
                                                                          httplib::Response &res) {
        std::lock_guard lock(ctx.mutex);
        if (req.matches[1].str() != ctx.updates.version()) {
            writeEnvelope(res, 404, codes::notFound, "This installer version is not offered", nullptr);
            return;
        }
        if (ctx.updates.faults.redirect == "installer") {
            res.set_redirect(publicBase(req, ctx) + "/downloads/mirror" + req.path, 302);
            return;
        }
        res.set_header("Cache-Control", "no-cache");
        res.set_content(ctx.updates.servedInstaller(), "application/octet-stream");
    });
}

} // namespace quorvel::devserver
