/*
 * Turns each service operation into one ApiClient call and converts the "data" it returns into a
 * typed result. A method fills a JSON body or a Query, awaits the client, then hands the optional
 * "data" to recordFrom(), listFrom() or jsonInt(); downloads skip that last step and return raw
 * bytes. Parameters are taken by value because a coroutine keeps them in its frame across the
 * await, where a reference could outlive the caller's object. The state shared by the calls is the
 * client, which holds the session token, and the clock behind the request identifiers.
 */
#include "data/network/platform_api.h"

#include <chrono>

namespace quorvel {

namespace {

// Gives the JSON helpers a pointer into the optional, so the optional must outlive its use;
// callers keep it in a local. An absent "data" becomes nullptr, while a JSON null becomes a valid
// pointer to a null value.
const Json *dataPointer(const std::optional<Json> &data) {
    return data ? &*data : nullptr;
}

// A single record: "data" must be an object.
template <typename T> T recordFrom(const std::optional<Json> &data) {
    return jsonRecord<T>(dataPointer(data));
}

// A list of records: "data" must be an array, or null (or absent) for none.
template <typename T> QList<T> listFrom(const std::optional<Json> &data) {
    return jsonRecordList<T>(dataPointer(data));
}

// Puts a number into a path: idPath("/api/v1/tasks/", 42, "/claim") gives
// "/api/v1/tasks/42/claim". The number adds nothing but digits and perhaps a minus sign, so it
// needs no escaping.
QString idPath(const char *prefix, qint64 id, const char *suffix = "") {
    return QLatin1String(prefix) + QString::number(id) + QLatin1String(suffix);
}

// A default-made variant holds its first alternative, here monostate, which stands for a query
// value that is not given.
constexpr QueryValue absent{};

// Reads the wall clock, which can jump back when the system time is adjusted, so use it for
// identifiers and not for measuring time. A moment 1.5 seconds after the epoch gives 1500000.
qint64 currentMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The fixed limits sent with every payment destination.
void addPaymentLimits(Json &body) {
    // Setting a key overwrites an earlier value, so limits put into the body before this call
    // would be replaced.
    body["minAmountMinor"] = 1;
    // This is far beyond the range of a 32-bit int, and the cast names the 64-bit type that goes
    // into the JSON.
    body["maxAmountMinor"] = qint64(100000000000000);
    body["maxConcurrentOrders"] = 20;
}

} // namespace

// Delegates to the constructor below, so the default clock is set in one place for both.
PlatformApi::PlatformApi(QString baseUrl, ApiTimeouts timeouts)
    : PlatformApi(std::make_unique<ApiClient>(std::move(baseUrl), timeouts)) {}

// Takes ownership of the client, which must not be null: the methods dereference it without a
// check.
PlatformApi::PlatformApi(std::unique_ptr<ApiClient> client)
    : _client(std::move(client)), _microsecondClock(currentMicroseconds) {}

PlatformApi::~PlatformApi() = default;

// login() only returns the session and does not apply it, so the caller has to pass it here before
// requests can carry its token.
void PlatformApi::applySession(const LoginSession &session) {
    _client->setToken(session.tokenName, session.tokenValue);
}

// Works locally and sends nothing. logout() in turn leaves the token in place, so ending a session
// takes both calls, with logout() first while the token is still there to be sent.
void PlatformApi::clearSession() {
    _client->clearToken();
}

// Operations called after this still build their body, but then fail with the client's
// ApiException instead of sending it.
void PlatformApi::close() {
    _client->close();
}

void PlatformApi::setMicrosecondClock(std::function<qint64()> clock) {
    // An empty function brings back the system clock. Storing it as it is would make _requestId()
    // throw std::bad_function_call.
    _microsecondClock = clock ? std::move(clock) : currentMicroseconds;
}

// Reads the clock anew on each call. With the prefix "delivery-" and a clock at 1700000000000000
// the result is "delivery-1700000000000000".
QString PlatformApi::_requestId(const QString &prefix) const {
    return prefix + QString::number(_microsecondClock());
}

// ---- Auth and member ----

QCoro::Task<void> PlatformApi::sendEmailOtp(QString email, QString language) {
    // ordered_json keeps keys in the order they are first set, so a body is written out in the
    // order of these lines.
    Json body = Json::object();
    // nlohmann::json has no conversion for QString, so text goes through jsonString() first, both
    // as a value here and as a key further down.
    body["email"] = jsonString(email);
    body["language"] = jsonString(language);
    // The returned "data" is dropped. Finishing without an exception is the whole result, and a
    // failure still reaches the caller from this await.
    co_await _client->post(QStringLiteral("/api/v1/auth/email-otp"), std::move(body));
}

QCoro::Task<LoginSession> PlatformApi::login(QString identifier, QString otpCode) {
    Json body = Json::object();
    body["identifier"] = jsonString(identifier);
    body["otpCode"] = jsonString(otpCode);
    // Always the same text, whereas registerDevice() takes the device type from its caller.
    body["deviceType"] = "windows";
    const auto data = co_await _client->post(QStringLiteral("/api/v1/auth/login"), std::move(body));
    co_return recordFrom<LoginSession>(data);
}

QCoro::Task<AccountInfo> PlatformApi::me() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/auth/me"));
    co_return recordFrom<AccountInfo>(data);
}

