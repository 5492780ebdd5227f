/*
 * Drives ApiClient against a scripted HTTP server and checks both ends: what went over the wire
 * and what the caller got back. A test queues or sets the server's answer, builds a client aimed
 * at that server, runs the returned coroutine to its end with runTask, then compares the outcome
 * and the recorded requests. Failures are expected as ApiException with an exact user-visible
 * text, or as FormatError for input refused before sending. The server is the only state the tests
 * share; it is replaced before each test function and each data row. Answers must be set up before
 * the call that consumes them, because calls start sending before they are awaited.
 */
#include "data/models/format_error.h"
#include "data/models/json_convert.h"
#include "data/network/api_client.h"
#include "support/fake_http_server.h"
#include "support/task_runner.h"

#include <QTest>

#include <QCoro/QCoroTimer>

#include <limits>
#include <memory>
#include <stdexcept>

using namespace quorvel;
using namespace quorvel::test;
using namespace std::chrono_literals;

// Makes the type usable as a QTest column, since addColumn and QFETCH carry values through Qt's
// meta-type system. The macro specialises a template in the global namespace, so it must stay
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(quorvel::Query)
Q_DECLARE_METATYPE(quorvel::test::FakeResponse)

namespace {

// These texts are compared with ApiException::message character by character, so a change of
// wording in the client has to be repeated here.
const QString kTimeout = QStringLiteral("连接服务器超时，请稍后重试");
const QString kUploadTimeout = QStringLiteral("上传超时，请稍后重试");
const QString kUnreachable = QStringLiteral("无法连接到服务器，请检查网络后重试");
// Expected when a request ends because the client was closed or destroyed, as opposed to a
// time-out or an unreachable server.
const QString kRequestFailed = QStringLiteral("网络请求失败，请稍后重试");

// Short limits so that time-outs are quick to provoke.
constexpr ApiTimeouts kShortLimits{300ms, 300ms};

// Appends instead of replacing, so calling it twice with one name yields two header lines; the
// cookie test relies on that for its two Set-Cookie headers. The response is taken by value, so
// the caller's object keeps its old headers.
FakeResponse withHeader(FakeResponse response, QByteArray name, QByteArray value) {
    response.headers.append({name, value});
    return response;
}

// The unauthorized callback of the tests: waits a little, notes that it ran, may then fail.
QCoro::Task<void> noteCallback(QStringList *events, bool throwAfterwards) {
    // The pause gives the order of events its meaning: a client that did not await the callback
    // would let the caller see its exception first.
    co_await QCoro::sleepFor(50ms);
    // Noted before the throw, so the entry is there in the failing mode too.
    events->append(QStringLiteral("callback done"));
    if (throwAfterwards)
        throw std::runtime_error("the handler failed");
}

// Notes when the caller sees the outcome of a call.
QCoro::Task<void> callAndNote(ApiClient *client, QString path, QStringList *events) {
    // Only ApiException is noted; another exception type passes through without an entry, which
    // makes the event comparison fail.
    try {
        co_await client->get(path);
        events->append(QStringLiteral("caller returned"));
    } catch (const ApiException &) {
        events->append(QStringLiteral("caller caught"));
        // Rethrown so that the outcome returned by runTask still holds the original exception for
        // apiError().
        throw;
    }
}

// Keeps a missing "data" apart from a JSON null: the first gives <absent>, the second dumps as
// null.
QString describe(const std::optional<Json> &data) {
    return data ? QString::fromStdString(data->dump()) : QStringLiteral("<absent>");
}

} // namespace

// QtTest runs the private slots in order of declaration and pairs a slot with the one of the same
// name ending in _data, whose rows it feeds in one at a time. A new test therefore has to be
// declared here, and its table must carry the matching name.
class TestApiClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buildsUrlAndQuery_data();
    void buildsUrlAndQuery();
    void sendsHeadersAndBody_data();
    void sendsHeadersAndBody();
    void readsTokenForEachRequest();
    void sendsNoCookieBack();
    void unwrapsEnvelope_data();
    void unwrapsEnvelope();
    void mapsTransportFailures_data();
    void mapsTransportFailures();
    void slowBodyAfterTimelyHeadSucceeds();
    void concurrentRequestsKeepTheirOwnAnswers();
    void redactsServiceAddresses_data();
    void redactsServiceAddresses();
    void runsUnauthorizedStep_data();
    void runsUnauthorizedStep();
    void getBytes_data();
    void getBytes();
    void postMultipartWireForm_data();
    void postMultipartWireForm();
    void postMultipartChecksContentType_data();
    void postMultipartChecksContentType();
    void postMultipartUploadLimit();
    void closeAbortsRequestInFlight();
    void callsAfterCloseFailWithoutSending();
    void destroyingClientReleasesCallers();

private:
    // An empty baseUrl stands for the current server's address, which cannot be a default argument
    // because it is known only at run time. It dereferences _server, so it may be called only
    // between init() and cleanup(). Timeouts left as {} mean the defaults of ApiTimeouts.
    std::unique_ptr<ApiClient> makeClient(ApiTimeouts timeouts = {}, QString baseUrl = {}) {
        return std::make_unique<ApiClient>(baseUrl.isEmpty() ? _server->baseUrl() : baseUrl, timeouts);
    }

    // Owned here and renewed for each row, so queued answers and request counts of one row cannot
    // reach the next.
    std::unique_ptr<FakeHttpServer> _server;
};

// Runs before each data row, not once per function. If the QVERIFY fails, QtTest does not run the
// test body, so tests need not check the server again.
void TestApiClient::init() {
    _server = std::make_unique<FakeHttpServer>();
    QVERIFY(_server->listen());
}

// Runs after the test function has returned, also after a failed check. Clients are locals of the
// test functions, so they are gone before the server is.
void TestApiClient::cleanup() {
    _server.reset();
}

