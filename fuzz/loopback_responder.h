#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace quorvel::fuzz {

// A loopback HTTP/1.1 server for the fuzz targets that answers every request with the raw bytes it
// was given and keeps the connection open afterwards, so an exchange costs no connection set-up (the
// test suite's FakeHttpServer closes every connection and records every request, which is right
// for tests and far too slow for millions of exchanges).
class LoopbackResponder : public QObject {
    Q_OBJECT
public:
    explicit LoopbackResponder(QObject *parent = nullptr);

    bool listen();
    QString baseUrl() const;

    // The answer to the next requests, written as it is. With `closeAfter` the connection is closed
    // once it is written; with `resetAfter` it is reset instead.
    void setAnswer(QByteArray bytes, bool closeAfter, bool resetAfter = false);
    // A different answer, written as it is, to requests for exactly this path ("/a/b.sig"); an
    // empty `bytes` takes it away again.
    void setAnswerFor(const QByteArray &path, QByteArray bytes);

private:
    void onReadyRead(QTcpSocket *socket);

    QTcpServer *_server;
    QHash<QTcpSocket *, QByteArray> _buffers;
    QByteArray _answer;
    QHash<QByteArray, QByteArray> _answersByPath;
    bool _closeAfter = false;
    bool _resetAfter = false;
};

} // namespace quorvel::fuzz
