/*
 * Stands in for the two outside parties of the shell tests: host channels answered in memory and
 * an HTTP service answered by a local server. Requests of the controller built by makeController
 * reach FakeService's handler, while messages on the session and window channels go through the
 * messenger to FakeHost's handlers. Both fakes read their public fields when a call arrives, so a
 * test sets a field before the action it should affect and can change it between calls. The
 * controller is wired to the host's messenger and to a file in the temporary folder, so both
 * should outlive it.
 */
#include "shell_fixture.h"

#include "core/theme/app_theme.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "engine/channel_names.h"
#include "features/platform/platform_controller.h"

#include <QApplication>
#include <QTest>

namespace quorvel::test {

// Both channels take the address of messenger, which is declared before them and so is constructed
// first; keep that order. The handlers capture this, so the object must stay at one address.
FakeHost::FakeHost()
    : _session(&messenger, secureSessionChannelName), _window(&messenger, windowChannelName) {
    _session.setMethodCallHandler([this](const MethodCall &call, MethodResult result) {
        if (call.method == "read") {
            // With nothing stored, the reply is a success without a value, not an error.
            storedSession ? result.success(*storedSession) : result.success();
        } else if (call.method == "write") {
            const auto *map = call.arguments.getIf<EncodableMap>();
            // Without a map this iterator is only a placeholder; the next condition tests the map
            // first, so it is never compared or dereferenced.
            const auto value = map ? map->find("value") : EncodableMap::const_iterator();
            if (map == nullptr || value == map->end() || !value->second.is<std::string>()) {
                result.error("invalid_arguments", "missing value");
                return;
            }
            storedSession = value->second.get<std::string>();
            result.success();
        } else if (call.method == "clear") {
            storedSession.reset();
            result.success();
        } else {
            result.notImplemented();
        }
    });
    setWindowChannelAvailable(true);
}

// Swapping the handler leaves windowCalls and maximized untouched, so a channel switched back on
// continues from the same state.
void FakeHost::setWindowChannelAvailable(bool available) {
    if (!available) {
        _window.setMethodCallHandler({});
        return;
    }
    _window.setMethodCallHandler([this](const MethodCall &call, MethodResult result) {
        // Recorded before the method is examined, so unknown methods appear in the list too.
        windowCalls.append(QString::fromStdString(call.method));
        if (call.method == "toggleMaximize") {
            // The reply is the state after the flip: if a test sets maximized to true first, the
            // first toggle answers false and the second true.
            maximized = !maximized;
            result.success(maximized);
        } else if (call.method == "minimize" || call.method == "startDrag" || call.method == "close") {
            result.success();
        } else {
            result.notImplemented();
        }
    });
}

namespace {

FakeResponse okAfter(const QByteArray &data, int delayMs) {
    FakeResponse response = FakeResponse::ok(data);
    response.headDelayMs = delayMs;
    return response;
}

const QByteArray emptyPage = R"({"items":[],"nextCursor":null,"hasMore":false})";

} // namespace

FakeService::FakeService() {
    server.listen();
    // Paths are compared in full and the first match answers.
    server.setHandler([this](const RecordedRequest &request) -> FakeResponse {
        const QString path = request.path;
        if (path == QLatin1String("/api/v1/auth/email-otp")) {
            if (emailOtpFails) {
                FakeResponse refused = FakeResponse::json(429, R"({"code":42900,"message":"请求过于频繁"})",
                                                          {{"X-Trace-Id", "trace-7"}});
                // A refusal waits as long as a success would, so a test can observe the pending
                // state for either outcome.
                refused.headDelayMs = emailOtpDelayMs;
                return refused;
            }
            return okAfter("null", emailOtpDelayMs);
        }
        if (path == QLatin1String("/api/v1/auth/login")) {
            if (loginFails) {
                FakeResponse refused =
                    FakeResponse::json(400, R"({"code":40001,"message":"验证码错误或已过期"})");
                refused.headDelayMs = loginDelayMs;
                return refused;
            }
            return okAfter(sessionJson(), loginDelayMs);
        }
        if (path == QLatin1String("/api/v1/auth/me")) {
            // Only 401 changes the answer; with another value the member record is still sent as a
            // success.
            if (meStatus == 401) {
                FakeResponse expired = FakeResponse::json(401, R"({"code":40100,"message":"登录已过期"})");
                expired.headDelayMs = meDelayMs;
                return expired;
            }
            return okAfter(R"({"accountId":42,"roles":["BUYER","SELLER"],"permissions":[]})", meDelayMs);
        }
        if (path == QLatin1String("/api/v1/auth/logout"))
            return FakeResponse::ok("null");
        // Must precede the plain check of the same path, which would otherwise answer first. This
        // refusal ignores coreDelayMs.
        if (path == QLatin1String("/api/v1/tasks/pool/cursor") && coreUnauthorized)
            return FakeResponse::json(401, R"({"code":40100,"message":"登录已过期"})");
        if (path == QLatin1String("/api/v1/tasks/pool/cursor"))
            return okAfter(emptyPage, coreDelayMs);
        if (path == QLatin1String("/api/v1/tasks/mine") || path == QLatin1String("/api/v1/trades/mine"))
            return FakeResponse::ok(emptyPage);
        if (path == QLatin1String("/api/v1/funds/accounts/me"))
            return FakeResponse::ok(R"({"ownerAccountId":42,"currency":"CNY","availableMinor":100000,)"
                                    R"("frozenMinor":0,"pendingMinor":0,"status":"ACTIVE","version":1})");
        if (path == QLatin1String("/api/v1/trades/auto-claim/settings"))
            return FakeResponse::ok(R"({"enabled":false,"taskTypes":[],"currency":"CNY","minAmountMinor":0,)"
                                    R"("maxAmountMinor":0,"maxConcurrentOrders":1,"requiredDepositMinor":0,)"
                                    R"("availableBalanceMinor":0,"prepaidDeposit":false,"version":1})");
        if (path == QLatin1String("/api/v1/members/me/payment-collection-codes"))
            return paymentMethodsFail ? FakeResponse::json(500, R"({"code":50000,"message":"服务繁忙"})")
                                      : FakeResponse::ok(paymentMethods);
        if (path == QLatin1String("/api/v1/notifications/unread-count"))
            return FakeResponse::ok(QByteArray::number(unreadCount));
        if (path == QLatin1String("/api/v1/members/me/preferences/language"))
            return FakeResponse::ok(R"({"displayName":"Member 42","status":"ACTIVE"})");
        // A path with no script gets an error, so it can't pass for a success.
        return FakeResponse::json(404, R"({"code":404,"message":"no answer scripted"})");
    });
}

int FakeService::count(const QString &path) const {
    return int(requestsTo(path).size());
}

// Returns copies in the server's order, so the list stays usable after the server's record is
// cleared.
QList<RecordedRequest> FakeService::requestsTo(const QString &path) const {
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : server.requests())
        if (request.path == path)
            found.append(request);
    return found;
}

