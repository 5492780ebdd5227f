// Every controller operation against the devserver while the service misbehaves: down, slower than
// the time limit, answering an HTML page with 502, cutting the body off, or rejecting the session
// with 401/40100 in the middle of the operation. Each row checks what the member is shown (the
// message, with its trace id when the service sent one), whether the member is still signed in,
// that a forced sign-out happens exactly once, and whether the stored session survives on disk.
//
// The controller is the real one with the real session store and the host's real secure-session
// handler on a protected file (sealed by a stand-in protector, so no keyring is needed).
#include "devserver_process.h"
#include "fake_data_protector.h"
#include "raw_http.h"
#include "support/task_runner.h"

#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "engine/channel_names.h"
#include "engine/method_channel.h"
#include "features/platform/platform_controller.h"
#include "host/protected_session_file.h"
#include "host/secure_session_channel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace quorvel;
using namespace quorvel::test;
using namespace std::chrono_literals;

namespace {

const QString memberEmail = QStringLiteral("edges@example.com");
const QString expiredMessage = QStringLiteral("登录已过期，请重新登录");
const QString unreachable = QStringLiteral("无法连接到服务器，请检查网络后重试");
const QString timedOut = QStringLiteral("连接服务器超时，请稍后重试");
const QString uploadTimedOut = QStringLiteral("上传超时，请稍后重试");
const QString badGateway = QStringLiteral("服务器返回 502");

// Time limits of the controller under test, and a delay well past them.
constexpr std::chrono::milliseconds headLimit = 2000ms;
constexpr int slowerThanTheLimitMs = 4000;

enum class Fault { down, slow, html502, cutBody, unauthorized };

// How an operation reports a failure and what it does to the session.
enum class Kind {
    failing,  // an action, a load or a query: the failure reaches the caller
    quiet,    // fails silently (the preferred language)
    signIn,   // runs signed out; any failure leaves nothing behind
    restore,  // restores a stored session at start
    signOut,  // signs out whatever the service says
    succeeds, // the failure hits a follow-up the operation swallows
};

// Ids an operation needs; only the rows whose first step must succeed use real ones.
struct Ids {
    qint64 skill = 0; // started before the row
    qint64 otherSkill = 0;
    qint64 execution = 0;
    qint64 post = 0;
    qint64 draft = 0;
};

using Run = std::function<QCoro::Task<void>(PlatformController &, const Ids &)>;

template <typename T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await task;
}

struct Operation {
    QString name;
    Kind kind;
    Run run;
    QString slowMessage = timedOut;
    // A binary download: its failures carry the status but never a trace id.
    bool bytes = false;
};

CreateTaskInput newTask() {
    CreateTaskInput input;
    input.type = QStringLiteral("AI_VIDEO");
    input.title = QStringLiteral("Edge clip");
    input.description = QStringLiteral("Thirty seconds");
    input.amountMinor = 1000;
    input.currency = QStringLiteral("CNY");
    input.deadlineAt = CreateTaskInput::deadlineAfterDays(3);
    return input;
}

const QByteArray pngBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

