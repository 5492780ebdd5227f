/*
 * Converts JSON samples into the platform's record types and checks that unusable keys throw
 * FormatError while usable ones keep their values. A table gives records a sample text, a
 * type-erased converter and lists of keys grouped by how they may fail, and the generic tests
 * expand it into rows; hand-written cases cover exact values, defaults, nesting, pages and time
 * arithmetic. Qt Test runs a _data slot before the slot it is named after, and inputs mostly
 * travel between the two as JSON text that is parsed again in the test. The time zone set in
 * initTestCase is shared by the whole process, and the deadline tests near the end rely on it.
 */
#include "data/models/platform_models.h"
#include "models/json_value.h"
#include "models/record_samples.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <functional>

using namespace quorvel;
namespace samples = quorvel::test::samples;

namespace {

Json parse(const char *text) {
    return Json::parse(text);
}

// The sample with one key replaced (in place, keeping the order) or removed.
Json withKey(const char *sample, const std::string &key, const std::optional<Json> &value) {
    // The sample is parsed anew on each call, so an edit never leaks into another test. An empty
    // optional and a JSON null are different requests: std::nullopt removes the key, while nullptr
    // leaves it present with the value null. Several records treat the two differently, so pick
    // the argument with care.
    Json object = parse(sample);
    if (value)
        object[key] = *value;
    else
        object.erase(key);
    return object;
}

// How each record's keys can fail: required integers fail when not numeric or
// missing, optional integers only when not numeric, lists, objects and nested
// records when given a plain number.
struct RecordKeys {
    // Serves as the row label and as the lookup key in keysAreChecked, so it must be unique: with
    // a duplicate, the first entry would be used for the rows of both.
    const char *name;
    // Must convert without changes, because the "as sent" row expects that, and because a failure
    // after one edit can only be blamed on the edited key if the rest is valid.
    const char *sample;
    // Returns nothing, so that records of unrelated types fit in one list; the outcome shows only
    // as an exception or its absence.
    std::function<void(const Json &)> convert;
    // Keys listed here must also accept digits in a JSON string, since a "numeric text" row is
    // made for them.
    QStringList requiredInts;
    // For these keys both a missing key and an explicit null must convert.
    QStringList optionalInts;
    // Only a plain number is tried on these. Missing and null stay out of the table because the
    // records disagree on them: roles may be absent from AccountInfo, whereas typeEnabled may not
    // be absent from NotificationEmailPreferences.
    QStringList structured;
};

// The record type is fixed when the template is instantiated, so the lambda captures nothing and
// can outlive this call. The cast to void states that the converted record is dropped on purpose.
template <typename T> std::function<void(const Json &)> converter() {
    return [](const Json &object) { (void)T::fromJson(object); };
}

// An entry added here is picked up by both keysAreChecked and recordsRejectNonObjects without
// further code. Keys belong in the lists even if the record does not store them: MemberProfile
// compares equal on two texts alone, yet five integer keys are listed because a bad one must still
// fail the conversion. The list is built again on every call.
QList<RecordKeys> allRecords() {
    return {
        {"AccountInfo",
         samples::accountInfo,
         converter<AccountInfo>(),
         {"accountId"},
         {},
         {"roles", "permissions"}},
        {"LoginSession", samples::loginSession, converter<LoginSession>(), {"accountId"}, {}, {"roles"}},
        {"MemberProfile",
         samples::memberProfile,
         converter<MemberProfile>(),
         {"accountId", "sellerCreditScore", "completedTaskCount", "skillSuccessCount",
          "deviceStabilityScore"},
         {},
         {}},
        {"MemberDevice",
         samples::memberDevice,
         converter<MemberDevice>(),
         {"id", "cpuCores", "memoryMb", "stabilityScore"},
         {},
         {}},
        {"SellerQualification",
         samples::sellerQualification,
         converter<SellerQualification>(),
         {"accountId", "creditScore", "completedTaskCount", "skillSuccessCount", "deviceStabilityScore",
          "requiredCompletedTasks", "requiredSkillSuccesses", "requiredStabilityScore"},
         {},
         {}},
        {"PaymentCollectionMethod",
         samples::paymentCollectionMethod,
         converter<PaymentCollectionMethod>(),
         {"id", "minAmountMinor", "maxAmountMinor", "maxConcurrentOrders"},
         {"qrAssetId"},
         {}},
        {"TaskItem",
         samples::taskItem,
         converter<TaskItem>(),
         {"id", "publisherAccountId", "amountMinor"},
         {"fundHoldId"},
         {}},
        {"FundHold",
         samples::fundHold,
         converter<FundHold>(),
         {"id", "taskId", "ownerAccountId", "amountMinor"},
         {"beneficiaryAccountId"},
         {}},
        {"ClaimRequirement",
         samples::claimRequirement,
         converter<ClaimRequirement>(),
         {"taskId", "taskAmountMinor", "depositBps", "depositAmountMinor", "availableBalanceMinor"},
         {"unfundedMaxAmountMinor"},
         {"unfundedAllowedTaskTypes"}},
        {"TradeDelivery", samples::tradeDelivery, converter<TradeDelivery>(), {"id", "submissionNo"}, {}, {}},
        {"PaymentInstruction",
         samples::paymentInstruction,
         converter<PaymentInstruction>(),
         {"id", "amountMinor"},
         {"qrAssetId"},
         {}},
        {"CheckoutPayment", samples::checkoutPayment, converter<CheckoutPayment>(), {"amountMinor"}, {}, {}},
        {"TradeOrder",
         samples::tradeOrder,
         converter<TradeOrder>(),
         {"id", "taskId", "buyerAccountId", "sellerAccountId", "amountMinor", "reworkCount"},
         {"claimDepositAmountMinor"},
         {"paymentInstruction", "checkoutPayment", "currentDelivery"}},
        {"AutoClaimSettings",
         samples::autoClaimSettings,
         converter<AutoClaimSettings>(),
         {"minAmountMinor", "maxAmountMinor", "maxConcurrentOrders", "requiredDepositMinor",
          "availableBalanceMinor", "version"},
         {"lastClaimedTaskId"},
         {"taskTypes"}},
        {"FundAccount",
         samples::fundAccount,
         converter<FundAccount>(),
         {"ownerAccountId", "availableMinor", "frozenMinor", "pendingMinor", "version"},
         {},
         {}},
        {"CommunityPost",
         samples::communityPost,
         converter<CommunityPost>(),
         {"id", "authorAccountId", "likeCount", "commentCount"},
         {},
         {}},
        {"CommunityComment",
         samples::communityComment,
         converter<CommunityComment>(),
         {"id", "postId", "authorAccountId"},
         {},
         {}},
        {"LeaderboardEntry",
         samples::leaderboardEntry,
         converter<LeaderboardEntry>(),
         {"rank", "accountId", "inviteCount", "completedTaskCount", "collaborationCount", "rewardPoints",
          "levelNo"},
         {},
         {}},
        {"SocialProfile",
         samples::socialProfile,
         converter<SocialProfile>(),
         {"accountId", "inviteCount", "completedTaskCount", "collaborationCount", "rewardPoints", "levelNo"},
         {},
         {"badges"}},
        {"SkillVersion", samples::skillVersion, converter<SkillVersion>(), {"id", "skillId"}, {}, {}},
        {"SkillItem", samples::skillItem, converter<SkillItem>(), {"id"}, {}, {"latestVersion"}},
        {"SkillExecution",
         samples::skillExecution,
         converter<SkillExecution>(),
         {"id", "skillId", "skillVersionId", "progressPercent", "completedCount"},
         {"memoryMb"},
         {}},
        {"NotificationItem", samples::notificationItem, converter<NotificationItem>(), {"id"}, {}, {}},
        {"NotificationEmailPreferences",
         samples::notificationPreferences,
         converter<NotificationEmailPreferences>(),
         {},
         {},
         {"typeEnabled"}},
    };
}

} // namespace

