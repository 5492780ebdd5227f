#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace quorvel::test {

// What the fake server answers to one request.
struct FakeResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers; // sent as given, after the status line
    QByteArray body;                              // sent at once after the head, unless chunks are given
    int headDelayMs = 0;                          // wait before the status line is written
    QList<QByteArray> chunks;                     // body pieces, written chunkDelayMs apart (Content-Length is their sum)
    int chunkDelayMs = 0;
    bool resetMidBody = false; // write the head and the first chunk (or half the body), then reset the connection
    bool neverRespond = false; // keep the connection open and never answer

    // A JSON answer with "Content-Type: application/json".
    static FakeResponse json(int status, const QByteArray &body, QList<QPair<QByteArray, QByteArray>> headers = {});
    // The service envelope {"code":0,"data":<dataJson>}; dataJson is raw JSON text.
    static FakeResponse ok(const QByteArray &dataJson);
};

// One request as it reached the server.
struct RecordedRequest {
    QByteArray method;
    QString path;                       // decoded path, without the query
    QByteArray rawQuery;                // the query exactly as sent, without "?"
    QUrlQuery query;                    // the same, parsed
    bool hasQuery = false;              // whether the target contained "?"
    QMap<QByteArray, QByteArray> headers; // header names in lower case
    QByteArray body;
};

// A scriptable HTTP/1.1 server on loopback that runs on the test's event loop.
// Answers come from the queue (first in, first out), then from the handler, then the default.
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    bool listen();
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    void enqueue(FakeResponse response);
    void setHandler(std::function<FakeResponse(const RecordedRequest &)> handler);
    void setDefaultResponse(FakeResponse response);

    QList<RecordedRequest> requests() const { return _requests; }
    RecordedRequest lastRequest() const { return _requests.isEmpty() ? RecordedRequest{} : _requests.last(); }
    void clearRequests() { _requests.clear(); }

Q_SIGNALS:
    void requestReceived(const quorvel::test::RecordedRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const RecordedRequest &request);

    QTcpServer *_server = nullptr;
    QList<FakeResponse> _queue;
    std::function<FakeResponse(const RecordedRequest &)> _handler;
    FakeResponse _default;
    QList<RecordedRequest> _requests;
    QMap<QTcpSocket *, QByteArray> _buffers;
};

} // namespace quorvel::test