// Passes "data" on unconverted, so no FormatError can arise here; the result is nullopt when the
// answer has no "data".
QCoro::Task<std::optional<Json>> PlatformApi::logout() {
    co_return co_await _client->post(QStringLiteral("/api/v1/auth/logout"));
}

QCoro::Task<MemberProfile> PlatformApi::memberProfile() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/members/me"));
    co_return recordFrom<MemberProfile>(data);
}

QCoro::Task<MemberProfile> PlatformApi::updatePreferredLanguage(QString language) {
    Json body = Json::object();
    body["language"] = jsonString(language);
    // The answer carries the whole profile, so a caller can replace its copy without another
    // memberProfile() call.
    const auto data =
        co_await _client->put(QStringLiteral("/api/v1/members/me/preferences/language"), std::move(body));
    co_return recordFrom<MemberProfile>(data);
}

QCoro::Task<QList<MemberDevice>> PlatformApi::devices() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/members/me/devices"));
    co_return listFrom<MemberDevice>(data);
}

// All three parameters are QString and stand in another order than in the body, so the compiler
// will not notice swapped arguments.
QCoro::Task<MemberDevice> PlatformApi::registerDevice(QString deviceType, QString fingerprint,
                                                      QString osName) {
    Json body = Json::object();
    body["fingerprint"] = jsonString(fingerprint);
    body["deviceType"] = jsonString(deviceType);
    body["osName"] = jsonString(osName);
    body["cpuCores"] = 4;
    body["memoryMb"] = 4096;
    const auto data = co_await _client->post(QStringLiteral("/api/v1/members/me/devices"), std::move(body));
    co_return recordFrom<MemberDevice>(data);
}

// The device number goes into the path and only the two figures into the body, sent as the caller
// gives them.
QCoro::Task<MemberDevice> PlatformApi::heartbeatDevice(qint64 deviceId, qint64 cpuCores, qint64 memoryMb) {
    Json body = Json::object();
    body["cpuCores"] = cpuCores;
    body["memoryMb"] = memoryMb;
    const auto data =
        co_await _client->put(idPath("/api/v1/members/me/devices/", deviceId, "/heartbeat"), std::move(body));
    co_return recordFrom<MemberDevice>(data);
}

QCoro::Task<SellerQualification> PlatformApi::sellerQualification() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/members/me/seller-qualification"));
    co_return recordFrom<SellerQualification>(data);
}

QCoro::Task<QList<PaymentCollectionMethod>> PlatformApi::paymentCollectionMethods() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/members/me/payment-collection-codes"));
    // A member without any method may come back as null or as a missing "data"; both give an empty
    // list and not an error.
    co_return listFrom<PaymentCollectionMethod>(data);
}

// Shares its path and verb with savePaymentQr(); "destinationType" tells the two kinds of
// destination apart, and the fields after it differ accordingly.
QCoro::Task<PaymentCollectionMethod>
PlatformApi::savePaymentAccount(QString accountHolder, QString accountNumber, std::optional<QString> bankName,
                                QString currency, QString paymentChannel) {
    Json body = Json::object();
    body["destinationType"] = "ACCOUNT";
    body["paymentChannel"] = jsonString(paymentChannel);
    body["currency"] = jsonString(currency);
    body["accountHolder"] = jsonString(accountHolder);
    body["accountNumber"] = jsonString(accountNumber);
    // Without a bank the key is still sent, with a JSON null. Both branches are made Json because
    // the conditional operator needs one common type.
    body["bankName"] = bankName ? Json(jsonString(*bankName)) : Json(nullptr);
    addPaymentLimits(body);
    const auto data =
        co_await _client->put(QStringLiteral("/api/v1/members/me/payment-collection-codes"), std::move(body));
    co_return recordFrom<PaymentCollectionMethod>(data);
}