void TestApiClient::buildsUrlAndQuery_data() {
    QTest::addColumn<QString>("baseSuffix");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Query>("query");
    // Separate from rawQuery because an empty query text alone cannot tell "/x" from "/x?".
    QTest::addColumn<bool>("hasQuery");
    QTest::addColumn<QByteArray>("rawQuery");

    // The base ends in a slash and the path starts with one; the server must still see the path
    // with a single slash.
    QTest::newRow("trailing slash on the base") << "/"
                                                << "/api/v1/auth/me" << Query{} << false << QByteArray();
    QTest::newRow("absent cursor dropped, size kept")
        << ""
        << "/api/v1/tasks/pool" << Query{{"cursor", std::monostate{}}, {"size", qint64(50)}} << true
        << QByteArray("size=50");
    // An empty string is left out just like an absent value, and with nothing left the question
    // mark goes too.
    QTest::newRow("all absent or empty: no question mark")
        << ""
        << "/api/v1/tasks" << Query{{"cursor", std::monostate{}}, {"keyword", QString()}} << false
        << QByteArray();
    // A false must be sent as text and not be mistaken for an absent value.
    QTest::newRow("booleans kept as text") << ""
                                           << "/api/v1/x" << Query{{"mine", false}, {"open", true}} << true
                                           << QByteArray("mine=false&open=true");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through double would send
    // ...992. Having z before a shows that the keys are not sorted.
    QTest::newRow("integers in decimal, order kept")
        << ""
        << "/api/v1/x" << Query{{"z", qint64(-3)}, {"a", qint64(9007199254740993)}} << true
        << QByteArray("z=-3&a=9007199254740993");
    // A space becomes "+", so a real "+" has to become %2B or the server would decode it as a
    // space. Non-ASCII text is encoded byte by byte from UTF-8: é gives %C3%A9 and 中 gives
    // %E4%B8%AD.
    QTest::newRow("form encoding of reserved and non-ASCII text")
        << ""
        << "/api/v1/x" << Query{{"q", QStringLiteral("a b&c=d+é/中")}} << true
        << QByteArray("q=a+b%26c%3Dd%2B%C3%A9%2F%E4%B8%AD");
}

void TestApiClient::buildsUrlAndQuery() {
    QFETCH(QString, baseSuffix);
    QFETCH(QString, path);
    QFETCH(Query, query);
    QFETCH(bool, hasQuery);
    QFETCH(QByteArray, rawQuery);

    _server->enqueue(FakeResponse::ok("1"));
    auto client = makeClient({}, _server->baseUrl() + baseSuffix);
    const auto outcome = runTask(client->get(path, query));
    QVERIFY(outcome.succeeded());

    const RecordedRequest request = _server->lastRequest();
    QCOMPARE(request.path, path);
    QCOMPARE(request.hasQuery, hasQuery);
    QCOMPARE(request.rawQuery, rawQuery);
    // What the server decodes is what was given.
    for (const auto &[key, value] : query) {
        // Absent and empty values are skipped because they were not sent. Numbers and booleans are
        // covered by the rawQuery comparison above.
        if (const auto *text = std::get_if<QString>(&value); text && !text->isEmpty())
            QCOMPARE(request.queryValue(key), *text);
    }
}

void TestApiClient::sendsHeadersAndBody_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("withBody");
    QTest::addColumn<QString>("tokenName");
    QTest::addColumn<QByteArray>("expectedBody");

    const QByteArray body =
        QStringLiteral(R"({"zeta":1,"alpha":"中文 é","nested":{"b":true,"a":null}})").toUtf8();
    QTest::newRow("GET without token") << "GET" << false << QString() << QByteArray();
    QTest::newRow("POST with body and Authorization token") << "POST" << true << "Authorization" << body;
    QTest::newRow("POST without body") << "POST" << false << "Authorization" << QByteArray();
    // The header name belongs to the token, so a name other than Authorization must be used as
    // given.
    QTest::newRow("PUT with a custom token header") << "PUT" << true << "X-Session-Token" << body;
    QTest::newRow("DELETE") << "DELETE" << false << "Authorization" << QByteArray();
}