QList<Operation> operations() {
    using C = PlatformController;
    const Kind f = Kind::failing;
    return {
        {"claim", f, [](C &c, const Ids &) { return discard(c.claim(1)); }},
        {"saveAutoClaimSettings", f,
         [](C &c, const Ids &) {
             return discard(c.saveAutoClaimSettings("VND", true, 500000, 3, 1000, {"AI_VIDEO"}));
         }},
        {"createAndPublish", f, [](C &c, const Ids &) { return discard(c.createAndPublish(newTask())); }},
        {"publishDraft", f, [](C &c, const Ids &) { return c.publishDraft(1); }},
        {"cancelTask", f, [](C &c, const Ids &) { return c.cancelTask(1); }},
        {"deliver", f,
         [](C &c, const Ids &) { return discard(c.deliver(1, "https://w.example/clip", "done")); }},
        {"accept", f, [](C &c, const Ids &) { return discard(c.accept(1)); }},
        {"requestRework", f, [](C &c, const Ids &) { return discard(c.requestRework(1, "shorter")); }},
        {"dispute", f, [](C &c, const Ids &) { return discard(c.dispute(1, "wrong")); }},
        {"confirmPaymentReceipt", f,
         [](C &c, const Ids &) { return discard(c.confirmPaymentReceipt(1, 1000)); }},
        {"creditDemo", f, [](C &c, const Ids &) { return discard(c.creditDemo()); }},
        {"startSkill", f, [](C &c, const Ids &ids) { return discard(c.startSkill(ids.otherSkill)); }},
        {"completeSkill", f, [](C &c, const Ids &ids) { return discard(c.completeSkill(ids.execution)); }},
        {"likeCommunityPost", f, [](C &c, const Ids &ids) { return c.likeCommunityPost(ids.post); }},
        {"createCommunityPost", f,
         [](C &c, const Ids &) { return discard(c.createCommunityPost("HELP", "Edges", "Does it hold?")); }},
        {"createCommunityComment", f,
         [](C &c, const Ids &ids) { return discard(c.createCommunityComment(ids.post, "It does")); }},
        {"markNotificationRead", f, [](C &c, const Ids &) { return c.markNotificationRead(1); }},
        {"saveNotificationPreferences", f,
         [](C &c, const Ids &) {
             return discard(c.saveNotificationPreferences(false, {{"TRADE_REWORK", false}}));
         }},
        {"registerCurrentDevice", f, [](C &c, const Ids &) { return discard(c.registerCurrentDevice()); }},
        {"heartbeatDevice", f,
         [](C &c, const Ids &) {
             MemberDevice device;
             device.id = 1;
             device.cpuCores = 4;
             device.memoryMb = 4096;
             return discard(c.heartbeatDevice(device));
         }},
        {"savePaymentQr", f,
         [](C &c, const Ids &) {
             return discard(
                 c.savePaymentQr(pngBytes, "image/png", "VND", std::nullopt, "qr.png", "BANK_TRANSFER"));
         },
         uploadTimedOut},
        {"savePaymentAccount", f,
         [](C &c, const Ids &) {
             return discard(c.savePaymentAccount("Edge Member", "0123456789", "VCB", "VND", "BANK_TRANSFER"));
         }},
        {"loadProfile", f, [](C &c, const Ids &) { return c.loadProfile(); }},
        {"loadCommunity", f, [](C &c, const Ids &) { return c.loadCommunity(); }},
        {"loadSkills", f, [](C &c, const Ids &) { return c.loadSkills(); }},
        {"loadNotifications", f, [](C &c, const Ids &) { return c.loadNotifications(true); }},
        {"refresh", f, [](C &c, const Ids &) { return c.refresh(); }},
        {"claimRequirement", f, [](C &c, const Ids &) { return discard(c.claimRequirement(1)); }},
        {"communityComments", f, [](C &c, const Ids &ids) { return discard(c.communityComments(ids.post)); }},
        {"paymentCode", f, [](C &c, const Ids &) { return discard(c.paymentCode(1)); }, timedOut, true},
        {"paymentCollectionQr", f, [](C &c, const Ids &) { return discard(c.paymentCollectionQr(1)); },
         timedOut, true},
        {"sendEmailOtp", f, [](C &c, const Ids &) { return c.sendEmailOtp(memberEmail, "en"); }},
        {"updatePreferredLanguage", Kind::quiet,
         [](C &c, const Ids &) { return c.updatePreferredLanguage("th"); }},
        {"login", Kind::signIn, [](C &c, const Ids &) { return c.login(memberEmail, "123456"); }},
        {"initialize", Kind::restore, [](C &c, const Ids &) { return c.initialize(); }},
        {"logout", Kind::signOut, [](C &c, const Ids &) { return c.logout(); }},
    };
}

const char *faultName(Fault fault) {
    switch (fault) {
    case Fault::down:
        return "down";
    case Fault::slow:
        return "slow";
    case Fault::html502:
        return "HTML 502";
    case Fault::cutBody:
        return "body cut";
    case Fault::unauthorized:
        break;
    }
    return "401";
}

