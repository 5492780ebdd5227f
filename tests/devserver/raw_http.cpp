/*
 * Sends single requests and blocks until the answer arrives, by running a nested event loop around
 * Qt's asynchronous network manager. send() returns the status, headers and body as received;
 * control() builds on it for the test controls and unwraps the envelope, giving a null JSON value
 * on failure.
 */
#include "raw_http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace quorvel::test {

QByteArray RawReply::header(const QByteArray &name) const {
    // Names compare without case and the first match wins; an absent header gives an empty array.
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

nlohmann::json RawReply::json() const {
    return nlohmann::json::parse(body.toStdString(), nullptr, false);
}

RawReply RawHttp::send(const QByteArray &method, const QString &path, const QByteArray &body,
                       const QList<QPair<QByteArray, QByteArray>> &headers) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(_baseUrl + path));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Bounds the wait at 15 s; if this fires first, the reply is unfinished and the result keeps
    // status 0.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    RawReply result;
    if (reply->isFinished()) {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
    }
    reply->abort();
    reply->deleteLater();
    return result;
}

nlohmann::json RawHttp::control(const QString &path, const nlohmann::json &body) {
    // Only a null body selects GET; the default empty object is posted as {}.
    bool get = body.is_null();
    RawReply reply = send(get ? "GET" : "POST", "/__test/" + path,
                          get ? QByteArray() : QByteArray::fromStdString(body.dump()),
                          {{"Content-Type", "application/json"}});
    nlohmann::json envelope = reply.json();
    // A body that is not JSON arrives as a discarded value, which is_object() rejects; a missing
    // code reads as -1 and fails too.
    if (reply.status != 200 || !envelope.is_object() || envelope.value("code", -1) != 0)
        return nlohmann::json();
    return envelope["data"];
}

} // namespace quorvel::test
