#pragma once

#include "engine/binary_messenger.h"
#include "engine/method_channel.h"
#include "support/fake_http_server.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

namespace quorvel {
class PlatformController;
}

namespace quorvel::test {

// The host side of the two channels, in memory: a secure-session store and a window that
// records the calls it gets and keeps a maximized flag.
class FakeHost {
public:
    FakeHost();

    BinaryMessenger messenger;
    std::optional<std::string> storedSession;
    QStringList windowCalls;
    bool maximized = false;
    // When false, the window channel has no handler (a host without it).
    void setWindowChannelAvailable(bool available);

private:
    MethodChannel _session;
    MethodChannel _window;
};

// The service: answers the sign-in, member and core-data endpoints with a signed-in member
// (account 42) and scriptable variations.
class FakeService {
public:
    FakeService();

    FakeHttpServer server;
    qint64 unreadCount = 0;
    QByteArray paymentMethods = "[]";
    int meStatus = 200;         // 401 answers with the unauthorized envelope
    int meDelayMs = 0;          // delay before the member record is answered
    int emailOtpDelayMs = 0;    // delay before the code request is answered
    bool emailOtpFails = false; // the code request is refused (with a trace id)
    bool loginFails = false;    // the sign-in is refused
    int loginDelayMs = 0;
    int coreDelayMs = 0; // delay before the task pool is answered
    bool paymentMethodsFail = false;
    bool coreUnauthorized = false; // the task pool answers 401 (a token the service no longer accepts)

    int count(const QString &path) const;
    QList<RecordedRequest> requestsTo(const QString &path) const;

    static QByteArray sessionJson();
    static QByteArray activeQrMethod();
    static QByteArray accountMethod();
};

// A controller over the fake service (or over a base URL where nothing listens) and the fake host.
std::unique_ptr<PlatformController> makeController(const QString &baseUrl, FakeHost &host,
                                                   const QTemporaryDir &folder);

// Rows "width" (int) and "wide" (bool) at a 900 breakpoint: exactly at it, one below, and two
// ordinary sizes on either side.
void addBreakpointRows();

// Installs the application theme once, so sizes are those of the product.
void installTheme();

} // namespace quorvel::test
