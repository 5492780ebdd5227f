#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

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
    QList<QByteArray> chunks; // body pieces, written chunkDelayMs apart (Content-Length is their sum)
    int chunkDelayMs = 0;
    bool resetMidBody =
        false; // write the head and the first chunk (or half the body), then reset the connection
    bool neverRespond = false; // keep the connection open and never answer
    // When false, no Content-Length is sent: the body ends where the server closes the connection.
    bool sendContentLength = true;

    // A JSON answer with "Content-Type: application/json".
    static FakeResponse json(int status, const QByteArray &body,
                             QList<QPair<QByteArray, QByteArray>> headers = {});
    // The service envelope {"code":0,"data":<dataJson>}; dataJson is raw JSON text.
    static FakeResponse ok(const QByteArray &dataJson);
    // A failed envelope {"code":<code>,"message":<message>} with the given status.
    static FakeResponse failure(int status, qint64 code, const QString &message);
    // Any other answer: the body as given with the given content type.
    static FakeResponse raw(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    // No answer at all: the connection stays open until the client gives up.
    static FakeResponse silent();
};

// One part of a multipart/form-data body.
struct MultipartPart {
    QMap<QByteArray, QByteArray> headers; // header names in lower case
    QByteArray name;                      // from Content-Disposition
    QByteArray fileName;                  // from Content-Disposition; empty when absent
    bool hasFileName = false;
    QByteArray contentType;
    QByteArray data;
};

// One request as it reached the server.
struct RecordedRequest {
    QByteArray method;
    QString path;                         // decoded path, without the query
    QByteArray rawQuery;                  // the query exactly as sent, without "?"
    QUrlQuery query;                      // the same, parsed ("+" already read as a space)
    bool hasQuery = false;                // whether the target contained "?"
    QMap<QByteArray, QByteArray> headers; // header names in lower case
    QByteArray body;                      // de-chunked when sent chunked

    // A header value by name (any case); empty when absent.
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    // A query value, fully decoded; empty when absent.
    QString queryValue(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
    // The body parsed as JSON (keys in their order); a discarded value when it is not JSON.
    nlohmann::ordered_json jsonBody() const;
    // The parts of a multipart/form-data body; empty when the body is not one.
    QList<MultipartPart> multipartParts() const;
};

// A scriptable HTTP/1.1 server on loopback that runs on the test's event loop.
// Answers come from the queue (first in, first out), then from the handler, then the default
// (404 with {"code":404,"message":"no answer scripted"}). Every answer closes its connection.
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
    int requestCount() const { return int(_requests.size()); }
    RecordedRequest lastRequest() const { return _requests.isEmpty() ? RecordedRequest{} : _requests.last(); }
    void clearRequests() { _requests.clear(); }
    // Runs the event loop until `count` requests in all have arrived or the time is up.
    bool waitForRequests(int count, int timeoutMs = 5000);

    // A loopback port on which nothing listens (a server was opened there and closed again).
    static quint16 unusedPort();

Q_SIGNALS:
    void requestReceived(const quorvel::test::RecordedRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const RecordedRequest &request);
    FakeResponse nextResponse(const RecordedRequest &request);

    QTcpServer *_server = nullptr;
    QList<FakeResponse> _queue;
    std::function<FakeResponse(const RecordedRequest &)> _handler;
    FakeResponse _default;
    QList<RecordedRequest> _requests;
    QMap<QTcpSocket *, QByteArray> _buffers;
};

} // namespace quorvel::test
