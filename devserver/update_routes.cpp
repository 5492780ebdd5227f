#include "routes.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace quorvel::devserver {

namespace {

// `host` is `name` followed by `port`, compared in place. (Texts here are built by appending: a
// literal + std::string, which inserts at the front, makes GCC 12 at -O3 report a false -Wrestrict.)
bool isNameWithPort(std::string_view host, std::string_view name, std::string_view port) {
    return host.size() == name.size() + port.size() && host.starts_with(name) && host.ends_with(port);
}

// A plain DNS name (letters, digits, dots and hyphens), as a forwarded host must be.
bool isHostName(const std::string &host) {
    if (host.empty() || host.size() > 253)
        return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

// The installer URL must carry the host the client used for the manifest; only
// this machine's own names are taken from the request, anything else falls back.
// A development client routes the https origin of its update hosts here and says
// which one it meant (X-Forwarded-Proto and X-Forwarded-Host, as behind a proxy):
// the installer is then offered on that origin, so the client's URL rules hold.
std::string publicBase(const httplib::Request &req, const ServerContext &ctx) {
    const std::string forwardedHost = req.get_header_value("X-Forwarded-Host");
    if (req.get_header_value("X-Forwarded-Proto") == "https" && isHostName(forwardedHost))
        return std::string("https://").append(forwardedHost);
    const std::string host = req.get_header_value("Host");
    std::string port = ":";
    port += std::to_string(ctx.boundPort);
    if (isNameWithPort(host, "127.0.0.1", port) || isNameWithPort(host, "localhost", port))
        return std::string("http://").append(host);
    return ctx.baseUrl();
}

// Sends `body` `piece` bytes at a time, waiting `interval` before each piece.
void sendInPieces(httplib::Response &res, std::string body, const std::string &type, std::size_t piece,
                  std::chrono::milliseconds interval) {
    auto shared = std::make_shared<const std::string>(std::move(body));
    res.set_content_provider(
        shared->size(), type,
        [shared, piece, interval](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
            std::this_thread::sleep_for(interval);
            return sink.write(shared->data() + offset, std::min(length, piece));
        });
}

// A body as it is, or a few bytes at a time when the trickle is set for it.
void sendBody(httplib::Response &res, const UpdateFaults &faults, const std::string &which, std::string body,
              const std::string &type) {
    if (faults.trickle != which) {
        res.set_content(std::move(body), type);
        return;
    }
    sendInPieces(res, std::move(body), type, static_cast<std::size_t>(faults.trickleBytes),
                 std::chrono::milliseconds(faults.trickleIntervalMs));
}

} // namespace

void registerUpdateRoutes(httplib::Server &server, ServerContext &ctx) {
    server.Get("/downloads/windows-update.json", [&ctx](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(ctx.mutex);
        std::string base = publicBase(req, ctx);
        const UpdateFaults faults = ctx.updates.faults();
        if (faults.redirect == "manifest") {
            res.set_redirect(base + "/downloads/mirror/windows-update.json", 302);
            return;
        }
        res.set_header("Cache-Control", "no-cache");
        sendBody(res, faults, "manifest", ctx.updates.manifestBody(base), "application/json");
    });
    // The detached signature of the manifest's exact bytes as served to the same origin.
    server.Get("/downloads/windows-update.json.sig",
               [&ctx](const httplib::Request &req, httplib::Response &res) {
                   std::lock_guard lock(ctx.mutex);
                   const std::optional<std::string> text =
                       ctx.updates.signatureText(ctx.updates.manifestBody(publicBase(req, ctx)));
                   if (!text) {
                       writeEnvelope(res, 404, codes::notFound, "The manifest has no signature", nullptr);
                       return;
                   }
                   res.set_header("Cache-Control", "no-cache");
                   sendBody(res, ctx.updates.faults(), "signature", *text, "text/plain");
               });
    server.Get(R"(/downloads/quorvel-windows-x64-([0-9.]+)\.exe)", [&ctx](const httplib::Request &req,
                                                                          httplib::Response &res) {
        std::lock_guard lock(ctx.mutex);
        if (req.matches[1].str() != ctx.updates.version()) {
            writeEnvelope(res, 404, codes::notFound, "This installer version is not offered", nullptr);
            return;
        }
        const UpdateFaults faults = ctx.updates.faults();
        if (faults.redirect == "installer") {
            res.set_redirect(publicBase(req, ctx) + "/downloads/mirror" + req.path, 302);
            return;
        }
        res.set_header("Cache-Control", "no-cache");
        const std::int64_t rate = faults.bytesPerSecond;
        if (rate <= 0 || faults.trickle == "installer") {
            sendBody(res, faults, "installer", ctx.updates.servedInstaller(), "application/octet-stream");
            return;
        }
        // Throttled: a tenth of the rate every 100 ms, so a client shows its progress.
        sendInPieces(res, ctx.updates.servedInstaller(), "application/octet-stream",
                     static_cast<std::size_t>(std::max<std::int64_t>(rate / 10, 1)),
                     std::chrono::milliseconds(100));
    });
}

} // namespace quorvel::devserver