void TestApiClient::sendsHeadersAndBody() {
    QFETCH(QString, method);
    QFETCH(bool, withBody);
    QFETCH(QString, tokenName);
    QFETCH(QByteArray, expectedBody);

    _server->enqueue(FakeResponse::ok("{}"));
    auto client = makeClient();
    // An empty tokenName in the table means that no token is set at all.
    if (!tokenName.isEmpty())
        client->setToken(tokenName, QStringLiteral("tok-123"));
    std::optional<Json> body;
    if (withBody) // key order as written, non-ASCII text as UTF-8
        body = Json{{"zeta", 1}, {"alpha", "中文 é"}, {"nested", Json{{"b", true}, {"a", nullptr}}}};
    const auto outcome = runTask(client->request(method, QStringLiteral("/api/v1/items/7"), body));
    QVERIFY(outcome.succeeded());

    const RecordedRequest request = _server->lastRequest();
    QCOMPARE(request.method, method.toUtf8());
    QCOMPARE(request.header("accept"), QByteArray("application/json"));
    // Expected on GET and DELETE and on a POST without a body as well; getBytes, in contrast, must
    // send no Content-Type.
    QCOMPARE(request.header("content-type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(request.body, expectedBody);
    if (tokenName.isEmpty()) {
        // Only the usual header can be checked here, since the row without a token has no name of
        // its own to look for.
        QVERIFY(!request.hasHeader("authorization"));
    } else {
        QCOMPARE(request.header(tokenName.toUtf8()), QByteArray("Bearer tok-123"));
    }
}

void TestApiClient::readsTokenForEachRequest() {
    // A default response answers all three requests, where enqueue would supply a single answer.
    _server->setDefaultResponse(FakeResponse::ok("null"));
    auto client = makeClient();
    client->setToken(QStringLiteral("Authorization"), QStringLiteral("first"));
    QVERIFY(runTask(client->get(QStringLiteral("/a"))).succeeded());
    // Setting a token under another name has to replace the old one. If the two were kept side by
    // side, the second request would still carry "Bearer first" in Authorization.
    client->setToken(QStringLiteral("X-Token"), QStringLiteral("second"));
    QVERIFY(runTask(client->get(QStringLiteral("/b"))).succeeded());
    client->clearToken();
    QVERIFY(runTask(client->get(QStringLiteral("/c"))).succeeded());

    const QList<RecordedRequest> requests = _server->requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[0].header("authorization"), QByteArray("Bearer first"));
    QVERIFY(!requests[0].hasHeader("x-token"));
    QCOMPARE(requests[1].header("x-token"), QByteArray("Bearer second"));
    QVERIFY(!requests[1].hasHeader("authorization"));
    QVERIFY(!requests[2].hasHeader("authorization") && !requests[2].hasHeader("x-token"));
}

// Every answer sets cookies; no later request of any kind carries one, also after the token is
// cleared and another member's token is set.
void TestApiClient::sendsNoCookieBack() {
    // One cookie lasts for the session and covers every path, the other has a lifetime and covers
    // /api. The later requests all go to paths under /api, so a cookie store would send both back,
    // and an absent Cookie header really shows that none is used.
    FakeResponse answer = withHeader(FakeResponse::ok("null"), "Set-Cookie", "sid=s3cr3t; Path=/");
    answer = withHeader(answer, "Set-Cookie", "pref=zh; Path=/api; Max-Age=3600");
    _server->setDefaultResponse(answer);
    auto client = makeClient();
    client->setToken(QStringLiteral("Authorization"), QStringLiteral("first"));
    QVERIFY(runTask(client->post(QStringLiteral("/api/v1/auth/login"), Json{{"k", 1}})).succeeded());
    QVERIFY(runTask(client->get(QStringLiteral("/api/v1/auth/me"))).succeeded());
    QVERIFY(runTask(client->getBytes(QStringLiteral("/api/v1/media/1"))).succeeded());
    // Uploads and byte downloads are included so that a request built apart from the JSON calls
    // cannot bring cookies back unnoticed.
    QVERIFY(runTask(client->postMultipart("x", QStringLiteral("image/png"), QStringLiteral("a.png")))
                .succeeded());
    client->clearToken();
    QVERIFY(runTask(client->post(QStringLiteral("/api/v1/auth/email-otp"))).succeeded());
    client->setToken(QStringLiteral("Authorization"), QStringLiteral("second"));
    QVERIFY(runTask(client->put(QStringLiteral("/api/v1/members/me"), Json::object())).succeeded());

    const QList<RecordedRequest> requests = _server->requests();
    // Guards the loop below, which would pass without checking anything if no request had been
    // recorded.
    QCOMPARE(requests.size(), 6);
    for (const RecordedRequest &request : requests)
        QVERIFY2(!request.hasHeader("cookie"), request.header("cookie").constData());
}

void TestApiClient::unwrapsEnvelope_data() {
    QTest::addColumn<FakeResponse>("response");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("data");    // on success: the JSON text of "data", or <absent>
    QTest::addColumn<QString>("message"); // on failure
    QTest::addColumn<QVariant>("code");   // invalid: absent
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariant>("traceId"); // invalid: absent

    // An invalid QVariant marks an absent optional, which keeps "no code" apart from a code of 0.
    const QVariant none;
    // Success needs a 2xx status and a numeric code equal to 0. A missing "data" is no error; the
    // caller gets an empty optional.
    QTest::newRow("code 0 without data") << FakeResponse::json(200, R"({"code":0})") << true << "<absent>"
                                         << "" << none << 200 << none;
    QTest::newRow("code 0 with empty list")
        << FakeResponse::json(200, R"({"code":0,"data":[]})") << true << "[]"
        << "" << none << 200 << none;
    QTest::newRow("code 0 with null data")
        << FakeResponse::json(200, R"({"code":0,"data":null})") << true << "null"
        << "" << none << 200 << none;
    // The code is compared as a number, so 0.0 counts as 0. The row also covers a 2xx status other
    // than 200 and "data" placed before "code".
    QTest::newRow("code 0.0 on 201") << FakeResponse::json(201, R"({"data":{"id":5},"code":0.0})") << true
                                     << R"({"id":5})"
                                     << "" << none << 201 << none;
    // A code given as text neither counts as success nor reaches the exception, so the error
    // carries no code and the message falls back to the HTTP status.
    QTest::newRow("code as text is not success")
        << FakeResponse::json(200, R"({"code":"0","data":1})") << false << ""
        << "服务器返回 200" << none << 200 << none;
    QTest::newRow("code missing") << FakeResponse::json(200, R"({"data":1})") << false << ""
                                  << "服务器返回 200" << none << 200 << none;
    QTest::newRow("non-zero code with message")
        << FakeResponse::json(200, R"({"code":42001,"message":"余额不足"})") << false << ""
        << "余额不足" << QVariant(42001) << 200 << none;
    // The HTTP status outweighs the envelope: code 0 does not rescue a 404, yet it is still
    // reported as the exception's code.
    QTest::newRow("code 0 on an error status") << FakeResponse::json(404, R"({"code":0})") << false << ""
                                               << "服务器返回 404" << QVariant(0) << 404 << none;
    // The trace id comes from a response header, so it must be available even when the body is not
    // JSON.
    QTest::newRow("502 HTML with trace id")
        << withHeader(FakeResponse::raw(502, "<html><body>Bad Gateway</body></html>", "text/html"),
                      "X-Trace-Id", "trace-502")
        << false << ""
        << "服务器返回 502" << none << 502 << QVariant("trace-502");
    QTest::newRow("empty body") << FakeResponse::raw(200, "") << false << ""
                                << "服务器返回 200" << none << 200 << none;
    QTest::newRow("JSON array body") << FakeResponse::json(200, R"([{"code":0}])") << false << ""
                                     << "服务器返回 200" << none << 200 << none;
    // The bytes 0xFF and 0xFE cannot occur in UTF-8. The whole body is refused, even though code 0
    // is readable in front of them, instead of handing on a damaged string.
    QTest::newRow("invalid UTF-8 in the body")
        << FakeResponse::json(200, "{\"code\":0,\"data\":\"\xff\xfe\"}") << false << ""
        << "服务器返回 200" << none << 200 << none;
    QTest::newRow("truncated JSON") << FakeResponse::json(200, R"({"code":0,"data":)") << false << ""
                                    << "服务器返回 200" << none << 200 << none;
    // Copying or printing such a value would recurse once per level and overflow the stack.
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    QTest::newRow("data nested 100000 levels deep is not read")
        << FakeResponse::json(200, R"({"code":0,"data":)" + nested(100000) + "}") << false << ""
        << "服务器返回 200" << none << 200 << none;
    // The whole envelope is given up, not just the message: code 1 is missing from the exception
    // as well.
    QTest::newRow("message nested 100000 levels deep is not read")
        << FakeResponse::json(409, R"({"code":1,"message":)" + nested(100000) + "}") << false << ""
        << "服务器返回 409" << none << 409 << none;
    // The envelope object takes one level itself, so maxJsonNesting - 1 arrays inside it reach the
    // limit exactly.
    QTest::newRow("data nested to the limit is read")
        << FakeResponse::json(200, R"({"code":0,"data":)" + nested(maxJsonNesting - 1) + "}") << true
        << QString::fromLatin1(nested(maxJsonNesting - 1)) << "" << none << 200 << none;
    // A null message counts as no message, so the status text takes its place while code 5 is
    // kept.
    QTest::newRow("message null") << FakeResponse::json(400, R"({"code":5,"message":null})") << false << ""
                                  << "服务器返回 400" << QVariant(5) << 400 << none;
    QTest::newRow("code 12.7 truncated")
        << FakeResponse::json(500, R"({"code":12.7,"message":"坏了"})") << false << ""
        << "坏了" << QVariant(12) << 500 << none;
    // Tells truncation from rounding down, which would give -13.
    QTest::newRow("code -12.7 truncated toward zero")
        << FakeResponse::json(500, R"({"code":-12.7})") << false << ""
        << "服务器返回 500" << QVariant(-12) << 500 << none;
    // Converting 1e300 directly to a 64-bit integer is undefined in C++, so the value has to be
    // limited first; the result is 9223372036854775807.
    QTest::newRow("code beyond 64 bits held at the limit")
        << FakeResponse::json(500, R"({"code":1e300})") << false << ""
        << "服务器返回 500" << QVariant(std::numeric_limits<qint64>::max()) << 500 << none;
    // A message that is not a string is turned into text. Reals keep a fractional part and are
    // written without an exponent, as this row and the next two show: 2.0, 1e16 with sixteen zeros
    // and ".0", and 1e-5 as 0.00001.
    QTest::newRow("message real") << FakeResponse::json(409, R"({"code":1,"message":2.0})") << false << ""
                                  << "2.0" << QVariant(1) << 409 << none;
    QTest::newRow("message large real")
        << FakeResponse::json(409, R"({"code":1,"message":1e16})") << false << ""
        << "10000000000000000.0" << QVariant(1) << 409 << none;
    QTest::newRow("message small real")
        << FakeResponse::json(409, R"({"code":1,"message":1e-5})") << false << ""
        << "0.00001" << QVariant(1) << 409 << none;
    QTest::newRow("message integer") << FakeResponse::json(409, R"({"code":1,"message":42})") << false << ""
                                     << "42" << QVariant(1) << 409 << none;
    // A false is a message like others and must not be treated as missing.
    QTest::newRow("message boolean") << FakeResponse::json(409, R"({"code":1,"message":false})") << false
                                     << ""
                                     << "false" << QVariant(1) << 409 << none;
    // Objects and arrays become compact JSON text, with no spaces added.
    QTest::newRow("message object") << FakeResponse::json(409, R"({"code":1,"message":{"k":[1,"v"]}})")
                                    << false << ""
                                    << R"({"k":[1,"v"]})" << QVariant(1) << 409 << none;
    QTest::newRow("message with a URL is redacted")
        << FakeResponse::json(500, R"({"code":7,"message":"请求 https://api.quorvel.example/v1/x 失败"})")
        << false << ""
        << "请求 服务端 失败" << QVariant(7) << 500 << none;
    // HTTP header names are case-insensitive, so this spelling and the lower-case one below must
    // both be found.
    QTest::newRow("trace id header in upper case")
        << FakeResponse::json(400, R"({"code":3,"message":"m"})", {{"X-TRACE-ID", "T-UP"}}) << false << ""
        << "m" << QVariant(3) << 400 << QVariant("T-UP");
    QTest::newRow("trace id header in lower case")
        << FakeResponse::json(200, R"({"code":3,"message":"m"})", {{"x-trace-id", "t-low"}}) << false << ""
        << "m" << QVariant(3) << 200 << QVariant("t-low");
    // The challenge header must not keep the envelope from being read: the server's own message
    // and code 40100 still have to come through.
    QTest::newRow("401 with an authentication challenge")
        << FakeResponse::json(401, R"({"code":40100,"message":"请重新登录"})",
                              {{"WWW-Authenticate", "Bearer"}})
        << false << ""
        << "请重新登录" << QVariant(40100) << 401 << none;
    // The body would be a success on a 2xx status, so a client that ignored the 302 would fail
    // here. The request count checked by the test shows that /elsewhere is not fetched.
    QTest::newRow("redirect is not followed")
        << withHeader(FakeResponse::json(302, R"({"code":0,"data":1})"), "Location", "/elsewhere") << false
        << ""
        << "服务器返回 302" << QVariant(0) << 302 << none;
}

void TestApiClient::unwrapsEnvelope() {
    QFETCH(FakeResponse, response);
    QFETCH(bool, succeeds);
    QFETCH(QString, data);
    QFETCH(QString, message);
    QFETCH(QVariant, code);
    QFETCH(int, status);
    QFETCH(QVariant, traceId);

    _server->enqueue(response);
    auto client = makeClient();
    const auto outcome = runTask(client->get(QStringLiteral("/api/v1/thing")));
    QVERIFY(outcome.finished);
    // Exactly one request: neither a retry nor a followed redirect may hide behind a correct
    // result.
    QCOMPARE(_server->requestCount(), 1);
    if (succeeds) {
        QVERIFY(outcome.succeeded());
        QCOMPARE(describe(*outcome.value), data);
        // On success the message, code and trace id columns are only placeholders, so the checks
        // below must not run.
        return;
    }
    const std::optional<ApiException> error = outcome.apiError();
    QVERIFY(error);
    QCOMPARE(error->message, message);
    // Presence is compared first. A mismatch leaves the function, so the optional is dereferenced
    // only when it holds a value.
    QCOMPARE(error->code.has_value(), code.isValid());
    if (code.isValid())
        QCOMPARE(*error->code, code.toLongLong());
    QCOMPARE(error->statusCode, std::optional<int>(status));
    QCOMPARE(error->traceId.has_value(), traceId.isValid());
    if (traceId.isValid())
        QCOMPARE(*error->traceId, traceId.toString());
}

void TestApiClient::mapsTransportFailures_data() {
    QTest::addColumn<FakeResponse>("response");
    QTest::addColumn<bool>("deadPort");
    QTest::addColumn<bool>("bytes"); // getBytes instead of get
    QTest::addColumn<QString>("message");

    const FakeResponse never = FakeResponse::silent();
    FakeResponse late = FakeResponse::ok("1");
    // Five times the 300 ms head limit of kShortLimits, so the row does not hinge on exact timing.
    late.headDelayMs = 1500;
    // The 401 status arrives with the head before the connection breaks. An answer cut off like
    // this must count as a failed connection, not as a refused login.
    FakeResponse reset401 =
        FakeResponse::json(401, R"({"code":40100,"message":"a long enough body to cut in two"})");
    reset401.resetMidBody = true;
    FakeResponse resetImage = FakeResponse::raw(200, QByteArray(4096, 'x'), "image/png");
    resetImage.resetMidBody = true;

    QTest::newRow("head never arrives") << never << false << false << kTimeout;
    QTest::newRow("head arrives too late") << late << false << false << kTimeout;
    QTest::newRow("head never arrives, bytes") << never << false << true << kTimeout;
    // The response is a placeholder: the request goes to a port where nobody listens and does not
    // reach the fake server.
    QTest::newRow("connection refused") << FakeResponse() << true << false << kUnreachable;
    QTest::newRow("connection reset mid-body") << reset401 << false << false << kUnreachable;
    QTest::newRow("image cut short by a reset") << resetImage << false << true << kUnreachable;
}

void TestApiClient::mapsTransportFailures() {
    QFETCH(FakeResponse, response);
    QFETCH(bool, deadPort);
    QFETCH(bool, bytes);
    QFETCH(QString, message);

    _server->enqueue(response);
    const QString baseUrl = deadPort ? QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::unusedPort())
                                     : _server->baseUrl();
    auto client = makeClient(kShortLimits, baseUrl);
    // Without a token the unauthorized callback would not run anyway, and the check for zero
    // callbacks would prove nothing in the row with the broken 401.
    client->setToken(QStringLiteral("Authorization"), QStringLiteral("tok"));
    int callbacks = 0;
    client->onUnauthorized = [&callbacks](ApiException) -> QCoro::Task<void> {
        ++callbacks;
        return QCoro::sleepFor(0ms);
    };

    const QString path = QStringLiteral("/api/v1/thing");
    // get and getBytes give outcomes of different types, so both branches are reduced to
    // apiError(), the type they have in common.
    const std::optional<ApiException> error =
        bytes ? runTask(client->getBytes(path), 5s).apiError() : runTask(client->get(path), 5s).apiError();
    QVERIFY(error);
    QCOMPARE(error->message, message);
    // Transport failures carry only a message. A status must be missing even where the head had
    // already arrived.
    QVERIFY(!error->code && !error->statusCode && !error->traceId);
    QCOMPARE(callbacks, 0);
}

void TestApiClient::slowBodyAfterTimelyHeadSucceeds() {
    // The head comes at once; the body takes about twice the head limit.
    FakeResponse slow;
    slow.headers = {{"Content-Type", "application/json"}};
    // The cuts fall inside the JSON, so the envelope can be parsed only once all four pieces are
    // joined. If the head limit of 300 ms covered the body too, the request would be aborted
    // partway.
    slow.chunks = {R"({"code":0,)", R"("data":{"pieces":)", R"([1,2,3]})", "}"};
    slow.chunkDelayMs = 200;
    _server->enqueue(slow);
    auto client = makeClient(kShortLimits);

    const auto outcome = runTask(client->get(QStringLiteral("/slow")), 5s);
    QVERIFY(outcome.succeeded());
    QCOMPARE(describe(*outcome.value), QStringLiteral(R"({"pieces":[1,2,3]})"));
}

void TestApiClient::concurrentRequestsKeepTheirOwnAnswers() {
    // Answers come back in another order than the requests went out.
    _server->setHandler([](const RecordedRequest &request) {
        // The body echoes the path as a JSON string, so an answer delivered to the wrong caller
        // shows up in the comparison.
        FakeResponse response = FakeResponse::ok('"' + request.path.toUtf8() + '"');
        // With delays of 300, 50 and 150 ms the answers arrive as second, third, first.
        response.headDelayMs = request.path == "/first" ? 300 : request.path == "/second" ? 50 : 150;
        return response;
    });
    auto client = makeClient();
    // QCoro tasks start running when called, so all three requests are under way before the first
    // one is awaited.
    auto first = client->get(QStringLiteral("/first"));
    auto second = client->get(QStringLiteral("/second"));
    auto third = client->get(QStringLiteral("/third"));

    QCOMPARE(describe(*runTask(std::move(first)).value), QStringLiteral(R"("/first")"));
    QCOMPARE(describe(*runTask(std::move(second)).value), QStringLiteral(R"("/second")"));
    QCOMPARE(describe(*runTask(std::move(third)).value), QStringLiteral(R"("/third")"));
}

void TestApiClient::redactsServiceAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The address is replaced as a whole, including path and query, while the spaces around it
    // stay.
    QTest::newRow("full URL") << "请访问 https://api.quorvel.example/v1/x?a=1 后重试"
                              << "请访问 服务端 后重试";
    QTest::newRow("upper-case scheme") << "HTTPS://API.EXAMPLE.COM/PATH failed"
                                       << "服务端 failed";
    QTest::newRow("bare host with port and path") << "连接 api.quorvel.example:8443/api/v1 失败"
                                                  << "连接 服务端 失败";
    // Chinese characters are not part of a host name, so the match has to stop at them even
    // without a space between.
    QTest::newRow("host right next to Chinese text") << "访问api.example.com失败"
                                                     << "访问服务端失败";
    // A name with a dot and a letter extension has the shape of a bare host and is replaced too.
    // The 404 row of getBytes_data depends on this.
    QTest::newRow("file name with extension") << "文件 report.pdf 无效"
                                              << "文件 服务端 无效";
    // Digits after the dot do not make a host, so versions and rates stay readable.
    QTest::newRow("decimal number untouched") << "版本 1.5 可用，费率 0.25"
                                              << "版本 1.5 可用，费率 0.25";
    QTest::newRow("several in one text") << "a.com 与 http://b.org/x?y 以及 c.net:80"
                                         << "服务端 与 服务端 以及 服务端";
    // The full-width space U+3000 ends the address just as an ASCII space does, and it is kept in
    // the result.
    QTest::newRow("URL ends at an ideographic space") << "见 https://a.example/x　然后重试"
                                                      << "见 服务端　然后重试";
    QTest::newRow("no address") << "余额不足"
                                << "余额不足";
}

