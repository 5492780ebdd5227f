// The devserver's error contract and its development controls, over plain HTTP:
// every refusal is an envelope with a non-zero code, a message and a trace id;
// sign-in codes follow their rules; the test controls and the update files work.
#include "devserver_process.h"
#include "raw_http.h"
#include "support/task_runner.h"

#include "data/network/platform_api.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <sodium.h>

using namespace quorvel;
using namespace quorvel::test;
using nlohmann::json;

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

QByteArray multipart(const QByteArray &boundary, const QByteArray &field, const QByteArray &content) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field +
           "\"; filename=\"qr.png\"\r\nContent-Type: image/png\r\n\r\n" + content + "\r\n--" + boundary +
           "--\r\n";
}

// A JSON value as text for comparisons: strings as they are, anything else as JSON.
QString str(const json &value) {
    // dump() would put quotes around a string, so strings are taken out directly. The number 5
    // becomes "5" and a null becomes "null", so two amounts can be compared as text.
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// The public half of the devserver's development test key, written out independently of the server.
const QByteArray developmentPublicKey =
    QByteArray::fromHex("4c6ad24b39a3d5cf18b270e7a8371882432c5b63d3e83e83632cdce26ed07e5b");

// Whether `signatureText` (base64 of a detached Ed25519 signature, white space around it allowed)
// verifies the exact bytes of `message` against the development public key.
bool verifies(const QByteArray &message, const QByteArray &signatureText) {
    // The abort option rejects white space inside the text as well as at its ends, so a trailing
    // line break has to be trimmed first. Text that does not decode gives an empty array, which
    // fails the size check next.
    const QByteArray signature =
        QByteArray::fromBase64(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // crypto_sign_verify_detached takes no signature length and reads 64 bytes from the pointer,
    // so the size must be checked before the call. sodium_init() may be called repeatedly: it
    // returns 1 when the library is already set up, and only a negative result is a failure.
    if (signature.size() != crypto_sign_BYTES || sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char *>(developmentPublicKey.constData())) == 0;
}

} // namespace

// Qt Test runs the slots in the order they are declared, against one server process, and state
// carries over between them. trickledBodies asks for the release that replayedAndBackdatedReleases
// leaves behind, timeDrivenEvents uses the task made in initTestCase, and resetRestoresTheSeed
// wipes the session the others share. Keep this order when adding a slot. A slot ending in _data
// fills the rows for the slot of the same name.
class DevServerContractTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void errorEnvelope_data();
    void errorEnvelope();
    void oneTimeCodes();
    void uploadChecksTheImage();
    void injectedFailureReachesTheClient();
    void injectedFailureShapes_data();
    void injectedFailureShapes();
    void expiredToken();
    void updateFiles();
    void manifestSignature_data();
    void manifestSignature();
    void replayedAndBackdatedReleases();
    void trickledBodies_data();
    void trickledBodies();
    void timeDrivenEvents();
    void resetRestoresTheSeed();
    void busyPortIsReported();

private:
    // Signs a member in over plain HTTP; the token header for later requests.
    QPair<QByteArray, QByteArray> signIn(const QByteArray &email);
    // The JSON content type is part of this list, so a multipart upload has to build its own
    // headers around _token.
    Headers authed() const { return {_token, {"Content-Type", "application/json"}}; }
    // The envelope of a call as the signed-in member.
    json call(const QByteArray &method, const QString &path, const json &body = json::object()) {
        // The path is given without a leading slash or the API prefix. A body is sent with GET as
        // well, "{}" by default. The HTTP status is dropped, so callers judge the result by the
        // envelope's code or data.
        return _http->send(method, "/api/v1/" + path, QByteArray::fromStdString(body.dump()), authed())
            .json();
    }

    // Declared before _http, so it is destroyed after it.
    DevServerProcess _server;
    // Created in initTestCase, because the base URL is read from the server once it has started.
    std::unique_ptr<RawHttp> _http;
    // Header name and full header value, "Bearer " included. resetRestoresTheSeed replaces it
    // after the reset has ended the old session.
    QPair<QByteArray, QByteArray> _token;
    // A task this member created and submitted. The table in errorEnvelope_data refers to it as
    // {own}.
    qint64 _ownTask = 0;
    // A task taken from the pool, written as {seeded} in the table.
    qint64 _seededTask = 0;
    // Lives in the fixture and not in errorEnvelope, so an id is compared with those of the
    // earlier rows too.
    QSet<QByteArray> _traceIds;
};

// A failure here makes Qt Test skip the test functions, so they can rely on a running server, a
// token and both task ids.
void DevServerContractTest::initTestCase() {
    QString error;
    QVERIFY2(_server.start(&error), qPrintable(error));
    _http = std::make_unique<RawHttp>(_server.baseUrl());
    _token = signIn("contract@example.com");
    // signIn reports failure as an empty pair, so this is where a refused login shows up.
    QVERIFY(!_token.second.isEmpty());
    // A published task of this member, for the refusals that need one.
    RawReply created =
        _http->send("POST", "/api/v1/tasks",
                    R"({"type":"AI_VIDEO","title":"Mine","description":"","amountMinor":1000,)"
                    R"("currency":"VND","deadlineAt":")" +
                        QDateTime::currentDateTimeUtc().addDays(3).toString(Qt::ISODate).toUtf8() + "\"}",
                    authed());
    QCOMPARE(created.status, 200);
    _ownTask = created.json()["data"]["id"].get<qint64>();
    // Read before the submit below publishes this member's own task, so the single item asked for
    // belongs to someone else.
    RawReply pool = _http->send("GET", "/api/v1/tasks/pool/cursor?size=1", {}, authed());
    _seededTask = pool.json()["data"]["items"][0]["id"].get<qint64>();
    // The "publish twice" row depends on this first submit having succeeded: its own submit must
    // be the second one.
    QCOMPARE(
        _http->send("POST", "/api/v1/tasks/" + QString::number(_ownTask) + "/submit", {}, authed()).status,
        200);
}

