/*
 * Runs the platform controller against a scripted HTTP service and an in-memory session store, and
 * checks the state, the change signals and the requests that result. Before a test, init() builds
 * the fakes and a controller that is signed out. A test then usually signs in, replaces the
 * answers it is about, starts an operation and drives it to its end with runTask(). Signing in
 * clears the request and store logs, so later checks count only what the test itself caused.
 * Overlaps are made by delaying single answers, and a next start of the program by building a
 * second controller over the same store.
 */
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "engine/platform_exception.h"
#include "fake_secure_session.h"
#include "fake_service.h"
#include "features/platform/platform_controller.h"
#include "models/record_samples.h"
#include "support/task_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace quorvel;
using namespace quorvel::test;
using namespace std::chrono_literals;

namespace {

// The sign-in test compares the stored text with this byte for byte, so key order and spacing
// matter. The token t0k and account 42 also return in the expected headers and in the device
// fingerprint.
const QByteArray storedSession =
    R"({"accountId":42,"tokenName":"Authorization","tokenValue":"t0k","roles":["BUYER"],"newlyRegistered":true})";

// Takes the task by value, so it lives in this coroutine's frame until it ends. An exception comes
// out of co_await and passes on to the caller, so only the result is lost and not the failure.
template <typename T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await task;
}

// A value that is not a string gives an empty text instead of the exception that get() would
// throw, so the comparison after it fails with both sides printed.
QString text(const nlohmann::ordered_json &value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Requests sent together can arrive in any order, so both sides of such a comparison are sorted.
// Duplicates stay in the list, which means a request sent twice still makes the test fail.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// A first page holding one sample record with some keys replaced.
FakeResponse pageOf(const char *sample, const nlohmann::ordered_json &changes) {
    // Keys not named in the changes keep the sample's values, so a test sets only the one it will
    // look at, such as an id that tells an old answer from a new one.
    return FakeResponse::ok(FakeService::page({FakeService::record(sample, changes)}));
}

// Works on its own copy, so the delay belongs to this one answer. Replacing the endpoint's answer
// later removes the delay for the requests that follow.
FakeResponse late(FakeResponse response, int ms) {
    response.headDelayMs = ms;
    return response;
}

// Answers for every action endpoint the tests below call.
void answerActions(FakeService &service) {
    using namespace samples;
    const auto ok = [](const QByteArray &data) { return FakeResponse::ok(data); };
    // The submit endpoint answers with an object of two records, the task and its fund hold. Both
    // submissions below share this text, so submitting task 102 is also answered with a task whose
    // id is 150.
    const QByteArray funded = R"({"task":)" + FakeService::record(taskItem, {{"id", 150}}) +
                              R"(,"fundHold":)" + QByteArray(fundHold) + "}";
    service.answer("POST", "/api/v1/tasks/101/claim", ok(tradeOrder));
    // Only the answer to the save says 9; reading the settings still gives the sample's value.
    // That difference lets a test see which of the two answers reached the controller's state.
    service.answer("PUT", "/api/v1/trades/auto-claim/settings",
                   ok(FakeService::record(autoClaimSettings, {{"maxConcurrentOrders", 9}})));
    // The id 150 given here is what the controller must use for its next request, so the submit
    // endpoint is scripted for 150 as well.
    service.answer("POST", "/api/v1/tasks",
                   ok(FakeService::record(taskItem, {{"id", 150}, {"status", "DRAFT"}})));
    service.answer("POST", "/api/v1/tasks/150/submit", ok(funded));
    service.answer("POST", "/api/v1/tasks/102/submit", ok(funded));
    service.answer("POST", "/api/v1/tasks/102/cancel", ok(taskItem));
    for (const char *step :
         {"deliveries", "acceptance", "rework", "disputes", "payment-receipt-confirmation"})
        service.answer("POST", QStringLiteral("/api/v1/trades/77/") + QLatin1String(step), ok(tradeOrder));
    // Differs from the balance that the core load reads, so a test can tell that the credit's own
    // answer was applied.
    service.answer("POST", "/api/v1/funds/accounts/me/dev-credit",
                   ok(FakeService::record(fundAccount, {{"availableMinor", 1000000}})));
    service.answer("POST", "/api/v1/skills/6/executions", ok(skillExecution));
    service.answer("PUT", "/api/v1/skills/executions/30/heartbeat", ok(skillExecution));
    service.answer("POST", "/api/v1/skills/executions/30/finish",
                   ok(FakeService::record(skillExecution, {{"status", "SUCCEEDED"}})));
    service.answer("POST", "/api/v1/social/posts/12/likes", ok(communityPost));
    service.answer("POST", "/api/v1/social/posts", ok(communityPost));
    service.answer("POST", "/api/v1/social/posts/12/comments", ok(communityComment));
    service.answer("POST", "/api/v1/notifications/55/read", ok(notificationItem));
    service.answer("PUT", "/api/v1/notifications/preferences",
                   ok(R"({"emailEnabled":false,"typeEnabled":{}})"));
    service.answer("POST", "/api/v1/members/me/devices", ok(memberDevice));
    service.answer("PUT", "/api/v1/members/me/devices/7/heartbeat", ok(memberDevice));
    // The id 88 is different from the id 5 that the tests pass in for an existing image, so the
    // saved payment method shows which of the two was used.
    service.answer("POST", "/api/v1/media/assets", ok(R"({"id":88})"));
    service.answer("PUT", "/api/v1/members/me/payment-collection-codes", ok(paymentCollectionMethod));
    service.answer("PUT", "/api/v1/members/me/preferences/language", ok(memberProfile));
    // Not an action: it is scripted so that a signed-out controller has a request to send whose
    // headers can be looked at.
    service.answer("GET", "/api/v1/tasks/101/claim-requirement", ok(claimRequirement));
}

// A complete task for createAndPublish(). The id is not part of the input; it comes from the
// service's answer.
CreateTaskInput sampleTask() {
    CreateTaskInput input;
    input.type = QStringLiteral("AI_VIDEO");
    input.title = QStringLiteral("Clip");
    input.description = QStringLiteral("Make it");
    input.amountMinor = 250000;
    input.currency = QStringLiteral("VND");
    input.deadlineAt = CreateTaskInput::deadlineAfterDays(3);
    return input;
}

// Starts one controller operation by name, its result dropped.
QCoro::Task<void> startOperation(PlatformController &c, const QString &name) {
    // The names are the same strings that the data tables hold, so a new table row needs a branch
    // here. Operations with a result go through discard(), which gives them the type of those
    // without one.
    if (name == "claim")
        return discard(c.claim(101));
    if (name == "saveAutoClaimSettings")
        return discard(c.saveAutoClaimSettings("VND", true, 500000, 9, 10000, {"AI_VIDEO"}));
    if (name == "createAndPublish")
        return discard(c.createAndPublish(sampleTask()));
    if (name == "publishDraft")
        return c.publishDraft(102);
    if (name == "cancelTask")
        return c.cancelTask(102);
    if (name == "deliver")
        return discard(c.deliver(77, "https://cdn.example/w.mp4", "done"));
    if (name == "accept")
        return discard(c.accept(77));
    if (name == "requestRework")
        return discard(c.requestRework(77, "again"));
    if (name == "dispute")
        return discard(c.dispute(77, "wrong"));
    if (name == "confirmPaymentReceipt")
        return discard(c.confirmPaymentReceipt(77, 250000));
    if (name == "creditDemo")
        return discard(c.creditDemo());
    if (name == "startSkill")
        return discard(c.startSkill(6));
    if (name == "completeSkill")
        return discard(c.completeSkill(30));
    if (name == "likeCommunityPost")
        return c.likeCommunityPost(12);
    if (name == "createCommunityPost")
        return discard(c.createCommunityPost("SHOWCASE", "Title", "Body"));
    if (name == "createCommunityComment")
        return discard(c.createCommunityComment(12, "Nice"));
    if (name == "markNotificationRead")
        return c.markNotificationRead(55);
    if (name == "saveNotificationPreferences")
        return discard(c.saveNotificationPreferences(false, {}));
    if (name == "registerCurrentDevice")
        return discard(c.registerCurrentDevice());
    // The id ends up in the request path, devices/7/heartbeat, which is the endpoint that
    // answerActions() scripts.
    if (name == "heartbeatDevice") {
        MemberDevice device;
        device.id = 7;
        device.cpuCores = 8;
        device.memoryMb = 16384;
        return discard(c.heartbeatDevice(device));
    }
    // The two variants differ in the image. With bytes the controller has to upload first; without
    // them it has to use the asset id 5. The upload variant passes 5 as well, so there are two
    // candidates to choose from.
    if (name == "savePaymentQr upload")
        return discard(c.savePaymentQr(QByteArray("png"), "image/png", "VND", 5, "qr.png", "WECHAT_PAY"));
    if (name == "savePaymentQr existing")
        return discard(c.savePaymentQr(std::nullopt, "", "VND", 5, "", "WECHAT_PAY"));
    if (name == "savePaymentAccount")
        return discard(c.savePaymentAccount("Lan", "0123", std::nullopt, "VND", "BANK_TRANSFER"));
    if (name == "loadProfile")
        return c.loadProfile();
    if (name == "loadCommunity")
        return c.loadCommunity();
    if (name == "loadSkills")
        return c.loadSkills();
    if (name == "loadNotifications")
        return c.loadNotifications();
    if (name == "loadNotifications unread")
        return c.loadNotifications(true);
    if (name == "refresh")
        return c.refresh();
    if (name == "logout")
        return c.logout();
    if (name == "initialize")
        return c.initialize();
    if (name == "login")
        return c.login("a@b.example", "123456");
    if (name == "updatePreferredLanguage")
        return c.updatePreferredLanguage("vi");
    // Ends the test program, so a misspelt name in a table cannot pass as an operation that did
    // nothing.
    qFatal("unknown operation");
}

// Filled by a function call and not from a constant of another source file, whose initialization
// might come later than this one.
const QStringList coreFollowUp = FakeService::coreLoad();
// Five requests; the load sends them together, so tests compare them sorted. The payment methods
// are also read by the core load's follow-ups.
const QStringList profileLoad{
    "GET /api/v1/members/me", "GET /api/v1/members/me/devices", "GET /api/v1/members/me/seller-qualification",
    "GET /api/v1/members/me/payment-collection-codes", "GET /api/v1/notifications/preferences"};
const QStringList communityLoad{"GET /api/v1/social/posts", "GET /api/v1/social/profiles/me",
                                "GET /api/v1/social/invites/me", "GET /api/v1/social/leaderboard"};
const QStringList skillsLoad{"GET /api/v1/skills", "GET /api/v1/skills/executions/mine"};
// The unread count belongs to this load and to the core load, so a changed answer for it affects
// both.
const QStringList notificationsLoad{"GET /api/v1/notifications", "GET /api/v1/notifications/unread-count"};

} // namespace

