#pragma once

#include "support/fake_http_server.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

namespace quorvel::test {

// The marketplace service as the controller sees it: a table of answers by
// method and path over the fake HTTP server, filled with a valid answer for
// every endpoint the controller's sign-in, core data and section loads call.
// "/api/v1/trades/mine" is told apart by its "role" query ("...?role=buyer").
class FakeService {
public:
    FakeService();

    QString baseUrl() const { return _server.baseUrl(); }
    FakeHttpServer &server() { return _server; }

    // Replaces the answer of one endpoint, e.g. answer("GET", "/api/v1/auth/me", ...).
    void answer(const QByteArray &method, const QString &path, FakeResponse response);
    // Replaces the answer of one page of a paged endpoint: the requests whose "cursor" query is
    // `cursor` (the first page, without a cursor, keeps the answer of answer()).
    void answerPage(const QByteArray &method, const QString &path, const QString &cursor,
                    FakeResponse response);
    // Answers one endpoint this many milliseconds late.
    void delay(const QByteArray &method, const QString &path, int ms);
    // Answers every request this many milliseconds late (0: at once).
    void setHeadDelayMs(int ms) { _headDelayMs = ms; }

    // Requests that reached an endpoint (same key as answer()).
    int count(const QByteArray &method, const QString &path) const;
    // "GET /api/v1/auth/me" for every request so far, in arrival order.
    QStringList log() const;

    // A sample record with some keys replaced, as JSON text.
    static QByteArray record(const char *sample,
                             const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    // A first page {"items":[...],"nextCursor":null,"hasMore":false} of JSON texts.
    static QByteArray page(const QList<QByteArray> &items);
    static QByteArray list(const QList<QByteArray> &items);

    // The paths of the core data load, in the order the controller starts them.
    static QStringList coreLoad();

private:
    static QString key(const QByteArray &method, const QString &path, const QString &role = {});

    FakeHttpServer _server;
    QHash<QString, FakeResponse> _answers;
    int _headDelayMs = 0;
};

} // namespace quorvel::test