void DevServerContractTest::cleanupTestCase() {
    // The result of stopping is checked too, so a server that does not end with 0 fails the run.
    QCOMPARE(_server.stop(), 0);
}

// Requests a code for the address and logs in with the fixed development code 123456. The reply to
// the first request is not examined: if no code was issued, the login is refused and the result is
// an empty pair.
QPair<QByteArray, QByteArray> DevServerContractTest::signIn(const QByteArray &email) {
    // This local hides the type name json inside the function, which is why the reply data below
    // is declared with auto.
    Headers json = {{"Content-Type", "application/json"}};
    _http->send("POST", "/api/v1/auth/email-otp", R"({"email":")" + email + R"(","language":"en"})", json);
    RawReply login =
        _http->send("POST", "/api/v1/auth/login",
                    R"({"identifier":")" + email + R"(","otpCode":"123456","deviceType":"windows"})", json);
    auto data = login.json()["data"];
    // A refused login carries no data object, and reading the token fields from it would throw.
    if (!data.is_object())
        return {};
    // The prefix is 7 characters long. Tests that hand the bare token to PlatformApi cut it off
    // again with mid(7).
    return {QByteArray::fromStdString(data["tokenName"].get<std::string>()),
            "Bearer " + QByteArray::fromStdString(data["tokenValue"].get<std::string>())};
}

// One request per row with the status and envelope code it must be refused with. The placeholders
// {own} and {seeded} in a path are filled in by errorEnvelope.
void DevServerContractTest::errorEnvelope_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");

    // A complete task body that the rows below alter in one place each, so the refusal can only
    // come from that field. The far deadline keeps the date from being a second reason. Each row
    // edits a copy, so this text stays as it is.
    const QByteArray task = R"({"type":"AI_VIDEO","title":"t","amountMinor":5,"currency":"VND",)"
                            R"("deadlineAt":"2099-01-01T00:00:00"})";
    // Code 40000 is for a body that cannot be read as a JSON object at all. A readable object with
    // a bad or missing field gets 40001.
    QTest::newRow("malformed JSON") << QByteArray("POST") << "/api/v1/tasks" << QByteArray(R"({"type":)")
                                    << true << 400 << 40000;
    QTest::newRow("body not an object")
        << QByteArray("POST") << "/api/v1/tasks" << QByteArray("[1,2]") << true << 400 << 40000;
    QTest::newRow("amount as text") << QByteArray("POST") << "/api/v1/tasks"
                                    << QByteArray(task).replace("\"amountMinor\":5", "\"amountMinor\":\"5\"")
                                    << true << 400 << 40001;
    // 5.5 is a JSON number, so a check for "is a number" would let it through. Amounts must be
    // whole.
    QTest::newRow("amount as real") << QByteArray("POST") << "/api/v1/tasks"
                                    << QByteArray(task).replace("\"amountMinor\":5", "\"amountMinor\":5.5")
                                    << true << 400 << 40001;
    QTest::newRow("unknown task type")
        << QByteArray("POST") << "/api/v1/tasks" << QByteArray(task).replace("AI_VIDEO", "PAINTING") << true
        << 400 << 40001;
    QTest::newRow("deadline not a date")
        << QByteArray("POST") << "/api/v1/tasks" << QByteArray(task).replace("2099-01-01T00:00:00", "soon")
        << true << 400 << 40001;
    QTest::newRow("missing field") << QByteArray("POST") << "/api/v1/social/posts" << QByteArray("{}") << true
                                   << 400 << 40001;
    QTest::newRow("boolean as text") << QByteArray("PUT") << "/api/v1/notifications/preferences"
                                     << QByteArray(R"({"emailEnabled":"yes","typeEnabled":{}})") << true
                                     << 400 << 40001;
    QTest::newRow("unknown notification type")
        << QByteArray("PUT") << "/api/v1/notifications/preferences"
        << QByteArray(R"({"emailEnabled":true,"typeEnabled":{"NOPE":false}})") << true << 400 << 40001;
    QTest::newRow("unknown task") << QByteArray("GET") << "/api/v1/tasks/999999/claim-requirement"
                                  << QByteArray() << true << 404 << 40400;
    // The number is far above 9223372036854775807, the largest signed 64-bit value. It must be
    // answered like any unknown id, neither wrapped round to another task nor turned into a server
    // error.
    QTest::newRow("id beyond 64 bits") << QByteArray("POST") << "/api/v1/tasks/99999999999999999999999/claim"
                                       << QByteArray() << true << 404 << 40400;
    QTest::newRow("unknown trade") << QByteArray("POST") << "/api/v1/trades/999999/acceptance" << QByteArray()
                                   << true << 404 << 40400;
    QTest::newRow("unknown post") << QByteArray("POST") << "/api/v1/social/posts/999999/likes" << QByteArray()
                                  << true << 404 << 40400;
    // Answered with the same 404 and 40400 as an unknown id, so the reply does not reveal that the
    // image exists.
    QTest::newRow("someone else's image")
        << QByteArray("GET") << "/api/v1/media/assets/900001/content" << QByteArray() << true << 404 << 40400;
    // The three conflicts from here on share status 409 and differ only in the code, so the code
    // is what tells a client why it was refused.
    QTest::newRow("publish twice") << QByteArray("POST") << "/api/v1/tasks/{own}/submit" << QByteArray()
                                   << true << 409 << 40900;
    QTest::newRow("claim own task") << QByteArray("POST") << "/api/v1/tasks/{own}/claim" << QByteArray()
                                    << true << 409 << 40902;
    // Holds only while the member has no payment destination. timeDrivenEvents adds one and then
    // claims successfully, so it has to run after this table.
    QTest::newRow("claim without destination")
        << QByteArray("POST") << "/api/v1/tasks/{seeded}/claim" << QByteArray() << true << 409 << 40912;
    QTest::newRow("missing token") << QByteArray("GET") << "/api/v1/auth/me" << QByteArray() << false << 401
                                   << 40100;
    QTest::newRow("unknown path") << QByteArray("GET") << "/api/v1/nothing/here" << QByteArray() << true
                                  << 404 << 40400;
    // The path exists for GET, so the method is refused with 405 where an unknown path would give
    // 404.
    QTest::newRow("wrong method") << QByteArray("DELETE") << "/api/v1/tasks/mine" << QByteArray() << true
                                  << 405 << 40500;
    QTest::newRow("bad role") << QByteArray("GET") << "/api/v1/trades/mine?role=boss" << QByteArray() << true
                              << 400 << 40001;
    QTest::newRow("bad page size") << QByteArray("GET") << "/api/v1/tasks/mine?size=0" << QByteArray() << true
                                   << 400 << 40001;
    QTest::newRow("bad cursor") << QByteArray("GET") << "/api/v1/tasks/mine?cursor=abc" << QByteArray()
                                << true << 400 << 40002;
    QTest::newRow("upload without multipart")
        << QByteArray("POST") << "/api/v1/media/assets" << QByteArray("{}") << true << 400 << 40001;
    // The path of this control is a regular expression, and an unclosed group does not compile.
    // Sent without a token, it shows that the test controls need none and still answer with the
    // common envelope.
    QTest::newRow("failure control with a broken path pattern")
        << QByteArray("POST") << "/__test/fail-next" << QByteArray(R"({"count":1,"path":"(unclosed"})")
        << false << 400 << 40001;
}