QCoro::Task<PaymentCollectionMethod> PlatformApi::savePaymentQr(QString currency, QString paymentChannel,
                                                                qint64 qrAssetId) {
    Json body = Json::object();
    body["destinationType"] = "QR";
    body["paymentChannel"] = jsonString(paymentChannel);
    body["currency"] = jsonString(currency);
    // Refers to an image by its asset number, the kind of number uploadMedia() returns, so the
    // upload has to be finished before this call.
    body["qrAssetId"] = qrAssetId;
    addPaymentLimits(body);
    const auto data =
        co_await _client->put(QStringLiteral("/api/v1/members/me/payment-collection-codes"), std::move(body));
    co_return recordFrom<PaymentCollectionMethod>(data);
}

// ---- Tasks, trades and funds ----

QCoro::Task<CursorPage<TaskItem>> PlatformApi::taskPool() {
    // Asks for the first page with a size of 50. The cast picks the integer alternative of
    // QueryValue outright, as an int could also convert to bool.
    Query query{{QStringLiteral("cursor"), absent},
                {QStringLiteral("size"), qint64(50)},
                {QStringLiteral("type"), absent}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/tasks/pool/cursor"), std::move(query));
    co_return recordFrom<CursorPage<TaskItem>>(data);
}

QCoro::Task<CursorPage<TaskItem>> PlatformApi::myTasks() {
    // Not a coroutine itself: it returns the task of the overload below, and nullopt there means
    // the first page.
    return myTasks(std::nullopt);
}

// The only listing here that takes a cursor; the other paged ones always ask for their first page.
QCoro::Task<CursorPage<TaskItem>> PlatformApi::myTasks(std::optional<QString> cursor) {
    // Both branches must be a QueryValue for the conditional to compile, hence the explicit
    // wrapping of the text.
    Query query{{QStringLiteral("cursor"), cursor ? QueryValue(*cursor) : absent},
                {QStringLiteral("size"), qint64(50)}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/tasks/mine"), std::move(query));
    co_return recordFrom<CursorPage<TaskItem>>(data);
}

// The role is sent as given, without a check against the two expected words.
QCoro::Task<CursorPage<TradeOrder>> PlatformApi::myTrades(QString role) {
    Query query{{QStringLiteral("role"), role},
                {QStringLiteral("cursor"), absent},
                {QStringLiteral("size"), qint64(50)}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/trades/mine"), std::move(query));
    co_return recordFrom<CursorPage<TradeOrder>>(data);
}

// The input builds its own body through toJson(). Submitting the new task is a separate request,
// made by publishTask() with the task's number.
QCoro::Task<TaskItem> PlatformApi::createTask(CreateTaskInput input) {
    const auto data = co_await _client->post(QStringLiteral("/api/v1/tasks"), input.toJson());
    co_return recordFrom<TaskItem>(data);
}

// Sends no body, since the number in the path says everything. The result is a FundedTask, not the
// plain TaskItem that createTask() and cancelTask() return.
QCoro::Task<FundedTask> PlatformApi::publishTask(qint64 taskId) {
    const auto data = co_await _client->post(idPath("/api/v1/tasks/", taskId, "/submit"));
    co_return recordFrom<FundedTask>(data);
}

QCoro::Task<TaskItem> PlatformApi::cancelTask(qint64 taskId) {
    const auto data = co_await _client->post(idPath("/api/v1/tasks/", taskId, "/cancel"));
    co_return recordFrom<TaskItem>(data);
}

// A plain GET that can be asked before deciding; the claim itself is the POST in claimTask().
QCoro::Task<ClaimRequirement> PlatformApi::claimRequirement(qint64 taskId) {
    const auto data = co_await _client->get(idPath("/api/v1/tasks/", taskId, "/claim-requirement"));
    co_return recordFrom<ClaimRequirement>(data);
}

// Goes in with a task number and comes back with a trade. The methods that follow up on a trade
// need the trade's own number, and as both are qint64 the compiler cannot tell them apart.
QCoro::Task<TradeOrder> PlatformApi::claimTask(qint64 taskId) {
    const auto data = co_await _client->post(idPath("/api/v1/tasks/", taskId, "/claim"));
    co_return recordFrom<TradeOrder>(data);
}

QCoro::Task<TradeOrder> PlatformApi::deliver(qint64 tradeId, QString workUrl, QString notes) {
    Json body = Json::object();
    body["workUrl"] = jsonString(workUrl);
    body["notes"] = jsonString(notes);
    // Made once per call, before the request goes out. Calling deliver() again reads the clock
    // again, so a repeated delivery does not reuse the earlier identifier.
    body["clientRequestId"] = jsonString(_requestId(QStringLiteral("delivery-")));
    const auto data =
        co_await _client->post(idPath("/api/v1/trades/", tradeId, "/deliveries"), std::move(body));
    co_return recordFrom<TradeOrder>(data);
}

QCoro::Task<TradeOrder> PlatformApi::accept(qint64 tradeId) {
    const auto data = co_await _client->post(idPath("/api/v1/trades/", tradeId, "/acceptance"));
    co_return recordFrom<TradeOrder>(data);
}

// Has the same body as dispute(); only the path decides whether the reason asks for rework or
// opens a dispute.
QCoro::Task<TradeOrder> PlatformApi::requestRework(qint64 tradeId, QString reason) {
    Json body = Json::object();
    body["reason"] = jsonString(reason);
    const auto data = co_await _client->post(idPath("/api/v1/trades/", tradeId, "/rework"), std::move(body));
    co_return recordFrom<TradeOrder>(data);
}

QCoro::Task<TradeOrder> PlatformApi::dispute(qint64 tradeId, QString reason) {
    Json body = Json::object();
    body["reason"] = jsonString(reason);
    const auto data =
        co_await _client->post(idPath("/api/v1/trades/", tradeId, "/disputes"), std::move(body));
    co_return recordFrom<TradeOrder>(data);
}

// The bytes come back as received, with no record conversion, so a caller has to decode them
// itself.
QCoro::Task<QByteArray> PlatformApi::paymentCode(qint64 tradeId) {
    co_return co_await _client->getBytes(idPath("/api/v1/trades/", tradeId, "/payment-code"));
}

// The amount is in minor units and is passed on unchanged, without comparing it with the trade.
QCoro::Task<TradeOrder> PlatformApi::confirmPaymentReceipt(qint64 tradeId, qint64 confirmedAmountMinor) {
    Json body = Json::object();
    body["confirmedAmountMinor"] = confirmedAmountMinor;
    const auto data = co_await _client->post(
        idPath("/api/v1/trades/", tradeId, "/payment-receipt-confirmation"), std::move(body));
    co_return recordFrom<TradeOrder>(data);
}

QCoro::Task<AutoClaimSettings> PlatformApi::autoClaimSettings() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/trades/auto-claim/settings"));
    co_return recordFrom<AutoClaimSettings>(data);
}

// The maximum comes before the minimum and the order limit stands between them. All three are
// qint64, so check the argument order at each call.
QCoro::Task<AutoClaimSettings> PlatformApi::updateAutoClaimSettings(QString currency, bool enabled,
                                                                    qint64 maxAmountMinor,
                                                                    qint64 maxConcurrentOrders,
                                                                    qint64 minAmountMinor,
                                                                    QStringList taskTypes) {
    // Starts as an array so that an empty list is sent as []; a default-made Json would be sent as
    // null.
    Json types = Json::array();
    for (const QString &type : taskTypes)
        types.push_back(jsonString(type));
    Json body = Json::object();
    body["enabled"] = enabled;
    body["taskTypes"] = std::move(types);
    body["currency"] = jsonString(currency);
    body["minAmountMinor"] = minAmountMinor;
    body["maxAmountMinor"] = maxAmountMinor;
    body["maxConcurrentOrders"] = maxConcurrentOrders;
    const auto data =
        co_await _client->put(QStringLiteral("/api/v1/trades/auto-claim/settings"), std::move(body));
    co_return recordFrom<AutoClaimSettings>(data);
}

QCoro::Task<FundAccount> PlatformApi::fundAccount() {
    // The currency is fixed, so this reads the VND account whatever currency other calls use.
    Query query{{QStringLiteral("currency"), QStringLiteral("VND")}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/funds/accounts/me"), std::move(query));
    co_return recordFrom<FundAccount>(data);
}

QCoro::Task<FundAccount> PlatformApi::creditDemo() {
    Json body = Json::object();
    body["amountMinor"] = 500000;
    body["currency"] = "VND";
    // Every call gets an identifier from the current clock reading, so a second credit is sent as
    // a request of its own.
    body["requestId"] = jsonString(_requestId(QStringLiteral("client-credit-")));
    const auto data =
        co_await _client->post(QStringLiteral("/api/v1/funds/accounts/me/dev-credit"), std::move(body));
    co_return recordFrom<FundAccount>(data);
}

// ---- Community, skills, notifications and media ----

QCoro::Task<CursorPage<CommunityPost>> PlatformApi::communityPosts() {
    // Category and cursor are both absent, which asks for the first page over all categories with
    // a size of 30.
    Query query{{QStringLiteral("category"), absent},
                {QStringLiteral("cursor"), absent},
                {QStringLiteral("size"), qint64(30)}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/social/posts"), std::move(query));
    co_return recordFrom<CursorPage<CommunityPost>>(data);
}

QCoro::Task<CommunityPost> PlatformApi::createCommunityPost(QString category, QString title,
                                                            QString content) {
    Json body = Json::object();
    body["category"] = jsonString(category);
    body["title"] = jsonString(title);
    body["content"] = jsonString(content);
    const auto data = co_await _client->post(QStringLiteral("/api/v1/social/posts"), std::move(body));
    co_return recordFrom<CommunityPost>(data);
}

// Needs no body; the answer is the post itself, which can replace the caller's copy.
QCoro::Task<CommunityPost> PlatformApi::likeCommunityPost(qint64 postId) {
    const auto data = co_await _client->post(idPath("/api/v1/social/posts/", postId, "/likes"));
    co_return recordFrom<CommunityPost>(data);
}

// The post is chosen by the path and not by the query, just as in createCommunityComment().
QCoro::Task<CursorPage<CommunityComment>> PlatformApi::communityComments(qint64 postId) {
    Query query{{QStringLiteral("cursor"), absent}, {QStringLiteral("size"), qint64(50)}};
    const auto data =
        co_await _client->get(idPath("/api/v1/social/posts/", postId, "/comments"), std::move(query));
    co_return recordFrom<CursorPage<CommunityComment>>(data);
}

QCoro::Task<CommunityComment> PlatformApi::createCommunityComment(qint64 postId, QString content) {
    Json body = Json::object();
    body["content"] = jsonString(content);
    const auto data =
        co_await _client->post(idPath("/api/v1/social/posts/", postId, "/comments"), std::move(body));
    co_return recordFrom<CommunityComment>(data);
}

// Expects a bare array and not a CursorPage, so there is no cursor to continue from; the size of
// 20 is all that is asked for.
QCoro::Task<QList<LeaderboardEntry>> PlatformApi::leaderboard() {
    Query query{{QStringLiteral("type"), QStringLiteral("COMPLETED")}, {QStringLiteral("size"), qint64(20)}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/social/leaderboard"), std::move(query));
    co_return listFrom<LeaderboardEntry>(data);
}

QCoro::Task<InviteInfo> PlatformApi::inviteInfo() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/social/invites/me"));
    co_return recordFrom<InviteInfo>(data);
}

QCoro::Task<SocialProfile> PlatformApi::socialProfile() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/social/profiles/me"));
    co_return recordFrom<SocialProfile>(data);
}

QCoro::Task<CursorPage<SkillItem>> PlatformApi::skills() {
    Query query{{QStringLiteral("category"), absent},
                {QStringLiteral("cursor"), absent},
                {QStringLiteral("size"), qint64(30)}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/skills"), std::move(query));
    co_return recordFrom<CursorPage<SkillItem>>(data);
}

QCoro::Task<CursorPage<SkillExecution>> PlatformApi::skillExecutions() {
    Query query{{QStringLiteral("cursor"), absent}, {QStringLiteral("size"), qint64(30)}};
    const auto data =
        co_await _client->get(QStringLiteral("/api/v1/skills/executions/mine"), std::move(query));
    co_return recordFrom<CursorPage<SkillExecution>>(data);
}

QCoro::Task<SkillExecution> PlatformApi::startSkill(qint64 skillId) {
    Json body = Json::object();
    // The skill number is part of the prefix: skill 7 with a clock at 1700000000000000 gives
    // "client-skill-7-1700000000000000". Starts of different skills therefore differ even at the
    // same clock reading.
    body["clientRequestId"] =
        jsonString(_requestId(QStringLiteral("client-skill-") + QString::number(skillId) + QLatin1Char('-')));
    const auto data =
        co_await _client->post(idPath("/api/v1/skills/", skillId, "/executions"), std::move(body));
    co_return recordFrom<SkillExecution>(data);
}

// Takes the number of an execution, not of the skill that startSkill() was given; finishSkill()
// does the same.
QCoro::Task<SkillExecution> PlatformApi::heartbeatSkill(qint64 executionId) {
    Json body = Json::object();
    body["progressPercent"] = 90;
    body["cpuPercent"] = 12.5;
    body["memoryMb"] = 512;
    body["completedCount"] = 1;
    const auto data = co_await _client->put(idPath("/api/v1/skills/executions/", executionId, "/heartbeat"),
                                            std::move(body));
    co_return recordFrom<SkillExecution>(data);
}

QCoro::Task<SkillExecution> PlatformApi::finishSkill(qint64 executionId) {
    Json body = Json::object();
    body["success"] = true;
    body["completedCount"] = 1;
    // Sent as an explicit JSON null, so the key is present in the body.
    body["errorMessage"] = nullptr;
    const auto data =
        co_await _client->post(idPath("/api/v1/skills/executions/", executionId, "/finish"), std::move(body));
    co_return recordFrom<SkillExecution>(data);
}

QCoro::Task<CursorPage<NotificationItem>> PlatformApi::notifications(bool unreadOnly) {
    // Both states are sent as a boolean value; false is not turned into an absent one.
    Query query{{QStringLiteral("unreadOnly"), unreadOnly},
                {QStringLiteral("cursor"), absent},
                {QStringLiteral("size"), qint64(50)}};
    const auto data = co_await _client->get(QStringLiteral("/api/v1/notifications"), std::move(query));
    co_return recordFrom<CursorPage<NotificationItem>>(data);
}

QCoro::Task<qint64> PlatformApi::unreadNotificationCount() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/notifications/unread-count"));
    // Here "data" is the number itself and not an object around it, so it goes straight to
    // jsonInt().
    co_return jsonInt(dataPointer(data));
}

QCoro::Task<NotificationItem> PlatformApi::markNotificationRead(qint64 notificationId) {
    const auto data = co_await _client->post(idPath("/api/v1/notifications/", notificationId, "/read"));
    co_return recordFrom<NotificationItem>(data);
}

QCoro::Task<NotificationEmailPreferences> PlatformApi::notificationPreferences() {
    const auto data = co_await _client->get(QStringLiteral("/api/v1/notifications/preferences"));
    co_return recordFrom<NotificationEmailPreferences>(data);
}

QCoro::Task<NotificationEmailPreferences>
PlatformApi::updateNotificationPreferences(bool emailEnabled, QMap<QString, bool> typeEnabled) {
    // Starts as an object so that an empty map is sent as {} and not as null.
    Json types = Json::object();
    // Uses iterators because a range-based for over a QMap yields only the values, and the keys
    // are needed too. QMap walks in ascending key order, which becomes the order in the body.
    for (auto entry = typeEnabled.cbegin(); entry != typeEnabled.cend(); ++entry)
        types[jsonString(entry.key())] = entry.value();
    Json body = Json::object();
    body["emailEnabled"] = emailEnabled;
    body["typeEnabled"] = std::move(types);
    const auto data =
        co_await _client->put(QStringLiteral("/api/v1/notifications/preferences"), std::move(body));
    co_return recordFrom<NotificationEmailPreferences>(data);
}

QCoro::Task<qint64> PlatformApi::uploadMedia(QByteArray bytes, QString contentType, QString fileName) {
    // Moves the arguments on, as they are not used again here; the client then owns the bytes for
    // the length of the upload.
    const auto data =
        co_await _client->postMultipart(std::move(bytes), std::move(contentType), std::move(fileName));
    // Works from the inside out: reads "data" as a map, picks its "id" and converts that to an
    // integer, so {"id": 42} gives 42.
    co_return jsonInt(jsonField(jsonMap(dataPointer(data)), "id"));
}

// Downloads the content of an asset by its number, as raw bytes like paymentCode(). This takes an
// asset number, not the number of a payment method.
QCoro::Task<QByteArray> PlatformApi::paymentCollectionQr(qint64 assetId) {
    co_return co_await _client->getBytes(idPath("/api/v1/media/assets/", assetId, "/content"));
}

} // namespace quorvel
