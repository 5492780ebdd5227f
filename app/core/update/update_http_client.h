#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

namespace quorvel {

class UpdateResponse;

// Sends the requests for the https origin of the update hosts to a server on this machine instead:
// the devserver in development builds, a fake server in tests. Only the transport changes; the
// update service checks every URL against its rules before the request reaches the client.
struct UpdateRoute {
    QStringList hosts; // lower case
    QUrl target;       // an http origin on a loopback address, such as http://127.0.0.1:8787

    // A route to `target`; nothing when the target is not a plain http origin on a loopback
    // address (127.0.0.1, ::1 or localhost, with a port), so a route can never lead off the machine.
    static std::optional<UpdateRoute> toLoopback(const QStringList &hosts, const QUrl &target);

    // True for an https URL without a port (443 written out counts as none) on one of the hosts.
    bool covers(const QUrl &url) const;
    // The same path and query on the target.
    QUrl apply(const QUrl &url) const;
};

// The update service's own HTTP client: plain GET requests that never follow a redirect and ask for
// the body as stored (no transparent decompression).
class UpdateHttpClient : public QObject {
    Q_OBJECT
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    explicit UpdateHttpClient(std::optional<UpdateRoute> route = std::nullopt, QObject *parent = nullptr);
    ~UpdateHttpClient() override;

    // Starts the request; throws UpdateTransportError when the client is closed. `readBuffer` is
    // the most of the body Qt holds before the reader takes it.
    std::unique_ptr<UpdateResponse> get(const QUrl &url, const Headers &headers,
                                        qint64 readBuffer = readBufferSize);
    // Aborts every request in flight and refuses new ones.
    void close();
    bool isClosed() const { return _closed; }

    const std::optional<UpdateRoute> &route() const { return _route; }

    // How much of a body Qt keeps before the reader takes it: a slow disk slows the download
    // instead of filling memory.
    static constexpr qint64 readBufferSize = 512 << 10;

private:
    std::optional<UpdateRoute> _route;
    QNetworkAccessManager *_network;
    bool _closed = false;
};

} // namespace quorvel