void DevServerContractTest::errorEnvelope() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, withToken);
    QFETCH(int, status);
    QFETCH(int, code);

    // Rows without a placeholder pass through both replacements unchanged.
    path.replace("{own}", QString::number(_ownTask));
    path.replace("{seeded}", QString::number(_seededTask));
    Headers headers = withToken ? authed() : Headers{{"Content-Type", "application/json"}};
    RawReply reply = _http->send(method, path, body, headers);

    QCOMPARE(reply.status, status);
    json envelope = reply.json();
    // Must come before the lookups below, because value() throws on anything that is not an
    // object. The raw body is printed to show what arrived instead.
    QVERIFY2(envelope.is_object(), reply.body.constData());
    // The fallback 0 is not an expected code in any row, so an envelope without a code fails here.
    QCOMPARE(envelope.value("code", 0), code);
    QVERIFY(envelope["message"].is_string() && !envelope["message"].get<std::string>().empty());
    // The key has to be present even when its value is null.
    QVERIFY(envelope.contains("data"));
    QVERIFY(reply.header("Content-Type").startsWith("application/json"));
    QByteArray trace = reply.header("x-trace-id");
    QVERIFY(!trace.isEmpty());
    QVERIFY2(!_traceIds.contains(trace), "trace ids are unique per request");
    _traceIds.insert(trace);
}

// Works on addresses of its own, so the wrong tries and expired codes here do not touch the member
// behind _token.
void DevServerContractTest::oneTimeCodes() {
    Headers json = {{"Content-Type", "application/json"}};
    auto send = [&](const QByteArray &email) {
        return _http->send("POST", "/api/v1/auth/email-otp", R"({"email":")" + email + "\"}", json);
    };
    // Gives the envelope code: 0 means signed in. The fallback is -1, so a reply without a code
    // cannot pass for a success.
    auto login = [&](const QByteArray &email, const QByteArray &code) {
        RawReply r = _http->send("POST", "/api/v1/auth/login",
                                 R"({"identifier":")" + email + R"(","otpCode":")" + code + "\"}", json);
        return r.json().value("code", -1);
    };

    QCOMPARE(send("not-an-address").json().value("code", 0), 40001);
    QCOMPARE(login("nobody@example.com", "123456"), 40011); // no code was sent

    // Single use, and a fresh code only after the resend wait while one is unused.
    QCOMPARE(send("otp@example.com").status, 200);
    QCOMPARE(send("otp@example.com").json().value("code", 0), 42900);
    // Looking the code up through the control does not use it: the login that follows still
    // succeeds with it.
    auto shown = _http->control("otp?email=otp@example.com", nullptr);
    QCOMPARE(QString::fromStdString(shown["code"].get<std::string>()), QString("123456"));
    QCOMPARE(login("OTP@example.com ", "123456"), 0); // the address is compared trimmed, in lower case
    // A used code gets the same 40011 as a wrong one or one that was never sent.
    QCOMPARE(login("otp@example.com", "123456"), 40011);
    QCOMPARE(send("otp@example.com").status, 200); // the used code does not hold the next one back

    // Five wrong tries spend the code.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(login("otp@example.com", "654321"), 40011);
    // The loop's four tries gave 40011 each. The fifth gets a code of its own, 40012, which marks
    // the moment the limit is reached.
    QCOMPARE(login("otp@example.com", "654321"), 40012);
    // Even the right code is refused now, with the plain 40011 again.
    QCOMPARE(login("otp@example.com", "123456"), 40011);

    // A code lasts ten minutes.
    _http->control("advance-clock", {{"seconds", 61}});
    // The 61 seconds just added take the clock past the resend wait, so this send does not depend
    // on whether a code spent by wrong tries still holds the next one back.
    QCOMPARE(send("otp@example.com").status, 200);
    // One second beyond the 600 that a code lasts. The advances add up and are not undone here, so
    // the server's clock is 662 seconds ahead when the next test starts.
    _http->control("advance-clock", {{"seconds", 601}});
    QCOMPARE(login("otp@example.com", "123456"), 40011);
}

