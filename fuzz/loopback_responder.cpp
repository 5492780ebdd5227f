#include "loopback_responder.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace quorvel::fuzz {

namespace {

// The length of the first complete request in `buffer` (head and body), or nothing yet.
std::optional<qsizetype> completeRequest(const QByteArray &buffer) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    qsizetype length = 0;
    for (const QByteArray &line : buffer.left(headEnd).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    // The 4 is the blank line's "\r\n\r\n": a head of 50 bytes with "Content-Length: 10" needs 50
    // + 4 + 10 = 64 bytes.
    const qsizetype total = headEnd + 4 + length;
    return buffer.size() >= total ? std::optional(total) : std::nullopt;
}

// The path of a request's first line ("GET /path HTTP/1.1").
QByteArray requestPath(const QByteArray &request) {
    // Without a space indexOf() gives -1, so start is 0 and the path comes out empty.
    const qsizetype start = request.indexOf(' ') + 1;
    const qsizetype end = start > 0 ? request.indexOf(' ', start) : -1;
    return end > start ? request.mid(start, end - start) : QByteArray();
}

} // namespace

LoopbackResponder::LoopbackResponder(QObject *parent) : QObject(parent), _server(new QTcpServer(this)) {
    connect(_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = _server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // Dropping the entry keeps a later socket at the same address from inheriting old
                // bytes.
                _buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool LoopbackResponder::listen() {
    // Port 0 lets the system choose a free port, which baseUrl() reads back, so listen() comes
    // first.
    return _server->listen(QHostAddress::LocalHost, 0);
}

QString LoopbackResponder::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(_server->serverPort());
}

void LoopbackResponder::setAnswer(QByteArray bytes, bool closeAfter, bool resetAfter) {
    _answer = std::move(bytes);
    _closeAfter = closeAfter;
    _resetAfter = resetAfter;
}

void LoopbackResponder::setAnswerFor(const QByteArray &path, QByteArray bytes) {
    if (bytes.isEmpty())
        _answersByPath.remove(path);
    else
        _answersByPath.insert(path, std::move(bytes));
}

void LoopbackResponder::onReadyRead(QTcpSocket *socket) {
    QByteArray &buffer = _buffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several; an incomplete rest stays buffered for the
    // next read.
    while (const std::optional<qsizetype> length = completeRequest(buffer)) {
        const auto special = _answersByPath.constFind(requestPath(buffer));
        buffer.remove(0, *length);
        socket->write(special != _answersByPath.constEnd() ? *special : _answer);
        if (_resetAfter) {
            // abort() discards what Qt has not yet written, so the answer is pushed out first.
            socket->flush();
#ifdef Q_OS_UNIX
            // Lingering for zero seconds makes the close send a reset instead of an orderly end.
            const linger noLinger{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
#endif
            socket->abort();
            // The disconnected handler has removed the entry `buffer` refers to, so the loop must
            // not go on.
            return;
        }
        if (_closeAfter) {
            socket->disconnectFromHost();
            return;
        }
    }
}

} // namespace quorvel::fuzz