// Qt Test calls every private slot as a test, except init() and cleanup(), which it runs around
// each one, and the slots ending in _data, which fill the table for the slot of the same name.
// With a table, the test and its init() and cleanup() run once per row.
class PlatformControllerTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer because each test gets fresh objects, and several tests replace the
    // controller halfway. The controller depends on the others and is declared last, so it also
    // goes first if the members are destroyed without cleanup().
    std::unique_ptr<FakeService> _service;
    std::unique_ptr<BinaryMessenger> _messenger;
    std::unique_ptr<FakeSecureSession> _host;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<PlatformController> _controller;

    // Only names the file. Nothing creates it or its folder in init(), so a test that wants an old
    // plain session must write one itself.
    QString plainPath() const { return _dir->filePath(QStringLiteral("Vantiro/session.json")); }

    // Without arguments the controller gets the fake service's address and the temporary folder.
    // The session store sits on the shared messenger, so a second controller finds what the first
    // one stored, just as after a restart. When the result is assigned to _controller, the new
    // controller is built before the old one is destroyed.
    std::unique_ptr<PlatformController> makeController(std::optional<QString> baseUrl = std::nullopt,
                                                       ApiTimeouts timeouts = {},
                                                       std::optional<QString> plainFile = std::nullopt) {
        return std::make_unique<PlatformController>(
            std::make_unique<PlatformApi>(baseUrl.value_or(_service->baseUrl()), timeouts),
            std::make_unique<SecureSessionStore>(_messenger.get(),
                                                 FileSessionStore(plainFile.value_or(plainPath()))));
    }

    // Signs in through login() and forgets what that sent.
    bool signIn() {
        // Takes the real sign-in path, so the core data is loaded and the session is stored. Only
        // the logs are cleared afterwards; the stored session stays. Answers scripted before this
        // call shape the first data, those scripted after it are first seen by the next load.
        const auto outcome = runTask(_controller->login("a@b.example", "123456"));
        _service->server().clearRequests();
        _host->calls.clear();
        // An operation that is ignored also counts as succeeded, so the signed-in state is checked
        // in addition to the outcome.
        return outcome.succeeded() && _controller->isAuthenticated();
    }

    // The request lines the service saw, in order.
    QStringList log() const { return _service->log(); }

    // A failing check leaves only this helper: the failure is recorded, but the calling test goes
    // on. The busy, refreshing and loading flags are not covered here, so callers check those they
    // need.
    void verifySignedOutState(const PlatformController &c) {
        QVERIFY(!c.session() && !c.account() && !c.isAuthenticated());
        QVERIFY(!c.fundAccount() && !c.autoClaimSettings() && !c.memberProfile() &&
                !c.notificationPreferences());
        QVERIFY(!c.sellerQualification() && !c.socialProfile() && !c.inviteInfo());
        QVERIFY(c.taskPool().isEmpty() && c.myTasks().isEmpty() && c.allTrades().isEmpty());
        QVERIFY(c.skills().isEmpty() && c.skillExecutions().isEmpty() && c.communityPosts().isEmpty());
        QVERIFY(c.notifications().isEmpty() && c.devices().isEmpty() && c.leaderboard().isEmpty());
        // An empty list alone could also mean a member without payment methods, so the flag that
        // says whether they were loaded has to be reset too.
        QVERIFY(c.paymentCollectionMethods().isEmpty() && !c.paymentMethodsLoaded());
        QCOMPARE(c.unreadNotificationCount(), qint64(0));
    }