// Sends bodies that claim to be image/png and checks that the server goes by the field name and
// the bytes.
void DevServerContractTest::uploadChecksTheImage() {
    auto upload = [&](const QByteArray &field, const QByteArray &content) {
        // The boundary in the header must equal the one given to multipart(), or the body cannot
        // be split into parts.
        return _http->send("POST", "/api/v1/media/assets", multipart("b0undary", field, content),
                           {_token, {"Content-Type", "multipart/form-data; boundary=b0undary"}});
    };
    RawReply text = upload("file", "just text, named qr.png");
    // Both the file name and the declared type say PNG, yet the content decides.
    QCOMPARE(text.status, 415);
    QCOMPARE(text.json().value("code", 0), 41500);
    // The bytes are the same as in the accepted upload below, so only the field name can be the
    // reason for the refusal.
    RawReply otherField = upload("image", "\x89PNG\r\n\x1a\n....");
    QCOMPARE(otherField.json().value("code", 0), 40001);
    // The type comes from the bytes: a PNG signature is stored as image/png.
    RawReply png = upload("file", QByteArray("\x89PNG\r\n\x1a\n....", 12));
    // The 12 bytes are the 8-byte PNG signature and four dots. There is no picture data behind the
    // signature, so the signature alone is enough for the server to accept it.
    QCOMPARE(png.status, 200);
    qint64 id = png.json()["data"]["id"].get<qint64>();
    RawReply content =
        _http->send("GET", "/api/v1/media/assets/" + QString::number(id) + "/content", {}, {_token});
    QCOMPARE(content.header("Content-Type"), QByteArray("image/png"));
    // The stored image must come back byte for byte, the line breaks inside the signature
    // included.
    QCOMPARE(content.body, QByteArray("\x89PNG\r\n\x1a\n....", 12));
}

// Runs the real client class against the server, to show that an injected status, code and message
// arrive in the client's error and that the client recovers on the following call.
void DevServerContractTest::injectedFailureReachesTheClient() {
    PlatformApi api(_server.baseUrl());
    LoginSession session;
    session.accountId = 1;
    session.tokenName = QString::fromUtf8(_token.first);
    // Drops the 7 characters of "Bearer ", since the session is given the bare token.
    session.tokenValue = QString::fromUtf8(_token.second.mid(7));
    api.applySession(session);

    auto armed =
        _http->control("fail-next", {{"count", 1},
                                     {"status", 502},
                                     {"code", 50210},
                                     {"message", "upstream down, see https://status.quorvel.example/now"}});
    // An accepted control yields an object and a refused one yields null, so this confirms that
    // the failure is armed before the client calls.
    QVERIFY(armed.is_object());
    auto failed = runTask(api.fundAccount());
    auto error = failed.apiError();
    // Guards the dereferences below, because apiError() may hold nothing.
    QVERIFY(error);
    QCOMPARE(error->statusCode, std::optional<int>(502));
    QCOMPARE(error->code, std::optional<qint64>(50210));
    QVERIFY(error->traceId && !error->traceId->isEmpty());
    // The client replaces the web address in the server's text with 服务端 and keeps the words before
    // it.
    QCOMPARE(error->message, QString("upstream down, see 服务端"));
    // Only the next request failed.
    QVERIFY(runTask(api.fundAccount()).succeeded());
}

// Every row is played against the same two calls, first the account and then the auto-claim
// settings, and says which of them must fail.
void DevServerContractTest::injectedFailureShapes_data() {
    QTest::addColumn<QByteArray>("control"); // the fail-next body
    QTest::addColumn<bool>("fundsFail");     // what the client then meets on two paths
    QTest::addColumn<bool>("settingsFail");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status"); // 0: no answer was read

    // Five failures are armed but only the funds path matches. The account call uses one, and the
    // settings call must pass although four are left.
    QTest::newRow("only a matching path")
        << QByteArray(
               R"({"count":5,"status":503,"code":50310,"message":"funds down","path":"/api/v1/funds/.*"})")
        << true << false << "funds down" << 503;
    // With no envelope to read a message from, the client makes its own text from the status.
    QTest::newRow("HTML page instead of the envelope")
        << QByteArray(R"({"count":1,"status":502,"body":"<html><body>Bad Gateway</body></html>"})") << true
        << false << QString::fromUtf8("服务器返回 502") << 502;
    // The status line says 200, but a body that ends early must count as a connection failure and
    // not as a success. The client then reports no status at all.
    QTest::newRow("body cut off") << QByteArray(R"({"count":1,"status":200,"cut":true})") << true << false
                                  << QString::fromUtf8("无法连接到服务器，请检查网络后重试") << 0;
    // The account call comes first and does not match the path, so it must not use up the single
    // failure. The settings call still meets it.
    QTest::newRow("cut HTML page on another path")
        << QByteArray(R"({"count":1,"status":502,"body":"<html>x</html>","cut":true,)"
                      R"("path":"/api/v1/trades/auto-claim/settings"})")
        << false << true << QString::fromUtf8("无法连接到服务器，请检查网络后重试") << 0;
}

void DevServerContractTest::injectedFailureShapes() {
    QFETCH(QByteArray, control);
    QFETCH(bool, fundsFail);
    QFETCH(bool, settingsFail);
    QFETCH(QString, message);
    QFETCH(int, status);

    PlatformApi api(_server.baseUrl());
    LoginSession session;
    session.tokenName = QString::fromUtf8(_token.first);
    session.tokenValue = QString::fromUtf8(_token.second.mid(7));
    api.applySession(session);

    QVERIFY(_http->control("fail-next", json::parse(control.toStdString())).is_object());
    // The order matters: a row with count 1 and no path hits whichever request comes first, and
    // the rows expect that to be the account call.
    auto funds = runTask(api.fundAccount());
    auto settings = runTask(api.autoClaimSettings());
    // Disarms what is left, four failures in the first row, before any comparison. A failed
    // QCOMPARE leaves the function at once, and the remainder would then spill into the next row.
    QVERIFY(_http->control("fail-next", {{"count", 0}}).is_object());

    QCOMPARE(!funds.succeeded(), fundsFail);
    QCOMPARE(!settings.succeeded(), settingsFail);
    // Exactly one of the two calls fails in each row, so the error is taken from that one.
    const auto error = fundsFail ? funds.apiError() : settings.apiError();
    QVERIFY(error);
    QCOMPARE(error->message, message);
    // An error without a status counts as 0, the table's mark for an answer that was not read.
    QCOMPARE(error->statusCode.value_or(0), status);
    // This includes the HTML row, whose body has no trace id in it, so the client must get the id
    // from elsewhere in the reply.
    if (status != 0)
        QVERIFY(error->traceId && !error->traceId->isEmpty());
}