// What the member should meet after one row.
struct Expected {
    QString message; // empty: the operation does not fail
    bool traceId = false;
    bool signedIn = false;
    bool stored = false;
    int signOuts = 0; // signed in -> signed out, as the screens see it
    int clears = 0;   // "clear" calls reaching the host
};

Expected expectedFor(const Operation &op, Fault fault) {
    Expected e;
    const bool unauthorized = fault == Fault::unauthorized;
    switch (fault) {
    case Fault::down:
    case Fault::cutBody:
        e.message = unreachable;
        break;
    case Fault::slow:
        e.message = op.slowMessage;
        break;
    case Fault::html502:
        e.message = badGateway;
        e.traceId = !op.bytes;
        break;
    case Fault::unauthorized:
        // A download shows the body's message too, but reads no code: the status alone signs out.
        e.message = expiredMessage;
        e.traceId = !op.bytes;
        break;
    }
    switch (op.kind) {
    case Kind::failing:
    case Kind::quiet:
    case Kind::succeeds:
        e.signedIn = e.stored = !unauthorized;
        e.signOuts = e.clears = unauthorized ? 1 : 0;
        if (op.kind != Kind::failing)
            e.message.clear();
        break;
    case Kind::signIn:
        e.clears = 1; // a failed sign-in leaves nothing behind
        break;
    case Kind::restore:
        e.message.clear();
        e.stored = !unauthorized; // kept for the next start unless the service rejected it
        e.clears = unauthorized ? 1 : 0;
        break;
    case Kind::signOut:
        e.message.clear();
        e.signOuts = 1;
        // The rejected sign-out call signs out first; the sign-out itself clears again.
        e.clears = unauthorized ? 2 : 1;
        break;
    }
    return e;
}

// The host side of the secure-session channel on a real protected file, counting the calls.
class HostSide {
public:
    HostSide(BinaryMessenger *messenger, const QString &path)
        : _file(_protector, path), _channel(messenger, secureSessionChannelName) {
        _channel.setMethodCallHandler([this](const MethodCall &call, MethodResult result) {
            if (call.method == "clear")
                ++clears;
            handleSecureSessionCall(_file, call, result);
        });
    }

    // The token in the stored session, if one is stored.
    std::optional<QString> storedToken() const {
        const auto read = _file.read();
        if (!read.ok || !read.value)
            return std::nullopt;
        const Json value = Json::parse(*read.value, nullptr, false);
        if (!value.is_object())
            return std::nullopt;
        return LoginSession::fromJson(value).tokenValue;
    }

    int clears = 0;

private:
    FakeDataProtector _protector;
    ProtectedSessionFile _file;
    MethodChannel _channel;
};

// One member's controller, its stored session and its view of the signed-in state.
struct Member {
    QTemporaryDir folder;
    BinaryMessenger messenger;
    HostSide host{&messenger, folder.filePath("Vantiro/session.dat")};
    std::unique_ptr<PlatformController> controller;
    int signOuts = 0;

    void startController(const QString &baseUrl) {
        controller = std::make_unique<PlatformController>(
            std::make_unique<PlatformApi>(baseUrl, ApiTimeouts{headLimit, headLimit}),
            std::make_unique<SecureSessionStore>(&messenger,
                                                 FileSessionStore(folder.filePath("Vantiro/session.json"))));
        QObject::connect(controller.get(), &PlatformController::changed, controller.get(),
                         [this, wasIn = false]() mutable {
                             const bool in = controller->isAuthenticated();
                             if (wasIn && !in)
                                 ++signOuts;
                             wasIn = in;
                         });
    }
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class FaultsAtEdgesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void faults_data();
    void faults();

private:
    bool ensureServer();
    // Arms the fault; the matching requests fail from now on (all of them when `path` is empty).
    void arm(Fault fault, const QString &path);
    void disarm();
    // Things the row needs that must succeed on the service before the fault is armed.
    Ids prepare(Member &member);

    std::unique_ptr<DevServerProcess> _server;
    std::unique_ptr<RawHttp> _http;
};

void FaultsAtEdgesTest::initTestCase() {
    QVERIFY(ensureServer());
}

void FaultsAtEdgesTest::cleanupTestCase() {
    if (_server)
        QCOMPARE(_server->stop(), 0);
}

