#include "data/network/api_client.h"

#include "data/models/format_error.h"
#include "data/models/json_convert.h"
#include "data/network/no_cookie_jar.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <coroutine>
#include <limits>

namespace quorvel {

namespace {

const QString kHeadTimeoutMessage = QStringLiteral("连接服务器超时，请稍后重试");
const QString kUploadTimeoutMessage = QStringLiteral("上传超时，请稍后重试");
const QString kUnreachableMessage = QStringLiteral("无法连接到服务器，请检查网络后重试");
const QString kRequestFailedMessage = QStringLiteral("网络请求失败，请稍后重试");
const QString kMediaAssetsPath = QStringLiteral("/api/v1/media/assets");

QString statusMessage(int status) {
    return QStringLiteral("服务器返回 %1").arg(status);
}

// Errors Qt derives from an HTTP status of 400 and above; the status itself tells the rest.
bool isStatusError(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return true;
    default:
        return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
               (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    }
}

// What a finished reply left behind, read out while the reply is certainly alive.
struct ReplyResult {
    QNetworkReply::NetworkError error = QNetworkReply::OperationCanceledError;
    std::optional<int> status;
    std::optional<QString> traceId;
    QByteArray body;
    bool headTimedOut = false;
};

// Awaits the end of a reply. A single-shot timer limits only the wait for the response
// head: it stops at the first sign of the head and aborts the reply when it runs out; the
// body may then take as long as it takes. The awaiting coroutine is resumed from the event
// loop, never inside the reply's own signal, so whatever the caller does next (even
// destroying the client) cannot delete the reply while Qt is still inside it.
class ReplyCompletion {
public:
    ReplyCompletion(QNetworkReply *reply, std::chrono::milliseconds headLimit)
        : _reply(reply), _headLimit(headLimit) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        _handle = handle;
        if (!_reply || _reply->isFinished()) {
            _complete();
            return;
        }
        auto *timer = new QTimer(_reply);
        timer->setSingleShot(true);
        auto headArrived = [timer] { timer->stop(); };
        QObject::connect(_reply, &QNetworkReply::metaDataChanged, timer, headArrived);
        QObject::connect(_reply, &QNetworkReply::readyRead, timer, headArrived);
        _connections = {
            QObject::connect(timer, &QTimer::timeout, _reply,
                             [this] {
                                 _result.headTimedOut = true;
                                 _reply->abort();
                             }),
            QObject::connect(_reply, &QNetworkReply::finished, timer,
                             [this, timer] {
                                 timer->stop();
                                 _complete();
                             }),
            // A reply deleted before it finished must still release its caller.
            QObject::connect(_reply, &QObject::destroyed, [this] { _complete(); }),
        };
        timer->start(_headLimit);
    }

