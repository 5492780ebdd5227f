#pragma once

#include <QNetworkCookie>
#include <QNetworkCookieJar>

namespace quorvel {

// A cookie jar that keeps nothing. Our requests carry only the headers they set themselves; Qt's
// default jar would store a Set-Cookie of a server and send it again on every later request to it,
// also after a sign-out and for the next member who signs in.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

} // namespace quorvel