bool FaultsAtEdgesTest::ensureServer() {
    if (_server)
        return true;
    _server = std::make_unique<DevServerProcess>();
    QString error;
    if (!_server->start(&error)) {
        qWarning("%s", qPrintable(error));
        _server.reset();
        return false;
    }
    _http = std::make_unique<RawHttp>(_server->baseUrl());
    return true;
}

void FaultsAtEdgesTest::arm(Fault fault, const QString &path) {
    nlohmann::json control = {{"count", 1000}};
    if (!path.isEmpty())
        control["path"] = path.toStdString();
    switch (fault) {
    case Fault::down:
        // Killed, as a crashed or unplugged service would be (and without waiting for the
        // client's idle connections to time out).
        _server.reset();
        return;
    case Fault::slow:
        QVERIFY(_http->control("latency", {{"milliseconds", slowerThanTheLimitMs}}).is_object());
        return;
    case Fault::html502:
        control["status"] = 502;
        control["body"] = "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>";
        break;
    case Fault::cutBody:
        control["status"] = 200;
        control["cut"] = true;
        break;
    case Fault::unauthorized:
        control["status"] = 401;
        control["code"] = 40100;
        control["message"] = expiredMessage.toStdString();
        break;
    }
    QVERIFY(_http->control("fail-next", control).is_object());
}

void FaultsAtEdgesTest::disarm() {
    if (!_server)
        return;
    _http->control("latency", {{"milliseconds", 0}});
    _http->control("fail-next", {{"count", 0}});
}

Ids FaultsAtEdgesTest::prepare(Member &member) {
    // A second client with the member's token sets up what the rows act on.
    PlatformApi api(_server->baseUrl());
    api.applySession(*member.controller->session());
    Ids ids;
    const auto skills = runTask(api.skills());
    const auto posts = runTask(api.communityPosts());
    if (!skills.succeeded() || skills.value->items.size() < 2 || !posts.succeeded() ||
        posts.value->items.isEmpty())
        return ids;
    ids.skill = skills.value->items.first().id;
    ids.otherSkill = skills.value->items.at(1).id;
    ids.post = posts.value->items.first().id;
    const auto started = runTask(api.startSkill(ids.skill));
    const auto draft = runTask(api.createTask(newTask()));
    if (started.succeeded())
        ids.execution = started.value->id;
    if (draft.succeeded())
        ids.draft = draft.value->id;
    return ids;
}

void FaultsAtEdgesTest::faults_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("path"); // the requests that fail; empty for all

    for (const Operation &op : operations()) {
        for (Fault fault : {Fault::down, Fault::slow, Fault::html502, Fault::cutBody, Fault::unauthorized})
            QTest::addRow("%s / %s", qPrintable(op.name), faultName(fault)) << op.name << fault << QString();
    }
    // The session is rejected after the first step of an operation succeeded.
    const auto midway = [](const char *name, const QString &op, const QString &path) {
        QTest::newRow(name) << op << Fault::unauthorized << path;
    };
    midway("createAndPublish / 401 on publishing the created task", "createAndPublish",
           R"(/api/v1/tasks/\d+/submit)");
    midway("completeSkill / 401 on finishing after the heartbeat", "completeSkill",
           R"(/api/v1/skills/executions/\d+/finish)");
    midway("savePaymentQr / 401 on saving after the upload", "savePaymentQr",
           "/api/v1/members/me/payment-collection-codes");
    midway("creditDemo / 401 on the settings after the credit", "creditDemo",
           "/api/v1/trades/auto-claim/settings");
    // The reload after a successful action is rejected: the action still succeeds (its change is
    // stored), and the member is signed out once.
    midway("likeCommunityPost / 401 in the community load after the like", "likeCommunityPost (stored)",
           "/api/v1/social/(posts|profiles/me|invites/me|leaderboard)");
    midway("startSkill / 401 in the skills load after the start", "startSkill (started)",
           "/api/v1/skills(/executions/mine)?");
    midway("publishDraft / 401 in the reload after publishing", "publishDraft (own draft)",
           "/api/v1/(tasks/pool/cursor|tasks/mine|trades/mine|funds/accounts/me|trades/auto-claim/settings)");
}

