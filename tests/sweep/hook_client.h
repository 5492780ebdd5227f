#pragma once

// The test side of the window test hook (app/test_hooks/window_test_hook.cpp): one request at a
// time over a local socket, each answered with one JSON object.
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

namespace quorvel::test {

class HookClient {
public:
    // A socket name private to this run.
    static QString socketName();

    // Connects, retrying while quorvel starts, for up to `timeoutMs`.
    bool connectToWindow(int timeoutMs);
    void disconnect();

    // Sends `request` and waits for its answer; an object with "error" when none came, the answer
    // was not JSON, or the hook refused the request.
    QJsonObject ask(const QJsonObject &request, int timeoutMs = 15000);

private:
    QLocalSocket _socket;
};

} // namespace quorvel::test