private Q_SLOTS:
    // The order follows the dependencies: the controller takes its address from the running
    // service and its store from the messenger. Every endpoint the tests use starts with a valid
    // answer, so a test has to script only the one it is about.
    void init() {
        _service = std::make_unique<FakeService>();
        answerActions(*_service);
        _messenger = std::make_unique<BinaryMessenger>();
        _host = std::make_unique<FakeSecureSession>(_messenger.get());
        _dir = std::make_unique<QTemporaryDir>();
        _controller = makeController();
    }
    // The controller goes first because it sends to the service and uses the messenger. What its
    // end aborts is still on its way then, and the wait runs the event loop for it.
    void cleanup() {
        _controller.reset();
        // Let aborted requests of the last test finish before their server goes.
        QTest::qWait(20);
        // The fake host has its channel on the messenger, so it has to go before the messenger
        // does.
        _host.reset();
        _messenger.reset();
        _service.reset();
        _dir.reset();
    }

    // A new controller already counts as initializing, before initialize() has been called, so a
    // screen can show its waiting state from the first moment. Building it must not contact the
    // service.
    void initialState() {
        const PlatformController &c = *_controller;
        QVERIFY(c.initializing());
        QVERIFY(!c.authenticating() && !c.refreshing() && !c.busyAction());
        verifySignedOutState(c);
        for (const char *section : {"profile", "community", "skills", "notifications"})
            QVERIFY(!c.sectionLoading(section));
        QVERIFY(!c.hasActivePaymentQr());
        QCOMPARE(_service->server().requestCount(), 0);
    }

    // Restoring the stored session at start, by what the service answers.
    void initialize_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<bool>("sessionKept"); // the controller still holds the session
        QTest::addColumn<bool>("storedKept");  // the protected store still holds it
        QTest::addColumn<int>("notifications");

        // With an empty store there is nothing to ask the service about: the restore ends signed
        // out, with one notification and no request.
        QTest::newRow("nothing stored") << "none" << false << false << false << 1;
        QTest::newRow("restored") << "ok" << true << true << true << 1;
        QTest::newRow("token rejected") << "401" << false << false << false << 1;
        // The member record was read, so the forced sign-out notifies as well.
        QTest::newRow("40100 in core load") << "40100 core" << false << false << false << 2;
        // This row and the two after it say nothing against the token itself. The member is not
        // signed in, but the session stays in the controller and in the store, so that a later
        // start can try again.
        QTest::newRow("service error") << "500" << false << true << true << 1;
        QTest::newRow("service unreachable") << "unreachable" << false << true << true << 1;
        QTest::newRow("member record malformed") << "malformed" << false << true << true << 1;
    }
    void initialize() {
        QFETCH(QString, scenario);
        QFETCH(bool, authenticated);
        QFETCH(bool, sessionKept);
        QFETCH(bool, storedKept);
        QFETCH(int, notifications);

        // Written straight into the fake store, so initialize() finds a session although nobody
        // has signed in during this test.
        if (scenario != "none")
            _host->value = storedSession.toStdString();
        // The service can refuse a token in two ways, and both have to sign the member out: here
        // the HTTP status is 401, while the next scenario answers with status 200 and carries
        // 40100 only in the body.
        if (scenario == "401")
            _service->answer("GET", "/api/v1/auth/me", FakeResponse::failure(401, 40100, "登录已过期"));
        if (scenario == "40100 core")
            _service->answer("GET", "/api/v1/tasks/mine", FakeResponse::failure(200, 40100, "登录已过期"));
        if (scenario == "500")
            _service->answer("GET", "/api/v1/auth/me", FakeResponse::failure(500, 50000, "busy"));
        // The request succeeds, but an array stands where a record is expected. That gives an
        // error which is not a service error, the one case in the table where initialize() itself
        // fails.
        if (scenario == "malformed")
            _service->answer("GET", "/api/v1/auth/me", FakeResponse::ok("[]"));
        // The replacement points at a port where nothing listens. It has to happen before the spy
        // is attached, since a spy is bound to one object.
        if (scenario == "unreachable")
            _controller =
                makeController(QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::unusedPort()));

        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->initialize());
        QVERIFY(outcome.finished);
        // Only an error that is not a service error ends the restore with an error.
        QCOMPARE(bool(outcome.error), scenario == "malformed");
        QVERIFY(!_controller->initializing());
        QCOMPARE(spy.count(), notifications);
        QCOMPARE(_controller->isAuthenticated(), authenticated);
        QCOMPARE(_controller->session().has_value(), sessionKept);
        QCOMPARE(_host->value.has_value(), storedKept);
        // Guards against a start that contacts the service without having a token to send.
        if (scenario == "none")
            QCOMPARE(_service->server().requestCount(), 0);
        // The core load has to be complete when the restore ends. The values come from the default
        // answers: one task in the pool and an unread count of 4.
        if (authenticated) {
            QCOMPARE(_service->server().requests().first().header("authorization"), QByteArray("Bearer t0k"));
            QCOMPARE(_controller->taskPool().size(), 1);
            QCOMPARE(_controller->unreadNotificationCount(), qint64(4));
            QVERIFY(_controller->paymentMethodsLoaded());
        }

        // The next start tries again exactly when the session was kept.
        _service->server().clearRequests();
        // This controller uses the working address even in the unreachable row, while the other
        // scripted answers remain in force. Only the number of attempts matters: one request for
        // the member record if the session was kept, none if it was erased.
        _controller = makeController();
        QVERIFY(runTask(_controller->initialize()).finished);
        QCOMPARE(_service->count("GET", "/api/v1/auth/me"), storedKept ? 1 : 0);
    }

    void loginSignsInAndStoresTheSession() {
        QList<bool> authenticatingSeen;
        // A spy would only count the signals. The lambda reads the flag while the signal is being
        // sent, so the test sees the state that a screen would draw at that moment.
        connect(_controller.get(), &PlatformController::changed, this,
                [&] { authenticatingSeen.append(_controller->authenticating()); });
        // The spaces and the line break around both values must be gone from the request, as
        // happens when a member pastes them.
        const auto outcome = runTask(_controller->login("  a@b.example \n", " 123456 "));
        QVERIFY(outcome.succeeded());
        QCOMPARE(authenticatingSeen, (QList<bool>{true, false}));
        QVERIFY(_controller->isAuthenticated());
        QCOMPARE(_controller->account()->accountId, qint64(42));

        // The first two requests have a fixed order, because the member record is asked for with
        // the token that the sign-in returns. The sign-in request itself must go out without a
        // token.
        const RecordedRequest login = _service->server().requests().first();
        QCOMPARE(login.path, QStringLiteral("/api/v1/auth/login"));
        QCOMPARE(text(login.jsonBody()["identifier"]), QStringLiteral("a@b.example"));
        QCOMPARE(text(login.jsonBody()["otpCode"]), QStringLiteral("123456"));
        QVERIFY(!login.hasHeader("authorization"));
        const RecordedRequest me = _service->server().requests().at(1);
        QCOMPARE(me.path, QStringLiteral("/api/v1/auth/me"));
        QCOMPARE(me.header("authorization"), QByteArray("Bearer t0k"));
        // After the first two requests come the eight of the core load, six and then two, compared
        // without regard to their order.
        QCOMPARE(sorted(log().mid(2)), sorted(coreFollowUp));
        QCOMPARE(_host->value, std::optional<std::string>(storedSession.toStdString()));
    }

    // Whichever step fails, a failed sign-in leaves nothing behind.
    void loginFailureLeavesNothing_data() {
        QTest::addColumn<QString>("failingStep");
        QTest::addColumn<QString>("message"); // empty: not a service error
        QTest::newRow("code rejected") << "login"
                                       << "验证码错误";
        // A failing store is not a service error, so the member sees the general message. The
        // empty text in this column stands for that.
        QTest::newRow("protected store fails") << "store"
                                               << "";
        // The answer is an HTML page without a message of the service, so the text shown is built
        // from the HTTP status, 502.
        QTest::newRow("member record fails") << "me"
                                             << "服务器返回 502";
        QTest::newRow("core load fails") << "core"
                                         << "busy";
    }
    void loginFailureLeavesNothing() {
        QFETCH(QString, failingStep);
        QFETCH(QString, message);
        if (failingStep == "login")
            _service->answer("POST", "/api/v1/auth/login", FakeResponse::failure(400, 40001, "验证码错误"));
        // The error comes with the fake's default system code, 29, and has to make the sign-in
        // fail. With 1062, used in the test for a computer without protected storage, the same
        // error code lets the sign-in succeed.
        if (failingStep == "store")
            _host->writeError = "secure_write_failed";
        if (failingStep == "me")
            _service->answer("GET", "/api/v1/auth/me", FakeResponse::raw(502, "<html/>", "text/html"));
        if (failingStep == "core")
            _service->answer("GET", "/api/v1/tasks/mine", FakeResponse::failure(500, 50000, "busy"));

        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->login("a@b.example", "123456"));
        QVERIFY(outcome.finished && outcome.error);
        QCOMPARE(PlatformController::messageFor(outcome.error),
                 message.isEmpty() ? QStringLiteral("操作失败，请稍后重试") : message);
        // One notification for the start and one for the end, however far the sign-in got. Undoing
        // a sign-in that was half done must not show in between.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!_controller->authenticating());
        verifySignedOutState(*_controller);
        QVERIFY(!_host->value.has_value());
        QVERIFY(!QFile::exists(plainPath()));

        // The token is gone from the client too.
        _service->server().clearRequests();
        // The fake answers this request without a sign-in, so it serves to show which headers the
        // client sends now.
        QVERIFY(runTask(_controller->claimRequirement(101)).succeeded());
        QVERIFY(!_service->server().lastRequest().hasHeader("authorization"));
    }

    // A computer without protected storage (no keyring): the code the service accepted is not
    // wasted. The member is signed in for this run only, nothing is stored, no plain copy is left,
    // and the next start finds nothing to restore.
    void loginWithoutProtectedStorage() {
        _host->writeError = "secure_write_failed";
        // The system code is what counts here: the error text is the same as in the failing
        // sign-in above, where the default code 29 ends the sign-in with an error.
        _host->writeErrorCode = 1062;
        // An old plain session is put in place first. Its absence at the end then proves that the
        // controller deleted it, and not merely that it wrote none.
        QVERIFY(QDir().mkpath(QFileInfo(plainPath()).path()));
        QFile plain(plainPath());
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(storedSession);
        // Closing writes the buffered text to disk and releases the file, so the controller meets
        // a finished file that it can delete.
        plain.close();

        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->login("a@b.example", "123456"));
        QVERIFY(outcome.succeeded());
        QCOMPARE(spy.count(), 2);
        QVERIFY(_controller->isAuthenticated());
        QVERIFY(_controller->sessionKeptForThisRunOnly());
        QCOMPARE(_controller->taskPool().size(), 1);
        // The failed write is the only call: it is not tried again, and nothing is read or cleared
        // at the host.
        QCOMPARE(_host->calls, QStringList{"write"});
        QVERIFY(!_host->value);
        QVERIFY(!QFile::exists(plainPath()));

        // Signed out, the flag goes with the session; the next start shows the login screen.
        QVERIFY(runTask(_controller->logout()).succeeded());
        QVERIFY(!_controller->sessionKeptForThisRunOnly());
        _service->server().clearRequests();
        // Writing is still refused at this point, but reading works and answers that nothing is
        // stored. So the restore succeeds, signed out and without a request.
        _controller = makeController();
        QVERIFY(runTask(_controller->initialize()).succeeded());
        QVERIFY(!_controller->isAuthenticated());
        QCOMPARE(_service->server().requestCount(), 0);

        // With the keyring back, the next sign-in is stored again.
        _host->writeError.clear();
        // The controller in use has just started with an empty store. The flag for this run only
        // must not come back once the write succeeds.
        QVERIFY(runTask(_controller->login("a@b.example", "123456")).succeeded());
        QVERIFY(!_controller->sessionKeptForThisRunOnly());
        QVERIFY(_host->value);
    }

    // A folder where the plain session file would be is not the member's session: signing in and
    // out both work, and the folder stays as it was.
    void folderAtThePlainPath() {
        // Creates session.json as a folder with another folder in it. The inner folder makes the
        // outer one non-empty, and its presence at the end shows that nothing was removed.
        QVERIFY(QDir().mkpath(plainPath() + QStringLiteral("/inside")));
        QVERIFY(runTask(_controller->initialize()).succeeded());
        QVERIFY(!_controller->isAuthenticated());
        QVERIFY(runTask(_controller->login("a@b.example", "123456")).succeeded());
        QVERIFY(_controller->isAuthenticated());
        QVERIFY(_host->value);
        QVERIFY(runTask(_controller->logout()).succeeded());
        verifySignedOutState(*_controller);
        QVERIFY(!_host->value);
        QVERIFY(QFileInfo(plainPath() + QStringLiteral("/inside")).isDir());
    }

    // The answer to the first sign-in takes 100 ms, and the second call is made within that time.
    // It must return at once without an error, and its address and code must not reach the
    // service.
    void loginWhileSigningInIsIgnored() {
        _service->answer("POST", "/api/v1/auth/login", late(FakeResponse::ok(samples::loginSession), 100));
        auto first = _controller->login("a@b.example", "123456");
        // Attached after the first call has announced its start, so a count of 0 below means that
        // the ignored call sent no signal of its own.
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto second = runTask(_controller->login("other@b.example", "654321"));
        QVERIFY(second.succeeded());
        QCOMPARE(spy.count(), 0);
        QVERIFY(runTask(std::move(first)).succeeded());
        QCOMPARE(_service->count("POST", "/api/v1/auth/login"), 1);
    }

    // Covers both reasons for ignoring a refresh. Signed out, it must send no request and no
    // signal; while another one runs, it must leave that one alone.
    void refreshIgnoredWhenSignedOutOrRunning() {
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        QVERIFY(runTask(_controller->refresh()).succeeded());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(_service->server().requestCount(), 0);

        QVERIFY(signIn());
        // Holds every answer back for 50 ms, so the first refresh is certain to be waiting when
        // the second is called.
        _service->setHeadDelayMs(50);
        auto first = _controller->refresh();
        QVERIFY(_controller->refreshing());
        // Drops the signal for the start of the first refresh. The ignored call then has to leave
        // the count at 0, and the end of the first one brings it to 1.
        spy.clear();
        QVERIFY(runTask(_controller->refresh()).succeeded());
        QCOMPARE(spy.count(), 0);
        QVERIFY(runTask(std::move(first)).succeeded());
        QCOMPARE(spy.count(), 1);
        QVERIFY(!_controller->refreshing());
        // Since duplicates are kept in the comparison, this also proves that each core request
        // went out just once.
        QCOMPARE(sorted(log()), sorted(coreFollowUp));
    }

    // Nothing of the six core results is applied unless all of them arrive.
    void refreshFailureKeepsData() {
        QVERIFY(signIn());
        // The pool gets a new task 201 while the request for the fund account fails. If the
        // results were applied one by one, 201 would replace the task 101 from the sign-in.
        _service->answer(
            "GET", "/api/v1/tasks/pool/cursor",
            FakeResponse::ok(FakeService::page({FakeService::record(samples::taskItem, {{"id", 201}})})));
        _service->answer("GET", "/api/v1/funds/accounts/me",
                         FakeResponse::failure(500, 50001, "账户暂不可用"));
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->refresh());
        QVERIFY(outcome.apiError().has_value());
        QCOMPARE(outcome.apiError()->message, QStringLiteral("账户暂不可用"));
        // The end of a refresh is announced even when it fails, otherwise a screen would go on
        // showing it as running.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!_controller->refreshing());
        QCOMPARE(_controller->taskPool().first().id, qint64(101));
        QVERIFY(_controller->fundAccount().has_value());
        // The follow-up requests do not run after a failed core load.
        QCOMPARE(_service->count("GET", "/api/v1/members/me/payment-collection-codes"), 0);
        QCOMPARE(_service->count("GET", "/api/v1/notifications/unread-count"), 0);
    }

    void refreshFollowUpsKeepOldValues_data() {
        QTest::addColumn<bool>("methodsFail");
        QTest::addColumn<bool>("unreadFails");
        QTest::newRow("payment methods fail") << true << false;
        QTest::newRow("unread count fails") << false << true;
    }
    // The two follow-up requests are treated less strictly than the six core ones: if one fails,
    // the refresh still succeeds, and only the value concerned stays as it was.
    void refreshFollowUpsKeepOldValues() {
        QFETCH(bool, methodsFail);
        QFETCH(bool, unreadFails);
        QVERIFY(signIn());
        // A second payment method makes the new list two entries long, against one after the
        // sign-in, so the length tells whether the list was replaced.
        const QByteArray qr = FakeService::record(samples::paymentCollectionMethod,
                                                  {{"destinationType", "QR"}, {"qrAssetId", 5}});
        // An empty pool marks the core data as new, because the sign-in had loaded one task.
        _service->answer("GET", "/api/v1/tasks/pool/cursor", FakeResponse::ok(FakeService::page({})));
        _service->answer("GET", "/api/v1/members/me/payment-collection-codes",
                         methodsFail
                             ? FakeResponse::failure(500, 1, "x")
                             : FakeResponse::ok(FakeService::list({samples::paymentCollectionMethod, qr})));
        // The failing case here is a successful answer of the wrong type, a text where a number
        // belongs. The count then has to stay at the 4 from the sign-in, and a good answer has to
        // make it 9.
        _service->answer("GET", "/api/v1/notifications/unread-count",
                         unreadFails ? FakeResponse::ok(R"("many")") : FakeResponse::ok("9"));
        QVERIFY(runTask(_controller->refresh()).succeeded());
        QVERIFY(_controller->taskPool().isEmpty()); // the core data is applied
        QCOMPARE(_controller->paymentCollectionMethods().size(), methodsFail ? 1 : 2);
        QVERIFY(_controller->paymentMethodsLoaded());
        QCOMPARE(_controller->unreadNotificationCount(), unreadFails ? qint64(4) : qint64(9));
    }

    void coreRequestsAreInFlightTogether() {
        // The short time limits let the request that gets no answer fail after about half a
        // second, so the test does not wait for the normal limit.
        _controller = makeController(std::nullopt, ApiTimeouts{500ms, 500ms});
        QVERIFY(signIn());
        FakeResponse silent;
        silent.neverRespond = true;
        // Changed only after the sign-in, which needs an answer from the same endpoint. If the
        // requests were sent one after another, this one would hold up the other five and the wait
        // below would not reach six.
        _service->answer("GET", "/api/v1/tasks/pool/cursor", silent);
        auto refresh = _controller->refresh();
        // All six arrive while the first one is still unanswered.
        QVERIFY(_service->server().waitForRequests(6, 2000));
        const auto outcome = runTask(std::move(refresh));
        QVERIFY(outcome.apiError().has_value());
        QCOMPARE(outcome.apiError()->message, QStringLiteral("连接服务器超时，请稍后重试"));
    }

    void coreLoadFailsWithTheEarliestFailure() {
        QVERIFY(signIn());
        // The request that is listed first fails after 300 ms, the later one at once. The error to
        // report is the first in time, so an implementation that waits for the results in list
        // order would give the wrong message.
        _service->answer("GET", "/api/v1/tasks/pool/cursor",
                         late(FakeResponse::failure(500, 1, "first listed"), 300));
        _service->answer("GET", "/api/v1/trades/auto-claim/settings",
                         FakeResponse::failure(500, 2, "first to fail"));
        // Calls the core load itself and not refresh(), so only the choice of the error is tested
        // here.
        const auto outcome = runTask(_controller->_refreshData());
        QVERIFY(outcome.apiError().has_value());
        QCOMPARE(outcome.apiError()->message, QStringLiteral("first to fail"));
    }

    void logoutSignsOutLocally_data() {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("service answers") << "ok";
        QTest::newRow("service fails") << "500";
        QTest::newRow("connection reset") << "reset";
        QTest::newRow("plain file cannot be deleted") << "file";
    }
    void logoutSignsOutLocally() {
        QFETCH(QString, scenario);
        if (scenario == "file") {
            // Signed in with the plain file's folder an empty one behind a link (see below).
            QVERIFY(QDir(_dir->path()).mkdir(QStringLiteral("empty")));
            QVERIFY(
                QFile::link(_dir->filePath(QStringLiteral("empty")), _dir->filePath(QStringLiteral("link"))));
            // The controller keeps this path, so turning the link elsewhere later changes what the
            // path leads to without a new controller. While the folder behind it is empty, there
            // is no plain file and the sign-in works as usual. The row relies on the /proc folder
            // of Linux.
            _controller = makeController(std::nullopt, {}, _dir->filePath(QStringLiteral("link/version")));
        }
        QVERIFY(signIn());
        // Loads the profile as well, so that the check for a signed-out state has more to find
        // than the core data if something is not cleared.
        QVERIFY(runTask(_controller->loadProfile()).succeeded());
        _service->server().clearRequests();
        if (scenario == "500")
            _service->answer("POST", "/api/v1/auth/logout", FakeResponse::failure(500, 1, "down"));
        // The connection breaks in the middle of the answer, so the client cannot know whether the
        // service has signed the member out. Locally the sign-out has to go through all the same.
        if (scenario == "reset") {
            FakeResponse reset = FakeResponse::ok("null");
            reset.resetMidBody = true;
            _service->answer("POST", "/api/v1/auth/logout", reset);
        }
        if (scenario == "file") {
            // The plain file's folder now leads to /proc, whose "version" no one may delete.
            QVERIFY(QFile::remove(_dir->filePath(QStringLiteral("link"))));
            QVERIFY(QFile::link(QStringLiteral("/proc"), _dir->filePath(QStringLiteral("link"))));
        }

        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->logout());
        QVERIFY(outcome.finished);
        // Only a local storage failure reaches the caller; the member is signed out regardless.
        QCOMPARE(outcome.errorAs<SessionFileError>().has_value(), scenario == "file");
        // A single signal, with everything already cleared, even when deleting the file fails.
        QCOMPARE(spy.count(), 1);
        verifySignedOutState(*_controller);
        QVERIFY(!_host->value.has_value());
        // Only the sign-out reaches the service (the HTTP layer may resend it after a reset).
        QStringList seen = log();
        seen.removeDuplicates();
        QCOMPARE(seen, QStringList{"POST /api/v1/auth/logout"});
        // The token has to be read before the session is cleared, or the service could not tell
        // whose session to end.
        QCOMPARE(_service->server().lastRequest().header("authorization"), QByteArray("Bearer t0k"));
    }

    // A refused token found by an ordinary action has the same effect as signing out. The refusal
    // comes with HTTP status 200, so the code in the body must be enough to trigger it.
    void unauthorizedActionSignsOutOnce() {
        QVERIFY(signIn());
        // Gives the controller section data too, which the forced sign-out has to clear along with
        // the core data.
        QVERIFY(runTask(_controller->loadCommunity()).succeeded());
        _service->server().clearRequests();
        _service->answer("POST", "/api/v1/tasks/101/claim", FakeResponse::failure(200, 40100, "登录已过期"));
        QList<bool> authenticatedSeen;
        connect(_controller.get(), &PlatformController::changed, this,
                [&] { authenticatedSeen.append(_controller->isAuthenticated()); });
        const auto outcome = runTask(_controller->claim(101));
        QVERIFY(outcome.apiError().has_value());
        QCOMPARE(outcome.apiError()->code, std::optional<qint64>(40100));
        // Busy, signed out (before the action reports), not busy.
        QCOMPARE(authenticatedSeen, (QList<bool>{true, false, false}));
        verifySignedOutState(*_controller);
        QVERIFY(!_controller->busyAction());
        QVERIFY(!_host->value.has_value());
        // The claim is the only request: no reload follows a failed action, and the forced
        // sign-out does not call the service's own sign-out.
        QCOMPARE(log(), QStringList{"POST /api/v1/tasks/101/claim"});
    }

    void unauthorizedRepliesTogetherSignOutOnce() {
        QVERIFY(signIn());
        // Takes the six requests that are sent together and leaves out the two follow-ups. A line
        // splits into method and path, and the path keeps its role query, which is how answer()
        // expects the two trade lists.
        for (const QString &line : FakeService::coreLoad().mid(0, 6)) {
            const QStringList parts = line.split(' ');
            _service->answer(parts[0].toLatin1(), parts[1], FakeResponse::failure(401, 40100, "登录已过期"));
        }
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->refresh());
        QCOMPARE(outcome.apiError()->statusCode, std::optional<int>(401));
        QCOMPARE(spy.count(), 3); // refresh starts, forced sign-out, refresh ends
        // Six refusals arrive, but the store is cleared once. The first one signs out, and the
        // others must find that already done. The list began empty because signIn() clears it.
        QCOMPARE(_host->calls, QStringList{"clear"});
        verifySignedOutState(*_controller);
    }

    // The controller runs one action at a time. The answer to the first claim is 50 ms late, so
    // the second is called while the first is still waiting.
    void secondActionIsRefused() {
        QVERIFY(signIn());
        _service->answer("POST", "/api/v1/tasks/101/claim", late(FakeResponse::ok(samples::tradeOrder), 50));
        auto first = _controller->claim(101);
        // The key is set by the time claim() returns its task, so a button can be disabled before
        // the service has answered. It joins the action and the id of the task.
        QCOMPARE(_controller->busyAction(), std::optional<QString>("claim:101"));
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto second = runTask(_controller->claim(102));
        const auto refused = second.apiError();
        QVERIFY(refused.has_value());
        QCOMPARE(refused->message, QStringLiteral("另一项操作正在处理中"));
        // The refusal is made by the controller itself, so it has none of the details that an
        // answer from the service would bring.
        QVERIFY(!refused->code && !refused->statusCode && !refused->traceId);
        QCOMPARE(PlatformController::messageFor(second.error), QStringLiteral("另一项操作正在处理中"));
        // A refused action must not disturb the running one: it sends no signal and leaves the
        // other's key in place.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(_controller->busyAction(), std::optional<QString>("claim:101"));

        const auto done = runTask(std::move(first));
        QVERIFY(done.succeeded());
        QCOMPARE(done.value->id, qint64(77));
        QVERIFY(!_controller->busyAction());
        QCOMPARE(_service->count("POST", "/api/v1/tasks/102/claim"), 0);
    }

    // Calling a section load again with nothing new to ask for must neither send a second set of
    // requests nor wait for the first. The delay of 30 ms keeps the first load running meanwhile.
    void sectionLoadRunsOnce() {
        QVERIFY(signIn());
        _service->setHeadDelayMs(30);
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        auto first = _controller->loadCommunity();
        QVERIFY(_controller->sectionLoading("community"));
        QVERIFY(runTask(_controller->loadCommunity()).succeeded()); // returns at once
        QVERIFY(runTask(std::move(first)).succeeded());
        QVERIFY(!_controller->sectionLoading("community"));
        QCOMPARE(sorted(log()), sorted(communityLoad));
        // Both signals belong to the first load, one for its start and one for its end.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(_controller->communityPosts().first().id, qint64(12));
        QCOMPARE(_controller->leaderboard().size(), 1);
        QVERIFY(_controller->socialProfile() && _controller->inviteInfo());
    }

    void sectionLoadFailureKeepsData() {
        QVERIFY(signIn());
        QVERIFY(runTask(_controller->loadSkills()).succeeded());
        // The new skill list is empty while the request beside it fails. Applied alone, it would
        // leave 0 skills instead of the 1 loaded before.
        _service->answer("GET", "/api/v1/skills", FakeResponse::ok(FakeService::page({})));
        _service->answer("GET", "/api/v1/skills/executions/mine", FakeResponse::failure(500, 1, "down"));
        const auto outcome = runTask(_controller->loadSkills());
        QCOMPARE(outcome.apiError()->message, QStringLiteral("down"));
        QCOMPARE(_controller->skills().size(), 1);
        QVERIFY(!_controller->sectionLoading("skills"));
    }

    // A failed creation leaves nothing at the service and reloads nothing. A failed submission
    // leaves the new task as a draft: the member's tasks are reloaded so "my tasks" lists it (and
    // nobody creates it twice), the error says so, and the draft is not removed.
    void createAndPublishFailures_data() {
        QTest::addColumn<QString>("failing"); // the endpoint that refuses
        QTest::addColumn<bool>("draftLeft");
        QTest::newRow("create refused") << "POST /api/v1/tasks" << false;
        QTest::newRow("submit refused") << "POST /api/v1/tasks/150/submit" << true;
    }
    // The same refusal is given to either of the two calls. Only the second leaves something at
    // the service, and the controller has to report the two cases differently.
    void createAndPublishFailures() {
        QFETCH(QString, failing);
        QFETCH(bool, draftLeft);
        QVERIFY(signIn());
        const QStringList endpoint = failing.split(' ');
        _service->answer(endpoint[0].toLatin1(), endpoint[1], FakeResponse::failure(409, 40900, "余额不足"));
        const QByteArray draft = FakeService::record(samples::taskItem, {{"id", 150}, {"status", "DRAFT"}});
        // Scripted after the sign-in, so the draft 150 can appear in the member's tasks only if
        // they were loaded again. If the creation is refused, the list must still begin with 102,
        // the task from the sign-in.
        _service->answer("GET", "/api/v1/tasks/mine",
                         FakeResponse::ok(FakeService::page(
                             {draft, FakeService::record(samples::taskItem, {{"id", 102}})})));
        const auto outcome = runTask(_controller->createAndPublish(sampleTask()));
        QCOMPARE(outcome.apiError()->message, QStringLiteral("余额不足"));
        QCOMPARE(PlatformController::messageFor(outcome.error), QStringLiteral("余额不足"));
        // One error answers both questions: it gives the service's message like any service error,
        // and as TaskLeftAsDraft it also names the task. Code that only shows the message needs no
        // special case.
        const auto left = outcome.errorAs<TaskLeftAsDraft>();
        QCOMPARE(left.has_value(), draftLeft);
        const QStringList seen = log();
        if (draftLeft) {
            QCOMPARE(left->taskId, qint64(150));
            QCOMPARE(seen.mid(0, 2), (QStringList{"POST /api/v1/tasks", "POST /api/v1/tasks/150/submit"}));
            QCOMPARE(sorted(seen.mid(2)), sorted(coreFollowUp));
            QCOMPARE(_controller->myTasks().first().id, qint64(150));
            QCOMPARE(_controller->myTasks().first().status, QStringLiteral("DRAFT"));
        } else {
            QCOMPARE(seen, QStringList{"POST /api/v1/tasks"});
            QCOMPARE(_controller->myTasks().first().id, qint64(102));
        }
        QVERIFY(!_controller->busyAction());
        // Searches the requests for a cancellation, which would mean that the controller tried to
        // remove the draft.
        QVERIFY(!seen.join(' ').contains("cancel"));
    }

    // The action's call succeeded, the load after it fails (500 or 503): the action reports its
    // own success, the data stay as they were, and a failed section load is told to the screens
    // through sectionLoadFailed once the action has ended (the core reload's failure is silent).
    void actionSucceedsWhenItsReloadFails_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("section"); // empty: the core data
        QTest::addColumn<int>("status");
        // Holds the actions that load something afterwards. Those without such a load, saving the
        // claim settings, the demo credit and saving the notification switches, have nothing that
        // could fail here.
        const QList<std::tuple<const char *, const char *, int>> rows{
            {"claim", "", 500},
            {"createAndPublish", "", 503},
            {"publishDraft", "", 500},
            {"cancelTask", "", 503},
            {"deliver", "", 500},
            {"accept", "", 503},
            {"requestRework", "", 500},
            {"dispute", "", 503},
            {"confirmPaymentReceipt", "", 500},
            {"startSkill", "skills", 503},
            {"completeSkill", "skills", 500},
            {"likeCommunityPost", "community", 500},
            {"createCommunityPost", "community", 503},
            {"createCommunityComment", "community", 500},
            {"markNotificationRead", "notifications", 503},
            {"registerCurrentDevice", "profile", 500},
            {"heartbeatDevice", "profile", 503},
            {"savePaymentQr upload", "profile", 503},
            {"savePaymentQr existing", "profile", 500},
            {"savePaymentAccount", "profile", 503},
        };
        for (const auto &[operation, section, status] : rows)
            QTest::newRow(operation) << operation << section << status;
    }
    void actionSucceedsWhenItsReloadFails() {
        QFETCH(QString, operation);
        QFETCH(QString, section);
        QFETCH(int, status);
        QVERIFY(signIn());
        // The section is loaded once while the service still works. Otherwise its lists would be
        // empty before and after, and the comparison would prove nothing.
        if (section == "skills")
            QVERIFY(runTask(_controller->loadSkills()).succeeded());
        if (section == "community")
            QVERIFY(runTask(_controller->loadCommunity()).succeeded());
        if (section == "notifications")
            QVERIFY(runTask(_controller->loadNotifications()).succeeded());
        if (section == "profile")
            QVERIFY(runTask(_controller->loadProfile()).succeeded());
        // Writes the state as lines of text, so one comparison covers all of it and a difference
        // names the record concerned. A missing fund account is written as -1.
        const auto snapshot = [this] {
            const PlatformController &c = *_controller;
            QStringList parts;
            for (const TaskItem &task : c.taskPool())
                parts << "pool " + QString::number(task.id);
            for (const TradeOrder &trade : c.allTrades())
                parts << "trade " + QString::number(trade.id);
            parts << "fund " + QString::number(c.fundAccount() ? c.fundAccount()->availableMinor : -1);
            for (const SkillItem &skill : c.skills())
                parts << "skill " + QString::number(skill.id);
            for (const SkillExecution &execution : c.skillExecutions())
                parts << "execution " + QString::number(execution.id);
            for (const CommunityPost &post : c.communityPosts())
                parts << "post " + QString::number(post.id) + " likes " + QString::number(post.likeCount);
            parts << "leaders " + QString::number(c.leaderboard().size());
            for (const NotificationItem &item : c.notifications())
                parts << "notification " + QString::number(item.id);
            parts << "unread " + QString::number(c.unreadNotificationCount());
            for (const MemberDevice &device : c.devices())
                parts << "device " + QString::number(device.id);
            parts << "methods " + QString::number(c.paymentCollectionMethods().size());
            return parts;
        };
        // Taken before the answers are changed; the service's new data must not alter any of these
        // lines.
        const QStringList before = snapshot();

        // One request of the load fails; another answers new data, which must not be applied alone.
        const QString emptyPage = QString::fromLatin1(FakeService::page({}));
        // For each section, the first path is the one that fails and the second the one that
        // answers with new data. The empty name stands for the core data, as in the table of
        // operations.
        const QMap<QString, std::pair<QString, QString>> loads{
            {"", {"/api/v1/funds/accounts/me", "/api/v1/tasks/pool/cursor"}},
            {"skills", {"/api/v1/skills/executions/mine", "/api/v1/skills"}},
            {"community", {"/api/v1/social/leaderboard", "/api/v1/social/posts"}},
            {"notifications", {"/api/v1/notifications", "/api/v1/notifications/unread-count"}},
            {"profile", {"/api/v1/members/me/devices", "/api/v1/members/me/payment-collection-codes"}}};
        const auto [failingPath, changedPath] = loads.value(section);
        // The code is worked out from the status, 503 giving 50300. It differs from 40100, so the
        // failure does not sign the member out.
        _service->answer("GET", failingPath, FakeResponse::failure(status, status * 100, "暂不可用"));
        // Each endpoint needs a body of its own type: a number, an array or a page. All three are
        // emptier than what was loaded before, 0 against 4 unread for instance, so applying one
        // would change the snapshot.
        const QByteArray changed = changedPath.endsWith("unread-count")               ? QByteArray("0")
                                   : changedPath.endsWith("payment-collection-codes") ? QByteArray("[]")
                                                                                      : emptyPage.toLatin1();
        _service->answer("GET", changedPath, FakeResponse::ok(changed));

        QStringList told;
        // Connected before the action starts, because the signal is sent once and would otherwise
        // be missed.
        connect(_controller.get(), &PlatformController::sectionLoadFailed, this,
                [&](const QString &name, std::exception_ptr error) {
                    // Told once the action has ended, so the screen shows the action's result first.
                    told << name + ": " + PlatformController::messageFor(error) +
                                (_controller->busyAction() ? " (while busy)" : "");
                });
        const auto outcome = runTask(startOperation(*_controller, operation));
        QVERIFY2(outcome.succeeded(), qPrintable(PlatformController::messageFor(outcome.error)));
        QVERIFY(!_controller->busyAction());
        QVERIFY(!_controller->sectionLoading(section));
        QVERIFY(_service->count("GET", failingPath) > 0); // the reload did run
        QCOMPARE(snapshot(), before);
        const QStringList expected =
            section.isEmpty() ? QStringList{} : QStringList{section + QStringLiteral(": 暂不可用")};
        // Keeps trying for a while, because the failure may be told only after the action's task
        // has ended. The fixed wait that follows gives a second signal time to arrive, which would
        // make the last comparison fail.
        QTRY_COMPARE(told, expected);
        QTest::qWait(20);
        QCOMPARE(told, expected); // once
    }

    // Loads that overlap: an answer is applied only when no load sent later has been applied. A
    // manual refresh sent before an action and answered after the action's own reload does not
    // put the lists of before the action back.
    void refreshSentBeforeAnActionDoesNotUndoIt() {
        QVERIFY(signIn());
        const auto pool = [](int id) { return pageOf(samples::taskItem, {{"id", id}}); };
        // Task 301 marks the refresh and its answer takes 300 ms. Task 302, scripted further down,
        // marks the action's reload and is answered at once, so the later request is the first to
        // finish.
        _service->answer("GET", "/api/v1/tasks/pool/cursor", late(pool(301), 300));
        _service->answer(
            "GET", "/api/v1/funds/accounts/me",
            FakeResponse::ok(FakeService::record(samples::fundAccount, {{"availableMinor", 1}})));
        auto refresh = _controller->refresh();
        // The answers may be replaced only when all six requests have come in; before that, a late
        // one would already get the new data.
        QVERIFY(_service->server().waitForRequests(6, 2000));
        _service->answer("GET", "/api/v1/tasks/pool/cursor", pool(302));
        _service->answer(
            "GET", "/api/v1/funds/accounts/me",
            FakeResponse::ok(FakeService::record(samples::fundAccount, {{"availableMinor", 2}})));
        QVERIFY(runTask(_controller->confirmPaymentReceipt(77, 250000)).succeeded());
        QCOMPARE(_controller->taskPool().first().id, qint64(302));
        QVERIFY(runTask(std::move(refresh)).succeeded());
        QVERIFY(!_controller->refreshing());
        // The refresh has now ended with 301 and a balance of 1, both older than what is shown.
        // Seeing 302 and 2 means that its results were dropped as a whole.
        QCOMPARE(_controller->taskPool().first().id, qint64(302));
        QCOMPARE(_controller->fundAccount()->availableMinor, qint64(2));
        // A later refresh is applied as usual.
        _service->answer("GET", "/api/v1/tasks/pool/cursor", pool(303));
        // Guards against the opposite mistake: a check that is too strict would refuse every load
        // after the first overlap.
        QVERIFY(runTask(_controller->refresh()).succeeded());
        QCOMPARE(_controller->taskPool().first().id, qint64(303));
    }

    // A profile load sent before a save and answered after it keeps the saved value.
    void profileLoadSentBeforeASaveDoesNotUndoIt_data() {
        QTest::addColumn<QString>("save");
        QTest::newRow("e-mail switches") << "preferences";
        QTest::newRow("interface language") << "language";
    }
    void profileLoadSentBeforeASaveDoesNotUndoIt() {
        QFETCH(QString, save);
        QVERIFY(signIn());
        // The old values are answered after 300 ms, long after the save. The switch is on here and
        // the save turns it off, so the final value shows which of the two was kept.
        _service->answer("GET", "/api/v1/notifications/preferences",
                         late(FakeResponse::ok(R"({"emailEnabled":true,"typeEnabled":{}})"), 300));
        _service->answer("GET", "/api/v1/members/me", late(FakeResponse::ok(samples::memberProfile), 300));
        // Only the answer to the save has the name Lan (th), so the name serves as the mark for a
        // saved member record.
        _service->answer(
            "PUT", "/api/v1/members/me/preferences/language",
            FakeResponse::ok(FakeService::record(samples::memberProfile, {{"displayName", "Lan (th)"}})));
        auto load = _controller->loadProfile();
        // All five requests have to be on their way before the save, or the load would not be
        // older than it.
        QVERIFY(_service->server().waitForRequests(5, 2000));
        if (save == "preferences")
            QVERIFY(runTask(_controller->saveNotificationPreferences(false, {})).succeeded());
        else
            QVERIFY(runTask(_controller->updatePreferredLanguage("th")).succeeded());
        QVERIFY(runTask(std::move(load)).succeeded());
        // Only the saved part is kept from the load. After saving the switches they are off; after
        // saving the language they are on, as the load says. The name behaves the other way round.
        QCOMPARE(_controller->notificationPreferences()->emailEnabled, save != "preferences");
        QCOMPARE(_controller->memberProfile()->displayName,
                 save == "language" ? QStringLiteral("Lan (th)") : QStringLiteral("Lan"));
        QCOMPARE(_controller->devices().size(), 1); // the rest of the load is applied
    }

    // An action whose section is loading meanwhile: the action does not wait, and the running load
    // goes once more when it ends, so the section shows the data of after the action.
    void actionDuringASectionLoadLoadsItAgain() {
        QVERIFY(signIn());
        const auto posts = [](int likes) { return pageOf(samples::communityPost, {{"likeCount", likes}}); };
        // The first load gets 5 likes, but only after 600 ms. From the moment the answer is
        // replaced, the service says 6, as it would after the like.
        _service->answer("GET", "/api/v1/social/posts", late(posts(5), 600));
        auto load = _controller->loadCommunity();
        QVERIFY(_service->server().waitForRequests(4, 2000));
        _service->answer("GET", "/api/v1/social/posts", posts(6));
        QVERIFY(runTask(_controller->likeCommunityPost(12)).succeeded());
        // The like has finished while the first load is still waiting for its answer, which shows
        // that the action did not wait for it.
        QVERIFY(_controller->sectionLoading("community"));
        QVERIFY(runTask(std::move(load)).succeeded());
        QVERIFY(!_controller->sectionLoading("community"));
        QCOMPARE(_controller->communityPosts().first().likeCount, qint64(6));
        // Two requests in all: the one from before the action and one repeat. A third would mean
        // that the action had started a load of its own as well.
        QCOMPARE(_service->count("GET", "/api/v1/social/posts"), 2);
    }

    // The reload after marking a notification read keeps the filter of the list in view.
    void markReadKeepsTheFilter_data() {
        QTest::addColumn<bool>("unreadOnly");
        QTest::newRow("unread") << true;
        QTest::newRow("all") << false;
    }
    void markReadKeepsTheFilter() {
        QFETCH(bool, unreadOnly);
        QVERIFY(signIn());
        // Sets the filter that the reload has to repeat. The requests of this load are then
        // cleared, so one list request is expected below.
        QVERIFY(runTask(_controller->loadNotifications(unreadOnly)).succeeded());
        _service->server().clearRequests();
        QVERIFY(runTask(_controller->markNotificationRead(55)).succeeded());
        // Collects the filter of each list request and skips the requests for the unread count.
        QStringList filters;
        for (const RecordedRequest &request : _service->server().requests())
            if (request.path == QStringLiteral("/api/v1/notifications"))
                filters << request.queryValue("unreadOnly");
        QCOMPARE(filters, QStringList{unreadOnly ? "true" : "false"});
        QCOMPARE(_controller->notificationsUnreadOnly(), unreadOnly);
    }

    // Choosing the other filter while a load runs: the last choice is loaded when the running load
    // ends, and the list of the filter left is never shown.
    void filterChosenWhileLoadingIsLoadedNext() {
        QVERIFY(signIn());
        const auto items = [](int id) { return pageOf(samples::notificationItem, {{"id", id}}); };
        // The list for the first filter has item 55 and comes after 200 ms. The list for the
        // second has item 56, so the id tells which filter a list belongs to.
        _service->answer("GET", "/api/v1/notifications", late(items(55), 200));
        auto all = _controller->loadNotifications(false);
        // Waits for the list and the count, so that the first request is answered with 55 before
        // the answer is replaced.
        QVERIFY(_service->server().waitForRequests(2, 2000));
        _service->answer("GET", "/api/v1/notifications", items(56));
        QList<qint64> shown;
        // Records the ids at every signal and not only at the end, so that even a short appearance
        // of item 55 would be found.
        connect(_controller.get(), &PlatformController::changed, this, [&] {
            for (const NotificationItem &item : _controller->notifications())
                shown << item.id;
        });
        QVERIFY(runTask(_controller->loadNotifications(true)).succeeded()); // returns at once
        QVERIFY(_controller->sectionLoading("notifications"));
        QVERIFY(runTask(std::move(all)).succeeded());
        QVERIFY(!_controller->sectionLoading("notifications"));
        QCOMPARE(_controller->notifications().size(), 1);
        QCOMPARE(_controller->notifications().first().id, qint64(56));
        QVERIFY(!shown.contains(55));
        QStringList filters;
        for (const RecordedRequest &request : _service->server().requests())
            if (request.path == QStringLiteral("/api/v1/notifications"))
                filters << request.queryValue("unreadOnly");
        // The second request goes out after the first and carries the filter chosen last. The
        // first load is not cut short, only its result is not shown.
        QCOMPARE(filters, (QStringList{"false", "true"}));
    }

    // Every action: its key, its service calls in order, its follow-up load and
    // how many change notifications it sends.
    void actions_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("followUp");
        QTest::addColumn<int>("notifications");

        // An action sends a signal when it becomes busy and another when it ends. Reloading the
        // core data within it adds none, so those rows expect 2. Reloading a section adds that
        // load's own start and end, so those rows expect 4.
        const QStringList none;
        QTest::newRow("claim") << "claim"
                               << "claim:101" << QStringList{"POST /api/v1/tasks/101/claim"} << coreFollowUp
                               << 2;
        // The answer to the save already holds the new settings, so no load follows.
        QTest::newRow("saveAutoClaimSettings")
            << "saveAutoClaimSettings"
            << "auto-claim-settings" << QStringList{"PUT /api/v1/trades/auto-claim/settings"} << none << 2;
        // The order of the two calls is fixed, since the path of the second contains the id 150
        // from the answer to the first.
        QTest::newRow("createAndPublish")
            << "createAndPublish"
            << "publish" << QStringList{"POST /api/v1/tasks", "POST /api/v1/tasks/150/submit"} << coreFollowUp
            << 2;
        QTest::newRow("publishDraft")
            << "publishDraft"
            << "publish-draft:102" << QStringList{"POST /api/v1/tasks/102/submit"} << coreFollowUp << 2;
        QTest::newRow("cancelTask") << "cancelTask"
                                    << "cancel-task:102" << QStringList{"POST /api/v1/tasks/102/cancel"}
                                    << coreFollowUp << 2;
        QTest::newRow("deliver") << "deliver"
                                 << "deliver:77" << QStringList{"POST /api/v1/trades/77/deliveries"}
                                 << coreFollowUp << 2;
        QTest::newRow("accept") << "accept"
                                << "accept:77" << QStringList{"POST /api/v1/trades/77/acceptance"}
                                << coreFollowUp << 2;
        QTest::newRow("requestRework")
            << "requestRework"
            << "rework:77" << QStringList{"POST /api/v1/trades/77/rework"} << coreFollowUp << 2;
        QTest::newRow("dispute") << "dispute"
                                 << "dispute:77" << QStringList{"POST /api/v1/trades/77/disputes"}
                                 << coreFollowUp << 2;
        QTest::newRow("confirmPaymentReceipt")
            << "confirmPaymentReceipt"
            << "confirm-receipt:77" << QStringList{"POST /api/v1/trades/77/payment-receipt-confirmation"}
            << coreFollowUp << 2;
        // The settings request is listed as a call and not as a follow-up, because it has to come
        // after the credit. The core data is not loaded again.
        QTest::newRow("creditDemo") << "creditDemo"
                                    << "credit"
                                    << QStringList{"POST /api/v1/funds/accounts/me/dev-credit",
                                                   "GET /api/v1/trades/auto-claim/settings"}
                                    << none << 2;
        QTest::newRow("startSkill") << "startSkill"
                                    << "start-skill:6" << QStringList{"POST /api/v1/skills/6/executions"}
                                    << skillsLoad << 4;
        // Finishing a skill first sends a sign of life for the same execution; the two requests
        // must keep this order.
        QTest::newRow("completeSkill") << "completeSkill"
                                       << "complete-skill:30"
                                       << QStringList{"PUT /api/v1/skills/executions/30/heartbeat",
                                                      "POST /api/v1/skills/executions/30/finish"}
                                       << skillsLoad << 4;
        QTest::newRow("likeCommunityPost")
            << "likeCommunityPost"
            << "like-post:12" << QStringList{"POST /api/v1/social/posts/12/likes"} << communityLoad << 4;
        QTest::newRow("createCommunityPost")
            << "createCommunityPost"
            << "create-post" << QStringList{"POST /api/v1/social/posts"} << communityLoad << 4;
        QTest::newRow("createCommunityComment")
            << "createCommunityComment"
            << "comment-post:12" << QStringList{"POST /api/v1/social/posts/12/comments"} << communityLoad
            << 4;
        QTest::newRow("markNotificationRead")
            << "markNotificationRead"
            << "read-notification:55" << QStringList{"POST /api/v1/notifications/55/read"}
            << notificationsLoad << 4;
        QTest::newRow("saveNotificationPreferences")
            << "saveNotificationPreferences"
            << "notification-preferences" << QStringList{"PUT /api/v1/notifications/preferences"} << none
            << 2;
        QTest::newRow("registerCurrentDevice")
            << "registerCurrentDevice"
            << "register-device" << QStringList{"POST /api/v1/members/me/devices"} << profileLoad << 4;
        QTest::newRow("heartbeatDevice")
            << "heartbeatDevice"
            << "heartbeat-device:7" << QStringList{"PUT /api/v1/members/me/devices/7/heartbeat"}
            << profileLoad << 4;
        // With new image bytes the upload has to come first, because its answer supplies the asset
        // id for the second request.
        QTest::newRow("savePaymentQr upload")
            << "savePaymentQr upload"
            << "save-payment-qr"
            << QStringList{"POST /api/v1/media/assets", "PUT /api/v1/members/me/payment-collection-codes"}
            << profileLoad << 4;
        // An image that is already at the service needs no upload, which leaves a single call.
        QTest::newRow("savePaymentQr existing")
            << "savePaymentQr existing"
            << "save-payment-qr" << QStringList{"PUT /api/v1/members/me/payment-collection-codes"}
            << profileLoad << 4;
        QTest::newRow("savePaymentAccount")
            << "savePaymentAccount"
            << "save-payment-account" << QStringList{"PUT /api/v1/members/me/payment-collection-codes"}
            << profileLoad << 4;
    }
    void actions() {
        QFETCH(QString, operation);
        QFETCH(QString, key);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, followUp);
        QFETCH(int, notifications);
        QVERIFY(signIn());

        // Notes which action is busy at each signal, with a dash for none. The first entry has to
        // be the action's key and the last a dash, so the key covers the follow-up load as well.
        QStringList busySeen;
        connect(_controller.get(), &PlatformController::changed, this,
                [&] { busySeen.append(_controller->busyAction().value_or(QStringLiteral("-"))); });
        const auto outcome = runTask(startOperation(*_controller, operation));
        QVERIFY2(outcome.succeeded(), qPrintable(PlatformController::messageFor(outcome.error)));
        QCOMPARE(busySeen.size(), notifications);
        QCOMPARE(busySeen.first(), key);
        QCOMPARE(busySeen.last(), QStringLiteral("-"));
        const QStringList seen = log();
        // The action's own calls must match in order. The requests after them come from one load
        // and are compared sorted; any extra request makes the second comparison fail.
        QCOMPARE(seen.mid(0, calls.size()), calls);
        QCOMPARE(sorted(seen.mid(calls.size())), sorted(followUp));
    }

    void actionResultsReachTheState() {
        QVERIFY(signIn());
        const auto settings =
            runTask(_controller->saveAutoClaimSettings("VND", true, 500000, 9, 10000, {"AI_VIDEO"}));
        QCOMPARE(settings.value->maxConcurrentOrders, qint64(9));
        QCOMPARE(_controller->autoClaimSettings(), settings.value);
        // Compared as text, so the order of the keys is fixed too. The two amounts are easy to
        // swap in the call: the third argument, 500000, is the upper limit, and the fifth, 10000,
        // the lower one.
        const QByteArray sent = _service->server().lastRequest().body;
        QCOMPARE(sent,
                 QByteArray(R"({"enabled":true,"taskTypes":["AI_VIDEO"],"currency":"VND",)"
                            R"("minAmountMinor":10000,"maxAmountMinor":500000,"maxConcurrentOrders":9})"));

        const auto credit = runTask(_controller->creditDemo());
        QCOMPARE(credit.value->availableMinor, qint64(1000000));
        QCOMPARE(_controller->fundAccount(), credit.value);
        // The earlier save had left 9 in the state. The service still answers 3 when the settings
        // are read, so 3 shows that the credit fetched them anew.
        QCOMPARE(_controller->autoClaimSettings()->maxConcurrentOrders,
                 qint64(3)); // read again after the credit

        const auto preferences = runTask(_controller->saveNotificationPreferences(false, {}));
        QVERIFY(!preferences.value->emailEnabled);
        QCOMPARE(_controller->notificationPreferences(), preferences.value);

        _service->server().clearRequests();
        QVERIFY(runTask(_controller->savePaymentQr(QByteArray("png"), "image/png", "VND", 5, "qr.png",
                                                   "WECHAT_PAY"))
                    .succeeded());
        // The first request is the upload and the second saves the method. If the key were
        // missing, the default 0 would make the comparison fail.
        const RecordedRequest save = _service->server().requests().at(1);
        QCOMPARE(save.jsonBody().value("qrAssetId", 0), 88); // the uploaded image, not the old one
    }

    // The credit has already happened at the service when the second call fails. The action
    // reports the error, yet the new balance stays, since dropping it would show an outdated
    // amount.
    void creditDemoKeepsBalanceWhenSecondCallFails() {
        QVERIFY(signIn());
        _service->answer("GET", "/api/v1/trades/auto-claim/settings", FakeResponse::failure(500, 1, "down"));
        const auto outcome = runTask(_controller->creditDemo());
        QCOMPARE(outcome.apiError()->message, QStringLiteral("down"));
        QCOMPARE(_controller->fundAccount()->availableMinor, qint64(1000000));
    }

    void savePaymentQrNeedsAnImage() {
        QVERIFY(signIn());
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        // Neither image bytes nor the id of an existing image is given. The action has to fail
        // before it sends a request, and with an error that is not a service error.
        const auto outcome =
            runTask(_controller->savePaymentQr(std::nullopt, "", "VND", std::nullopt, "", "WECHAT_PAY"));
        QVERIFY(outcome.error && !outcome.apiError());
        QCOMPARE(PlatformController::messageFor(outcome.error), QStringLiteral("操作失败，请稍后重试"));
        QCOMPARE(_service->server().requestCount(), 0);
        // The check runs inside the action, so the busy state is switched on and off again even
        // though nothing is sent.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!_controller->busyAction());
    }

    // Notifications of the lifecycle operations and section loads.
    void notifications_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<int>("requests");

        QTest::newRow("initialize, nothing stored") << "initialize" << false << 1 << 0;
        // The 10 requests are the sign-in, the member record and the eight of the core load. A
        // refresh sends only those eight.
        QTest::newRow("login") << "login" << false << 2 << 10;
        QTest::newRow("refresh") << "refresh" << true << 2 << 8;
        QTest::newRow("refresh signed out") << "refresh" << false << 0 << 0;
        QTest::newRow("logout") << "logout" << true << 1 << 1;
        QTest::newRow("loadProfile") << "loadProfile" << true << 2 << 5;
        QTest::newRow("loadCommunity") << "loadCommunity" << true << 2 << 4;
        QTest::newRow("loadSkills") << "loadSkills" << true << 2 << 2;
        QTest::newRow("loadNotifications") << "loadNotifications unread" << true << 2 << 2;
        // Saving the language does not go through the busy state, so there is just the one signal
        // for the new member record.
        QTest::newRow("updatePreferredLanguage") << "updatePreferredLanguage" << true << 1 << 1;
        QTest::newRow("updatePreferredLanguage signed out") << "updatePreferredLanguage" << false << 0 << 0;
    }
    void notifications() {
        QFETCH(QString, operation);
        QFETCH(bool, signedIn);
        QFETCH(int, notifications);
        QFETCH(int, requests);
        if (signedIn)
            QVERIFY(signIn());
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        QVERIFY(runTask(startOperation(*_controller, operation)).succeeded());
        QCOMPARE(spy.count(), notifications);
        // Counts from zero in both kinds of rows: signIn() has cleared its own requests, and the
        // other rows have sent none.
        QCOMPARE(_service->server().requestCount(), requests);
    }

    void loadsApplyTheirResults() {
        QVERIFY(signIn());
        QVERIFY(runTask(_controller->loadProfile()).succeeded());
        QCOMPARE(_controller->memberProfile()->displayName, QStringLiteral("Lan"));
        QCOMPARE(_controller->devices().first().id, qint64(7));
        QCOMPARE(_controller->sellerQualification()->creditScore, qint64(700));
        QVERIFY(_controller->notificationPreferences().has_value());
        QVERIFY(runTask(_controller->loadNotifications(true)).succeeded());
        // Kept in one constant list, so that the search and the comparison with its end use
        // iterators of the same container.
        const auto requests = _service->server().requests();
        // Searches by path, because the profile load has put requests in front and the two
        // requests of this load have no fixed order.
        const auto list =
            std::find_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
                return request.path == QStringLiteral("/api/v1/notifications");
            });
        QVERIFY(list != requests.cend());
        QCOMPARE(list->queryValue("unreadOnly"), QStringLiteral("true"));
        QCOMPARE(_controller->notifications().first().id, qint64(55));
        QVERIFY(runTask(_controller->loadSkills()).succeeded());
        QCOMPARE(_controller->skillExecutions().first().id, qint64(30));

        // A language that cannot be saved is not treated as an error: the operation succeeds,
        // sends no signal and keeps the member record as it was.
        _service->answer("PUT", "/api/v1/members/me/preferences/language",
                         FakeResponse::failure(500, 1, "down"));
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        QVERIFY(runTask(_controller->updatePreferredLanguage("th")).succeeded());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(_controller->memberProfile()->displayName, QStringLiteral("Lan"));
    }

    void allTrades_data() {
        QTest::addColumn<QList<int>>("buyer");
        QTest::addColumn<QList<int>>("seller");
        QTest::addColumn<QStringList>("expected"); // id:side
        QTest::newRow("none") << QList<int>{} << QList<int>{} << QStringList{};
        // The merged list is sorted by id from high to low, whichever side a trade comes from: 5
        // and 1 as buyer with 3 as seller give 5, 3, 1.
        QTest::newRow("disjoint") << QList<int>{5, 1} << QList<int>{3}
                                  << QStringList{"5:buyer", "3:seller", "1:buyer"};
        // Trade 9 is in both lists and must appear once, with the seller's version winning.
        QTest::newRow("both roles") << QList<int>{4, 9} << QList<int>{2, 9}
                                    << QStringList{"9:seller", "4:buyer", "2:seller"};
    }
    void allTrades() {
        QFETCH(QList<int>, buyer);
        QFETCH(QList<int>, seller);
        QFETCH(QStringList, expected);
        // The status marks the list a record came from: CLAIMED for the buyer's and DELIVERED for
        // the seller's. The comparison below turns it back into the side.
        const auto trades = [](const QList<int> &ids, const char *status) {
            QList<QByteArray> items;
            for (int id : ids)
                items.append(FakeService::record(samples::tradeOrder, {{"id", id}, {"status", status}}));
            return FakeResponse::ok(FakeService::page(items));
        };
        // Scripted before the sign-in, because the core load that belongs to it reads both lists.
        _service->answer("GET", "/api/v1/trades/mine?role=buyer", trades(buyer, "CLAIMED"));
        _service->answer("GET", "/api/v1/trades/mine?role=seller", trades(seller, "DELIVERED"));
        QVERIFY(signIn());
        QStringList seen;
        for (const TradeOrder &trade : _controller->allTrades())
            seen.append(QString::number(trade.id) + (trade.status == "CLAIMED" ? ":buyer" : ":seller"));
        QCOMPARE(seen, expected);
    }

    void hasActivePaymentQr_data() {
        QTest::addColumn<QList<QByteArray>>("methods");
        QTest::addColumn<bool>("expected");
        // The asset is passed as a JSON value, so a row can give a number or nullptr, which
        // becomes a JSON null.
        const auto method = [](const char *type, const char *status, const nlohmann::ordered_json &asset) {
            return FakeService::record(samples::paymentCollectionMethod,
                                       {{"destinationType", type}, {"status", status}, {"qrAssetId", asset}});
        };
        QTest::newRow("none") << QList<QByteArray>{} << false;
        // Three things have to be true of the same method: it is a QR code, it is active and it
        // has an image. Each row up to the account row breaks one of them.
        QTest::newRow("active QR with image") << QList<QByteArray>{method("QR", "ACTIVE", 5)} << true;
        QTest::newRow("active QR without image")
            << QList<QByteArray>{method("QR", "ACTIVE", nullptr)} << false;
        QTest::newRow("inactive QR") << QList<QByteArray>{method("QR", "DISABLED", 5)} << false;
        QTest::newRow("account") << QList<QByteArray>{method("ACCOUNT", "ACTIVE", 5)} << false;
        // One suitable method anywhere in the list is enough, even when the first one does not
        // qualify.
        QTest::newRow("account and QR")
            << QList<QByteArray>{method("ACCOUNT", "ACTIVE", nullptr), method("QR", "ACTIVE", 6)} << true;
    }
    void hasActivePaymentQr() {
        QFETCH(QList<QByteArray>, methods);
        QFETCH(bool, expected);
        _service->answer("GET", "/api/v1/members/me/payment-collection-codes",
                         FakeResponse::ok(FakeService::list(methods)));
        QVERIFY(signIn());
        QCOMPARE(_controller->hasActivePaymentQr(), expected);
    }

    void deviceFingerprint() {
        const QString base = _service->baseUrl();
        // The text joins the platform, the member's account id and the address of the service.
        // Signed out, 0 takes the place of the id.
        QCOMPARE(_controller->deviceFingerprint(), QStringLiteral("WINDOWS-0-") + base);
        // Without a member record the service still gets a fingerprint, with 0.
        QVERIFY(runTask(_controller->registerCurrentDevice()).succeeded());
        // Nobody is signed in yet, so the registration is the first request that the service has
        // seen.
        const auto body = _service->server().requests().first().jsonBody();
        QCOMPARE(text(body["fingerprint"]), QStringLiteral("WINDOWS-0-") + base);
        QCOMPARE(text(body["deviceType"]), QStringLiteral("WINDOWS"));
        QCOMPARE(text(body["osName"]), QStringLiteral("windows"));

        QVERIFY(signIn());
        // After the sign-in the id is 42, so the same computer has another fingerprint for a
        // member than it has signed out.
        QCOMPARE(_controller->deviceFingerprint(), QStringLiteral("WINDOWS-42-") + base);
        // The base URL exactly as configured, trailing slash included.
        _controller = makeController(base + QLatin1Char('/'));
        QCOMPARE(_controller->deviceFingerprint(), QStringLiteral("WINDOWS-0-") + base + QLatin1Char('/'));
    }

    void messageFor_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The trace id is added in brackets after the service's own message, so a member can quote
        // it. Without one, the message stands alone.
        QTest::newRow("service error with trace") << "trace"
                                                  << "余额不足（追踪号 abc-123）";
        QTest::newRow("service error without trace") << "plain"
                                                     << "余额不足";
        // From here on no error carries text meant for members, so all of them give the same
        // general message and the technical wording stays hidden.
        QTest::newRow("format error") << "format"
                                      << "操作失败，请稍后重试";
        QTest::newRow("channel error") << "platform"
                                       << "操作失败，请稍后重试";
        QTest::newRow("other exception") << "other"
                                         << "操作失败，请稍后重试";
        QTest::newRow("not an exception class") << "int"
                                                << "操作失败，请稍后重试";
        QTest::newRow("no error") << "null"
                                  << "操作失败，请稍后重试";
    }
    void messageFor() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // Stays null in the row without an error, since none of the branches below throws for it.
        std::exception_ptr error;
        try {
            if (kind == "trace")
                throw ApiException("余额不足", 40000, 400, QStringLiteral("abc-123"));
            if (kind == "plain")
                throw ApiException("余额不足", 40000, 400);
            if (kind == "format")
                throw FormatError("bad");
            if (kind == "platform")
                throw PlatformException("secure_write_failed", "Windows DPAPI write failed");
            if (kind == "other")
                throw std::invalid_argument("A QR image is required.");
            // An int has no common base class with the other errors, so a handler for
            // std::exception alone would miss it.
            if (kind == "int")
                throw 5;
        } catch (...) {
            error = std::current_exception();
        }
        QCOMPARE(PlatformController::messageFor(error), expected);
    }

    // A sign-out while a load runs: what arrives afterwards belongs to the old
    // member and is dropped.
    void resultsAfterSignOutAreDropped() {
        QVERIFY(signIn());
        // Loads the section once, so there is community data to clear and the second load starts
        // from a filled state.
        QVERIFY(runTask(_controller->loadCommunity()).succeeded());
        // Gives the requests of both loads 80 ms. The sign-out endpoint is left as it was, so its
        // answer comes first and the loads end in a state without a member. The delay changes only
        // the timing, not the data.
        for (const QString &line : coreFollowUp + communityLoad) {
            const QStringList parts = line.split(' ');
            _service->delay(parts[0].toLatin1(), parts[1], 80);
        }
        auto refresh = _controller->refresh();
        auto community = _controller->loadCommunity();
        QVERIFY(runTask(_controller->logout()).succeeded());
        // Only the end is required. The test leaves open whether the abandoned load reports an
        // error, since what counts is the state after it.
        QVERIFY(runTask(std::move(refresh)).finished);
        QVERIFY(runTask(std::move(community)).finished);
        verifySignedOutState(*_controller);
        QVERIFY(!_controller->refreshing() && !_controller->sectionLoading("community"));
    }

    // After dispose() the object still exists and may still be called. A refresh then fails like a
    // lost connection, sends neither a request nor a signal, and still resets its running flag.
    void disposeStopsNotificationsAndClosesTheClient() {
        QVERIFY(signIn());
        _controller->dispose();
        QSignalSpy spy(_controller.get(), &PlatformController::changed);
        const auto outcome = runTask(_controller->refresh());
        QCOMPARE(outcome.apiError()->message, QStringLiteral("网络请求失败，请稍后重试"));
        QVERIFY(!_controller->refreshing());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(_service->server().requestCount(), 0);
    }

    // Work still waiting when the controller is destroyed ends without touching it.
    void destroyedWhileWaiting_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("signedIn");
        // The actions were picked for their different waits: single calls, loads of several
        // requests, and chains such as completeSkill, where a further call would follow the one
        // being waited for.
        for (const char *operation : {"claim", "refresh", "loadProfile", "completeSkill", "createAndPublish",
                                      "savePaymentQr upload", "logout", "updatePreferredLanguage"})
            QTest::newRow(operation) << operation << true;
        QTest::newRow("login") << "login" << false;
        QTest::newRow("initialize") << "initialize" << false;
    }
    void destroyedWhileWaiting() {
        QFETCH(QString, operation);
        QFETCH(bool, signedIn);
        // Needed by the row for initialize(), which would end at once with an empty store.
        _host->value = storedSession.toStdString();
        if (signedIn)
            QVERIFY(signIn());
        // Set after the sign-in, so that only the operation under test is slowed down.
        _service->setHeadDelayMs(50);
        auto task = startOperation(*_controller, operation);
        // Lets the event loop run for 10 ms, so the operation has started and is waiting, while
        // the answers need 50 ms. The controller is therefore destroyed in the middle of the wait.
        QTest::qWait(10);
        _controller.reset();
        // The task outlives the controller it was started on. Either result is fine, but it must
        // come within three seconds; an operation that nobody resumes would fail here.
        const auto outcome = runTask(std::move(task), 3s);
        QVERIFY(outcome.finished);
    }
};

// The controller needs an event loop for its network traffic and timers but no display, so the
// tests also run on a machine without one.
QTEST_GUILESS_MAIN(PlatformControllerTest)
#include "tst_platform_controller.moc"