void TestApiClient::redactsServiceAddresses() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(_redactServiceAddress(text), expected);
}

void TestApiClient::runsUnauthorizedStep_data() {
    QTest::addColumn<FakeResponse>("response");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<int>("failureMode"); // 0 none, 1 throws after waiting, 2 throws before returning
    QTest::addColumn<bool>("runs");

    // The two answers isolate the two triggers. This one has status 401 but not code 40100, so the
    // status alone must start the callback; the next has status 200, so the code alone must do it.
    const FakeResponse status401 = FakeResponse::json(401, R"({"code":401,"message":"未登录"})");
    const FakeResponse code40100 = FakeResponse::json(200, R"({"code":40100,"message":"未登录"})");
    QTest::newRow("401 with token") << status401 << true << 0 << true;
    QTest::newRow("code 40100 with token") << code40100 << true << 0 << true;
    // With no token set there is no login to give up, so the callback must stay silent although
    // the answer is the same.
    QTest::newRow("401 without token") << status401 << false << 0 << false;
    QTest::newRow("code 40100 without token") << code40100 << false << 0 << false;
    // Carries the same message as the other rows, which shows that the text plays no part in the
    // decision.
    QTest::newRow("403 with token") << FakeResponse::json(403, R"({"code":403,"message":"未登录"})") << true
                                    << 0 << false;
    QTest::newRow("callback fails after waiting") << status401 << true << 1 << true;
    QTest::newRow("callback fails at once") << code40100 << true << 2 << true;
}

