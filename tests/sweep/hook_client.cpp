/*
 * Exchanges JSON objects with a window over one local socket, one line per message, blocking until
 * the answer or a deadline. connectToWindow must succeed before ask, whose own failures come back
 * as an object with an "error" key.
 */
#include "hook_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTest>

namespace quorvel::test {

// The process id keeps sweeps running at the same time on separate sockets.
QString HookClient::socketName() {
    return QDir::temp().filePath(QStringLiteral("quorvel-sweep-%1").arg(QCoreApplication::applicationPid()));
}

bool HookClient::connectToWindow(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        _socket.connectToServer(socketName());
        if (_socket.waitForConnected(1000))
            return true;
        // Drops the failed attempt, since connectToServer needs an unconnected socket; qWait then
        // keeps events running between tries.
        _socket.abort();
        QTest::qWait(200);
    }
    return false;
}

void HookClient::disconnect() {
    _socket.abort();
}

QJsonObject HookClient::ask(const QJsonObject &request, int timeoutMs) {
    if (_socket.state() != QLocalSocket::ConnectedState)
        return {{"error", "not connected to the window"}};
    _socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    _socket.flush();
    QElapsedTimer timer;
    timer.start();
    while (!_socket.canReadLine()) {
        // Partial data does not restart the clock: with 5000 ms allowed and 1200 gone, 3800
        // remain.
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || !_socket.waitForReadyRead(left))
            return {
                {"error", QStringLiteral("no answer to %1 within %2 ms")
                              .arg(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)))
                              .arg(timeoutMs)}};
    }
    QJsonParseError error;
    const QJsonDocument answer = QJsonDocument::fromJson(_socket.readLine(), &error);
    if (!answer.isObject())
        return {{"error", "the answer is not a JSON object: " + error.errorString()}};
    return answer.object();
}

} // namespace quorvel::test
