/*
 * Sends the update requests and can divert chosen https hosts to a server on this machine.
 * toLoopback validates and normalises a route once; get then asks covers whether a URL belongs to
 * it and apply to rewrite the URL, and wraps the reply in an UpdateResponse. Redirects are not
 * followed but left to the caller. After close, running replies are aborted and get throws.
 */
#include "core/update/update_http_client.h"

#include "core/update/update_response.h"
#include "data/network/no_cookie_jar.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace quorvel {

namespace {

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Parses a numeric address without a name lookup, so a host name other than localhost gives a
    // null address and is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

std::optional<UpdateRoute> UpdateRoute::toLoopback(const QStringList &hosts, const QUrl &target) {
    // The target must be a bare origin with an explicit port: port() is -1 when none is written,
    // so localhost with port 8080 passes and localhost alone does not.
    const bool origin = target.isValid() && target.scheme() == QLatin1String("http") && target.port() > 0 &&
                        target.userInfo().isEmpty() && !target.hasQuery() && !target.hasFragment() &&
                        (target.path().isEmpty() || target.path() == QLatin1String("/"));
    if (!origin || !isLoopbackHost(target.host()))
        return std::nullopt;
    UpdateRoute route;
    // Lower case here and in covers makes the host comparison ignore case.
    for (const QString &host : hosts)
        route.hosts.append(host.toLower());
    // Drops a lone "/" so that apply, which appends a path, does not produce two slashes.
    route.target = target.adjusted(QUrl::RemovePath);
    return route;
}

bool UpdateRoute::covers(const QUrl &url) const {
    return url.scheme() == QLatin1String("https") && (url.port() == -1 || url.port() == 443) &&
           hosts.contains(url.host().toLower());
}

QUrl UpdateRoute::apply(const QUrl &url) const {
    // Path and query stay in their encoded form, so an escape such as %20 reaches the local server
    // unchanged.
    const QByteArray pathAndQuery =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return QUrl::fromEncoded(target.toEncoded() + pathAndQuery, QUrl::StrictMode);
}

UpdateHttpClient::UpdateHttpClient(std::optional<UpdateRoute> route, QObject *parent)
    : QObject(parent), _route(std::move(route)), _network(new QNetworkAccessManager(this)) {
    _network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    _network->setCookieJar(new NoCookieJar(_network));
}

UpdateHttpClient::~UpdateHttpClient() {
    close();
}

std::unique_ptr<UpdateResponse> UpdateHttpClient::get(const QUrl &url, const Headers &headers,
                                                      qint64 readBuffer) {
    if (_closed)
        throw UpdateTransportError(UpdateTransportError::Kind::failed);
    const bool routed = _route && _route->covers(url);
    QNetworkRequest request(routed ? _route->apply(url) : url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // Asking for the stored bytes keeps Qt from decompressing: sizes and digests are of what was sent.
    request.setRawHeader("Accept-Encoding", "identity");
    if (routed) {
        // The local server answers as the host that was asked for (the devserver writes the
        // installer URL of its manifest on that origin).
        request.setRawHeader("X-Forwarded-Host", url.host().toLower().toUtf8());
        request.setRawHeader("X-Forwarded-Proto", "https");
    }
    QNetworkReply *reply = _network->get(request);
    // Bounds how much Qt holds before the reader takes it; Qt reads 0 as no limit.
    reply->setReadBufferSize(readBuffer);
    return std::make_unique<UpdateResponse>(reply);
}

void UpdateHttpClient::close() {
    // Set before the aborts, because abort emits finished at once and a handler that calls get
    // must already be refused.
    _closed = true;
    // The manager is the parent of its replies, so its children are the requests to stop.
    for (QNetworkReply *reply : _network->findChildren<QNetworkReply *>())
        reply->abort();
}

} // namespace quorvel