void TestApiClient::runsUnauthorizedStep() {
    QFETCH(FakeResponse, response);
    QFETCH(bool, withToken);
    QFETCH(int, failureMode);
    QFETCH(bool, runs);

    _server->enqueue(response);
    auto client = makeClient();
    if (withToken)
        client->setToken(QStringLiteral("Authorization"), QStringLiteral("tok"));
    QStringList events;
    int calls = 0;
    std::optional<ApiException> seen;
    // A plain function returning a task, not a coroutine. In mode 2 the exception therefore leaves
    // the call itself before there is a task to await, while in mode 1 it surfaces only when the
    // task is awaited. The client has to cope with both.
    client->onUnauthorized = [&](ApiException error) -> QCoro::Task<void> {
        ++calls;
        seen = error;
        if (failureMode == 2)
            throw std::runtime_error("the handler failed at once");
        return noteCallback(&events, failureMode == 1);
    };

    const auto outcome = runTask(callAndNote(client.get(), QStringLiteral("/api/v1/auth/me"), &events));
    const std::optional<ApiException> error = outcome.apiError();
    QVERIFY(error); // the original exception, whatever the callback did
    // The caller must get the server's error; an exception from the handler may not replace it.
    QCOMPARE(error->message, QStringLiteral("未登录"));
    QCOMPARE(error->statusCode, std::optional<int>(response.status));
    QCOMPARE(calls, runs ? 1 : 0);
    if (!runs) {
        QCOMPARE(events, QStringList{"caller caught"});
        return;
    }
    // The calls check above guarantees that the callback ran once here, so seen holds a value.
    QCOMPARE(seen->message, error->message);
    QCOMPARE(seen->code, error->code);
    // The lambda threw before it reached noteCallback, so there is no "callback done" entry to
    // expect.
    if (failureMode == 2)
        QCOMPARE(events, QStringList{"caller caught"});
    else // the callback completed before the caller saw the exception
        QCOMPARE(events, (QStringList{"callback done", "caller caught"}));
}