void FaultsAtEdgesTest::faults() {
    QFETCH(QString, operation);
    QFETCH(Fault, fault);
    QFETCH(QString, path);

    QList<Operation> all = operations();
    all.append({"publishDraft (own draft)", Kind::succeeds,
                [](PlatformController &c, const Ids &ids) { return c.publishDraft(ids.draft); }});
    all.append({"likeCommunityPost (stored)", Kind::succeeds,
                [](PlatformController &c, const Ids &ids) { return c.likeCommunityPost(ids.post); }});
    all.append({"startSkill (started)", Kind::succeeds,
                [](PlatformController &c, const Ids &ids) { return discard(c.startSkill(ids.otherSkill)); }});
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Operation &op) { return op.name == operation; });
    QVERIFY(found != all.end());
    const Operation &op = *found;

    QVERIFY(ensureServer());
    QVERIFY(_http->control("reset").is_object());
    disarm();

    Member member;
    member.startController(_server->baseUrl());
    PlatformController &controller = *member.controller;
    QVERIFY(runTask(controller.sendEmailOtp(memberEmail, "en")).succeeded());
    if (op.kind != Kind::signIn) {
        const auto signedIn = runTask(controller.login(memberEmail, "123456"));
        QVERIFY2(signedIn.succeeded(), qPrintable(PlatformController::messageFor(signedIn.error)));
        QVERIFY(controller.isAuthenticated());
    }
    std::optional<QString> token;
    Ids ids;
    if (controller.session()) {
        token = controller.session()->tokenValue;
        ids = prepare(member);
        QVERIFY(ids.skill != 0 && ids.otherSkill != 0 && ids.execution != 0 && ids.post != 0 &&
                ids.draft != 0);
    }
    if (op.kind == Kind::restore) {
        // The next start of the program: a new controller finds the stored session.
        member.startController(_server->baseUrl());
        QVERIFY(!member.controller->isAuthenticated());
    }
    member.host.clears = 0;
    member.signOuts = 0;

    arm(fault, path);
    const auto outcome = runTask(op.run(*member.controller, ids), 30s);
    disarm();
    if (fault == Fault::slow) {
        // Requests still held back by the latency would take the next row's server threads: the next
        // row gets a fresh server.
        _server.reset();
    }

    const Expected expected = expectedFor(op, fault);
    PlatformController &after = *member.controller;
    QVERIFY2(outcome.finished, "the operation ends");
    if (expected.message.isEmpty()) {
        QVERIFY2(outcome.succeeded(), qPrintable(PlatformController::messageFor(outcome.error)));
    } else {
        const auto error = outcome.apiError();
        QVERIFY2(error, qPrintable(PlatformController::messageFor(outcome.error)));
        QCOMPARE(error->message, expected.message);
        QCOMPARE(error->traceId.has_value(), expected.traceId);
        const QString suffix =
            error->traceId ? QStringLiteral("（追踪号 %1）").arg(*error->traceId) : QString();
        QCOMPARE(PlatformController::messageFor(outcome.error), expected.message + suffix);
    }
    QCOMPARE(after.isAuthenticated(), expected.signedIn);
    QCOMPARE(member.signOuts, expected.signOuts);
    QCOMPARE(member.host.clears, expected.clears);
    if (expected.stored)
        QCOMPARE(member.host.storedToken(), token);
    else
        QCOMPARE(member.host.storedToken(), std::nullopt);
    if (!expected.signedIn) {
        QVERIFY(after.taskPool().isEmpty() && after.allTrades().isEmpty());
        QCOMPARE(after.unreadNotificationCount(), 0);
    }
    // Nothing is left running or half-set.
    QCOMPARE(after.busyAction(), std::nullopt);
    QVERIFY(!after.refreshing() && !after.authenticating());
    if (op.kind == Kind::restore)
        QVERIFY(!after.initializing());
    for (const char *section : {"profile", "community", "skills", "notifications"})
        QVERIFY2(!after.sectionLoading(section), section);
}

QTEST_GUILESS_MAIN(FaultsAtEdgesTest)
#include "tst_faults_at_edges.moc"
