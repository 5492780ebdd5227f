/*
 * Carries a task from draft through publication and claim to a finished trade, and moves the
 * seller's deposit between available and frozen balance on the way. A claim freezes the deposit
 * and creates the trade; payment, receipt, delivery and acceptance then advance it, and the
 * closing steps give the deposit back. Payment itself happens outside, so the code records what
 * buyer and seller declare about it. Task, trade, fund hold and balance live in one store and must
 * change together. Member actions check their conditions before changing these records, while the
 * expiry, timeout and resolution steps trust the caller to pick the right moment.
 */
#include "market.h"

#include "api_error.h"
#include "notifier.h"

#include <algorithm>

namespace quorvel::devserver {

namespace {

const std::string helpDeposit = "https://help.quorvel.example/deposit";
const std::string helpDestination = "https://help.quorvel.example/payment-destination";
const std::string helpReceipt = "https://help.quorvel.example/receipt";

} // namespace

// Multiplies before dividing so that small amounts keep their precision; a fraction of a minor
// unit is cut off.
std::int64_t depositFor(std::int64_t amountMinor) {
    return amountMinor * depositBps / 10000;
}

// The limit is in the same minor units as a task's amount and is inclusive: a USD task of 100,000
// passes, while 100,001 needs another ground in manualClaimAllowed.
std::int64_t unfundedMaxAmount(const std::string &currency) {
    if (currency == "VND")
        return 2'000'000;
    return 100'000; // 1,000.00 in currencies with hundredths
}

// COMBINED is left out, so such a task must qualify by its amount or by a prepaid deposit.
const std::vector<std::string> &unfundedAllowedTaskTypes() {
    static const std::vector<std::string> types = {"AI_VIDEO", "DOUYIN_PROMOTION"};
    return types;
}

// Returns a reference to one static list, which lets isTaskType take begin() and end() from
// separate calls and still compare iterators of the same vector.
const std::vector<std::string> &taskTypes() {
    static const std::vector<std::string> types = {"AI_VIDEO", "DOUYIN_PROMOTION", "COMBINED"};
    return types;
}

const std::vector<std::string> &currencies() {
    static const std::vector<std::string> list = {"VND", "CNY", "USD"};
    return list;
}

bool isTaskType(const std::string &type) {
    return std::find(taskTypes().begin(), taskTypes().end(), type) != taskTypes().end();
}

bool isCurrency(const std::string &currency) {
    return std::find(currencies().begin(), currencies().end(), currency) != currencies().end();
}

// Sized for the largest task the settings accept, so it covers the deposit of one such task, not
// of several at once.
std::int64_t requiredAutoClaimDeposit(const AutoClaim &settings) {
    return depositFor(settings.maxAmountMinor);
}

// Counts the available balance alone. Deposits frozen by running trades do not help, so a member
// who was ready can stop being ready after a claim and become ready again when that trade closes.
bool prepaidDepositReady(Store &store, const Member &member) {
    const AutoClaim &settings = member.autoClaim;
    return store.fund(member.id, settings.currency).availableMinor >= requiredAutoClaimDeposit(settings);
}

// One ground is enough, and they are tried in turn: seeded member, small amount, permitted type,
// prepaid deposit. Passing here does not waive the deposit, since claim still freezes it from the
// available balance.
bool manualClaimAllowed(Store &store, const Member &member, const Task &task) {
    // The seeded sellers stand for established members with deposits prepaid in every currency.
    if (member.seeded)
        return true;
    if (task.amountMinor <= unfundedMaxAmount(task.currency))
        return true;
    const auto &allowed = unfundedAllowedTaskTypes();
    if (std::find(allowed.begin(), allowed.end(), task.type) != allowed.end())
        return true;
    // The currencies must match before the amounts are compared, because minor units of two
    // currencies are not comparable.
    return member.autoClaim.currency == task.currency && prepaidDepositReady(store, member) &&
           task.amountMinor <= member.autoClaim.maxAmountMinor;
}

// Picks where the buyer should pay this seller, or null if no active method is usable. The result
// points into the store, so it must not be kept after that method is removed.
const PaymentMethod *payoutDestination(const Store &store, Id seller, const std::string &currency) {
    const PaymentMethod *best = nullptr;
    auto rank = [&](const PaymentMethod &m) {
        // Currency outweighs the kind of destination: a matching QR scores 3, another matching
        // method 2, a QR in a different currency 1 and the rest 0. A method in the wrong currency
        // is therefore a fallback, not excluded.
        return (m.currency == currency ? 2 : 0) + (m.destinationType == "QR" ? 1 : 0);
    };
    for (const auto &[id, method] : store.paymentMethods) {
        if (method.ownerAccountId != seller || method.status != "ACTIVE")
            continue;
        // A QR method without an image gives the buyer nothing to scan.
        if (method.destinationType == "QR" && !method.qrAssetId)
            continue;
        // Equal scores go to the most recently updated method; if those times are equal too, the
        // one met first stays.
        if (!best || rank(method) > rank(*best) ||
            (rank(method) == rank(*best) && method.updatedAt > best->updatedAt))
            best = &method;
    }
    return best;
}

// DISPUTED does not count as open, so markPaid is refused during a dispute as well as after the
// end.
bool isOpenTrade(const Trade &trade) {
    return trade.status == "CLAIMED" || trade.status == "DELIVERED" || trade.status == "REWORK_REQUIRED";
}

// at() throws when the task is missing, so a task has to stay in the store as long as its trade is
// used.
Task &Market::taskOf(const Trade &trade) {
    return _store.tasks.at(trade.taskId);
}

// Builds the notice from the trade as it is at the time of the call, so callers update the trade
// first. The returned reference lets requestRework add its reason to the stored text.
Notification &Market::notify(Id accountId, const std::string &type, const Trade &trade, Id otherId,
                             Millis at) {
    NoticeSubject subject;
    subject.businessType = "TRADE";
    subject.businessId = std::to_string(trade.id);
    subject.taskTitle = taskOf(trade).title;
    // The claimer's success notice shows the deposit that was frozen; the other types show the
    // price of the work.
    subject.amount = formatMoney(
        type == "TASK_CLAIM_SUCCESS" ? trade.claimDepositAmountMinor : trade.amountMinor, trade.currency);
    // If the other member cannot be found, the notice still goes out with otherName left as it was
    // initialised.
    if (const Member *other = _store.memberById(otherId))
        subject.otherName = other->displayName;
    return devserver::notify(_store, _ctx.console, accountId, type, subject, at);
}

void Market::notifyTask(Id accountId, const std::string &type, const Task &task, Millis at) {
    NoticeSubject subject;
    subject.businessType = "TASK";
    subject.businessId = std::to_string(task.id);
    subject.taskTitle = task.title;
    subject.amount = formatMoney(task.amountMinor, task.currency);
    devserver::notify(_store, _ctx.console, accountId, type, subject, at);
}

// Turns a draft into a claimable task and links it to a new hold. That link is how cancelling,
// expiring, claiming and closing later find the hold.
FundHold &Market::publish(Task &task, Millis at) {
    if (task.status != "DRAFT")
        throw wrongState(codes::wrongState, "只有草稿状态的任务可以发布，当前状态为 " + task.status,
                         "Only draft tasks can be published; this task is " + task.status);
    // A deadline equal to the current time counts as passed; claim uses the same comparison.
    if (task.deadlineAt <= at)
        throw wrongState(codes::wrongState, "任务截止时间已过，请重新创建任务",
                         "The task's deadline has passed; please create a new task");
    // Publishing asks no deposit of the publisher: the hold records the amount
    // that will be paid to the seller directly, outside the platform.
    FundHold hold;
    hold.id = _store.nextId("hold");
    hold.taskId = task.id;
    hold.ownerAccountId = task.publisherAccountId;
    hold.amountMinor = task.amountMinor;
    hold.currency = task.currency;
    hold.status = "AWAITING_DIRECT_PAYMENT";
    task.status = "PUBLISHED";
    task.fundHoldId = hold.id;
    task.publishedAt = at;
    return _store.fundHolds.emplace(hold.id, hold).first->second;
}

// Allowed for drafts and published tasks. A claimed task is refused separately because a trade and
// a frozen deposit depend on it by then.
void Market::cancelTask(Task &task, Millis at) {
    if (task.status == "CLAIMED")
        throw wrongState(
            codes::wrongState, "任务已被接单，不能取消；如有问题请在交易中发起争议",
            "The task has been claimed and can no longer be cancelled; raise a dispute on the trade "
            "instead");
    if (task.status != "DRAFT" && task.status != "PUBLISHED")
        throw wrongState(codes::wrongState, "任务已结束（" + task.status + "），不能取消",
                         "The task has already ended (" + task.status + ") and cannot be cancelled");
    task.status = "CANCELLED";
    // A draft has no hold yet, so there may be nothing to release.
    if (task.fundHoldId)
        _store.fundHolds.at(*task.fundHoldId).status = "RELEASED";
    notifyTask(task.publisherAccountId, "TASK_CANCELLED", task, at);
}

// Checks neither status nor deadline. The caller must pass an unclaimed task that has run out;
// closing a claimed one here would leave its trade and deposit untouched.
void Market::expireTask(Task &task, Millis at) {
    task.status = "CLOSED";
    if (task.fundHoldId)
        _store.fundHolds.at(*task.fundHoldId).status = "RELEASED";
    notifyTask(task.publisherAccountId, "TASK_EXPIRED", task, at);
}

// Refusals run from the state of the task to the claimer's own set-up, and the balance is checked
// last. Nothing is frozen until they have all passed, so a refused claim needs no undoing.
Trade &Market::claim(Task &task, Member &claimer, Millis at) {
    if (task.status == "CLAIMED")
        throw wrongState(codes::taskNotClaimable, "该任务已被其他成员接单",
                         "Another member has already claimed this task");
    if (task.status != "PUBLISHED")
        throw wrongState(codes::taskNotClaimable, "该任务当前不可接单（状态 " + task.status + "）",
                         "This task cannot be claimed now (status " + task.status + ")");
    if (task.deadlineAt <= at)
        throw wrongState(codes::taskNotClaimable, "该任务已过截止时间", "This task's deadline has passed");
    if (task.publisherAccountId == claimer.id)
        throw wrongState(codes::ownTask, "不能接取自己发布的任务",
                         "You cannot claim a task you published yourself");
    // Checked before work starts, because the buyer pays the seller directly and needs a
    // destination.
    if (!payoutDestination(_store, claimer.id, task.currency))
        throw wrongState(codes::paymentDestinationRequired,
                         "请先配置收款二维码或收款账户，发布者才能向你付款（见 " + helpDestination + "）",
                         "Set up a payment QR code or collection account first, so the publisher can pay you "
                         "(see " +
                             helpDestination + ")");
    if (!manualClaimAllowed(_store, claimer, task))
        throw wrongState(
            codes::unfundedRestricted,
            "未提前缴足押金，该任务不属于管理员允许的小金额或指定任务（见 " + helpDeposit + "）",
            "Without a prepaid deposit, this task is outside the approved small amount or task types "
            "(see " +
                helpDeposit + ")");
    std::int64_t deposit = depositFor(task.amountMinor);
    FundAccount &fund = _store.fund(claimer.id, task.currency);
    if (fund.availableMinor < deposit)
        throw wrongState(codes::insufficientBalance,
                         "可用余额不足以冻结押金 " + formatMoney(deposit, task.currency) + "，请先充值（见 " +
                             helpDeposit + "）",
                         "Your available balance does not cover the deposit of " +
                             formatMoney(deposit, task.currency) + "; please top up first (see " +
                             helpDeposit + ")");
    // Moves the deposit without changing the total: 50,000 available and 0 frozen with a deposit
    // of 20,000 becomes 30,000 and 20,000.
    fund.availableMinor -= deposit;
    fund.frozenMinor += deposit;
    ++fund.version;

    Trade trade;
    trade.id = _store.nextId("trade");
    trade.taskId = task.id;
    trade.buyerAccountId = task.publisherAccountId;
    trade.sellerAccountId = claimer.id;
    trade.amountMinor = task.amountMinor;
    trade.currency = task.currency;
    // The trade keeps the exact sum that was frozen, so releaseDeposit need not calculate it again
    // and cannot arrive at a different figure.
    trade.claimDepositAmountMinor = deposit;
    trade.claimedAt = at;
    trade.paymentDeadlineAt = at + paymentWindow;
    trade.statusChangedAt = at;
    // This is what makes a second claim on the same task fail at the first check.
    task.status = "CLAIMED";
    if (task.fundHoldId)
        _store.fundHolds.at(*task.fundHoldId).beneficiaryAccountId = claimer.id;
    // The notices and the caller get the stored trade, not the local one, so later changes through
    // the reference reach the store.
    Trade &stored = _store.trades.emplace(trade.id, trade).first->second;
    notify(claimer.id, "TASK_CLAIM_SUCCESS", stored, task.publisherAccountId, at);
    notify(task.publisherAccountId, "TASK_CLAIMED", stored, claimer.id, at);
    return stored;
}

// Records the buyer's statement that the money was sent. Until the seller confirms, a repeated
// call replaces the checkout and starts the receipt window again from the new time, even after the
// earlier window was marked overdue.
void Market::markPaid(Trade &trade, Millis at) {
    if (!isOpenTrade(trade))
        throw wrongState(codes::wrongState, "交易已结束，不能再标记付款",
                         "The trade has ended; it cannot be marked paid");
    if (trade.checkout && trade.checkout->status == "SELLER_CONFIRMED")
        throw wrongState(codes::wrongState, "卖家已确认收款", "The seller has already confirmed the receipt");
    CheckoutPayment checkout;
    checkout.amountMinor = trade.amountMinor;
    checkout.currency = trade.currency;
    checkout.paymentDeadlineAt = trade.paymentDeadlineAt;
    checkout.merchantMarkedPaidAt = at;
    checkout.receiptConfirmationDeadlineAt = at + receiptWindow;
    trade.checkout = checkout;
    notify(trade.sellerAccountId, "MERCHANT_MARKED_PAID", trade, trade.buyerAccountId, at);
}

// Records that the seller received the money, which unlocks delivery after a marked payment and,
// later, acceptance. The trade's own status stays the same; only its checkout changes.
void Market::confirmReceipt(Trade &trade, std::int64_t confirmedAmountMinor, Millis at) {
    if (!trade.checkout)
        throw wrongState(codes::wrongState, "买家尚未标记付款，暂时无需确认收款",
                         "The buyer has not marked the payment as paid yet; there is nothing to confirm");
    CheckoutPayment &checkout = *trade.checkout;
    if (checkout.status == "SELLER_CONFIRMED")
        throw wrongState(codes::wrongState, "你已确认过这笔收款", "You have already confirmed this receipt");
    // The deadline itself is still in time: confirming at exactly that millisecond works, one
    // millisecond later does not.
    if (checkout.status != "MERCHANT_MARKED_PAID" || !checkout.receiptConfirmationDeadlineAt ||
        *checkout.receiptConfirmationDeadlineAt < at)
        throw wrongState(codes::receiptWindowClosed,
                         "收款确认窗口已关闭，平台不会自动判定已收款，请联系平台处理（" + helpReceipt + "）",
                         "The receipt confirmation window has closed; the platform will not assume payment. "
                         "Please contact support (" +
                             helpReceipt + ")");
    // The match must be exact in minor units: for 150,000 due, 149,999 is refused and the checkout
    // stays unconfirmed, so the seller can try again.
    if (confirmedAmountMinor != checkout.amountMinor)
        throw wrongState(codes::amountMismatch,
                         "输入金额与本次交易应收金额 " +
                             formatMoney(checkout.amountMinor, checkout.currency) + " 不一致",
                         "The confirmed amount differs from the amount due, " +
                             formatMoney(checkout.amountMinor, checkout.currency));
    checkout.status = "SELLER_CONFIRMED";
    checkout.sellerConfirmedAt = at;
    notify(trade.buyerAccountId, "SELLER_CONFIRMED_RECEIPT", trade, trade.sellerAccountId, at);
}

// Takes the first submission as well as those after rework. The repeat check must come before the
// status check: the first request has already set DELIVERED, so a retry would otherwise get an
// error instead of a quiet success. An empty request id turns that check off.
void Market::deliver(Trade &trade, const std::string &workUrl, const std::string &notes,
                     const std::string &requestId, Millis at) {
    // A repeated request (same client request id) is answered with the trade as it is.
    if (!requestId.empty())
        for (const auto &d : trade.deliveries)
            if (d.clientRequestId == requestId)
                return;
    if (trade.status != "CLAIMED" && trade.status != "REWORK_REQUIRED")
        throw wrongState(codes::wrongState, "当前交易状态（" + trade.status + "）不能提交作品",
                         "Work cannot be delivered while the trade is " + trade.status);
    // Blocks delivery while a marked payment awaits confirmation. With no checkout at all delivery
    // may go ahead, and accept still insists on a confirmed receipt before settling.
    if (trade.checkout && trade.checkout->status != "SELLER_CONFIRMED")
        throw wrongState(codes::paymentNotConfirmed, "请先核对并确认收款，再提交作品",
                         "Confirm the payment you received before delivering the work");
    Delivery delivery;
    delivery.id = _store.nextId("delivery");
    // Numbered from 1: a trade with one earlier delivery gets number 2 for its reworked
    // submission.
    delivery.submissionNo = static_cast<std::int64_t>(trade.deliveries.size()) + 1;
    delivery.workUrl = workUrl;
    delivery.notes = notes;
    delivery.deliveredAt = at;
    delivery.clientRequestId = requestId;
    trade.deliveries.push_back(delivery);
    trade.status = "DELIVERED";
    trade.deliveredAt = at;
    trade.statusChangedAt = at;
    notify(trade.buyerAccountId, "TRADE_DELIVERED", trade, trade.sellerAccountId, at);
}

// Must run once per trade. The frozen balance is shared by the seller's trades in that currency,
// so a second call could free the deposit of another trade.
void Market::releaseDeposit(Trade &trade) {
    FundAccount &fund = _store.fund(trade.sellerAccountId, trade.currency);
    // The cap keeps the frozen balance from going below zero: with 20,000 frozen and a recorded
    // deposit of 30,000, 20,000 moves.
    std::int64_t amount = std::min(fund.frozenMinor, trade.claimDepositAmountMinor);
    fund.frozenMinor -= amount;
    fund.availableMinor += amount;
    ++fund.version;
}

// Shared ending for completed, resolved and timed-out trades. The caller sets the trade's own
// status beforehand; this returns the deposit and brings the task and its hold into line.
void Market::closeTrade(Trade &trade, const std::string &taskStatus, const std::string &holdStatus,
                        Millis at) {
    releaseDeposit(trade);
    trade.statusChangedAt = at;
    Task &task = taskOf(trade);
    task.status = taskStatus;
    if (task.fundHoldId)
        _store.fundHolds.at(*task.fundHoldId).status = holdStatus;
}

// Needs both delivered work and a confirmed receipt, in whichever order those two came about. No
// price is transferred here; only the deposit moves, back to the seller's available balance.
void Market::accept(Trade &trade, Millis at) {
    if (trade.status != "DELIVERED")
        throw wrongState(codes::wrongState, "只有已交付的交易可以验收，当前状态为 " + trade.status,
                         "Only delivered work can be accepted; the trade is " + trade.status);
    if (!trade.checkout || trade.checkout->status != "SELLER_CONFIRMED")
        throw wrongState(
            codes::paymentNotConfirmed, "卖家尚未确认收到付款，暂不能验收结算",
            "The seller has not confirmed receiving the payment yet, so the trade cannot be settled");
    trade.status = "COMPLETED";
    trade.completedAt = at;
    closeTrade(trade, "COMPLETED", "SETTLED", at);
    notify(trade.buyerAccountId, "TRADE_COMPLETED", trade, trade.sellerAccountId, at);
    notify(trade.sellerAccountId, "TRADE_COMPLETED", trade, trade.buyerAccountId, at);
}

// Sends delivered work back to the seller, whose next deliver call returns the trade to DELIVERED.
// The count goes up with the request, not with the new submission, and at the limit the buyer is
// left to accept or dispute.
void Market::requestRework(Trade &trade, const std::string &reason, Millis at) {
    if (trade.status != "DELIVERED")
        throw wrongState(codes::wrongState, "只有已交付的交易可以要求返工，当前状态为 " + trade.status,
                         "Rework can only be requested for delivered work; the trade is " + trade.status);
    if (trade.reworkCount >= maxReworks)
        throw wrongState(codes::reworkLimit, "返工次数已达上限 3 次，请验收或发起争议",
                         "This trade has reached the limit of 3 reworks; accept it or raise a dispute");
    trade.status = "REWORK_REQUIRED";
    ++trade.reworkCount;
    trade.statusChangedAt = at;
    Notification &n = notify(trade.sellerAccountId, "TRADE_REWORK", trade, trade.buyerAccountId, at);
    const Member *seller = _store.memberById(trade.sellerAccountId);
    // Matches the start of the code, so "zh" and "zh-CN" both count as Chinese; an unknown seller
    // gets Chinese too. The reason is added as the buyer wrote it, untranslated.
    bool zh = !seller || seller->language.rfind("zh", 0) == 0;
    n.content += (zh ? " 原因：" : " Reason: ") + reason;
}

// Stops the normal course of the trade: deliver, accept and requestRework all refuse DISPUTED. The
// deposit stays frozen and the task stays claimed until resolveDispute closes them.
void Market::dispute(Trade &trade, Id raisedBy, const std::string &reason, Millis at) {
    if (trade.status != "DELIVERED" && trade.status != "REWORK_REQUIRED")
        throw wrongState(
            codes::wrongState, "只有已交付或返工中的交易可以发起争议，当前状态为 " + trade.status,
            "A dispute can only be raised on delivered work or during rework; the trade is " + trade.status);
    trade.status = "DISPUTED";
    trade.disputeReason = reason;
    trade.disputedAt = at;
    trade.statusChangedAt = at;
    // The count goes up for the seller even when the seller raised the dispute.
    if (Member *seller = _store.memberById(trade.sellerAccountId))
        ++seller->disputeCount;
    // A raisedBy that is not the buyer is taken to be the seller, so the caller must pass one of
    // the two.
    Id other = raisedBy == trade.buyerAccountId ? trade.sellerAccountId : trade.buyerAccountId;
    notify(other, "TRADE_DISPUTED", trade, raisedBy, at);
    notify(raisedBy, "TRADE_DISPUTED", trade, other, at);
}

// Ends the trade as cancelled and returns the full recorded deposit to the seller, as far as the
// frozen balance covers it. The status is not checked, so the caller must pass a trade that is
// still in dispute; an ended one would release its deposit again.
void Market::resolveDispute(Trade &trade, Millis at) {
    trade.status = "CANCELLED";
    closeTrade(trade, "CLOSED", "RELEASED", at);
    notify(trade.buyerAccountId, "TRADE_DISPUTE_RESOLVED", trade, trade.sellerAccountId, at);
    notify(trade.sellerAccountId, "TRADE_DISPUTE_RESOLVED", trade, trade.buyerAccountId, at);
}

// Compares no times itself: the caller decides that the payment deadline has passed unpaid. The
// seller loses nothing, as the deposit comes back, but the task is closed rather than offered
// again.
void Market::paymentTimedOut(Trade &trade, Millis at) {
    trade.status = "CANCELLED";
    closeTrade(trade, "CLOSED", "RELEASED", at);
    notify(trade.sellerAccountId, "MERCHANT_PAYMENT_TIMEOUT", trade, trade.buyerAccountId, at);
    notify(trade.buyerAccountId, "MERCHANT_PAYMENT_TIMEOUT", trade, trade.sellerAccountId, at);
}

// Requires a checkout, which is used without a test. The trade stays open and its deposit frozen;
// confirmReceipt now refuses until markPaid creates a new checkout.
void Market::receiptOverdue(Trade &trade, Millis at) {
    trade.checkout->status = "RECEIPT_CONFIRMATION_OVERDUE";
    notify(trade.sellerAccountId, "RECEIPT_CONFIRMATION_OVERDUE", trade, trade.buyerAccountId, at);
    notify(trade.buyerAccountId, "RECEIPT_CONFIRMATION_OVERDUE", trade, trade.sellerAccountId, at);
}

} // namespace quorvel::devserver