// Uses a member of its own, because expiring the shared one would break the tests that follow.
void DevServerContractTest::expiredToken() {
    auto token = signIn("expiring@example.com");
    QCOMPARE(_http->send("GET", "/api/v1/auth/me", {}, {token}).status, 200);
    auto expired = _http->control("expire-token", {{"email", "expiring@example.com"}});
    // The control reports how many sign-ins it ended: the single one made above.
    QCOMPARE(expired.value("expired", 0), 1);
    RawReply reply = _http->send("GET", "/api/v1/auth/me", {}, {token});
    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.json().value("code", 0), 40100);
    // Another member's sign-in is untouched.
    QCOMPARE(_http->send("GET", "/api/v1/auth/me", {}, {_token}).status, 200);
}

void DevServerContractTest::updateFiles() {
    auto manifestOf = [&] { return _http->send("GET", "/downloads/windows-update.json").json(); };
    // Takes the path and query from the manifest's URL and requests them from the local server, so
    // the file name and build number under test are the ones the manifest announces.
    auto installer = [&](const json &manifest) {
        QUrl url(QString::fromStdString(manifest["installer"]["url"].get<std::string>()));
        return _http->send("GET", url.path() + "?" + url.query());
    };
    auto digest = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    };

    json manifest = manifestOf();
    QCOMPARE(manifest.value("schemaVersion", 0), 1);
    QCOMPARE(QString::fromStdString(manifest["version"].get<std::string>()), QString("1.6.0"));
    QCOMPARE(manifest.value("buildNumber", 0), 18);
    QVERIFY(manifest["notes"].is_object() && manifest["notes"].contains("fil"));
    QString url = QString::fromStdString(manifest["installer"]["url"].get<std::string>());
    QCOMPARE(url, _server.baseUrl() + "/downloads/quorvel-windows-x64-1.6.0.exe?build=18");
    RawReply file = installer(manifest);
    QCOMPARE(file.status, 200);
    // Size and digest are taken from the bytes received and compared with the manifest, the same
    // two facts an updater can check.
    QCOMPARE(file.body.size(), manifest["installer"]["bytes"].get<qint64>());
    QCOMPARE(digest(file.body),
             QByteArray::fromStdString(manifest["installer"]["sha256"].get<std::string>()));

    // Asked on behalf of an https update host (the development client's route), the installer is
    // offered on that origin; a forwarded name that is not a plain host name is ignored.
    const auto forwardedUrl = [&](const QByteArray &host) {
        const RawReply reply = _http->send("GET", "/downloads/windows-update.json", {},
                                           {{"X-Forwarded-Proto", "https"}, {"X-Forwarded-Host", host}});
        return QString::fromStdString(reply.json()["installer"]["url"].get<std::string>());
    };
    QCOMPARE(forwardedUrl("www.quorvel.example"),
             QString("https://www.quorvel.example/downloads/quorvel-windows-x64-1.6.0.exe?build=18"));
    QCOMPARE(forwardedUrl("evil.example/x?"), url);

    // A new release changes name, size and digest together.
    QVERIFY(_http->control("update", {{"version", "1.7.0"}, {"buildNumber", 19}, {"installerBytes", 4096}})
                .is_object());
    manifest = manifestOf();
    file = installer(manifest);
    QCOMPARE(file.body.size(), 4096);
    QCOMPARE(digest(file.body),
             QByteArray::fromStdString(manifest["installer"]["sha256"].get<std::string>()));
    // Only the current release's installer is served; the earlier file name is gone.
    QCOMPARE(_http->send("GET", "/downloads/quorvel-windows-x64-1.6.0.exe").status, 404);

    // Faults: a corrupted body, a manifest that lies about the size, a longer body, redirects.
    _http->control("update", {{"corrupt", true}});
    // The manifest held here dates from before the fault. Its digest is still that of the intact
    // file, so the damaged body must not match it.
    QVERIFY(digest(installer(manifest).body) !=
            QByteArray::fromStdString(manifest["installer"]["sha256"].get<std::string>()));
    // The installer stays at 4096 bytes. The manifest now announces 4096 - 1 = 4095 while the body
    // has 4096 + 1 = 4097, so the two faults can be told apart.
    _http->control("update", {{"corrupt", false}, {"manifestBytesDelta", -1}, {"bodyBytesDelta", 1}});
    QCOMPARE(manifestOf()["installer"]["bytes"].get<qint64>(), 4095);
    QCOMPARE(installer(manifest).body.size(), 4097);
    _http->control("update", {{"manifestBytesDelta", 0}, {"bodyBytesDelta", 0}, {"redirect", "installer"}});
    RawReply moved = installer(manifest);
    // The redirect is seen as it is, since RawHttp hands back the 302 and does not follow it.
    QCOMPARE(moved.status, 302);
    QVERIFY(!moved.header("Location").isEmpty());
    _http->control("update", {{"redirect", "manifest"}});
    QCOMPARE(_http->send("GET", "/downloads/windows-update.json").status, 302);
    // An unknown redirect target is refused, which the control reports as null.
    QVERIFY(_http->control("update", {{"redirect", "sideways"}}).is_null());
    _http->control("update", {{"redirect", "none"}});
    QCOMPARE(_http->send("GET", "/downloads/windows-update.json").status, 200);

    // A throttled installer arrives whole, only slower: 4096 bytes at 20000 per second.
    QCOMPARE(_http->control("update", {{"installerBytesPerSecond", 20000}})["installerBytesPerSecond"].get<int>(),
             20000);
    QElapsedTimer timer;
    timer.start();
    file = installer(manifest);
    QCOMPARE(file.body.size(), 4096);
    QCOMPARE(digest(file.body), QByteArray::fromStdString(manifest["installer"]["sha256"].get<std::string>()));
    // 4096 bytes at 20000 per second take about 205 ms. The limit of 150 leaves room for how the
    // server paces its writes.
    QVERIFY(timer.elapsed() >= 150);
    // Switches the throttle off again, because the setting would otherwise slow down the
    // installers fetched in later tests.
    _http->control("update", {{"installerBytesPerSecond", 0}});
}