void TestApiClient::getBytes_data() {
    QTest::addColumn<FakeResponse>("response");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("callbacks");

    // The length is given because the data holds zero bytes; taken as a C string it would end
    // after the first 8 of its 16 bytes.
    const QByteArray png("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16);
    QTest::newRow("image bytes") << FakeResponse::raw(200, png, "image/png") << true << "" << 0;
    // On a 2xx status the body is not read as an envelope, so code 40100 in it neither fails the
    // call nor starts the callback.
    QTest::newRow("JSON bytes on 2xx returned as they are")
        << FakeResponse::json(200, R"({"code":40100,"message":"x"})") << true << "" << 0;
    // The message is taken from the JSON error body and redacted, which turns qr.png into 服务端. The
    // code and the trace id are put in on purpose: the test expects both to be missing from the
    // exception.
    QTest::newRow("404 with a JSON message")
        << FakeResponse::json(404, R"({"code":404,"message":"图片不存在: qr.png"})", {{"X-Trace-Id", "t"}})
        << false << "图片不存在: 服务端" << 0;
    QTest::newRow("500 with HTML") << FakeResponse::raw(500, "<html>oops</html>", "text/html") << false
                                   << "服务器返回 500" << 0;
    // Status 401 starts the callback for byte downloads too, and a null message falls back to the
    // status text.
    QTest::newRow("401 runs the callback")
        << FakeResponse::json(401, R"({"message":null})") << false << "服务器返回 401" << 1;
}

void TestApiClient::getBytes() {
    QFETCH(FakeResponse, response);
    QFETCH(bool, succeeds);
    QFETCH(QString, message);
    QFETCH(int, callbacks);

    _server->enqueue(response);
    auto client = makeClient();
    client->setToken(QStringLiteral("Authorization"), QStringLiteral("tok"));
    int calls = 0;
    client->onUnauthorized = [&calls](ApiException) {
        ++calls;
        return QCoro::sleepFor(0ms);
    };
    const auto outcome = runTask(client->getBytes(QStringLiteral("/api/v1/payment/qr/3")));

    const RecordedRequest request = _server->lastRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/api/v1/payment/qr/3"));
    QCOMPARE(request.header("accept"), QByteArray("image/*"));
    QCOMPARE(request.header("authorization"), QByteArray("Bearer tok"));
    // The request has no body, and unlike the JSON calls it must not announce a type for one.
    QVERIFY(!request.hasHeader("content-type"));
    QCOMPARE(calls, callbacks);
    if (succeeds) {
        QVERIFY(outcome.succeeded());
        QCOMPARE(*outcome.value, response.body);
        return;
    }
    const std::optional<ApiException> error = outcome.apiError();
    QVERIFY(error);
    QCOMPARE(error->message, message);
    QCOMPARE(error->statusCode, std::optional<int>(response.status));
    // Errors from getBytes carry the status but no code or trace id, even when the answer
    // contained them.
    QVERIFY(!error->code && !error->traceId);
}

void TestApiClient::postMultipartWireForm_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QByteArray>("sentFileName");

    QTest::newRow("plain name") << "photo.png"
                                << "image/png" << QByteArray("photo.png");
    QTest::newRow("non-ASCII name, parameters in the type")
        << "收款码.jpg"
        << "image/jpeg; q=\"a b\"" << QStringLiteral("收款码.jpg").toUtf8();
    // A raw quote would end the file name in the part header, and a raw line break would start a
    // new header line. Written as %22 and %0D%0A they keep the rest of the text inside the name.
    QTest::newRow("quote and line break escaped")
        << "my\"photo\r\nX-Evil: 1.png"
        << "image/webp" << QByteArray("my%22photo%0D%0AX-Evil: 1.png");
}