// Serves both as the login reply and as a session stored before start; its account and roles match
// those answered by /auth/me.
QByteArray FakeService::sessionJson() {
    return R"({"accountId":42,"tokenName":"quorvel-token","tokenValue":"token-42","roles":["BUYER","SELLER"],)"
           R"("newlyRegistered":false})";
}

QByteArray FakeService::activeQrMethod() {
    return R"([{"id":1,"destinationType":"QR","paymentChannel":"ALIPAY","currency":"CNY","minAmountMinor":0,)"
           R"("maxAmountMinor":0,"maxConcurrentOrders":1,"status":"ACTIVE","qrAssetId":9}])";
}

// Active like the QR method, so the two differ in destination type rather than status.
QByteArray FakeService::accountMethod() {
    return R"([{"id":2,"destinationType":"ACCOUNT","paymentChannel":"BANK","currency":"CNY","minAmountMinor":0,)"
           R"("maxAmountMinor":0,"maxConcurrentOrders":1,"status":"ACTIVE","accountHolder":"A",)"
           R"("accountNumber":"6222","bankName":"Bank"}])";
}

// Calling it again with the same host and folder imitates a restart, since what the first
// controller stored is still there.
std::unique_ptr<PlatformController> makeController(const QString &baseUrl, FakeHost &host,
                                                   const QTemporaryDir &folder) {
    auto api = std::make_unique<PlatformApi>(baseUrl);
    auto store = std::make_unique<SecureSessionStore>(
        &host.messenger, FileSessionStore(folder.filePath(QStringLiteral("session.json"))));
    return std::make_unique<PlatformController>(std::move(api), std::move(store));
}

// Meant for a test's _data function; the rows encode width >= 900, so 900 is wide and 899 is not.
void addBreakpointRows() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    QTest::newRow("900") << 900 << true;
    QTest::newRow("899") << 899 << false;
    QTest::newRow("1440") << 1440 << true;
    QTest::newRow("640") << 640 << false;
}

void installTheme() {
    static bool installed = false;
    if (installed)
        return;
    // The cast gives null when there is no application or it isn't a QApplication, and the theme
    // is then not applied.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        AppTheme::light().install(*application);
    installed = true;
}

} // namespace quorvel::test