// The manifest's detached signature beside it, and the ways it can be made to fail.
void DevServerContractTest::manifestSignature_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "valid" << 200 << true;
    QTest::newRow("wrong") << "wrong" << 200 << false;
    // Only the signature is missing: the manifest itself must still be served with 200. The 404
    // reply's body is not a signature, so the check fails for this row as well.
    QTest::newRow("missing") << "missing" << 404 << false;
    QTest::newRow("empty") << "empty" << 200 << false;
    QTest::newRow("malformed") << "malformed" << 200 << false;
}

void DevServerContractTest::manifestSignature() {
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(bool, valid);
    // The control answers with the settings now in force, so this confirms that the fault was
    // taken up.
    QCOMPARE(str(_http->control("update", {{"signature", fault.toStdString()}})["signature"]), fault);
    // Each origin gets its own manifest bytes (the installer URL names it), signed as they are.
    for (const Headers &origin :
         {Headers{}, Headers{{"X-Forwarded-Proto", "https"}, {"X-Forwarded-Host", "www.quorvel.example"}}}) {
        const RawReply manifest = _http->send("GET", "/downloads/windows-update.json", {}, origin);
        // Needs the same origin headers as the manifest request. The two origins yield different
        // manifest bytes, and a signature fetched for one would not match the other.
        const RawReply signature = _http->send("GET", "/downloads/windows-update.json.sig", {}, origin);
        QCOMPARE(manifest.status, 200);
        QCOMPARE(signature.status, status);
        QCOMPARE(verifies(manifest.body, signature.body), valid);
        if (fault == "wrong") // well formed: 64 bytes in standard base64, only not this manifest's
            QCOMPARE(QByteArray::fromBase64(signature.body.trimmed()).size(), 64);
        if (fault == "empty")
            QVERIFY(signature.body.isEmpty());
    }
    // A signature never verifies another manifest, nor the same one changed by a byte.
    if (valid) {
        const RawReply manifest = _http->send("GET", "/downloads/windows-update.json");
        const QByteArray signature = _http->send("GET", "/downloads/windows-update.json.sig").body;
        QByteArray changed = manifest.body;
        // Flips the lowest bit of the middle byte, so length and position of everything else stay
        // the same. A check that covered only part of the manifest could miss such a change.
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
        QVERIFY(!verifies(changed, signature));
    }
    // The fault would otherwise stay on, and replayedAndBackdatedReleases needs genuine
    // signatures.
    _http->control("update", {{"signature", "valid"}});
}

// A replayed release is the earlier one exactly as it was served, with its own genuine signature;
// a release can be published with any date, so a stale or backdated one can be offered.
void DevServerContractTest::replayedAndBackdatedReleases() {
    auto fetch = [&](const QString &path) { return _http->send("GET", "/downloads/" + path).body; };
    QVERIFY(_http
                ->control("update", {{"version", "1.8.0"},
                                     {"buildNumber", 20},
                                     {"installerBytes", 2048},
                                     {"publishedAtUtc", "2026-11-02T10:00:00Z"}})
                .is_object());
    // Manifest and signature are kept as raw bytes, so the replay can be compared exactly.
    // Comparing parsed JSON would hide a difference in spacing or key order that breaks the
    // signature.
    const QByteArray olderManifest = fetch("windows-update.json");
    const QByteArray olderSignature = fetch("windows-update.json.sig");
    QCOMPARE(str(json::parse(olderManifest.toStdString())["publishedAtUtc"]),
             QString("2026-11-02T10:00:00Z"));

    // Publishing this second release is what makes 1.8.0 the previous one that the replay brings
    // back.
    QVERIFY(_http->control("update", {{"version", "1.9.0"}, {"buildNumber", 21}, {"installerBytes", 1024}})
                .is_object());
    const QByteArray newer = fetch("windows-update.json");
    QCOMPARE(json::parse(newer.toStdString()).value("buildNumber", 0), 21);
    QVERIFY(verifies(newer, fetch("windows-update.json.sig")));

    const json replaying = _http->control("update", {{"replayPrevious", true}});
    // The reply already describes the release being served, build 20 in place of 21.
    QCOMPARE(replaying.value("buildNumber", 0), 20);
    QCOMPARE(fetch("windows-update.json"), olderManifest);
    QCOMPARE(fetch("windows-update.json.sig"), olderSignature);
    QVERIFY(verifies(olderManifest, olderSignature));
    // The replayed release's installer is served too, matching its manifest; the newer one is not.
    const RawReply installer = _http->send("GET", "/downloads/quorvel-windows-x64-1.8.0.exe?build=20");
    QCOMPARE(installer.status, 200);
    QCOMPARE(QCryptographicHash::hash(installer.body, QCryptographicHash::Sha256).toHex(),
             QByteArray::fromStdString(
                 json::parse(olderManifest.toStdString())["installer"]["sha256"].get<std::string>()));
    QCOMPARE(_http->send("GET", "/downloads/quorvel-windows-x64-1.9.0.exe?build=21").status, 404);

    _http->control("update", {{"replayPrevious", false}});
    // Ending the replay brings back 1.9.0 with identical bytes, not a newly written manifest.
    QCOMPARE(fetch("windows-update.json"), newer);

    // Refusals change nothing: a date that does not parse, a replay beside a new release.
    QVERIFY(_http->control("update", {{"version", "2.0.0"}, {"publishedAtUtc", "yesterday"}}).is_null());
    // Each refused call also carries a valid part or a known field name. The comparison after
    // these calls shows that nothing of it was applied: the version is not 2.0.0.
    QVERIFY(_http->control("update", {{"version", "2.0.0"}, {"replayPrevious", true}}).is_null());
    QVERIFY(_http->control("update", {{"signature", "forged"}}).is_null());
    QCOMPARE(fetch("windows-update.json"), newer);
}