    ReplyResult await_resume() { return std::move(_result); }

private:
    void _complete() {
        if (_done)
            return;
        _done = true;
        for (const QMetaObject::Connection &connection : _connections)
            QObject::disconnect(connection);
        if (QNetworkReply *reply = _reply.data()) {
            _result.error = reply->error();
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (status.isValid())
                _result.status = status.toInt();
            for (const auto &[name, value] : reply->rawHeaderPairs()) {
                if (name.compare("x-trace-id", Qt::CaseInsensitive) == 0) {
                    _result.traceId = QString::fromLatin1(value);
                    break;
                }
            }
            if (reply->isOpen())
                _result.body = reply->readAll();
            // Qt can finish a reply whose connection broke mid-body without an error; a body
            // shorter than its Content-Length is a broken connection, not an answer. (Qt drops
            // that header when it decompresses the body itself.)
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (_result.error == QNetworkReply::NoError || isStatusError(_result.error)) {
                if (length.isValid() && _result.body.size() < length.toLongLong())
                    _result.error = QNetworkReply::RemoteHostClosedError;
            }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle = _handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> _reply;
    std::chrono::milliseconds _headLimit;
    ReplyResult _result;
    std::coroutine_handle<> _handle;
    std::vector<QMetaObject::Connection> _connections;
    bool _done = false;
};

// Failures of the connection itself (refused, unknown host, reset, other socket errors).
bool isSocketError(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Waits for the answer of the service; a failure of the transport is thrown as ApiException.
QCoro::Task<ReplyResult> awaitAnswer(QPointer<QNetworkReply> reply, std::chrono::milliseconds headLimit,
                                     QString timeoutMessage) {
    ReplyResult result = co_await ReplyCompletion(reply, headLimit);
    if (reply)
        reply->deleteLater();
    if (result.headTimedOut)
        throw ApiException(_redactServiceAddress(timeoutMessage));
    if (!result.status || !isStatusError(result.error)) {
        const QString message = isSocketError(result.error) ? kUnreachableMessage : kRequestFailedMessage;
        throw ApiException(_redactServiceAddress(message));
    }
    co_return result;
}

ApiException requestFailed() {
    return ApiException(_redactServiceAddress(kRequestFailedMessage));
}

// The body as a JSON object; nothing when it is not strict UTF-8 JSON (nested within bounds) or
// not an object.
std::optional<Json> parseObject(const QByteArray &body) {
    Json parsed = parseJson(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
}

// The payload's "message" as text, unless it is missing or null.
std::optional<QString> payloadMessage(const std::optional<Json> &payload) {
    if (!payload)
        return std::nullopt;
    const auto it = payload->find("message");
    if (it == payload->end() || it->is_null())
        return std::nullopt;
    // The text form every record uses: a real reads 2.0 or 0.00001, never 1e-05.
    return jsonText(&*it);
}

// The payload's numeric "code" truncated toward zero (and held within 64 bits).
std::optional<qint64> numericCode(const std::optional<Json> &payload) {
    if (!payload)
        return std::nullopt;
    const auto it = payload->find("code");
    if (it == payload->end() || !it->is_number())
        return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<quint64>();
        return value > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                   : qint64(value);
    }
    if (it->is_number_integer())
        return it->get<qint64>();
    const double truncated = std::trunc(it->get<double>());
    if (truncated >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (truncated < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(truncated);
}

bool isSuccess(int status, const std::optional<Json> &payload) {
    if (status < 200 || status > 299 || !payload)
        return false;
    const auto it = payload->find("code");
    return it != payload->end() && it->is_number() && it->get<double>() == 0.0;
}

// One query value as text; empty for an absent value.
QString queryText(const QueryValue &value) {
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *number = std::get_if<qint64>(&value))
        return QString::number(*number);
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// application/x-www-form-urlencoded: unreserved characters as they are, a space as "+".
QByteArray formEncode(const QString &text) {
    return text.toUtf8().toPercentEncoding().replace("%20", "+");
}

// The content type of the upload part, checked as "type/subtype" with optional
// parameters; anything else (line breaks included) is refused.
QByteArray checkedMediaType(const QString &contentType) {
    static const QRegularExpression mediaType = [] {
        const QString token = QStringLiteral(R"([!#$%&'*+.^_`|~0-9A-Za-z-]+)");
        const QString quoted = QStringLiteral(R"("(?:[^"\\\x00-\x1f\x7f]|\\[^\x00-\x1f\x7f])*")");
        return QRegularExpression(
            QStringLiteral(R"(^[ \t]*%1/%1(?:[ \t]*;[ \t]*%1=(?:%1|%2))*[ \t]*$)").arg(token, quoted));
    }();
    if (!mediaType.match(contentType).hasMatch())
        throw FormatError("invalid media type: " + contentType.toStdString());
    return contentType.trimmed().toUtf8();
}

// A file name inside the quoted filename parameter: line breaks and quotes are escaped.
QByteArray quotedFileName(const QString &fileName) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString escaped = fileName;
    escaped.replace(lineBreak, QStringLiteral("%0D%0A")).replace(QLatin1Char('"'), QStringLiteral("%22"));
    return escaped.toUtf8();
}

} // namespace

ApiClient::ApiClient(QString baseUrl, ApiTimeouts timeouts, QObject *parent)
    : QObject(parent), _baseUrl(std::move(baseUrl)), _timeouts(timeouts) {}

QNetworkAccessManager *ApiClient::_network() {
    // Made by the first request: a start that only shows the sign-in screen sends none, and the
    // manager brings in much of Qt's network library.
    if (!_http) {
        _http = new QNetworkAccessManager(this);
        // A redirect is an answer like any other; following it could carry the token elsewhere.
        _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        _http->setCookieJar(new NoCookieJar(_http));
    }
    return _http;
}

ApiClient::~ApiClient() {
    // Callers waiting on a reply are released with a failure instead of waiting forever.
    close();
}

QCoro::Task<std::optional<Json>> ApiClient::request(QString method, QString path, std::optional<Json> body,
                                                    Query query) {
    QUrl url = _url(path);
    QByteArray encodedQuery;
    for (const auto &[key, value] : query) {
        const QString text = queryText(value);
        if (text.isEmpty())
            continue;
        if (!encodedQuery.isEmpty())
            encodedQuery += '&';
        encodedQuery += formEncode(key) + '=' + formEncode(text);
    }
    if (!encodedQuery.isEmpty())
        url.setQuery(QString::fromLatin1(encodedQuery), QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    _applyToken(request);
    std::optional<QByteArray> payload;
    if (body)
        payload = QByteArray::fromStdString(body->dump()); // UTF-8, keys in their order
    QNetworkReply *reply = _start(method.toUtf8(), request, std::move(payload));
    co_return co_await _jsonCall(reply, _timeouts.responseHead, kHeadTimeoutMessage);
}

QCoro::Task<std::optional<Json>> ApiClient::get(QString path, Query query) {
    return request(QStringLiteral("GET"), std::move(path), std::nullopt, std::move(query));
}

QCoro::Task<std::optional<Json>> ApiClient::post(QString path, std::optional<Json> body) {
    return request(QStringLiteral("POST"), std::move(path), std::move(body));
}

QCoro::Task<std::optional<Json>> ApiClient::put(QString path, Json body) {
    return request(QStringLiteral("PUT"), std::move(path), std::move(body));
}

QCoro::Task<QByteArray> ApiClient::getBytes(QString path) {
    QNetworkRequest request(_url(path));
    request.setRawHeader("Accept", "image/*");
    _applyToken(request);
    QPointer<ApiClient> self(this);
    ReplyResult answer = co_await awaitAnswer(_start("GET", request, std::nullopt), _timeouts.responseHead,
                                              kHeadTimeoutMessage);
    if (!self)
        throw requestFailed();
    const int status = *answer.status;
    if (status >= 200 && status <= 299)
        co_return answer.body;

    const QString message = payloadMessage(parseObject(answer.body)).value_or(statusMessage(status));
    ApiException error(_redactServiceAddress(message), std::nullopt, status);
    co_await _handleUnauthorized(error);
    throw error;
}

QCoro::Task<std::optional<Json>> ApiClient::postMultipart(QByteArray bytes, QString contentType,
                                                          QString fileName) {
    const QByteArray mediaType = checkedMediaType(contentType);
    QNetworkRequest request(_url(kMediaAssetsPath));
    request.setRawHeader("Accept", "application/json");
    _applyToken(request);
    if (_closed)
        throw requestFailed();

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
                      "form-data; name=\"file\"; filename=\"" + quotedFileName(fileName) + '"');
    part.setRawHeader("Content-Type", mediaType);
    part.setBody(bytes);
    form->append(part);
    QNetworkReply *reply = _network()->post(request, form);
    form->setParent(reply);
    co_return co_await _jsonCall(reply, _timeouts.uploadHead, kUploadTimeoutMessage);
}

void ApiClient::setToken(QString tokenName, QString tokenValue) {
    _tokenName = std::move(tokenName);
    _tokenValue = std::move(tokenValue);
}

void ApiClient::clearToken() {
    _tokenName.reset();
    _tokenValue.reset();
}

void ApiClient::close() {
    _closed = true;
    if (!_http)
        return;
    // Aborting only records the outcome; the waiting callers resume from the event loop.
    const auto replies = _http->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    for (const QPointer<QNetworkReply> &reply :
         QList<QPointer<QNetworkReply>>(replies.begin(), replies.end())) {
        if (reply)
            reply->abort();
    }
    _http->clearConnectionCache();
}

QUrl ApiClient::_url(const QString &path) const {
    QString base = _baseUrl;
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

void ApiClient::_applyToken(QNetworkRequest &request) const {
    if (_tokenName && _tokenValue && !_tokenName->isEmpty())
        request.setRawHeader(_tokenName->toUtf8(), "Bearer " + _tokenValue->toUtf8());
}

QNetworkReply *ApiClient::_start(const QByteArray &verb, const QNetworkRequest &request,
                                 std::optional<QByteArray> body) {
    if (_closed)
        throw requestFailed();
    QNetworkAccessManager *network = _network();
    if (verb == "GET" && !body)
        return network->get(request);
    if (verb == "POST")
        return network->post(request, body.value_or(QByteArray()));
    if (verb == "PUT")
        return network->put(request, body.value_or(QByteArray()));
    return body ? network->sendCustomRequest(request, verb, *body) : network->sendCustomRequest(request, verb);
}

QCoro::Task<std::optional<Json>>
ApiClient::_jsonCall(QNetworkReply *reply, std::chrono::milliseconds headLimit, QString timeoutMessage) {
    QPointer<ApiClient> self(this);
    ReplyResult answer = co_await awaitAnswer(reply, headLimit, std::move(timeoutMessage));
    if (!self)
        throw requestFailed();
    const int status = *answer.status;
    const std::optional<Json> payload = parseObject(answer.body);
    if (isSuccess(status, payload)) {
        const auto data = payload->find("data");
        if (data == payload->end())
            co_return std::nullopt;
        co_return *data;
    }

    const QString message = payloadMessage(payload).value_or(statusMessage(status));
    ApiException error(_redactServiceAddress(message), numericCode(payload), status, answer.traceId);
    co_await _handleUnauthorized(error);
    throw error;
}

QCoro::Task<void> ApiClient::_handleUnauthorized(ApiException error) {
    const bool unauthorized = error.statusCode == 401 || error.code == 40100;
    if (!unauthorized || !_tokenValue || !onUnauthorized)
        co_return;
    // A copy: the handler may clear onUnauthorized (or destroy this client) while it runs.
    UnauthorizedHandler handler = onUnauthorized;
    try {
        co_await handler(std::move(error));
    } catch (...) {
        // The failure reported to the caller stays the original one.
    }
}

} // namespace quorvel
