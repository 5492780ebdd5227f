/*
 * Answers HTTP requests on the loopback address with responses scripted by a test, and records
 * each parsed request. Bytes from a socket gather in _buffers until parseRequest finds a complete
 * request; that request is then recorded, announced through requestReceived and handed to respond.
 * The response comes from the queue first, then the handler, then the default. Each connection
 * gets at most one answer, and its entry in _buffers is what marks it as still waiting for one.
 * Everything is driven by signals and timers, so the event loop must run, and listen must succeed
 * before port or baseUrl mean anything.
 */
#include "fake_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace quorvel::test {

namespace {

constexpr int kDefaultResetDelayMs = 50;

// Parses one complete request from the front of `buffer`; nullopt while more bytes are needed.
std::optional<RecordedRequest> parseRequest(const QByteArray &buffer) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting on the line feed alone leaves a carriage return on each line, which the trimmed
    // calls below remove.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');

    RecordedRequest request;
    request.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype question = target.indexOf('?');
    request.hasQuery = question >= 0;
    request.rawQuery = request.hasQuery ? target.mid(question + 1) : QByteArray();
    request.path = QUrl::fromPercentEncoding(request.hasQuery ? target.left(question) : target);
    // Form encoding writes a space as "+"; QUrlQuery would keep it as a plus sign.
    QByteArray formQuery = request.rawQuery;
    // The replacement happens before percent-decoding, so an encoded plus (%2B) is left alone. It
    // works on a copy, so rawQuery keeps the bytes as sent.
    request.query.setQuery(QString::fromUtf8(formQuery.replace('+', "%20")));

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Skips lines without a colon and lines with an empty name.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Names are stored in lower case, so lookups must use lower case too. A repeated header is
        // joined in order: values "a" and "b" become "a, b".
        request.headers[name] = request.headers.contains(name) ? request.headers[name] + ", " + value : value;
    }

    const QByteArray rest = buffer.mid(headEnd + 4);
    if (request.header("transfer-encoding").toLower().contains("chunked")) {
        // Walks the chunks with pos at the start of each size line. For "5\r\nhello\r\n0\r\n\r\n",
        // the size line ends at 1, the data starts at 3, and pos moves to 3 + 5 + 2 = 10, where
        // the zero chunk ends the body. Returning nullopt drops the partly built body, which is
        // harmless because the next call parses the whole buffer again.
        qsizetype pos = 0;
        for (;;) {
            const qsizetype lineEnd = rest.indexOf("\r\n", pos);
            if (lineEnd < 0)
                return std::nullopt;
            bool ok = false;
            const qsizetype size =
                rest.mid(pos, lineEnd - pos).split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok)
                return request; // unreadable chunk size: take what we have
            pos = lineEnd + 2;
            if (size == 0)
                return rest.indexOf("\r\n", pos) < 0 ? std::nullopt : std::optional(request);
            // The 2 covers the line break after the data, so a chunk counts only once that has
            // arrived as well.
            if (rest.size() < pos + size + 2)
                return std::nullopt;
            request.body += rest.mid(pos, size);
            pos += size + 2;
        }
    }
    const qsizetype length = request.header("content-length").toLongLong();
    if (rest.size() < length)
        return std::nullopt;
    request.body = rest.left(length);
    return request;
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