void TestApiClient::postMultipartWireForm() {
    QFETCH(QString, fileName);
    QFETCH(QString, contentType);
    QFETCH(QByteArray, sentFileName);

    _server->enqueue(FakeResponse::ok(R"({"id":11,"url":"/media/11"})"));
    // The base address ends in a slash here as well, so the path check below also covers joining
    // the two for uploads.
    auto client = makeClient({}, _server->baseUrl() + "/");
    client->setToken(QStringLiteral("Authorization"), QStringLiteral("tok"));
    QByteArray bytes(70000, '\0');
    // Since 7 is odd, i * 7 runs through all 256 byte values in every 256 steps, zero, CR and LF
    // among them. Treating the data as text at some point would change it and fail the final
    // comparison.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    const auto outcome = runTask(client->postMultipart(bytes, contentType, fileName));
    QVERIFY(outcome.succeeded());
    QCOMPARE(describe(*outcome.value), QStringLiteral(R"({"id":11,"url":"/media/11"})"));

    const RecordedRequest request = _server->lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/api/v1/media/assets"));
    QCOMPARE(request.header("accept"), QByteArray("application/json"));
    QCOMPARE(request.header("authorization"), QByteArray("Bearer tok"));
    // Only the start is compared because the boundary is chosen by the client; multipartParts()
    // then has to find the part with it.
    QVERIFY(request.header("content-type").startsWith("multipart/form-data; boundary="));
    const QList<MultipartPart> parts = request.multipartParts();
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts[0].name, QByteArray("file"));
    QVERIFY(parts[0].hasFileName);
    QCOMPARE(parts[0].fileName, sentFileName);
    QCOMPARE(parts[0].contentType, contentType.toUtf8());
    QCOMPARE(parts[0].data, bytes);
}