// A trickled body comes a few bytes at a time, whole and unchanged, and takes its time.
void DevServerContractTest::trickledBodies_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("path");
    QTest::newRow("manifest") << "manifest"
                              << "windows-update.json";
    QTest::newRow("signature") << "signature"
                               << "windows-update.json.sig";
    // Names the release that replayedAndBackdatedReleases leaves in place. Change its version or
    // build there and this path must change too.
    QTest::newRow("installer") << "installer"
                               << "quorvel-windows-x64-1.9.0.exe?build=21";
}

void DevServerContractTest::trickledBodies() {
    QFETCH(QString, which);
    QFETCH(QString, path);
    // Fetched before trickling is switched on, as the reference for the slow reply.
    const QByteArray whole = _http->send("GET", "/downloads/" + path).body;
    QVERIFY(!whole.isEmpty());
    const qint64 piece = 256, interval = 40;
    QVERIFY(_http
                ->control("update", {{"trickle", which.toStdString()},
                                     {"trickleBytes", piece},
                                     {"trickleIntervalMs", interval}})
                .is_object());
    QElapsedTimer timer;
    timer.start();
    const RawReply trickled = _http->send("GET", "/downloads/" + path);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(trickled.body, whole);
    // Rounds up, so a shorter last piece counts as one. The 1024-byte installer gives (1024 + 255)
    // / 256 = 4 pieces, and an 88-character signature gives one.
    const qint64 pieces = (whole.size() + piece - 1) / piece;
    // One interval is expected per piece, even when there is just one: at least 4 * 40 = 160 ms
    // for the installer and 40 ms for the signature.
    QVERIFY2(elapsed >= pieces * interval,
             qPrintable(QString("%1 pieces in %2 ms").arg(pieces).arg(elapsed)));
    _http->control("update", {{"trickle", "none"}});
}

