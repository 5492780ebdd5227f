#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json.hpp>

namespace quorvel::test {

// One answer of the devserver, read without the client's envelope handling.
struct RawReply {
    int status = 0; // 0 when no answer came
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const QByteArray &name) const;
    // The body as JSON; a discarded value when it is not JSON.
    nlohmann::json json() const;
};

// Plain HTTP requests for the tests: no envelope handling, redirects not followed.
class RawHttp {
public:
    explicit RawHttp(QString baseUrl) : _baseUrl(std::move(baseUrl)) {}

    RawReply send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                  const QList<QPair<QByteArray, QByteArray>> &headers = {});
    // A test control: POST (or GET without a body) under /__test/, answered in the envelope.
    nlohmann::json control(const QString &path, const nlohmann::json &body = nlohmann::json::object());

private:
    QString _baseUrl;
};

} // namespace quorvel::test
