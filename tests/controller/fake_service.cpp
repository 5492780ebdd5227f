/*
 * Scripts an HTTP service for tests from one table that maps an endpoint key to an answer. The
 * constructor fills the table with valid answers and installs a handler on the server. A request
 * is turned into a key by the same helper that stored the answers, and the handler returns a copy
 * of the entry found. Tests change the table between requests and read what arrived from the log,
 * whose lines have the same key form.
 */
#include "fake_service.h"

#include "models/record_samples.h"

namespace quorvel::test {

namespace {

FakeResponse okText(const QByteArray &data) {
    return FakeResponse::ok(data);
}

} // namespace

FakeService::FakeService() {
    _server.listen();
    using namespace samples;
    answer("POST", "/api/v1/auth/login", okText(loginSession));
    answer("GET", "/api/v1/auth/me", okText(accountInfo));
    answer("POST", "/api/v1/auth/logout", okText("null"));
    answer("POST", "/api/v1/auth/email-otp", okText("null"));
    answer("GET", "/api/v1/tasks/pool/cursor", okText(page({record(taskItem, {{"id", 101}})})));
    answer("GET", "/api/v1/tasks/mine", okText(page({record(taskItem, {{"id", 102}})})));
    answer("GET", "/api/v1/trades/mine?role=buyer", okText(page({record(tradeOrder, {{"id", 77}})})));
    answer("GET", "/api/v1/trades/mine?role=seller", okText(page({record(tradeOrder, {{"id", 78}})})));
    answer("GET", "/api/v1/funds/accounts/me", okText(fundAccount));
    answer("GET", "/api/v1/trades/auto-claim/settings", okText(autoClaimSettings));
    answer("GET", "/api/v1/members/me/payment-collection-codes", okText(list({paymentCollectionMethod})));
    answer("GET", "/api/v1/notifications/unread-count", okText("4"));
    answer("GET", "/api/v1/members/me", okText(memberProfile));
    answer("GET", "/api/v1/members/me/devices", okText(list({memberDevice})));
    answer("GET", "/api/v1/members/me/seller-qualification", okText(sellerQualification));
    answer("GET", "/api/v1/notifications/preferences", okText(notificationPreferences));
    answer("GET", "/api/v1/social/posts", okText(page({communityPost})));
    answer("GET", "/api/v1/social/profiles/me", okText(socialProfile));
    answer("GET", "/api/v1/social/invites/me", okText(inviteInfo));
    answer("GET", "/api/v1/social/leaderboard", okText(list({leaderboardEntry})));
    answer("GET", "/api/v1/skills", okText(page({skillItem})));
    answer("GET", "/api/v1/skills/executions/mine", okText(page({skillExecution})));
    answer("GET", "/api/v1/notifications", okText(page({notificationItem})));

    // A page answer is looked for only when the request has a cursor; if none is scripted, the
    // endpoint's plain answer is used. An endpoint missing from the table gets a 404 failure, so a
    // forgotten answer shows up as an error.
    _server.setHandler([this](const RecordedRequest &request) {
        const QString cursor = request.queryValue(QStringLiteral("cursor"));
        const QString pageKey = key(request.method, request.path) + QStringLiteral("?cursor=") + cursor;
        FakeResponse response =
            !cursor.isEmpty() && _answers.contains(pageKey)
                ? _answers.value(pageKey)
                : _answers.value(key(request.method, request.path, request.queryValue("role")),
                                 FakeResponse::failure(404, 404, "no answer scripted"));
        // Changes only the copy taken from the table, so an endpoint's own delay counts again once
        // the common delay is back at 0.
        if (_headDelayMs > 0)
            response.headDelayMs = _headDelayMs;
        return response;
    });
}

QString FakeService::key(const QByteArray &method, const QString &path, const QString &role) {
    QString result = QString::fromLatin1(method) + QLatin1Char(' ') + path;
    if (!role.isEmpty())
        result += QStringLiteral("?role=") + role;
    return result;
}

void FakeService::answer(const QByteArray &method, const QString &path, FakeResponse response) {
    _answers.insert(key(method, path), std::move(response));
}

void FakeService::answerPage(const QByteArray &method, const QString &path, const QString &cursor,
                             FakeResponse response) {
    _answers.insert(key(method, path) + QStringLiteral("?cursor=") + cursor, std::move(response));
}

void FakeService::delay(const QByteArray &method, const QString &path, int ms) {
    // The [] operator adds a default-made answer for an unknown endpoint, so script the answer
    // first. A later answer() for the same key replaces the delay too.
    _answers[key(method, path)].headDelayMs = ms;
}

int FakeService::count(const QByteArray &method, const QString &path) const {
    // Log lines leave the cursor out, so all pages of an endpoint count together, while a role has
    // to be written into the path.
    return int(log().count(key(method, path)));
}

QStringList FakeService::log() const {
    QStringList entries;
    const QList<RecordedRequest> requests = _server.requests();
    for (const RecordedRequest &request : requests)
        entries.append(key(request.method, request.path, request.queryValue("role")));
    return entries;
}

QByteArray FakeService::record(const char *sample, const nlohmann::ordered_json &changes) {
    // The ordered type keeps the sample's key order: a changed key stays in its place and a new
    // one goes to the end. A nested value is replaced whole, not merged.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(sample);
    for (const auto &[name, changed] : changes.items())
        value[name] = changed;
    return QByteArray::fromStdString(value.dump());
}

QByteArray FakeService::list(const QList<QByteArray> &items) {
    return "[" + items.join(',') + "]";
}

QByteArray FakeService::page(const QList<QByteArray> &items) {
    return R"({"items":)" + list(items) + R"(,"nextCursor":null,"hasMore":false})";
}

QStringList FakeService::coreLoad() {
    // Tests rely on this order: the first six are the core requests and the last two the
    // follow-ups.
    return {QStringLiteral("GET /api/v1/tasks/pool/cursor"),
            QStringLiteral("GET /api/v1/tasks/mine"),
            QStringLiteral("GET /api/v1/trades/mine?role=buyer"),
            QStringLiteral("GET /api/v1/trades/mine?role=seller"),
            QStringLiteral("GET /api/v1/funds/accounts/me"),
            QStringLiteral("GET /api/v1/trades/auto-claim/settings"),
            QStringLiteral("GET /api/v1/members/me/payment-collection-codes"),
            QStringLiteral("GET /api/v1/notifications/unread-count")};
}

} // namespace quorvel::test
