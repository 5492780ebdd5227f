// Record conversion: the first byte picks a record (or list, page or single rule), the rest is the
// JSON text of its value. Conversion may fail only with FormatError; a stored session read back
// must write out again unchanged; a payment's remaining receipt time stays within 0 .. 2^31.
#include "data/models/platform_models.h"
#include "fuzz_support.h"

#include <QDateTime>

#include <functional>
#include <vector>

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

// The converted value is dropped, since only what the conversion throws matters here. The wrapper
// gives every record type the one signature that the converters table holds.
template <typename T> void record(const Json *value) {
    jsonRecord<T>(value);
}
template <typename T> void list(const Json *value) {
    jsonRecordList<T>(value);
}
template <typename T> void page(const Json *value) {
    jsonRecord<CursorPage<T>>(value);
}

void checkRemainingTime(const CheckoutPayment &payment) {
    // Clocks before, at and after receipt. The first lies 5,000,000,000 seconds before it, more
    // than the 2^31 bound, and the last 2^50 ms after it, over 35,000 years, so both ends of the
    // range are tried.
    for (const qint64 elapsedMs : {qint64(-5'000'000'000'000), qint64(0), qint64(30'000), qint64(1) << 50}) {
        const qint64 left = payment.receiptRemainingSeconds(payment.receivedAt.addMSecs(elapsedMs));
        require(left >= 0 && left <= CheckoutPayment::maxRemainingSeconds, "remaining receipt time in range",
                std::to_string(left));
    }
}

void loginSession(const Json *value) {
    const LoginSession session = jsonRecord<LoginSession>(value);
    // Compares the two sessions and not their JSON, so how the input spelled a value does not
    // count, only what was read from it.
    require(LoginSession::fromJson(session.toJson()) == session, "stored session reads back unchanged");
}

// The fixed receipt time, instead of the current clock, lets one input give the same result on
// every run.
void checkoutPayment(const Json *value) {
    checkRemainingTime(CheckoutPayment::fromJson(jsonMap(value),
                                                 QDateTime::fromMSecsSinceEpoch(1'750'000'000'000, Qt::UTC)));
}

void tradeOrder(const Json *value) {
    const TradeOrder trade = jsonRecord<TradeOrder>(value);
    // A trade without a payment is tested by its conversion alone.
    if (trade.checkoutPayment)
        checkRemainingTime(*trade.checkoutPayment);
}

const std::vector<std::function<void(const Json *)>> &converters() {
    // The position in this table is part of the input format. With 42 entries, bytes 10 and 52
    // both pick tradeOrder; a 43rd entry would turn byte 52 into position 9, so any change of
    // order or length gives saved inputs another meaning.
    static const std::vector<std::function<void(const Json *)>> all = {
        loginSession,
        record<AccountInfo>,
        record<MemberProfile>,
        record<MemberDevice>,
        record<SellerQualification>,
        record<PaymentCollectionMethod>,
        record<TaskItem>,
        record<FundHold>,
        record<FundedTask>,
        record<ClaimRequirement>,
        tradeOrder,
        record<TradeDelivery>,
        record<PaymentInstruction>,
        checkoutPayment,
        record<AutoClaimSettings>,
        record<FundAccount>,
        record<CommunityPost>,
        record<CommunityComment>,
        record<LeaderboardEntry>,
        record<InviteInfo>,
        record<SocialProfile>,
        record<SkillVersion>,
        record<SkillItem>,
        record<SkillExecution>,
        record<NotificationItem>,
        record<NotificationEmailPreferences>,
        page<TaskItem>,
        page<TradeOrder>,
        page<CommunityPost>,
        page<CommunityComment>,
        page<SkillItem>,
        page<SkillExecution>,
        page<NotificationItem>,
        list<MemberDevice>,
        list<PaymentCollectionMethod>,
        list<LeaderboardEntry>,
        [](const Json *value) { jsonInt(value); },
        [](const Json *value) { jsonOptionalInt(value); },
        [](const Json *value) { jsonText(value); },
        [](const Json *value) { jsonTextList(value); },
        [](const Json *value) { jsonDate(value); },
        [](const Json *value) { jsonFlagMap(value); },
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const auto &all = converters();
    const auto &convert = all[input.byte() % all.size()];
    const std::string_view text = input.restView();
    // As the service client reads a body: strict UTF-8 within the nesting bound, else no value.
    const Json value = parseJson(text);
    // Text that is not JSON ends here as an ordinary input, because the property concerns
    // conversion and not parsing.
    if (value.is_discarded())
        return 0;
    try {
        // Any exception other than FormatError leaves the target and ends the run. A failed
        // require aborts instead of throwing, so the catch below cannot hide it.
        convert(&value);
    } catch (const FormatError &) {
        // The one way a conversion may fail.
    }
    return 0;
}