void TestApiClient::postMultipartChecksContentType_data() {
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<bool>("valid");

    QTest::newRow("image/png") << "image/png" << true;
    QTest::newRow("structured suffix") << "image/svg+xml" << true;
    QTest::newRow("with parameter") << "text/plain; charset=utf-8" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no subtype") << "image" << false;
    QTest::newRow("empty subtype") << "image/" << false;
    QTest::newRow("space inside") << "image /png" << false;
    QTest::newRow("parameter without value") << "image/png; charset" << false;
    // The type is written into a part header, where a line break would begin another header, so it
    // is refused instead of escaped as in the file name.
    QTest::newRow("line break") << "image/png\r\nX-Evil: 1" << false;
    QTest::newRow("unterminated quote") << "image/png; a=\"b" << false;
}

void TestApiClient::postMultipartChecksContentType() {
    QFETCH(QString, contentType);
    QFETCH(bool, valid);

    // Set for the invalid rows too, so a request sent by mistake would succeed and be noticed.
    _server->setDefaultResponse(FakeResponse::ok("1"));
    auto client = makeClient();
    const auto outcome = runTask(client->postMultipart("bytes", contentType, QStringLiteral("a.png")));
    QVERIFY(outcome.finished);
    if (valid) {
        QVERIFY(outcome.succeeded());
        QCOMPARE(_server->requestCount(), 1);
        return;
    }
    // A malformed type is the caller's mistake and not a network failure, hence FormatError and
    // not ApiException.
    QVERIFY(outcome.errorAs<FormatError>());
    QVERIFY(!_server->waitForRequests(1, 200)); // nothing was sent
}

void TestApiClient::postMultipartUploadLimit() {
    _server->enqueue(FakeResponse::silent());
    // The first limit is for the response head of ordinary calls, the second for uploads. With 10
    // s against 300 ms only the upload limit can end this request soon, and its own message
    // confirms which one did.
    auto client = makeClient({10s, 300ms});
    const auto outcome =
        runTask(client->postMultipart("bytes", QStringLiteral("image/png"), QStringLiteral("a.png")), 5s);
    const std::optional<ApiException> error = outcome.apiError();
    QVERIFY(error);
    QCOMPARE(error->message, kUploadTimeout);
    QVERIFY(!error->statusCode);
}

void TestApiClient::closeAbortsRequestInFlight() {
    _server->setDefaultResponse(FakeResponse::silent());
    // Uses the default limits, not kShortLimits, so that close() and not a time-out ends the
    // requests. The expected message tells the two apart.
    auto client = makeClient();
    auto json = client->get(QStringLiteral("/a"));
    auto bytes = client->getBytes(QStringLiteral("/b"));
    // Both requests must have reached the server first; otherwise close() could come before
    // sending and this would repeat the test below.
    QVERIFY(_server->waitForRequests(2));

    client->close();
    // The tasks are awaited only after close(), so the failure must be kept for a caller that asks
    // late.
    const auto jsonOutcome = runTask(std::move(json), 2s);
    const auto bytesOutcome = runTask(std::move(bytes), 2s);
    QVERIFY(jsonOutcome.apiError());
    QCOMPARE(jsonOutcome.apiError()->message, kRequestFailed);
    QVERIFY(bytesOutcome.apiError());
    QCOMPARE(bytesOutcome.apiError()->message, kRequestFailed);
}

void TestApiClient::callsAfterCloseFailWithoutSending() {
    // A working answer is ready, so a request that got out despite close() would succeed and fail
    // the checks below.
    _server->setDefaultResponse(FakeResponse::ok("1"));
    auto client = makeClient();
    client->close();

    const auto json = runTask(client->post(QStringLiteral("/a"), Json{{"k", 1}}));
    const auto bytes = runTask(client->getBytes(QStringLiteral("/b")));
    const auto upload =
        runTask(client->postMultipart("x", QStringLiteral("image/png"), QStringLiteral("a.png")));
    // JSON calls, byte downloads and uploads must all report the same error, although their result
    // types differ.
    for (const std::optional<ApiException> &error : {json.apiError(), bytes.apiError(), upload.apiError()}) {
        QVERIFY(error);
        QCOMPARE(error->message, kRequestFailed);
    }
    // Waits 200 ms before concluding that nothing was sent, as a request could otherwise arrive
    // just after the check.
    QVERIFY(!_server->waitForRequests(1, 200));
}

void TestApiClient::destroyingClientReleasesCallers() {
    _server->setDefaultResponse(FakeResponse::silent());
    auto client = makeClient();
    auto pending = client->get(QStringLiteral("/a"));
    auto upload = client->postMultipart("x", QStringLiteral("image/png"), QStringLiteral("a.png"));
    // Makes sure that both coroutines are waiting for an answer when the client goes away.
    QVERIFY(_server->waitForRequests(2));

    // The tasks outlive the client here. Their callers must be woken with an error and not left
    // waiting for an answer that the silent server will not give.
    client.reset();
    const auto outcome = runTask(std::move(pending), 2s);
    const auto uploadOutcome = runTask(std::move(upload), 2s);
    QVERIFY(outcome.apiError());
    QCOMPARE(outcome.apiError()->message, kRequestFailed);
    QVERIFY(uploadOutcome.apiError());
    QCOMPARE(uploadOutcome.apiError()->message, kRequestFailed);
}

// Supplies a main() with a QCoreApplication, which gives the network code its event loop without
// needing a display. The moc include after it is required because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_api_client.moc"
