// A member's day against the real devserver, through the client's endpoint
// catalogue: every PlatformApi operation is called in the order a member would
// use it, and every answer must convert into its record.
#include "devserver_process.h"
#include "raw_http.h"
#include "support/task_runner.h"

#include "data/network/platform_api.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// QVERIFY and QCOMPARE leave the enclosing function with a plain return, which must() and
// refused() cannot use because they return values. The helpers throw this instead, and memberDay()
// turns it into a test failure.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Needs a non-null pointer, which the callers ensure by testing the error first. Rethrowing gives
// access to the stored exception's type; an absent code or status prints as a dash, for instance:
// ApiException "no" code - status 403.
std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException &e) {
        return "ApiException \"" + e.message.toStdString() + "\" code " +
               (e.code ? std::to_string(*e.code) : "-") + " status " +
               (e.statusCode ? std::to_string(*e.statusCode) : "-");
    } catch (const std::exception &e) {
        return e.what();
    }
}

// Awaits one operation; a failure or a conversion error ends the day with its step name.
template <typename T> T must(QCoro::Task<T> task, const std::string &step) {
    auto outcome = runTask(std::move(task), std::chrono::seconds(20));
    if (!outcome.finished)
        throw StepFailed(step + ": no answer within 20 s");
    if (outcome.error)
        throw StepFailed(step + ": " + describe(outcome.error));
    // Reached only with a finished outcome without error, so the value can be dereferenced; for
    // void operations there is no value and the return is compiled out.
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

// Awaits an operation that must be refused by the service.
template <typename T> ApiException refused(QCoro::Task<T> task, const std::string &step) {
    auto outcome = runTask(std::move(task), std::chrono::seconds(20));
    // Only a service error passes. An operation that succeeds, or that ends in some other kind of
    // exception, throws and fails the step.
    if (auto error = outcome.apiError())
        return *error;
    throw StepFailed(step + ": expected a refusal, got " +
                     (outcome.error ? describe(outcome.error) : "success"));
}

// Draws a 48 x 48 white image with a dark column at x = 0, 4, up to 44, twelve in total. It is not
// a readable QR code; the test needs valid PNG bytes that it can compare with the later download.
QByteArray pngBytes() {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < 48; i += 4)
        for (int j = 0; j < 48; ++j)
            image.setPixel(i, j, qRgb(20, 20, 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Logs in with 123456, the value set by the server's default --fixed-otp argument, so the two must
// change together. The code has to be requested first. applySession() then makes later calls on
// this api object act as that account.
LoginSession signIn(PlatformApi &api, const QString &email, const std::string &who) {
    must(api.sendEmailOtp(email, "en"), who + " requests a code");
    LoginSession session = must(api.login(email, "123456"), who + " signs in");
    api.applySession(session);
    return session;
}

} // namespace

// One server process serves the whole run and one account is walked through it, so steps build on
// the state left by earlier ones: moving a step can change the counts and balances checked further
// down.
class DevServerConformanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void memberDay();

private:
    void day();
    void advance(int seconds);

    DevServerProcess _server;
    std::unique_ptr<RawHttp> _http;
};

// Qt Test runs this first and skips memberDay() if it fails. RawHttp is built after start()
// because the address is unknown until the server has printed it.
void DevServerConformanceTest::initTestCase() {
    QString error;
    QVERIFY2(_server.start(&error), qPrintable(error));
    _http = std::make_unique<RawHttp>(_server.baseUrl());
}

void DevServerConformanceTest::cleanupTestCase() {
    // Stopping with SIGTERM ends the server cleanly.
    QCOMPARE(_server.stop(), 0);
}

void DevServerConformanceTest::advance(int seconds) {
    // control() gives null on failure, hence the object check. Moving the server's clock lets the
    // seeded members' timed actions happen without real waiting. The exception is caught in
    // memberDay(), so call this from within day().
    auto moved = _http->control("advance-clock", {{"seconds", seconds}});
    if (!moved.is_object())
        throw StepFailed("advancing the server clock failed");
}

void DevServerConformanceTest::memberDay() {
    // A failed QCOMPARE in day() records the failure and returns from there, ending the steps;
    // StepFailed comes from the helpers and is reported here with its step name.
    try {
        day();
    } catch (const StepFailed &failure) {
        QFAIL(failure.what());
    }
}

void DevServerConformanceTest::day() {
    const QString email = "day.member@example.com";
    // The member's client stays signed in until the evening; the buyer further down gets a
    // separate object so that this session survives.
    PlatformApi api(_server.baseUrl());

    // Morning: sign in; the first sign-in registers the member.
    LoginSession session = signIn(api, email, "member");
    // Holds only while the server has not seen this address before.
    QVERIFY(session.newlyRegistered);
    QCOMPARE(session.tokenName, QString("X-Quorvel-Token"));
    AccountInfo account = must(api.me(), "me");
    QCOMPARE(account.accountId, session.accountId);
    MemberProfile profile = must(api.memberProfile(), "memberProfile");
    // The initial display name is the part of the address before the @ sign.
    QCOMPARE(profile.displayName, QString("day.member"));
    must(api.updatePreferredLanguage("zh"), "updatePreferredLanguage");

    // The core data the controller loads after sign-in.
    auto pool = must(api.taskPool(), "taskPool");
    // The pool is kept for later: the claim step searches it for a task and compares its size with
    // the pool after claiming.
    QVERIFY(!pool.items.isEmpty());
    // A new account starts empty. Later exact counts, such as three own tasks and two payment
    // methods, rely on this.
    QVERIFY(must(api.myTasks(), "myTasks").items.isEmpty());
    QVERIFY(must(api.myTrades("buyer"), "myTrades buyer").items.isEmpty());
    QVERIFY(must(api.myTrades("seller"), "myTrades seller").items.isEmpty());
    FundAccount fund = must(api.fundAccount(), "fundAccount");
    QCOMPARE(fund.currency, QString("VND"));
    must(api.autoClaimSettings(), "autoClaimSettings");
    QVERIFY(must(api.paymentCollectionMethods(), "paymentCollectionMethods").isEmpty());
    must(api.unreadNotificationCount(), "unreadNotificationCount");

    // Profile: devices, qualification, e-mail switches.
    must(api.sellerQualification(), "sellerQualification");
    must(api.notificationPreferences(), "notificationPreferences");
    QVERIFY(must(api.devices(), "devices").isEmpty());
    // Registering the same fingerprint twice must return the existing device, so the same string
    // is used for both calls and the list afterwards still holds one entry.
    const QString fingerprint = "WINDOWS-" + QString::number(account.accountId) + "-" + _server.baseUrl();
    MemberDevice device = must(api.registerDevice("WINDOWS", fingerprint, "windows"), "registerDevice");
    QCOMPARE(device.cpuCores, 4);
    MemberDevice again = must(api.registerDevice("WINDOWS", fingerprint, "windows"), "registerDevice again");
    QCOMPARE(again.id, device.id);
    must(api.heartbeatDevice(device.id, device.cpuCores, device.memoryMb), "heartbeatDevice");
    QCOMPARE(must(api.devices(), "devices").size(), 1);

    // Payment destinations: the QR image first, then a bank account.
    const QByteArray qr = pngBytes();
    // The upload comes first because savePaymentQr() refers to the image by the asset id returned
    // here. The download below must give back identical bytes.
    qint64 assetId = must(api.uploadMedia(qr, "image/png", "my-qr.png"), "uploadMedia");
    PaymentCollectionMethod qrMethod = must(api.savePaymentQr("VND", "MOMO", assetId), "savePaymentQr");
    QCOMPARE(qrMethod.qrAssetId, std::optional<qint64>(assetId));
    QCOMPARE(qrMethod.status, QString("ACTIVE"));
    QCOMPARE(must(api.paymentCollectionQr(assetId), "paymentCollectionQr"), qr);
    must(api.savePaymentAccount("Day Member", "0123456789", std::nullopt, "VND", "BANK_TRANSFER"),
         "savePaymentAccount");
    QCOMPARE(must(api.paymentCollectionMethods(), "paymentCollectionMethods").size(), 2);

    // Funds and automatic claiming.
    fund = must(api.creditDemo(), "creditDemo");
    // The credit has to come before the claim, which freezes a deposit; the same 500000 is checked
    // again once that trade is complete.
    QCOMPARE(fund.availableMinor, 500000);
    AutoClaimSettings autoClaim =
        must(api.updateAutoClaimSettings("VND", false, 2000000, 2, 100000, {"AI_VIDEO", "COMBINED"}),
             "updateAutoClaimSettings");
    QCOMPARE(autoClaim.maxAmountMinor, 2000000);
    QCOMPARE(autoClaim.requiredDepositMinor, 200000);
    QVERIFY(autoClaim.prepaidDeposit);

    // Claim a seeded buyer's task as seller.
    auto target = std::find_if(pool.items.begin(), pool.items.end(), [](const TaskItem &t) {
        // Account 10001 must be the buyer who signs in below, since that session accepts the
        // resulting trade.
        return t.publisherAccountId == 10001 && t.type == "AI_VIDEO" && t.currency == "VND";
    });
    // target is an iterator into pool.items, so that list must not be changed or replaced while
    // target is in use.
    QVERIFY2(target != pool.items.end(), "the seeded pool has a VND video task of the first seeded buyer");
    ClaimRequirement requirement = must(api.claimRequirement(target->id), "claimRequirement");
    // 1000 basis points are 10 percent, hence the division by ten: a task of 300000 would need a
    // deposit of 30000.
    QCOMPARE(requirement.depositBps, 1000);
    QCOMPARE(requirement.depositAmountMinor, target->amountMinor / 10);
    QVERIFY(requirement.sufficientBalance);
    TradeOrder trade = must(api.claimTask(target->id), "claimTask");
    QCOMPARE(trade.status, QString("CLAIMED"));
    QCOMPARE(trade.sellerAccountId, account.accountId);
    // No payment exists until the buyer acts, but the instruction is there at once. The member has
    // saved both a QR image and a bank account, and the QR is the expected destination.
    QVERIFY(!trade.checkoutPayment);
    QVERIFY(trade.paymentInstruction);
    QCOMPARE(trade.paymentInstruction->destinationType, QString("QR"));
    QVERIFY(must(api.taskPool(), "taskPool after claim").items.size() < pool.items.size());
    QCOMPARE(must(api.fundAccount(), "fundAccount after claim").frozenMinor, requirement.depositAmountMinor);

    // The seeded buyer marks the payment paid a few seconds later.
    advance(6);
    auto sellerTrades = must(api.myTrades("seller"), "myTrades seller").items;
    QCOMPARE(sellerTrades.size(), 1);
    QVERIFY(sellerTrades[0].checkoutPayment);
    QCOMPARE(sellerTrades[0].checkoutPayment->status, QString("MERCHANT_MARKED_PAID"));
    qint64 remaining = sellerTrades[0].checkoutPayment->receiptRemainingSeconds();
    // The countdown keeps running while requests are made, so a range is accepted: 114 passes,
    // while 100 and 121 fail.
    QVERIFY2(remaining > 100 && remaining <= 120, qPrintable(QString::number(remaining)));
    QCOMPARE(must(api.paymentCode(trade.id), "paymentCode"), qr); // the seller's own QR image
    // One minor unit too little must be refused without spoiling the trade, since the exact amount
    // is confirmed right after.
    QCOMPARE(refused(api.confirmPaymentReceipt(trade.id, trade.amountMinor - 1), "wrong amount").code,
             std::optional<qint64>(40920));
    trade = must(api.confirmPaymentReceipt(trade.id, trade.amountMinor), "confirmPaymentReceipt");
    QCOMPARE(trade.checkoutPayment->status, QString("SELLER_CONFIRMED"));
    trade = must(api.deliver(trade.id, "https://works.example.com/cut-1", "First cut"), "deliver");
    QCOMPARE(trade.status, QString("DELIVERED"));
    QCOMPARE(trade.currentDelivery->submissionNo, 1);
    // Acceptance is the buyer's step, so the seller's attempt gets 403 and the trade must remain
    // open for the buyer to accept.
    QCOMPARE(refused(api.accept(trade.id), "seller accepts").statusCode, std::optional<int>(403));

    // The buyer (a seeded member) accepts on their side.
    {
        // A second client holds the buyer's session, leaving api signed in as the seller for the
        // balance checks after this block.
        PlatformApi buyer(_server.baseUrl());
        signIn(buyer, "lan.nguyen@seed.quorvel.example", "buyer");
        TradeOrder accepted = must(buyer.accept(trade.id), "buyer accepts");
        QCOMPARE(accepted.status, QString("COMPLETED"));
        must(buyer.logout(), "buyer logs out");
    }
    fund = must(api.fundAccount(), "fundAccount after acceptance");
    // The deposit is released in full. The available balance is back at the credited 500000, so
    // the price of the trade has not been added to this fund.
    QCOMPARE(fund.frozenMinor, 0);
    QCOMPARE(fund.availableMinor, 500000);

    // Publish two tasks and drop a third draft.
    auto input = [](const QString &title, qint64 amount) {
        CreateTaskInput in;
        in.type = "AI_VIDEO";
        in.title = title;
        in.description = "A 20-second clip.";
        in.amountMinor = amount;
        in.currency = "VND";
        in.deadlineAt = CreateTaskInput::deadlineAfterDays(7);
        return in;
    };
    // These ids tell the published tasks from the cancelled draft, as both kinds come back in one
    // list.
    QList<qint64> published;
    for (const QString &title : {QString("Clip A"), QString("Clip B")}) {
        TaskItem draft = must(api.createTask(input(title, 300000)), "createTask");
        QCOMPARE(draft.status, QString("DRAFT"));
        must(api.publishTask(draft.id), "publishTask");
        published.append(draft.id);
    }
    TaskItem draft = must(api.createTask(input("Clip C", 100000)), "createTask C");
    QCOMPARE(must(api.cancelTask(draft.id), "cancelTask").status, QString("CANCELLED"));
    auto mine = must(api.myTasks(), "myTasks").items;
    QCOMPARE(mine.size(), 3);
    // Checked before the clock moves on, while the published tasks still wait for a seller. Those
    // must also carry a fund hold; the one remaining task must be cancelled.
    QVERIFY(std::all_of(mine.begin(), mine.end(), [&](const TaskItem &t) {
        return published.contains(t.id) ? t.status == "PUBLISHED" && t.fundHoldId : t.status == "CANCELLED";
    }));

    // Seeded sellers claim them, are paid, confirm and deliver.
    advance(60);
    auto buyerTrades = must(api.myTrades("buyer"), "myTrades buyer").items;
    // Clip C was cancelled, so the two published tasks give two trades.
    QCOMPARE(buyerTrades.size(), 2);
    for (const TradeOrder &t : buyerTrades) {
        QCOMPARE(t.status, QString("DELIVERED"));
        QCOMPARE(t.checkoutPayment->status, QString("SELLER_CONFIRMED"));
        QVERIFY(t.paymentInstruction);
        QVERIFY(!must(api.paymentCode(t.id), "paymentCode as buyer").isEmpty());
    }
    // From here the trades take different paths: the first goes back for rework and is accepted
    // later, the second ends in a dispute.
    TradeOrder reworked =
        must(api.requestRework(buyerTrades[0].id, "Shorter intro, please"), "requestRework");
    QCOMPARE(reworked.status, QString("REWORK_REQUIRED"));
    TradeOrder disputed = must(api.dispute(buyerTrades[1].id, "The clip is not ours"), "dispute");
    QCOMPARE(disputed.status, QString("DISPUTED"));
    // Finishing a skill run twice, further down, expects this same code.
    QCOMPARE(refused(api.accept(disputed.id), "accept a disputed trade").code, std::optional<qint64>(40900));
    // Gives the seeded seller time to deliver again. The reworked record is an older snapshot used
    // for its id; the answer to accept() carries submission number 2.
    advance(20);
    TradeOrder accepted = must(api.accept(reworked.id), "accept the second delivery");
    QCOMPARE(accepted.status, QString("COMPLETED"));
    QCOMPARE(accepted.currentDelivery->submissionNo, 2);

    // Community.
    auto posts = must(api.communityPosts(), "communityPosts").items;
    // The list is fetched before the member creates a post, so posts[0] is an existing one and its
    // like count serves as the baseline.
    QVERIFY(!posts.isEmpty());
    CommunityPost post = must(api.createCommunityPost("WORKFLOW", "My checklist", "Confirm, then deliver."),
                              "createCommunityPost");
    CommunityPost liked = must(api.likeCommunityPost(posts[0].id), "likeCommunityPost");
    QCOMPARE(liked.likeCount, posts[0].likeCount + 1);
    // A repeated like by the same member does not count again: from 7 likes, the first call gives
    // 8 and the second still gives 8.
    QCOMPARE(must(api.likeCommunityPost(posts[0].id), "like again").likeCount, liked.likeCount);
    CommunityComment comment = must(api.createCommunityComment(post.id, "Agreed!"), "createCommunityComment");
    QCOMPARE(comment.content, QString("Agreed!"));
    auto comments = must(api.communityComments(post.id), "communityComments").items;
    QCOMPARE(comments.size(), 1);
    QVERIFY(!must(api.leaderboard(), "leaderboard").isEmpty());
    QVERIFY(!must(api.inviteInfo(), "inviteInfo").inviteCode.isEmpty());
    must(api.socialProfile(), "socialProfile");

    // Skills.
    auto skills = must(api.skills(), "skills").items;
    QVERIFY(!skills.isEmpty());
    // The run id links the calls that follow. Heartbeat and finish act on the running execution,
    // and a second finish is refused because the run has already ended.
    SkillExecution run = must(api.startSkill(skills[0].id), "startSkill");
    QCOMPARE(run.status, QString("RUNNING"));
    QCOMPARE(must(api.skillExecutions(), "skillExecutions").items.size(), 1);
    QCOMPARE(must(api.heartbeatSkill(run.id), "heartbeatSkill").progressPercent, 90);
    QCOMPARE(must(api.finishSkill(run.id), "finishSkill").status, QString("SUCCEEDED"));
    QCOMPARE(refused(api.finishSkill(run.id), "finish twice").code, std::optional<qint64>(40900));

    // Messages: every step above left notices.
    auto all = must(api.notifications(false), "notifications").items;
    auto unread = must(api.notifications(true), "unread notifications").items;
    qint64 count = must(api.unreadNotificationCount(), "unreadNotificationCount");
    QVERIFY(!unread.isEmpty());
    // Compares the server's total with the rows returned, so it holds only while the unread
    // notices fit in one answer and none arrives between the two calls.
    QCOMPARE(count, unread.size());
    QVERIFY(all.size() >= unread.size());
    QVERIFY(must(api.markNotificationRead(unread[0].id), "markNotificationRead").read);
    // Reading one notice lowers the total by exactly one, for instance from 12 to 11.
    QCOMPARE(must(api.unreadNotificationCount(), "unreadNotificationCount after read"), count - 1);
    NotificationEmailPreferences prefs = must(
        api.updateNotificationPreferences(true, {{"TRADE_REWORK", false}}), "updateNotificationPreferences");
    // Only one type is sent in the update, yet the answer must list the full set of 15.
    QCOMPARE(prefs.typeEnabled.size(), 15);
    // The fallbacks here and below are the opposite of the expected values, so a missing key fails
    // the check instead of passing by default.
    QCOMPARE(prefs.typeEnabled.value("TRADE_REWORK", true), false);
    QCOMPARE(prefs.typeEnabled.value("TRADE_COMPLETED", false), true);

    // Evening: sign out; the token no longer works.
    must(api.logout(), "logout");
    // Made through the same client that has just logged out. The HTTP status and the service code
    // are separate fields of the exception, so both are checked.
    ApiException after = refused(api.me(), "me after logout");
    QCOMPARE(after.statusCode, std::optional<int>(401));
    QCOMPARE(after.code, std::optional<qint64>(40100));
}

// Creates a QCoreApplication without GUI support. Filling and saving a QImage works without a GUI
// application, so the test needs no display.
QTEST_GUILESS_MAIN(DevServerConformanceTest)
#include "tst_devserver_conformance.moc"