// What the platform and the seeded members do on the clock: payment time-outs,
// overdue receipts, dispute decisions, expired tasks, each with its notice.
void DevServerContractTest::timeDrivenEvents() {
    // QVERIFY returns only from this lambda. A failed advance marks the test as failed, but the
    // steps after it still run.
    auto advance = [&](int seconds) {
        QVERIFY(_http->control("advance-clock", {{"seconds", seconds}}).is_object());
    };
    // Collects the kinds of notices a member has, read ones included, from one page of up to 100.
    // As a set it says nothing about their order or number.
    auto noticeTypes = [&](const QPair<QByteArray, QByteArray> &token) {
        RawReply r = _http->send("GET", "/api/v1/notifications?unreadOnly=false&size=100", {}, {token});
        QSet<QString> types;
        // The document needs a name of its own: looping directly over a part of the temporary
        // returned by json() would leave the loop with a dangling reference.
        const json page = r.json();
        for (const auto &n : page["data"]["items"])
            types.insert(QString::fromStdString(n["type"].get<std::string>()));
        return types;
    };
    // Finds one of the member's trades by id in the first 100 of the given role, and gives null
    // when it is not there. It asks the server anew each time, so the result reflects the clock at
    // that moment.
    auto tradeOf = [&](const char *role, qint64 id) {
        const json trades = call("GET", QString("trades/mine?size=100&role=") + role);
        for (const auto &t : trades["data"]["items"])
            if (t["id"] == id)
                return t;
        return json();
    };

    // Without a payment destination the claims below would be refused with 40912. The wide amount
    // range and the 20 concurrent orders keep these limits from getting in the way.
    QCOMPARE(call("PUT", "members/me/payment-collection-codes",
                  {{"destinationType", "ACCOUNT"},
                   {"paymentChannel", "BANK_TRANSFER"},
                   {"currency", "VND"},
                   {"accountHolder", "Contract"},
                   {"accountNumber", "12345678"},
                   {"bankName", nullptr},
                   {"minAmountMinor", 1},
                   {"maxAmountMinor", 100000000000000},
                   {"maxConcurrentOrders", 20}})
                 .value("code", -1),
             0);
    // Each claim freezes a deposit, so the account is given funds before the claims are made.
    call("POST", "funds/accounts/me/dev-credit",
         {{"amountMinor", 5000000}, {"currency", "VND"}, {"requestId", "contract-credit"}});
    // 0 stands for "not found" until the loop below has met a fitting task.
    qint64 slowTask = 0, promptTask = 0;
    const json pool = call("GET", "tasks/pool/cursor?size=100");
    for (const auto &t : pool["data"]["items"]) {
        // The publisher becomes the buyer once the task is claimed. This one never pays, while
        // 10001 below pays promptly, so the two trades take different courses on the same clock.
        if (t["publisherAccountId"] == 10005 && t["type"] == "AI_VIDEO")
            slowTask = t["id"].get<qint64>();
        if (t["publisherAccountId"] == 10001 && t["type"] == "AI_VIDEO")
            promptTask = t["id"].get<qint64>();
    }
    QVERIFY(slowTask && promptTask);
    qint64 slowTrade = call("POST", QString("tasks/%1/claim").arg(slowTask))["data"]["id"].get<qint64>();
    qint64 promptTrade = call("POST", QString("tasks/%1/claim").arg(promptTask))["data"]["id"].get<qint64>();
    // Noted now, to be compared with what is still frozen after the slow trade has ended.
    json promptDeposit = tradeOf("seller", promptTrade)["claimDepositAmountMinor"];

    // The prompt buyer marks paid after 5 s; nobody confirms within 120 s.
    advance(6);
    QCOMPARE(str(tradeOf("seller", promptTrade)["checkoutPayment"]["status"]),
             QString("MERCHANT_MARKED_PAID"));
    // The same 6 seconds have passed for the slow buyer, and there is no payment yet.
    QVERIFY(tradeOf("seller", slowTrade)["checkoutPayment"].is_null());
    // The clock is now 6 + 121 = 127 seconds past the claims. The payment was marked at 5, so the
    // 120 seconds for confirming it ended at 125.
    advance(121);
    QCOMPARE(str(tradeOf("seller", promptTrade)["checkoutPayment"]["status"]),
             QString("RECEIPT_CONFIRMATION_OVERDUE"));
    // Confirms the exact amount of the trade, so the refusal can only be about the lateness.
    json late = call("POST", QString("trades/%1/payment-receipt-confirmation").arg(promptTrade),
                     {{"confirmedAmountMinor", tradeOf("seller", promptTrade)["amountMinor"]}});
    QCOMPARE(late.value("code", 0), 40921);
    // The raw reply is read here, so the address in the message is still there, unlike in the text
    // PlatformApi passes on.
    QVERIFY(late["message"].get<std::string>().find("https://help.quorvel.example") != std::string::npos);

    // The slow buyer never pays: after 30 minutes the trade ends and the deposit comes back.
    advance(30 * 60);
    QCOMPARE(str(tradeOf("seller", slowTrade)["status"]), QString("CANCELLED"));
    // Two deposits were frozen. What remains equals the prompt trade's alone, so the slow trade's
    // deposit has been released and the other one is still held.
    QCOMPARE(str(call("GET", "funds/accounts/me?currency=VND")["data"]["frozenMinor"]), str(promptDeposit));

    // The member's own task was claimed, paid, confirmed and delivered meanwhile; a dispute on it
    // is decided after 24 hours.
    json bought = call("GET", "trades/mine?role=buyer&size=100")["data"]["items"][0];
    // The member's only purchase comes from the task submitted in initTestCase, which the seeded
    // members acted on as the clock moved.
    QCOMPARE(bought["taskId"].get<qint64>(), _ownTask);
    QCOMPARE(str(bought["status"]), QString("DELIVERED"));
    QCOMPARE(call("POST", QString("trades/%1/disputes").arg(bought["id"].get<qint64>()),
                  {{"reason", "Wrong clip"}})
                 .value("code", -1),
             0);
    advance(24 * 3600 + 1);
    // The decision goes to the buyer: the disputed trade ends as cancelled.
    QCOMPARE(str(tradeOf("buyer", bought["id"].get<qint64>())["status"]), QString("CANCELLED"));

    // The member sold in two trades and bought in one, so this single list must hold the notices
    // of both sides.
    QSet<QString> mine = noticeTypes(_token);
    for (const char *type :
         {"TASK_CLAIM_SUCCESS", "MERCHANT_MARKED_PAID", "RECEIPT_CONFIRMATION_OVERDUE",
          "MERCHANT_PAYMENT_TIMEOUT", "TASK_CLAIMED", "SELLER_CONFIRMED_RECEIPT", "TRADE_DELIVERED",
          "TRADE_DISPUTED", "TRADE_DISPUTE_RESOLVED", "INVITE_ACCEPTED", "TEAM_MEMBER_JOINED"})
        QVERIFY2(mine.contains(type), type);

    // Unclaimed tasks close at their deadline and tell their publisher.
    advance(15 * 24 * 3600);
    // Signed in only after the jump, so the code and the session date from the new time and cannot
    // have run out on the way.
    auto lan = signIn("lan.nguyen@seed.quorvel.example");
    QVERIFY(noticeTypes(lan).contains("TASK_EXPIRED"));
}

// Comes after the tests that need the shared session and tasks. From here on _ownTask and
// _seededTask should not be relied on.
void DevServerContractTest::resetRestoresTheSeed() {
    QVERIFY(_http->control("reset", json::object()).is_object());
    // Sessions and members made since the start are gone; the seeded pool is back.
    QCOMPARE(_http->send("GET", "/api/v1/auth/me", {}, {_token}).status, 401);
    // The same address signs in again without waiting, and the new token replaces the dead one for
    // the requests below.
    _token = signIn("contract@example.com");
    RawReply pool = _http->send("GET", "/api/v1/tasks/pool/cursor?size=50", {}, authed());
    // The page size of 50 is well above the expected 9, so the count is that of the whole pool and
    // not of a full page.
    QCOMPARE(pool.json()["data"]["items"].size(), std::size_t(9));
    // The address is the same as before, but the task it published earlier must not come back with
    // it.
    QCOMPARE(_http->send("GET", "/api/v1/tasks/mine", {}, authed()).json()["data"]["items"].size(),
             std::size_t(0));
}

// Starts a second devserver on the port the first one holds. It must give up by itself with exit
// code 1 and say why, not hang or move to another port.
void DevServerContractTest::busyPortIsReported() {
    QUrl base(_server.baseUrl());
    QProcess second;
    // Joins both output streams, so the message is found whichever one it is written to.
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(QUORVEL_DEVSERVER_EXECUTABLE), {"--port", QString::number(base.port())});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAll().contains("cannot listen"));
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The generated moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(DevServerContractTest)
#include "tst_devserver_contract.moc"