// Qt Test finds the private slots through the meta-object, so the name of a _data slot must match
// its test exactly or the test runs without rows. The class has no data members; what one slot
// needs from another goes through the row columns.
class RecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Pins local time to UTC+7, a zone without daylight saving today, so that local deadlines
        // can be written as fixed strings. Changing the environment is not enough by itself: tzset
        // makes the C library read TZ again, and without it local conversions could keep the zone
        // of the machine running the tests.
        qputenv("TZ", "Asia/Ho_Chi_Minh");
        tzset();
    }

    // Every key that can be invalid is read and checked, kept or not.
    void keysAreChecked_data() {
        // Rows carry the record's name instead of its converter, as a column needs a type known to
        // Qt's meta-type system. The test looks the converter up again by that name.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value"); // "<missing>" removes the key
        QTest::addColumn<bool>("converts");
        for (const RecordKeys &keys : allRecords()) {
            // An absent key marks the row that uses the sample unchanged. It proves the baseline:
            // if this row fails, the other rows of the same record say nothing about their keys.
            QTest::addRow("%s as sent", keys.name) << keys.name << QString() << QByteArray() << true;
            // Three rows come from each required integer. TaskItem, for example, has three
            // required and one optional integer and no structured key, which gives 1 + 9 + 3 = 13
            // rows.
            for (const QString &key : keys.requiredInts) {
                QTest::addRow("%s %s text", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("\"abc\"") << false;
                QTest::addRow("%s %s missing", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("<missing>") << false;
                // Digits inside a JSON string count as an integer, so "12" converts where "abc"
                // does not.
                QTest::addRow("%s %s numeric text", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("\"12\"") << true;
            }
            // Optional means that the key may be absent or null, not that it may hold anything:
            // text that is not a number still fails the whole record.
            for (const QString &key : keys.optionalInts) {
                QTest::addRow("%s %s text", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("\"abc\"") << false;
                QTest::addRow("%s %s missing", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("<missing>") << true;
                QTest::addRow("%s %s null", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("null") << true;
            }
            // The number 5 is neither a list nor an object, so one value serves for lists, maps
            // and nested records alike.
            for (const QString &key : keys.structured)
                QTest::addRow("%s %s number", keys.name, qPrintable(key))
                    << keys.name << key << QByteArray("5") << false;
        }
    }

    void keysAreChecked() {
        QFETCH(QString, record);
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, converts);
        // The list needs a name of its own: begin and end must come from the same list, and the
        // iterator found below points into it until the end of the test. Being const, it also does
        // not detach when iterated.
        const auto records = allRecords();
        const auto keys = std::find_if(records.begin(), records.end(),
                                       [&](const RecordKeys &candidate) { return record == candidate.name; });
        // Stops here on a name that is not in the table, before the end iterator would be
        // dereferenced below.
        QVERIFY(keys != records.end());
        // The key is tested first, so the row without one never has its value interpreted. For the
        // others jsonValue turns the row's text into the optional that withKey takes, with
        // "<missing>" becoming a removal.
        const Json object = key.isEmpty() ? parse(keys->sample)
                                          : withKey(keys->sample, key.toStdString(), test::jsonValue(value));
        // No assertion is needed on the good path, because an exception that escapes a test slot
        // makes the run fail.
        if (converts)
            keys->convert(object);
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, keys->convert(object));
    }

    void recordsRejectNonObjects_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("array") << QByteArray("[]");
        // A JSON string whose content looks like an object is still a string; the conversion must
        // not parse it a second time.
        QTest::newRow("text") << QByteArray("\"{}\"");
    }

    void recordsRejectNonObjects() {
        QFETCH(QByteArray, value);
        const Json json = Json::parse(value.toStdString());
        // The records share one row per value, and the macro returns from the slot on failure, so
        // the first record that does not throw hides the results of those after it.
        for (const RecordKeys &keys : allRecords())
            QVERIFY_THROWS_EXCEPTION(FormatError, keys.convert(json));
    }

    void memberRecordsKeepTheirValues() {
        // Expected records are written by position, so the order of the fields in the struct
        // matters here, and trailing fields left out take their defaults. The parentheses around
        // the braces keep the inner commas from being read as separators between macro arguments.
        QCOMPARE(AccountInfo::fromJson(parse(samples::accountInfo)),
                 (AccountInfo{42, {"BUYER", "SELLER"}, {"task:claim"}}));
        QCOMPARE(MemberProfile::fromJson(parse(samples::memberProfile)), (MemberProfile{"Lan", "ACTIVE"}));
        QCOMPARE(MemberDevice::fromJson(parse(samples::memberDevice)),
                 (MemberDevice{7, "WINDOWS", "windows", 8, 16384, 95}));
        QCOMPARE(SellerQualification::fromJson(parse(samples::sellerQualification)),
                 (SellerQualification{"STANDARD", 700, 3, 2, 90}));
        QCOMPARE(PaymentCollectionMethod::fromJson(parse(samples::paymentCollectionMethod)),
                 (PaymentCollectionMethod{"ACCOUNT", "BANK_TRANSFER", "VND", "ACTIVE", std::nullopt,
                                          QString("Nguyen Lan"), QString("0123"), QString("VCB")}));
    }

    void tradeRecordsKeepTheirValues() {
        // Equality of QDateTime compares moments, so the converted deadline may carry another time
        // zone as long as it names midnight UTC on 10 March.
        const QDateTime deadline(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC);
        QCOMPARE(TaskItem::fromJson(parse(samples::taskItem)),
                 (TaskItem{101, 42, "AI_VIDEO", "Clip", "Make it", 250000, "VND", "PUBLISHED", 9, deadline}));
        QCOMPARE(ClaimRequirement::fromJson(parse(samples::claimRequirement)),
                 (ClaimRequirement{250000, "VND", 1000, 25000, 500000, true, true}));
        // The instruction and the delivery are each compared alone first and then as parts of the
        // TradeOrder below. If only the order fails, the fault lies in how it picks up its nested
        // records.
        const PaymentInstruction instruction{
            "ACCOUNT", "BANK_TRANSFER", "VND", 250000, QString("Nguyen Lan"), QString("0123"), std::nullopt};
        QCOMPARE(PaymentInstruction::fromJson(parse(samples::paymentInstruction)), instruction);
        const TradeDelivery delivery{2, "https://cdn.example/w.mp4", "done"};
        QCOMPARE(TradeDelivery::fromJson(parse(samples::tradeDelivery)), delivery);
        // The nullopt between instruction and delivery is the checkout payment, which this sample
        // leaves without a value; CheckoutPayment is checked from its own sample further down.
        QCOMPARE(TradeOrder::fromJson(parse(samples::tradeOrder)),
                 (TradeOrder{77, 101, 42, 43, 250000, "VND", 25000, "DELIVERED", instruction, std::nullopt,
                             delivery}));
        QCOMPARE(AutoClaimSettings::fromJson(parse(samples::autoClaimSettings)),
                 (AutoClaimSettings{true, {"AI_VIDEO", "COMBINED"}, "VND", 10000, 500000, 3, 50000, true}));
        QCOMPARE(FundAccount::fromJson(parse(samples::fundAccount)), (FundAccount{"VND", 500000, 25000}));

        // The arrival time is not part of the JSON but a second argument. Passing a known one lets
        // receivedAt be compared exactly, which the one-argument form, going by the current clock,
        // would not allow.
        const QDateTime received = QDateTime::currentDateTimeUtc();
        const CheckoutPayment payment = CheckoutPayment::fromJson(parse(samples::checkoutPayment), received);
        QCOMPARE(payment.status, "MERCHANT_MARKED_PAID");
        QCOMPARE(payment.amountMinor, 250000);
        QCOMPARE(payment.currency, "VND");
        // Ten minutes after the server time on the next line. The 600 seconds expected by
        // receiptCountdownUsesTheCurrentClock come from this same pair, so the sample's two times
        // must be changed together with that test.
        QCOMPARE(payment.receiptConfirmationDeadlineAt, QDateTime(QDate(2024, 3, 5), QTime(10, 10), Qt::UTC));
        QCOMPARE(payment.serverTime, QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
        QCOMPARE(payment.receivedAt, received);
    }

    void socialRecordsKeepTheirValues() {
        QCOMPARE(CommunityPost::fromJson(parse(samples::communityPost)),
                 (CommunityPost{12, 42, "SHOWCASE", "My clip", "Look", 5, 2}));
        QCOMPARE(CommunityComment::fromJson(parse(samples::communityComment)),
                 (CommunityComment{43, "Nice"}));
        // Only rank, account and one count are compared, although seven integer keys of this
        // record are checked in the table.
        QCOMPARE(LeaderboardEntry::fromJson(parse(samples::leaderboardEntry)), (LeaderboardEntry{1, 42, 20}));
        QCOMPARE(InviteInfo::fromJson(parse(samples::inviteInfo)), (InviteInfo{"ABC123"}));
        QCOMPARE(SocialProfile::fromJson(parse(samples::socialProfile)), (SocialProfile{100, 2}));
        QCOMPARE(SkillItem::fromJson(parse(samples::skillItem)),
                 (SkillItem{6, "Clipper", "", "VIDEO", QString("1.2.0")}));
        QCOMPARE(SkillExecution::fromJson(parse(samples::skillExecution)),
                 (SkillExecution{30, 6, "RUNNING", 40}));
        QCOMPARE(NotificationItem::fromJson(parse(samples::notificationItem)),
                 (NotificationItem{55, "TRADE_DELIVERED", "Delivered", "Trade 77 delivered", QString("TRADE"),
                                   QString("77"), false}));
        QCOMPARE(NotificationEmailPreferences::fromJson(parse(samples::notificationPreferences)),
                 (NotificationEmailPreferences{true, {{"TRADE_REWORK", false}, {"TASK_EXPIRED", true}}}));
    }

    void nestedRecordsAreChecked_data() {
        // The edited objects are dumped to text to fit a built-in column type, and the test parses
        // them back.
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<bool>("converts");
        QTest::newRow("trade with a bad delivery")
            << QByteArray::fromStdString(
                   withKey(samples::tradeOrder, "currentDelivery", Json::parse(R"({"submissionNo":"x"})"))
                       .dump())
            << false;
        // A null for a required integer fails just like text does, a case the table does not
        // generate. The failure must also pass out of the nested record and end the conversion of
        // the whole trade.
        QTest::newRow("trade with a bad checkout payment")
            << QByteArray::fromStdString(
                   withKey(samples::tradeOrder, "checkoutPayment", Json::parse(R"({"amountMinor":null})"))
                       .dump())
            << false;
        QTest::newRow("skill with a bad version")
            << QByteArray::fromStdString(
                   withKey(samples::skillItem, "latestVersion", Json::parse(R"({"id":"x"})")).dump())
            << false;
        // An absent nested record is accepted, while one that is present must be valid in full:
        // the row above fails on a bad id alone.
        QTest::newRow("skill without a version")
            << QByteArray::fromStdString(withKey(samples::skillItem, "latestVersion", std::nullopt).dump())
            << true;
    }

    void nestedRecordsAreChecked() {
        QFETCH(QByteArray, object);
        QFETCH(bool, converts);
        const Json json = Json::parse(object.toStdString());
        const auto convert = [&] {
            // Rows do not name their record, so the key latestVersionNo decides: with it the
            // object is read as a SkillItem, without it as a TradeOrder. A new skill row has to
            // keep that key, or it would be tested against the wrong type.
            if (json.contains("latestVersionNo"))
                (void)SkillItem::fromJson(json);
            else
                (void)TradeOrder::fromJson(json);
        };
        if (converts)
            convert();
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, convert());
    }

    void fundedTask_data() {
        // Held as std::string so that + joins text; two C strings could not be added. The sample
        // goes unparsed into the surrounding object.
        const std::string task = samples::taskItem;
        const std::string hold = samples::fundHold;
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<bool>("converts");
        QTest::newRow("task and hold")
            << QByteArray::fromStdString(R"({"task":)" + task + R"(,"fundHold":)" + hold + "}") << true;
        // The hold may be null, but the task may not: the rows below show that a task that is
        // missing, null or malformed fails.
        QTest::newRow("task without hold")
            << QByteArray::fromStdString(R"({"task":)" + task + R"(,"fundHold":null})") << true;
        QTest::newRow("no task") << QByteArray(R"({"fundHold":null})") << false;
        QTest::newRow("task null") << QByteArray(R"({"task":null})") << false;
        QTest::newRow("bad task") << QByteArray(R"({"task":{"id":"x"}})") << false;
        // The id is a valid number here, so the failure comes from the other required integers of
        // the hold, such as taskId and amountMinor, being absent.
        QTest::newRow("bad hold") << QByteArray::fromStdString(R"({"task":)" + task +
                                                               R"(,"fundHold":{"id":1}})")
                                  << false;
    }

    void fundedTask() {
        QFETCH(QByteArray, object);
        QFETCH(bool, converts);
        const Json json = Json::parse(object.toStdString());
        if (converts)
            (void)FundedTask::fromJson(json);
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, FundedTask::fromJson(json));
    }

    void optionalAndDefaultValues() {
        // A device whose last-seen text is not a date still converts.
        QCOMPARE(MemberDevice::fromJson(withKey(samples::memberDevice, "lastSeenAt", "not a date")).id, 7);
        // QR asset: null gives none, a numeric text gives the number.
        QCOMPARE(PaymentCollectionMethod::fromJson(parse(samples::paymentCollectionMethod)).qrAssetId,
                 std::nullopt);
        // The argument "17" becomes a JSON string, not a number, so this covers the value of an
        // optional integer given as text; the table tries numeric text on required ones only.
        QCOMPARE(
            PaymentCollectionMethod::fromJson(withKey(samples::paymentCollectionMethod, "qrAssetId", "17"))
                .qrAssetId,
            std::optional<qint64>(17));
        // No roles at all gives an empty role list.
        QCOMPARE(AccountInfo::fromJson(withKey(samples::accountInfo, "roles", std::nullopt)).roles,
                 QStringList());
        // A description of null is empty; a task without a fund hold is unfunded.
        Json taskJson = withKey(samples::taskItem, "description", nullptr);
        // withKey changes one key per call, so the second change is made directly on its result.
        taskJson.erase("fundHoldId");
        const TaskItem task = TaskItem::fromJson(taskJson);
        // A null QString equals an empty one in Qt, so this comparison accepts either form.
        QCOMPARE(task.description, QString(""));
        QCOMPARE(task.fundHoldId, std::nullopt);
        // Hand claiming is allowed unless the service says false.
        QCOMPARE(
            ClaimRequirement::fromJson(withKey(samples::claimRequirement, "manualClaimAllowed", std::nullopt))
                .manualClaimAllowed,
            true);
        // Counterpart of the case above: a missing key gives true, and an explicit false must not
        // be swallowed by that default.
        QCOMPARE(ClaimRequirement::fromJson(withKey(samples::claimRequirement, "manualClaimAllowed", false))
                     .manualClaimAllowed,
                 false);
        // A trade without a checkout payment has no receipt countdown.
        QCOMPARE(TradeOrder::fromJson(withKey(samples::tradeOrder, "checkoutPayment", std::nullopt))
                     .checkoutPayment,
                 std::nullopt);
        // A numeric business id is kept as text.
        QCOMPARE(NotificationItem::fromJson(withKey(samples::notificationItem, "businessId", 42)).businessId,
                 std::optional<QString>("42"));
        // A post with no content has empty content.
        QCOMPARE(CommunityPost::fromJson(withKey(samples::communityPost, "content", nullptr)).content,
                 QString(""));
        // Without an e-mail switch, e-mail stays on.
        QCOMPARE(NotificationEmailPreferences::fromJson(
                     withKey(samples::notificationPreferences, "emailEnabled", std::nullopt))
                     .emailEnabled,
                 true);
    }

    void typeEnabledSwitchesOffOnlyFalse() {
        // Null for a single type leaves it switched on; only a literal false turns it off.
        // Example: TRADE_REWORK false stays false, TASK_EXPIRED null becomes true.
        const auto preferences = NotificationEmailPreferences::fromJson(
            withKey(samples::notificationPreferences, "typeEnabled",
                    Json::parse(R"({"TRADE_REWORK":false,"TASK_EXPIRED":null})")));
        const QMap<QString, bool> expected{{"TRADE_REWORK", false}, {"TASK_EXPIRED", true}};
        QCOMPARE(preferences.typeEnabled, expected);
        // Leniency ends at the entries. The map itself must be an object, so both a missing and a
        // null typeEnabled fail, unlike emailEnabled, which falls back to true when absent.
        QVERIFY_THROWS_EXCEPTION(FormatError,
                                 NotificationEmailPreferences::fromJson(
                                     withKey(samples::notificationPreferences, "typeEnabled", std::nullopt)));
        QVERIFY_THROWS_EXCEPTION(FormatError, NotificationEmailPreferences::fromJson(withKey(
                                                  samples::notificationPreferences, "typeEnabled", nullptr)));
    }

    void cpuPercent_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("converts");
        QTest::newRow("real") << QByteArray("12.5") << true;
        QTest::newRow("integer") << QByteArray("12") << true;
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("missing") << QByteArray("<missing>") << true;
        // Stricter than the integer keys: "12" in quotes converts for those but fails here, where
        // only a real JSON number, null or absence is accepted.
        QTest::newRow("text") << QByteArray("\"12\"") << false;
        QTest::newRow("boolean") << QByteArray("true") << false;
    }

    void cpuPercent() {
        QFETCH(QByteArray, value);
        QFETCH(bool, converts);
        const Json json = withKey(samples::skillExecution, "cpuPercent", test::jsonValue(value));
        // The rows vary whether the record converts, not the percentage itself, so the id from the
        // sample is enough to show that a usable record came out.
        if (converts)
            QCOMPARE(SkillExecution::fromJson(json).id, 30);
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, SkillExecution::fromJson(json));
    }

    void loginSession_data() {
        // Rows must fill all six columns. In failing rows the last four are fillers, as the test
        // returns before it fetches them.
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<qint64>("accountId");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("newlyRegistered");
        QTest::addColumn<QString>("tokenName");
        QTest::newRow("complete") << QByteArray(samples::loginSession) << true << qint64(42)
                                  << QStringList{"BUYER"} << true << "Authorization";
        QTest::newRow("roles missing") << QByteArray(R"({"accountId":42,"tokenName":"A","tokenValue":"t"})")
                                       << true << qint64(42) << QStringList() << false << "A";
        // A text "true" is not a boolean true. It is read as false without failing, so this flag
        // is lenient where roles and accountId throw.
        QTest::newRow("newlyRegistered as text")
            << QByteArray(
                   R"({"accountId":42,"tokenName":"A","tokenValue":"t","roles":[],"newlyRegistered":"true"})")
            << true << qint64(42) << QStringList() << false << "A";
        QTest::newRow("accountId as text")
            << QByteArray(R"({"accountId":"42","tokenName":"A","tokenValue":"t"})") << true << qint64(42)
            << QStringList() << false << "A";
        // A missing token name does not fail: it arrives as the four-letter text "null", which is
        // neither an empty string nor an absent value. Code that tests tokenName for emptiness
        // will not notice this case.
        QTest::newRow("token name missing") << QByteArray(R"({"accountId":1,"tokenValue":"t"})") << true
                                            << qint64(1) << QStringList() << false << "null";
        QTest::newRow("accountId not a number")
            << QByteArray(R"({"accountId":"abc","tokenName":"A","tokenValue":"t"})") << false << qint64(0)
            << QStringList() << false << "";
        // An absent list gives no roles, as above, but a single role given as plain text is not
        // taken as a list of one.
        QTest::newRow("roles not a list") << QByteArray(R"({"accountId":1,"roles":"BUYER"})") << false
                                          << qint64(0) << QStringList() << false << "";
    }

    void loginSession() {
        QFETCH(QByteArray, object);
        QFETCH(bool, converts);
        const Json json = Json::parse(object.toStdString());
        // Leaves before the expected values are fetched, so failing rows are never compared
        // against their fillers.
        if (!converts) {
            QVERIFY_THROWS_EXCEPTION(FormatError, LoginSession::fromJson(json));
            return;
        }
        QFETCH(qint64, accountId);
        QFETCH(QStringList, roles);
        QFETCH(bool, newlyRegistered);
        QFETCH(QString, tokenName);
        const LoginSession session = LoginSession::fromJson(json);
        QCOMPARE(session.accountId, accountId);
        QCOMPARE(session.roles, roles);
        QCOMPARE(session.newlyRegistered, newlyRegistered);
        QCOMPARE(session.tokenName, tokenName);
    }

    void loginSessionJsonForm() {
        // The id is 2^53 + 1, the first positive integer a double cannot hold; passing through one
        // would turn the last digit into 2. The quote inside the token checks escaping.
        const LoginSession session{9007199254740993, "X-Token", "v\"1", {"BUYER", "SELLER"}, true};
        const Json json = session.toJson();
        // The whole text is compared, so the order in which toJson writes the keys counts as part
        // of the format.
        QCOMPARE(QString::fromStdString(json.dump()),
                 "{\"accountId\":9007199254740993,\"tokenName\":\"X-Token\",\"tokenValue\":\"v\\\"1\","
                 "\"roles\":[\"BUYER\",\"SELLER\"],\"newlyRegistered\":true}");
        // Goes through the dumped text instead of reusing the object, so digits or escapes lost in
        // writing or parsing would show up as a difference.
        QCOMPARE(LoginSession::fromJson(Json::parse(json.dump())), session);
    }

    void cursorPage_data() {
        QTest::addColumn<QByteArray>("object");
        // A count of -1 cannot clash with a real size, so it can stand for a page that must throw.
        QTest::addColumn<int>("count"); // -1: fails
        const std::string task = samples::taskItem;
        QTest::newRow("one item") << QByteArray::fromStdString(R"({"items":[)" + task +
                                                               R"(],"nextCursor":"c2","hasMore":true})")
                                  << 1;
        // Null and missing items both mean an empty page, and the next row shows that nextCursor
        // and hasMore may be missing too. A null inside the list is another matter and fails
        // below.
        QTest::newRow("items null") << QByteArray(R"({"items":null,"nextCursor":null,"hasMore":false})") << 0;
        QTest::newRow("items missing") << QByteArray(R"({})") << 0;
        QTest::newRow("items a number") << QByteArray(R"({"items":5})") << -1;
        QTest::newRow("an item a number") << QByteArray(R"({"items":[5]})") << -1;
        QTest::newRow("an item null") << QByteArray(R"({"items":[null]})") << -1;
        // The first item is valid, yet the page throws: bad items are not skipped, so a caller
        // never gets a page that is silently short.
        QTest::newRow("one bad item fails the page")
            << QByteArray::fromStdString(R"({"items":[)" + task + R"(,{"id":"x"}]})") << -1;
    }

    void cursorPage() {
        QFETCH(QByteArray, object);
        QFETCH(int, count);
        const Json json = Json::parse(object.toStdString());
        if (count < 0)
            QVERIFY_THROWS_EXCEPTION(FormatError, CursorPage<TaskItem>::fromJson(json));
        else
            QCOMPARE(CursorPage<TaskItem>::fromJson(json).items.size(), count);
    }

    void receiptRemainingSeconds_data() {
        QTest::addColumn<QByteArray>("deadline");
        QTest::addColumn<QByteArray>("serverTime");
        QTest::addColumn<qint64>("elapsedMs"); // local time since the record arrived
        QTest::addColumn<qint64>("remaining");
        // The inner quotes belong to the value, since the columns hold JSON text and not bare
        // dates.
        const QByteArray server = "\"2024-03-05T10:00:00Z\"";
        // Remaining time is the window between server time and deadline, less the time passed
        // locally since arrival: 600 - 30 = 570.
        QTest::newRow("600 s window, read 30 s ago")
            << QByteArray("\"2024-03-05T10:10:00Z\"") << server << qint64(30000) << qint64(570);
        // Window and elapsed time are cut to whole seconds separately: 600.9 becomes 600 and
        // 30.999 becomes 30, leaving 570. Subtracting first would give 569.901 and so 569.
        QTest::newRow("partial seconds truncate")
            << QByteArray("\"2024-03-05T10:10:00.900Z\"") << server << qint64(30999) << qint64(570);
        QTest::newRow("just arrived")
            << QByteArray("\"2024-03-05T10:10:00Z\"") << server << qint64(0) << qint64(600);
        // 700 seconds have passed in a window of 600; the result stops at 0 instead of going
        // negative.
        QTest::newRow("window over") << QByteArray("\"2024-03-05T10:10:00Z\"") << server << qint64(700000)
                                     << qint64(0);
        QTest::newRow("deadline before server time")
            << QByteArray("\"2024-03-05T09:00:00Z\"") << server << qint64(0) << qint64(0);
        // 17:10 at +07:00 is 10:10 UTC, so the window is again 600 seconds. Comparing the clock
        // readings without their offsets would add seven hours.
        QTest::newRow("zones differ")
            << QByteArray("\"2024-03-05T17:10:00+07:00\"") << server << qint64(0) << qint64(600);
        // The window spans more than 175 years, over five billion seconds, and is cut to 2^31.
        QTest::newRow("very long window is capped")
            << QByteArray("\"2200-01-01T00:00:00Z\"") << server << qint64(0) << qint64(2147483648);
        // Dates without separators must parse as well, with and without an offset: 10:10 UTC
        // against 17:00 at +0700, which is 10:00 UTC.
        QTest::newRow("basic form") << QByteArray("\"20240305T101000Z\"")
                                    << QByteArray("\"20240305T170000+0700\"") << qint64(0) << qint64(600);
        // With either time absent no window can be worked out; the record still converts and the
        // countdown reads 0.
        QTest::newRow("deadline missing") << QByteArray("<missing>") << server << qint64(0) << qint64(0);
        QTest::newRow("server time missing")
            << QByteArray("\"2024-03-05T10:10:00Z\"") << QByteArray("null") << qint64(0) << qint64(0);
    }

    void receiptRemainingSeconds() {
        QFETCH(QByteArray, deadline);
        QFETCH(QByteArray, serverTime);
        QFETCH(qint64, elapsedMs);
        QFETCH(qint64, remaining);
        Json json =
            withKey(samples::checkoutPayment, "receiptConfirmationDeadlineAt", test::jsonValue(deadline));
        // This column is parsed directly, not through jsonValue, so "<missing>" cannot be used in
        // it; an absent server time is written as null.
        json["serverTime"] = Json::parse(serverTime.toStdString());
        // The local clock is far from the service's: only the elapsed time counts.
        const QDateTime received(QDate(2031, 7, 1), QTime(12, 0), Qt::UTC);
        const CheckoutPayment payment = CheckoutPayment::fromJson(json, received);
        // Both ends of the elapsed time are supplied here, which makes the result independent of
        // the real clock.
        QCOMPARE(payment.receiptRemainingSeconds(received.addMSecs(elapsedMs)), remaining);
    }

    void receiptCountdownUsesTheCurrentClock() {
        const CheckoutPayment payment = CheckoutPayment::fromJson(parse(samples::checkoutPayment));
        const qint64 remaining = payment.receiptRemainingSeconds();
        // Elapsed time is cut to whole seconds, so the answer stays 600 until a full second has
        // passed between the two calls; 599 allows for a slow machine. The second argument prints
        // the actual number on failure.
        QVERIFY2(remaining == 600 || remaining == 599, QByteArray::number(remaining));
    }

    void createTaskInput_data() {
        using namespace std::chrono;
        QTest::addColumn<qint64>("microsSinceEpoch");
        QTest::addColumn<QString>("deadlineAt");
        // 2024-03-05T01:02:03Z is 08:02:03 in Ho Chi Minh City (UTC+7).
        const qint64 base = 1709600523LL * 1000000;
        // The fraction has three digits when the time falls on a whole millisecond, zeros
        // included, and six digits otherwise. No offset is written, so the text can be read only
        // by someone who knows it is local time.
        QTest::newRow("whole milliseconds") << base + 456000 << "2024-03-05T08:02:03.456";
        QTest::newRow("whole seconds") << base << "2024-03-05T08:02:03.000";
        QTest::newRow("microseconds") << base + 456789 << "2024-03-05T08:02:03.456789";
        // Seven microseconds must be padded to .000007; without the leading zeros the fraction
        // would read as seven tenths of a second.
        QTest::newRow("microseconds under a millisecond") << base + 7 << "2024-03-05T08:02:03.000007";
    }

    void createTaskInput() {
        QFETCH(qint64, microsSinceEpoch);
        QFETCH(QString, deadlineAt);
        CreateTaskInput input;
        input.type = "AI_VIDEO";
        input.title = "Clip";
        input.description = "Make \"it\"";
        input.amountMinor = 250000;
        input.currency = "VND";
        // Deadline is a time point counted in microseconds, so the row's number goes in without
        // scaling.
        input.deadlineAt = CreateTaskInput::Deadline(std::chrono::microseconds(microsSinceEpoch));
        // Comparing the complete text fixes the order of the keys and the escaping of the quoted
        // word along with the deadline, which takes the place of %1.
        QCOMPARE(QString::fromStdString(input.toJson().dump()),
                 QString("{\"type\":\"AI_VIDEO\",\"title\":\"Clip\",\"description\":\"Make \\\"it\\\"\","
                         "\"amountMinor\":250000,\"currency\":\"VND\",\"deadlineAt\":\"%1\"}")
                     .arg(deadlineAt));
    }

    void deadlineAfterDaysAddsWholeDays() {
        // A fixed start passed as the second argument keeps the test off the current clock.
        const CreateTaskInput::Deadline from{std::chrono::microseconds(1709600523456789)};
        const auto deadline = CreateTaskInput::deadlineAfterDays(3, from);
        // Counted in microseconds, three days are 259200000000. The exact match shows that the
        // fraction of the start time is carried over and not rounded.
        QCOMPARE((deadline - from).count(), 3LL * 24 * 3600 * 1000000);
        // The date moves from 5 to 8 March and the local time of day stays the same, which holds
        // because the zone set in initTestCase has no clock change in between.
        QCOMPARE(CreateTaskInput::formatLocalDeadline(deadline), "2024-03-08T08:02:03.456789");
    }
};

// Supplies main with a QCoreApplication, so the tests need no display. The moc include that
// follows is required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