bool hasHeaderNamed(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name) {
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Closes the connection with a TCP reset rather than an orderly shutdown.
void resetConnection(QTcpSocket *socket) {
#ifdef Q_OS_UNIX
    // Lingering switched on with a zero timeout makes closing the socket discard unsent data and
    // send a reset.
    const linger noLinger{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
#endif
    socket->abort();
}

} // namespace

FakeResponse FakeResponse::json(int status, const QByteArray &body,
                                QList<QPair<QByteArray, QByteArray>> headers) {
    FakeResponse response;
    response.status = status;
    response.body = body;
    response.headers = std::move(headers);
    // A content type given by the caller wins, whatever its letter case.
    if (!hasHeaderNamed(response.headers, "content-type"))
        response.headers.prepend({"Content-Type", "application/json"});
    return response;
}

FakeResponse FakeResponse::ok(const QByteArray &dataJson) {
    // dataJson is spliced in unescaped, so it must already be JSON text: "[1]" gives
    // {"code":0,"data":[1]}.
    return json(200, "{\"code\":0,\"data\":" + dataJson + "}");
}

FakeResponse FakeResponse::failure(int status, qint64 code, const QString &message) {
    const nlohmann::ordered_json body = {{"code", code}, {"message", message.toStdString()}};
    return json(status, QByteArray::fromStdString(body.dump()));
}

FakeResponse FakeResponse::raw(int status, const QByteArray &body, const QByteArray &contentType) {
    FakeResponse response;
    response.status = status;
    response.body = body;
    response.headers = {{"Content-Type", contentType}};
    return response;
}

FakeResponse FakeResponse::silent() {
    FakeResponse response;
    response.neverRespond = true;
    return response;
}

nlohmann::ordered_json RecordedRequest::jsonBody() const {
    // With exceptions turned off, a body that is not JSON yields a discarded value, which callers
    // can test with is_discarded().
    return nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
}

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QObject(parent), _server(new QTcpServer(this)),
      _default(FakeResponse::json(404, R"({"code":404,"message":"no answer scripted"})")) {
    connect(_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
}

FakeHttpServer::~FakeHttpServer() {
    // Drop open connections without calling back into this half-destroyed object.
    const auto sockets = _server->findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets) {
        // abort can emit disconnected, whose handler uses _buffers, so the connections to this
        // object have to go first.
        socket->disconnect(this);
        socket->abort();
    }
    _server->close();
}

bool FakeHttpServer::listen() {
    // Port 0 lets the system pick a free port, which port() then reports.
    return _server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeHttpServer::port() const {
    return _server->serverPort();
}

QString FakeHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakeHttpServer::enqueue(FakeResponse response) {
    _queue.append(std::move(response));
}

void FakeHttpServer::setHandler(std::function<FakeResponse(const RecordedRequest &)> handler) {
    _handler = std::move(handler);
}

void FakeHttpServer::setDefaultResponse(FakeResponse response) {
    _default = std::move(response);
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs) {
    // qWaitFor keeps processing events, so the server can work on this same thread while waiting.
    // The count is the total size of _requests, not the number arriving after the call.
    return QTest::qWaitFor([&] { return _requests.size() >= count; }, timeoutMs);
}

quint16 FakeHttpServer::unusedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // The port has to be read while the probe still listens; a result of 0 means none could be
    // obtained.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeHttpServer::onNewConnection() {
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        _buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket *socket) {
    if (!_buffers.contains(socket)) {
        socket->readAll(); // already answered: one request per connection
        return;
    }
    _buffers[socket] += socket->readAll();
    std::optional<RecordedRequest> request = parseRequest(_buffers[socket]);
    if (!request)
        return;
    // Removing the buffer before the signal and the answer makes later bytes on this socket get
    // discarded, even if they arrive while a slot or handler runs.
    _buffers.remove(socket);
    _requests.append(*request);
    // The response is chosen only after this signal, so a directly connected slot can still queue
    // the answer to this very request.
    Q_EMIT requestReceived(*request);
    respond(socket, *request);
}

FakeResponse FakeHttpServer::nextResponse(const RecordedRequest &request) {
    if (!_queue.isEmpty())
        return _queue.takeFirst();
    if (_handler)
        return _handler(request);
    return _default;
}

void FakeHttpServer::respond(QTcpSocket *socket, const RecordedRequest &request) {
    // Taken before the neverRespond check, so a silent response also uses up its place in the
    // queue.
    const FakeResponse response = nextResponse(request);
    if (response.neverRespond)
        return;

    QList<QByteArray> pieces = response.chunks.isEmpty() ? QList<QByteArray>{response.body} : response.chunks;
    // Summed before the body is halved, so a reset leaves the client short of the announced
    // length: a 10-byte body announces 10 and sends 5. With chunks set, only the first is sent
    // before the reset.
    qsizetype contentLength = 0;
    for (const QByteArray &piece : pieces)
        contentLength += piece.size();
    if (response.resetMidBody && response.chunks.isEmpty())
        pieces = {response.body.left(response.body.size() / 2)};

    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.sendContentLength && !hasHeaderNamed(response.headers, "content-length"))
        head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    if (!hasHeaderNamed(response.headers, "connection"))
        head += "Connection: close\r\n";
    head += "\r\n";

    // The socket may be deleted during the head delay, so the lambda holds a guarded pointer, and
    // copies of the rest because it can outlive this call.
    QPointer<QTcpSocket> guarded(socket);
    auto writeHead = [guarded, head, pieces, response] {
        if (!guarded)
            return;
        guarded->write(head + pieces.first());
        guarded->flush();
        if (response.resetMidBody) {
            // A reset can discard data still in transit, so the client gets at least 50 ms to read
            // the first piece; a longer chunkDelayMs takes precedence.
            const int delay = qMax(kDefaultResetDelayMs, response.chunkDelayMs);
            QTimer::singleShot(delay, guarded, [guarded] { resetConnection(guarded); });
            return;
        }
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            // Delays count from the head, not from the previous piece: three pieces at 100 ms go
            // out at 0, 100 and 200, and the close is also due at 200. The socket as context
            // cancels these timers if it is deleted.
            QTimer::singleShot(int(i) * response.chunkDelayMs, guarded, [guarded, piece = pieces.at(i)] {
                guarded->write(piece);
                guarded->flush();
            });
        }
        // Orderly close once the last piece is out (disconnectFromHost waits for pending writes).
        QTimer::singleShot(int(pieces.size() - 1) * response.chunkDelayMs, guarded,
                           [guarded] { guarded->disconnectFromHost(); });
    };
    if (response.headDelayMs > 0)
        QTimer::singleShot(response.headDelayMs, socket, writeHead);
    else
        writeHead();
}

} // namespace quorvel::test
