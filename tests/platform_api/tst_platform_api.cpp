/*
 * Runs PlatformApi against an in-process fake HTTP server and checks both directions: the request
 * a call puts on the wire, and the value or error it makes of the answer. A table pairs catalogue
 * calls with an answer and the expected method, path, query and body, and one test function
 * replays it row by row. The other tests feed chosen envelopes to a few representative calls to
 * pin how record, list, page, number and upload results convert, and which answers must end in
 * FormatError. The server is shared by the whole run, while the client is rebuilt for each test
 * and row, with a fixed clock that makes generated request identifiers predictable. A test scripts
 * the answer first, then runs the task to its end, then inspects the outcome and the recorded
 * request.
 */
#include "data/network/platform_api.h"
#include "models/record_samples.h"
#include "support/fake_http_server.h"
#include "support/task_runner.h"

#include <QtTest>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

using namespace quorvel;
using namespace quorvel::test;

// An operation of the catalogue, started on the given catalogue.
using Operation = std::function<QCoro::Task<void>(PlatformApi &)>;
// Qt Test keeps table cells by meta type, so the alias has to be registered before it can be a
// column type and be fetched again. The macro must stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Operation)

namespace {

// Microseconds since the epoch. The digits come back inside the expected request identifiers, as
// in "delivery-1700000000123456", so changing this value means changing those rows of the table
// too.
constexpr qint64 fixedMicros = 1700000000123456;
// The length is given because the data holds zero bytes: built from the literal alone, the array
// would end after the first 8 bytes. The 16 are those 8, three zeros with a carriage return, and
// the 4 letters of IHDR.
const QByteArray pngBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Turns a sample literal into a QByteArray so that + joins it with plain literals, which two char
// pointers could not do.
QByteArray sample(const char *text) {
    return QByteArray(text);
}
// A bare JSON array with one element, for calls whose "data" is a list rather than a page.
QByteArray list(const char *item) {
    return "[" + sample(item) + "]";
}
// A page with one item that is also the last one: there is no next cursor and hasMore is false.
QByteArray page(const char *item) {
    return R"({"items":[)" + sample(item) + R"(],"nextCursor":null,"hasMore":false})";
}

// What the server answers: the envelope around data, or raw image bytes.
FakeResponse answerFor(const QByteArray &data) {
    // The marker is not valid JSON, so it cannot be mistaken for the "data" of a real answer.
    // Calls that return image bytes need an answer without the envelope.
    if (data == "<bytes>")
        return FakeResponse::raw(200, pngBytes, "image/png");
    return FakeResponse::ok(data);
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once, then for each test its _data
// function, and around each row init() and cleanup(). A new test is added as another private slot,
// with a _data function of the same name plus suffix when it needs a table.
class PlatformApiTest : public QObject {
    Q_OBJECT

    FakeHttpServer _server;
    // Lives for one test or one table row. A session, a replaced clock or a closed client
    // therefore cannot leak into the next one.
    std::unique_ptr<PlatformApi> _api;

    // Drives the coroutine through runTask() and returns its outcome instead of throwing, so a
    // test can look at failures as values. Tests check that the outcome finished or succeeded
    // before they read its value.
    template <typename T> TaskOutcome<T> run(QCoro::Task<T> task) { return runTask(std::move(task)); }

private Q_SLOTS:
    void initTestCase() {
        // Deadlines are written in local time; fix the zone (UTC+7).
        qputenv("TZ", "Asia/Ho_Chi_Minh");
        // The C library caches the zone, so it has to read TZ again after the change. Without a
        // fixed zone the deadline expected in the createTask row would depend on the machine.
        tzset();
        // When this fails in initTestCase(), Qt Test runs none of the test functions, so they need
        // no check of their own that the server is up.
        QVERIFY(_server.listen());
    }

    // Runs before each test function and before each row of a table, after the rows themselves
    // have been built.
    void init() {
        // The server outlives the tests. Without this the request counts compared in wireForm()
        // and closeStopsTheClient() would include requests of earlier tests.
        _server.clearRequests();
        _api = std::make_unique<PlatformApi>(_server.baseUrl());
        // Replaces the time source so that identifiers derived from it can be compared as literal
        // text. Two tests below install another clock over this one.
        _api->setMicrosecondClock([] { return fixedMicros; });
    }

    // Destroys the client while the server it talks to still exists.
    void cleanup() { _api.reset(); }

    // One row per call, with a second row where an argument changes the request. Body and query
    // are compared as raw bytes, so the order of keys and parameters is part of the expectation. A
    // value in an expected request that the call does not pass is one the client has to supply
    // itself.
    void wireForm_data() {
        // The client is a parameter because the rows are built before init() creates the one they
        // will run on. The lambdas capture nothing, so the coroutines do not depend on state that
        // could go away while they are suspended.
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("answer"); // "data" of the answer, or "<bytes>"
        QTest::addColumn<QByteArray>("method");
        // A plain literal streamed into a row becomes a QString, which is why the paths are
        // written bare while the byte columns spell out QByteArray. A cell of another type than
        // its column is rejected when the test runs.
        QTest::addColumn<QString>("path");
        // The marker keeps a URL without "?" apart from one that ends in "?" with nothing after
        // it, which would be an empty query.
        QTest::addColumn<QByteArray>("query"); // exactly as sent; "<none>" when there is no "?"
        QTest::addColumn<QByteArray>("body");
        namespace s = samples;

        // Auth and member.
        QTest::newRow("sendEmailOtp") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The answer carries "data": null, which a call without a result has to accept.
            co_await api.sendEmailOtp("lan@example.com", "vi");
        }) << QByteArray("null") << QByteArray("POST")
                                      << "/api/v1/auth/email-otp" << QByteArray("<none>")
                                      << QByteArray(R"({"email":"lan@example.com","language":"vi"})");
        QTest::newRow("login")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   // Only the identifier and the code are passed; "deviceType":"windows" must
                   // still appear in the body.
                   co_await api.login("lan@example.com", "123456");
               })
            << sample(s::loginSession) << QByteArray("POST") << "/api/v1/auth/login" << QByteArray("<none>")
            << QByteArray(R"({"identifier":"lan@example.com","otpCode":"123456","deviceType":"windows"})");
        QTest::newRow("me") << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.me(); })
                            << sample(s::accountInfo) << QByteArray("GET") << "/api/v1/auth/me"
                            << QByteArray("<none>") << QByteArray();
        QTest::newRow("logout") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // Here "data" is true rather than null as for sendEmailOtp, and the call must still
            // end without an error.
            co_await api.logout();
        }) << QByteArray("true") << QByteArray("POST")
                                << "/api/v1/auth/logout" << QByteArray("<none>") << QByteArray();
        QTest::newRow("memberProfile")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.memberProfile(); })
            << sample(s::memberProfile) << QByteArray("GET") << "/api/v1/members/me" << QByteArray("<none>")
            << QByteArray();
        QTest::newRow("updatePreferredLanguage")
            << Operation(
                   [](PlatformApi &api) -> QCoro::Task<void> { co_await api.updatePreferredLanguage("fil"); })
            << sample(s::memberProfile) << QByteArray("PUT") << "/api/v1/members/me/preferences/language"
            << QByteArray("<none>") << QByteArray(R"({"language":"fil"})");
        QTest::newRow("devices") << Operation(
                                        [](PlatformApi &api) -> QCoro::Task<void> { co_await api.devices(); })
                                 << list(s::memberDevice) << QByteArray("GET") << "/api/v1/members/me/devices"
                                 << QByteArray("<none>") << QByteArray();
        QTest::newRow("registerDevice") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The three arguments fill deviceType, fingerprint and osName, in another order than
            // the keys of the body. The 4 cores and 4096 MB are not passed here and must be sent
            // all the same.
            co_await api.registerDevice("WINDOWS", "WINDOWS-42-https://api.example", "windows");
        }) << sample(s::memberDevice) << QByteArray("POST")
                                        << "/api/v1/members/me/devices" << QByteArray("<none>")
                                        << QByteArray(R"({"fingerprint":"WINDOWS-42-https://api.example",)"
                                                      R"("deviceType":"WINDOWS","osName":"windows",)"
                                                      R"("cpuCores":4,"memoryMb":4096})");
        QTest::newRow("heartbeatDevice") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The first argument, 7, selects the device in the path; 8 and 16384 go into the body.
            // Unlike in registerDevice, the hardware figures here come from the caller.
            co_await api.heartbeatDevice(7, 8, 16384);
        }) << sample(s::memberDevice) << QByteArray("PUT")
                                         << "/api/v1/members/me/devices/7/heartbeat" << QByteArray("<none>")
                                         << QByteArray(R"({"cpuCores":8,"memoryMb":16384})");
        QTest::newRow("sellerQualification")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.sellerQualification(); })
            << sample(s::sellerQualification) << QByteArray("GET")
            << "/api/v1/members/me/seller-qualification" << QByteArray("<none>") << QByteArray();
        QTest::newRow("paymentCollectionMethods") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.paymentCollectionMethods();
        }) << list(s::paymentCollectionMethod) << QByteArray("GET")
                                                  << "/api/v1/members/me/payment-collection-codes"
                                                  << QByteArray("<none>") << QByteArray();
        QTest::newRow("savePaymentAccount")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   // The limits in the body, 1 to 100000000000000 and 20 concurrent orders, do not
                   // come from the arguments. They are the same for the account and the QR form of
                   // this request.
                   co_await api.savePaymentAccount("Nguyen Lan", "0123", QString("VCB"), "VND",
                                                   "BANK_TRANSFER");
               })
            << sample(s::paymentCollectionMethod) << QByteArray("PUT")
            << "/api/v1/members/me/payment-collection-codes" << QByteArray("<none>")
            << QByteArray(R"({"destinationType":"ACCOUNT","paymentChannel":"BANK_TRANSFER",)"
                          R"("currency":"VND","accountHolder":"Nguyen Lan",)"
                          R"("accountNumber":"0123","bankName":"VCB","minAmountMinor":1,)"
                          R"("maxAmountMinor":100000000000000,"maxConcurrentOrders":20})");
        QTest::newRow("savePaymentAccount without bank")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   // A missing bank is sent as an explicit "bankName":null; leaving the key out
                   // would fail the comparison.
                   co_await api.savePaymentAccount("Nguyen Lan", "0123", std::nullopt, "VND", "MOMO");
               })
            << sample(s::paymentCollectionMethod) << QByteArray("PUT")
            << "/api/v1/members/me/payment-collection-codes" << QByteArray("<none>")
            << QByteArray(R"({"destinationType":"ACCOUNT","paymentChannel":"MOMO",)"
                          R"("currency":"VND","accountHolder":"Nguyen Lan",)"
                          R"("accountNumber":"0123","bankName":null,"minAmountMinor":1,)"
                          R"("maxAmountMinor":100000000000000,"maxConcurrentOrders":20})");
        QTest::newRow("savePaymentQr")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   // Uses the same endpoint as the account form. The destination type "QR" tells
                   // them apart, and qrAssetId takes the place of holder, number and bank.
                   co_await api.savePaymentQr("CNY", "WECHAT_PAY", 17);
               })
            << sample(s::paymentCollectionMethod) << QByteArray("PUT")
            << "/api/v1/members/me/payment-collection-codes" << QByteArray("<none>")
            << QByteArray(R"({"destinationType":"QR","paymentChannel":"WECHAT_PAY",)"
                          R"("currency":"CNY","qrAssetId":17,"minAmountMinor":1,)"
                          R"("maxAmountMinor":100000000000000,"maxConcurrentOrders":20})");

        // Tasks, trades and funds.
        QTest::newRow("taskPool") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The page size is not passed and is fixed per call: 50 for tasks, trades, comments
            // and notifications, 30 for posts, skills and executions, and 20 for the leaderboard.
            co_await api.taskPool();
        }) << page(s::taskItem) << QByteArray("GET")
                                  << "/api/v1/tasks/pool/cursor" << QByteArray("size=50") << QByteArray();
        QTest::newRow("myTasks") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.myTasks();
        }) << page(s::taskItem) << QByteArray("GET")
                                 << "/api/v1/tasks/mine" << QByteArray("size=50") << QByteArray();
        // The role must come before the size, because the query is compared as sent and not as a
        // set of parameters.
        QTest::newRow("myTrades buyer")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.myTrades("buyer"); })
            << page(s::tradeOrder) << QByteArray("GET") << "/api/v1/trades/mine"
            << QByteArray("role=buyer&size=50") << QByteArray();
        QTest::newRow("myTrades seller")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.myTrades("seller"); })
            << page(s::tradeOrder) << QByteArray("GET") << "/api/v1/trades/mine"
            << QByteArray("role=seller&size=50") << QByteArray();
        QTest::newRow("createTask") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            CreateTaskInput input;
            input.type = "COMBINED";
            input.title = "Clip";
            input.description = "Make it";
            input.amountMinor = 250000;
            input.currency = "VND";
            // 2024-03-05T01:02:03.456Z, 08:02:03.456 in UTC+7.
            input.deadlineAt = CreateTaskInput::Deadline(std::chrono::microseconds(1709600523456000));
            // The expected deadlineAt keeps the milliseconds and carries no zone suffix. It
            // matches only under the zone set in initTestCase(): in UTC the same instant would
            // read 01:02:03.456.
            co_await api.createTask(input);
        }) << sample(s::taskItem) << QByteArray("POST")
                                    << "/api/v1/tasks" << QByteArray("<none>")
                                    << QByteArray(
                                           R"({"type":"COMBINED","title":"Clip","description":"Make it",)"
                                           R"("amountMinor":250000,"currency":"VND",)"
                                           R"("deadlineAt":"2024-03-05T08:02:03.456"})");
        QTest::newRow("publishTask") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The answer holds two records side by side, the task and the hold on its funds, so
            // the result is converted from a combined object. The request itself goes to the path
            // ending in "submit" and has no body.
            co_await api.publishTask(101);
        }) << (R"({"task":)" + sample(s::taskItem) + R"(,"fundHold":)" + sample(s::fundHold) + "}")
                                     << QByteArray("POST") << "/api/v1/tasks/101/submit"
                                     << QByteArray("<none>") << QByteArray();
        QTest::newRow("cancelTask") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.cancelTask(101);
        }) << sample(s::taskItem) << QByteArray("POST")
                                    << "/api/v1/tasks/101/cancel" << QByteArray("<none>") << QByteArray();
        QTest::newRow("claimRequirement")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.claimRequirement(101); })
            << sample(s::claimRequirement) << QByteArray("GET") << "/api/v1/tasks/101/claim-requirement"
            << QByteArray("<none>") << QByteArray();
        QTest::newRow("claimTask") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.claimTask(101);
        }) << sample(s::tradeOrder) << QByteArray("POST")
                                   << "/api/v1/tasks/101/claim" << QByteArray("<none>") << QByteArray();
        QTest::newRow("deliver") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // clientRequestId is the prefix "delivery-" followed by the clock's value, here
            // fixedMicros. requestIdentifiersAreBuiltPerCall() checks that a second delivery gets
            // another one.
            co_await api.deliver(77, "https://cdn.example/w.mp4", "done");
        }) << sample(s::tradeOrder)
                                 << QByteArray("POST") << "/api/v1/trades/77/deliveries"
                                 << QByteArray("<none>")
                                 << QByteArray(R"({"workUrl":"https://cdn.example/w.mp4","notes":"done",)"
                                               R"("clientRequestId":"delivery-1700000000123456"})");
        QTest::newRow("accept") << Operation(
                                       [](PlatformApi &api) -> QCoro::Task<void> { co_await api.accept(77); })
                                << sample(s::tradeOrder) << QByteArray("POST")
                                << "/api/v1/trades/77/acceptance" << QByteArray("<none>") << QByteArray();
        QTest::newRow("requestRework") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.requestRework(77, "too short");
        }) << sample(s::tradeOrder) << QByteArray("POST")
                                       << "/api/v1/trades/77/rework" << QByteArray("<none>")
                                       << QByteArray(R"({"reason":"too short"})");
        QTest::newRow("dispute") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.dispute(77, "not delivered");
        }) << sample(s::tradeOrder)
                                 << QByteArray("POST") << "/api/v1/trades/77/disputes" << QByteArray("<none>")
                                 << QByteArray(R"({"reason":"not delivered"})");
        QTest::newRow("paymentCode") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The answer is raw image data without an envelope. Here it only has to be accepted;
            // bytesComeBackUnchanged() compares the content.
            co_await api.paymentCode(77);
        }) << QByteArray("<bytes>") << QByteArray("GET")
                                     << "/api/v1/trades/77/payment-code" << QByteArray("<none>")
                                     << QByteArray();
        QTest::newRow("confirmPaymentReceipt")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   co_await api.confirmPaymentReceipt(77, 250000);
               })
            << sample(s::tradeOrder) << QByteArray("POST") << "/api/v1/trades/77/payment-receipt-confirmation"
            << QByteArray("<none>") << QByteArray(R"({"confirmedAmountMinor":250000})");
        QTest::newRow("autoClaimSettings")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.autoClaimSettings(); })
            << sample(s::autoClaimSettings) << QByteArray("GET") << "/api/v1/trades/auto-claim/settings"
            << QByteArray("<none>") << QByteArray();
        QTest::newRow("updateAutoClaimSettings")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   const QStringList types{"AI_VIDEO", "COMBINED"};
                   // The order of the arguments differs from that of the keys: 500000 is the
                   // maximum amount, 3 the number of concurrent orders and 10000 the minimum
                   // amount. Distinct numbers make a swap visible.
                   co_await api.updateAutoClaimSettings("VND", true, 500000, 3, 10000, types);
               })
            << sample(s::autoClaimSettings) << QByteArray("PUT") << "/api/v1/trades/auto-claim/settings"
            << QByteArray("<none>")
            << QByteArray(R"({"enabled":true,"taskTypes":["AI_VIDEO","COMBINED"],)"
                          R"("currency":"VND","minAmountMinor":10000,)"
                          R"("maxAmountMinor":500000,"maxConcurrentOrders":3})");
        QTest::newRow("fundAccount") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // No currency is passed, and VND is expected in the query.
            co_await api.fundAccount();
        }) << sample(s::fundAccount) << QByteArray("GET")
                                     << "/api/v1/funds/accounts/me" << QByteArray("currency=VND")
                                     << QByteArray();
        QTest::newRow("creditDemo") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // Amount and currency are not passed either; the body must still ask for 500000 VND.
            // The identifier has its own prefix, "client-credit-", before the clock's value.
            co_await api.creditDemo();
        }) << sample(s::fundAccount) << QByteArray("POST")
                                    << "/api/v1/funds/accounts/me/dev-credit" << QByteArray("<none>")
                                    << QByteArray(R"({"amountMinor":500000,"currency":"VND",)"
                                                  R"("requestId":"client-credit-1700000000123456"})");

        // Community, skills, notifications and media.
        QTest::newRow("communityPosts")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.communityPosts(); })
            << page(s::communityPost) << QByteArray("GET") << "/api/v1/social/posts" << QByteArray("size=30")
            << QByteArray();
        QTest::newRow("createCommunityPost")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   co_await api.createCommunityPost("SHOWCASE", "My clip", "Look");
               })
            << sample(s::communityPost) << QByteArray("POST") << "/api/v1/social/posts"
            << QByteArray("<none>")
            << QByteArray(R"({"category":"SHOWCASE","title":"My clip","content":"Look"})");
        QTest::newRow("likeCommunityPost")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.likeCommunityPost(12); })
            << sample(s::communityPost) << QByteArray("POST") << "/api/v1/social/posts/12/likes"
            << QByteArray("<none>") << QByteArray();
        QTest::newRow("communityComments")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.communityComments(12); })
            << page(s::communityComment) << QByteArray("GET") << "/api/v1/social/posts/12/comments"
            << QByteArray("size=50") << QByteArray();
        QTest::newRow("createCommunityComment") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // Shares its path with communityComments; the method alone separates writing a comment
            // from listing them.
            co_await api.createCommunityComment(12, "Nice");
        }) << sample(s::communityComment) << QByteArray("POST")
                                                << "/api/v1/social/posts/12/comments" << QByteArray("<none>")
                                                << QByteArray(R"({"content":"Nice"})");
        QTest::newRow("leaderboard") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The answer is a bare list, not a page, although the request carries a size.
            co_await api.leaderboard();
        }) << list(s::leaderboardEntry)
                                     << QByteArray("GET") << "/api/v1/social/leaderboard"
                                     << QByteArray("type=COMPLETED&size=20") << QByteArray();
        QTest::newRow("inviteInfo") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.inviteInfo();
        }) << sample(s::inviteInfo) << QByteArray("GET")
                                    << "/api/v1/social/invites/me" << QByteArray("<none>") << QByteArray();
        QTest::newRow("socialProfile")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.socialProfile(); })
            << sample(s::socialProfile) << QByteArray("GET") << "/api/v1/social/profiles/me"
            << QByteArray("<none>") << QByteArray();
        QTest::newRow("skills") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.skills();
        }) << page(s::skillItem) << QByteArray("GET")
                                << "/api/v1/skills" << QByteArray("size=30") << QByteArray();
        QTest::newRow("skillExecutions")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.skillExecutions(); })
            << page(s::skillExecution) << QByteArray("GET") << "/api/v1/skills/executions/mine"
            << QByteArray("size=30") << QByteArray();
        QTest::newRow("startSkill") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // The identifier holds the skill's number as well as the time: "client-skill-", then
            // 6, then the clock's value.
            co_await api.startSkill(6);
        }) << sample(s::skillExecution)
                                    << QByteArray("POST") << "/api/v1/skills/6/executions"
                                    << QByteArray("<none>")
                                    << QByteArray(R"({"clientRequestId":"client-skill-6-1700000000123456"})");
        QTest::newRow("heartbeatSkill")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.heartbeatSkill(30); })
            << sample(s::skillExecution) << QByteArray("PUT") << "/api/v1/skills/executions/30/heartbeat"
            << QByteArray("<none>")
            << QByteArray(R"({"progressPercent":90,"cpuPercent":12.5,"memoryMb":512,)"
                          R"("completedCount":1})");
        QTest::newRow("finishSkill")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.finishSkill(30); })
            << sample(s::skillExecution) << QByteArray("POST") << "/api/v1/skills/executions/30/finish"
            << QByteArray("<none>")
            << QByteArray(R"({"success":true,"completedCount":1,"errorMessage":null})");
        QTest::newRow("notifications unread only")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.notifications(true); })
            << page(s::notificationItem) << QByteArray("GET") << "/api/v1/notifications"
            << QByteArray("unreadOnly=true&size=50") << QByteArray();
        QTest::newRow("notifications all")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.notifications(false); })
            << page(s::notificationItem) << QByteArray("GET") << "/api/v1/notifications"
            << QByteArray("unreadOnly=false&size=50") << QByteArray();
        QTest::newRow("unreadNotificationCount") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            // "data" is a bare number here; the forms it may take are tested in unreadCount().
            co_await api.unreadNotificationCount();
        }) << QByteArray("3") << QByteArray("GET")
                                                 << "/api/v1/notifications/unread-count"
                                                 << QByteArray("<none>") << QByteArray();
        QTest::newRow("markNotificationRead")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.markNotificationRead(55); })
            << sample(s::notificationItem) << QByteArray("POST") << "/api/v1/notifications/55/read"
            << QByteArray("<none>") << QByteArray();
        QTest::newRow("notificationPreferences") << Operation([](PlatformApi &api) -> QCoro::Task<void> {
            co_await api.notificationPreferences();
        }) << sample(s::notificationPreferences) << QByteArray("GET")
                                                 << "/api/v1/notifications/preferences"
                                                 << QByteArray("<none>") << QByteArray();
        QTest::newRow("updateNotificationPreferences")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> {
                   // The entries are listed in reverse on purpose of the comparison: QMap iterates
                   // in key order, so TASK_EXPIRED comes before TRADE_REWORK in the expected body.
                   const QMap<QString, bool> types{{"TRADE_REWORK", false}, {"TASK_EXPIRED", true}};
                   co_await api.updateNotificationPreferences(false, types);
               })
            << sample(s::notificationPreferences) << QByteArray("PUT") << "/api/v1/notifications/preferences"
            << QByteArray("<none>")
            << QByteArray(R"({"emailEnabled":false,"typeEnabled":)"
                          R"({"TASK_EXPIRED":true,"TRADE_REWORK":false}})");
        QTest::newRow("paymentCollectionQr")
            << Operation([](PlatformApi &api) -> QCoro::Task<void> { co_await api.paymentCollectionQr(17); })
            << QByteArray("<bytes>") << QByteArray("GET") << "/api/v1/media/assets/17/content"
            << QByteArray("<none>") << QByteArray();
    }

    void wireForm() {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        // The answer has to be queued before the call starts, since run() returns only once the
        // task has ended or been given up.
        _server.enqueue(answerFor(answer));
        const auto outcome = run(operation(*_api));
        // Checked first, because a task that did not finish has neither an error nor a value to
        // judge.
        QVERIFY(outcome.finished);
        if (outcome.error) {
            try {
                // The stored exception is thrown again only to get at its text, so that a failing
                // row reports the reason and not just that there was an error.
                std::rethrow_exception(outcome.error);
            } catch (const std::exception &error) {
                QFAIL(error.what());
            }
        }
        // Exactly one request: a retry or an extra call would be caught here, before the last
        // request is taken for the one under test.
        QCOMPARE(_server.requestCount(), 1);
        const RecordedRequest request = _server.lastRequest();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        // Puts the marker in place of a missing query, matching how the table writes it.
        QCOMPARE(request.hasQuery ? request.rawQuery : QByteArray("<none>"), query);
        QCOMPARE(request.body, body);
    }

    // Kept out of the table because a multipart body contains a generated boundary and cannot be
    // compared as literal bytes. The parts are parsed and compared one by one instead.
    void uploadSendsOneFilePart() {
        _server.enqueue(FakeResponse::ok(R"({"id":17,"contentType":"image/png"})"));
        const auto outcome = run(_api->uploadMedia(pngBytes, "image/png", "qr.png"));
        QVERIFY(outcome.succeeded());
        // The result is the "id" taken out of the answer, not the whole media record.
        QCOMPARE(*outcome.value, 17);
        const RecordedRequest request = _server.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, "/api/v1/media/assets");
        const auto parts = request.multipartParts();
        // This also guards the lines below: QCOMPARE leaves the function on a mismatch, so
        // parts[0] exists when it is read.
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts[0].name, QByteArray("file"));
        QCOMPARE(parts[0].fileName, QByteArray("qr.png"));
        QCOMPARE(parts[0].contentType, QByteArray("image/png"));
        QCOMPARE(parts[0].data, pngBytes);
    }

    void bytesComeBackUnchanged() {
        // The content looks just like a successful envelope. A client that unwrapped it would
        // return 1 or fail, while the byte calls must hand over the text as received.
        const QByteArray json = R"({"code":0,"data":1})";
        _server.enqueue(FakeResponse::raw(200, json, "application/json"));
        const auto code = run(_api->paymentCode(77));
        QVERIFY(code.succeeded());
        QCOMPARE(*code.value, json);
        // The second body contains zero bytes, so a result cut at the first of them would differ.
        _server.enqueue(FakeResponse::raw(200, pngBytes, "image/png"));
        const auto qr = run(_api->paymentCollectionQr(17));
        QVERIFY(qr.succeeded());
        QCOMPARE(*qr.value, pngBytes);
    }

    // Record results need "data" to be an object.
    void recordResult_data() {
        QTest::addColumn<QByteArray>("envelope");
        QTest::addColumn<bool>("converts");
        // The envelopes are written out whole, not built with FakeResponse::ok(), so that "data"
        // can be missing altogether.
        QTest::newRow("object") << (R"({"code":0,"data":)" + sample(samples::accountInfo) + "}") << true;
        QTest::newRow("data missing") << QByteArray(R"({"code":0})") << false;
        QTest::newRow("data null") << QByteArray(R"({"code":0,"data":null})") << false;
        QTest::newRow("data a list") << QByteArray(R"({"code":0,"data":[]})") << false;
        QTest::newRow("data text") << QByteArray(R"({"code":0,"data":"x"})") << false;
        // "data" is an object this time, but its accountId is text that is no number. The failure
        // has to come from converting the field.
        QTest::newRow("bad key") << QByteArray(R"({"code":0,"data":{"accountId":"x"}})") << false;
    }

    // Uses me() as the example of a call that returns one record.
    void recordResult() {
        QFETCH(QByteArray, envelope);
        QFETCH(bool, converts);
        _server.enqueue(FakeResponse::json(200, envelope));
        const auto outcome = run(_api->me());
        QVERIFY(outcome.finished);
        if (converts) {
            QVERIFY(outcome.succeeded());
            // 42 is the accountId in the sample, which shows that the record was filled from
            // "data" and not left at defaults.
            QCOMPARE(outcome.value->accountId, 42);
        } else {
            // The type matters: an answer of the wrong shape has to surface as FormatError, not as
            // the ApiError used for refusals and a closed client.
            QVERIFY(outcome.errorAs<FormatError>().has_value());
        }
    }

    // List results need "data" to be an array or null.
    void listResult_data() {
        QTest::addColumn<QByteArray>("envelope");
        QTest::addColumn<int>("count"); // -1: fails
        QTest::newRow("one device") << (R"({"code":0,"data":)" + list(samples::memberDevice) + "}") << 1;
        QTest::newRow("empty") << QByteArray(R"({"code":0,"data":[]})") << 0;
        // Null and missing count as an empty list, while the same two envelopes are errors for a
        // record in recordResult_data().
        QTest::newRow("null") << QByteArray(R"({"code":0,"data":null})") << 0;
        QTest::newRow("missing") << QByteArray(R"({"code":0})") << 0;
        QTest::newRow("object") << QByteArray(R"({"code":0,"data":{}})") << -1;
        QTest::newRow("element not an object") << QByteArray(R"({"code":0,"data":[5]})") << -1;
        // The first element is valid and the second is not. The whole call must fail; skipping the
        // bad element would give a list of 1.
        QTest::newRow("one bad element")
            << (R"({"code":0,"data":[)" + sample(samples::memberDevice) + R"(,{"id":"x"}]})") << -1;
    }

    // Uses devices() as the example of a call that returns a bare list. A count of -1 in the table
    // stands for an expected FormatError.
    void listResult() {
        QFETCH(QByteArray, envelope);
        QFETCH(int, count);
        _server.enqueue(FakeResponse::json(200, envelope));
        const auto outcome = run(_api->devices());
        QVERIFY(outcome.finished);
        if (count >= 0) {
            QVERIFY(outcome.succeeded());
            QCOMPARE(outcome.value->size(), count);
        } else {
            QVERIFY(outcome.errorAs<FormatError>().has_value());
        }
    }

    // A page allows less than a list: "items" may be null and then reads as empty, but "data"
    // itself must be an object.
    void pageResult() {
        _server.enqueue(FakeResponse::ok(R"({"items":null,"nextCursor":null,"hasMore":false})"));
        const auto empty = run(_api->taskPool());
        QVERIFY(empty.succeeded());
        QVERIFY(empty.value->items.isEmpty());
        // Null "data", which a list call accepts as empty, is an error for a page.
        _server.enqueue(FakeResponse::ok("null"));
        QVERIFY(run(_api->taskPool()).errorAs<FormatError>().has_value());
        // An item that is a number cannot become a task, so the page fails as a whole.
        _server.enqueue(FakeResponse::ok(R"({"items":[1]})"));
        QVERIFY(run(_api->myTasks()).errorAs<FormatError>().has_value());
    }

    void unreadCount_data() {
        QTest::addColumn<QByteArray>("envelope");
        QTest::addColumn<qint64>("count"); // -1: fails
        // The casts are needed: a plain 7 is an int, and the cell's type must match the qint64
        // column exactly.
        QTest::newRow("number") << QByteArray(R"({"code":0,"data":7})") << qint64(7);
        // A number written as text is accepted and read as 7.
        QTest::newRow("text") << QByteArray(R"({"code":0,"data":"7"})") << qint64(7);
        // A missing count is an error and must not turn into 0, which would look like an inbox
        // without unread messages.
        QTest::newRow("missing") << QByteArray(R"({"code":0})") << qint64(-1);
        QTest::newRow("null") << QByteArray(R"({"code":0,"data":null})") << qint64(-1);
        QTest::newRow("object") << QByteArray(R"({"code":0,"data":{"count":7}})") << qint64(-1);
    }

    // The same scheme as listResult(): zero or more is the expected value, -1 an expected
    // FormatError.
    void unreadCount() {
        QFETCH(QByteArray, envelope);
        QFETCH(qint64, count);
        _server.enqueue(FakeResponse::json(200, envelope));
        const auto outcome = run(_api->unreadNotificationCount());
        QVERIFY(outcome.finished);
        if (count >= 0) {
            QVERIFY(outcome.succeeded());
            QCOMPARE(*outcome.value, count);
        } else {
            QVERIFY(outcome.errorAs<FormatError>().has_value());
        }
    }

    void uploadResult_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("id"); // -1: fails
        QTest::newRow("id") << QByteArray(R"({"id":17})") << qint64(17);
        // As with the unread count, digits in a string are accepted as the number.
        QTest::newRow("id as text") << QByteArray(R"({"id":"17"})") << qint64(17);
        QTest::newRow("no id") << QByteArray(R"({"contentType":"image/png"})") << qint64(-1);
        QTest::newRow("id null") << QByteArray(R"({"id":null})") << qint64(-1);
        QTest::newRow("data null") << QByteArray("null") << qint64(-1);
        // The identifier has to sit inside an object. A bare 17 is refused here, although
        // unreadNotificationCount() takes its number in just that form.
        QTest::newRow("data a number") << QByteArray("17") << qint64(-1);
    }

    void uploadResult() {
        QFETCH(QByteArray, data);
        QFETCH(qint64, id);
        // Only "data" varies in this table, so the envelope can come from FakeResponse::ok().
        _server.enqueue(FakeResponse::ok(data));
        const auto outcome = run(_api->uploadMedia(pngBytes, "image/png", "qr.png"));
        QVERIFY(outcome.finished);
        if (id >= 0) {
            QVERIFY(outcome.succeeded());
            QCOMPARE(*outcome.value, id);
        } else {
            QVERIFY(outcome.errorAs<FormatError>().has_value());
        }
    }

    // Covers both calls that return preferences, one with the key missing and one with it null.
    // Neither may be read as an empty set of types.
    void preferencesNeedTypeEnabled() {
        _server.enqueue(FakeResponse::ok(R"({"emailEnabled":true})"));
        QVERIFY(run(_api->notificationPreferences()).errorAs<FormatError>().has_value());
        _server.enqueue(FakeResponse::ok(R"({"emailEnabled":true,"typeEnabled":null})"));
        QVERIFY(run(_api->updateNotificationPreferences(true, QMap<QString, bool>()))
                    .errorAs<FormatError>()
                    .has_value());
    }

    void serviceRefusalPassesThrough() {
        // The refusal arrives with HTTP status 200 and is recognisable only by the code 40901 in
        // the envelope. A client that judged by the status alone would take it for a success.
        _server.enqueue(
            FakeResponse::failure(200, 40901, QString::fromUtf8("\u4efb\u52a1\u5df2\u88ab\u9886\u53d6")));
        const auto outcome = run(_api->claimTask(101));
        const auto error = outcome.apiError();
        QVERIFY(error.has_value());
        // The service's own message must reach the caller unchanged, including characters outside
        // ASCII.
        QCOMPARE(error->message, QString::fromUtf8("\u4efb\u52a1\u5df2\u88ab\u9886\u53d6"));
        QCOMPARE(error->code, std::optional<qint64>(40901));
        // The HTTP status is kept apart from the service's code, so the error carries both 200 and
        // 40901.
        QCOMPARE(error->statusCode, std::optional<int>(200));
    }

    void sessionSetsAndClearsTheTokenHeader() {
        // The session names the header as well as the token. The header is expected under that
        // name, with "Bearer " put before the token.
        _api->applySession(LoginSession{42, "X-Auth-Token", "t0k", {"BUYER"}, false});
        _server.enqueue(FakeResponse::ok(samples::accountInfo));
        QVERIFY(run(_api->me()).succeeded());
        QCOMPARE(_server.lastRequest().header("X-Auth-Token"), QByteArray("Bearer t0k"));

        _api->clearSession();
        _server.enqueue(FakeResponse::ok(samples::accountInfo));
        // The same call must still work without a session, now without the header, so clearing
        // removes it rather than sending it empty.
        QVERIFY(run(_api->me()).succeeded());
        QVERIFY(!_server.lastRequest().hasHeader("X-Auth-Token"));
        QCOMPARE(_api->client().tokenValue(), std::nullopt);
    }

    void requestIdentifiersAreBuiltPerCall() {
        qint64 tick = 1000;
        // Each reading moves the clock on by one, so the expected 1000 and 1001 also show that a
        // delivery reads it exactly once. The lambda refers to a local variable and must not be
        // called after this function returns; cleanup() drops the client right after.
        _api->setMicrosecondClock([&tick] { return tick++; });
        // A default answer serves both deliveries, where enqueue() would need one entry per call.
        _server.setDefaultResponse(FakeResponse::ok(samples::tradeOrder));
        QVERIFY(run(_api->deliver(77, "u", "n")).succeeded());
        QCOMPARE(_server.lastRequest().jsonBody()["clientRequestId"], "delivery-1000");
        QVERIFY(run(_api->deliver(77, "u", "n")).succeeded());
        QCOMPARE(_server.lastRequest().jsonBody()["clientRequestId"], "delivery-1001");
        // The server stays in use after this test. With the trade order left as default, a later
        // call without a queued answer would appear to succeed.
        _server.setDefaultResponse(FakeResponse::json(404, R"({"code":404,"message":"no answer scripted"})"));
    }

    void requestIdentifiersUseTheClock() {
        _api->setMicrosecondClock({}); // back to the system clock
        _server.enqueue(FakeResponse::ok(samples::fundAccount));
        // The clock is read before and after the call, in the same unit as the identifier, to
        // enclose the moment at which it was built.
        const auto before = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        QVERIFY(run(_api->creditDemo()).succeeded());
        const auto after = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        const QString id =
            QString::fromStdString(_server.lastRequest().jsonBody()["requestId"].get<std::string>());
        QVERIFY2(id.startsWith("client-credit-"), qPrintable(id));
        bool numeric = false;
        // Cuts off the prefix and parses the rest. The flag is needed because toLongLong() returns
        // 0 for text that is not a number.
        const qint64 micros = id.mid(int(std::strlen("client-credit-"))).toLongLong(&numeric);
        QVERIFY(numeric);
        // Both bounds are inclusive, since the readings can fall in the same microsecond. An
        // identifier in milliseconds would be about a thousand times too small and fail here.
        QVERIFY(micros >= before && micros <= after);
    }

    // A call on a closed client must end with an ApiError rather than hang, and must not reach the
    // server. The count can be compared with 0 because init() cleared the recorded requests.
    void closeStopsTheClient() {
        _api->close();
        const auto outcome = run(_api->me());
        QVERIFY(outcome.apiError().has_value());
        QCOMPARE(_server.requestCount(), 0);
    }
};

// Starts the tests with a QCoreApplication, which gives the network code its event loop without
// needing a display. The moc file is included after it because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(PlatformApiTest)
#include "tst_platform_api.moc"
