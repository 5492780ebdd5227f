#pragma once

#include "data/network/api_exception.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace quorvel {

using Json = nlohmann::ordered_json;

// One query value: absent (monostate), text, integer or boolean.
using QueryValue = std::variant<std::monostate, QString, qint64, bool>;
// Query parameters in the order they are sent.
using Query = std::vector<std::pair<QString, QueryValue>>;

// Replaces URLs and dotted host-like words in a message with "服务端".
QString _redactServiceAddress(const QString &text);

struct ApiTimeouts {
    std::chrono::milliseconds responseHead{15000};
    std::chrono::milliseconds uploadHead{30000};
};

// The only road to the remote service: builds URLs, adds headers and the token,
// unwraps the response envelope and turns every failure into an ApiException.
class ApiClient : public QObject {
    Q_OBJECT
public:
    using UnauthorizedHandler = std::function<QCoro::Task<void>(ApiException)>;

    explicit ApiClient(QString baseUrl, ApiTimeouts timeouts = {}, QObject *parent = nullptr);
    ~ApiClient() override;

    // The envelope's "data": nullopt when the key is absent, a JSON null when it is null.
    QCoro::Task<std::optional<Json>> request(QString method, QString path, std::optional<Json> body = {},
                                             Query query = {});
    QCoro::Task<std::optional<Json>> get(QString path, Query query = {});
    QCoro::Task<std::optional<Json>> post(QString path, std::optional<Json> body = {});
    QCoro::Task<std::optional<Json>> put(QString path, Json body);
    QCoro::Task<QByteArray> getBytes(QString path);
    QCoro::Task<std::optional<Json>> postMultipart(QByteArray bytes, QString contentType, QString fileName);

    void setToken(QString tokenName, QString tokenValue);
    void clearToken();
    // Aborts every request in flight and refuses new ones; both end in the
    // ApiException "网络请求失败，请稍后重试".
    void close();

    QString baseUrl() const { return _baseUrl; }
    std::optional<QString> tokenName() const { return _tokenName; }
    std::optional<QString> tokenValue() const { return _tokenValue; }

    // Set by the controller right after construction; cleared when it is disposed.
    UnauthorizedHandler onUnauthorized;

private:
    QUrl _url(const QString &path) const;
    void _applyToken(QNetworkRequest &request) const;
    // The network manager, made on first use.
    QNetworkAccessManager *_network();
    // Sends the request, or throws when the client is closed.
    QNetworkReply *_start(const QByteArray &verb, const QNetworkRequest &request,
                          std::optional<QByteArray> body);
    // Waits for a reply and unwraps the response envelope.
    QCoro::Task<std::optional<Json>> _jsonCall(QNetworkReply *reply, std::chrono::milliseconds headLimit,
                                               QString timeoutMessage);
    // Lets the owner forget a rejected session before the caller sees the error.
    QCoro::Task<void> _handleUnauthorized(ApiException error);

    QString _baseUrl;
    ApiTimeouts _timeouts;
    std::optional<QString> _tokenName;
    std::optional<QString> _tokenValue;
    QNetworkAccessManager *_http = nullptr; // made by the first request (_network())
    bool _closed = false;
};

} // namespace quorvel
