/*
 * Turns the service's marketplace objects into typed records and builds the one request object
 * that creates a task. Data flows one way through each conversion: a JsonFields reader wraps the
 * object, typed helpers read its keys one by one, and a filled record is returned by value. Larger
 * records convert smaller ones on the way, as a trade does with its payment, checkout and
 * delivery. Two parts compute instead of copying: the deadline text of a new task and the
 * countdown for confirming a receipt, which relies on a clock reading stored during conversion.
 */
#include "data/models/trade_models.h"

#include <algorithm>

namespace quorvel {

TaskItem TaskItem::fromJson(const Json &object) {
    JsonFields fields(object);
    TaskItem task;
    task.id = jsonInt(fields["id"]);
    task.publisherAccountId = jsonInt(fields["publisherAccountId"]);
    task.type = jsonText(fields["type"]);
    task.title = jsonText(fields["title"]);
    task.description = jsonTextOrEmpty(fields["description"]);
    task.amountMinor = jsonInt(fields["amountMinor"]);
    task.currency = jsonText(fields["currency"]);
    task.status = jsonText(fields["status"]);
    task.fundHoldId = jsonOptionalInt(fields["fundHoldId"]);
    task.deadlineAt = jsonDate(fields["deadlineAt"]);
    // The result is dropped on purpose; the call stays because it decides whether the object is
    // accepted.
    jsonDate(fields["createdAt"]);
    return task;
}

// The assignments run in the order the keys are to appear, so moving a line changes the request.
// The amount goes out as an integer, the deadline as text.
Json CreateTaskInput::toJson() const {
    Json object = Json::object();
    object["type"] = jsonString(type);
    object["title"] = jsonString(title);
    object["description"] = jsonString(description);
    object["amountMinor"] = amountMinor;
    object["currency"] = jsonString(currency);
    object["deadlineAt"] = jsonString(formatLocalDeadline(deadlineAt));
    return object;
}

// Adds exact 24-hour spans, not calendar days: one day from 10:00 local time lands on 11:00 if the
// clocks go forward in between. A negative count gives an earlier instant.
CreateTaskInput::Deadline CreateTaskInput::deadlineAfterDays(qint64 days, Deadline from) {
    return from + std::chrono::days(days);
}

QString CreateTaskInput::formatLocalDeadline(Deadline deadline) {
    const auto micros = deadline.time_since_epoch().count();
    // Floor division, so instants before 1970 keep a non-negative remainder.
    qint64 millis = micros / 1000;
    // The remainder takes the sign of the dividend. For -1500 microseconds the division gives -1
    // and -500; the correction turns them into -2 and 500, which is again -2000 + 500.
    qint64 subMillis = micros % 1000;
    if (subMillis < 0) {
        subMillis += 1000;
        --millis;
    }
    // QDateTime holds no more than milliseconds, so the finer digits are kept aside and appended
    // as text. Without a zone in the result, one instant reads differently on machines in
    // different time zones.
    QString text = QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime)
                       .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    // Padding to three digits keeps the fraction's value: 123 ms and 7 microseconds give
    // ".123007", where unpadded digits would read ".1237".
    if (subMillis != 0)
        text += QStringLiteral("%1").arg(subMillis, 3, 10, QLatin1Char('0'));
    return text;
}

FundHold FundHold::fromJson(const Json &object) {
    JsonFields fields(object);
    jsonInt(fields["id"]);
    jsonInt(fields["taskId"]);
    jsonInt(fields["ownerAccountId"]);
    jsonOptionalInt(fields["beneficiaryAccountId"]);
    jsonInt(fields["amountMinor"]);
    jsonText(fields["currency"]);
    jsonText(fields["status"]);
    return {};
}

// Both nested objects go through their full conversion although neither is kept, so a malformed
// task still fails the result. The hold may be absent, the task may not.
FundedTask FundedTask::fromJson(const Json &object) {
    JsonFields fields(object);
    jsonRecord<TaskItem>(fields["task"]);
    jsonOptionalRecord<FundHold>(fields["fundHold"]);
    return {};
}

ClaimRequirement ClaimRequirement::fromJson(const Json &object) {
    JsonFields fields(object);
    ClaimRequirement requirement;
    jsonInt(fields["taskId"]);
    requirement.taskAmountMinor = jsonInt(fields["taskAmountMinor"]);
    requirement.currency = jsonText(fields["currency"]);
    requirement.depositBps = jsonInt(fields["depositBps"]);
    requirement.depositAmountMinor = jsonInt(fields["depositAmountMinor"]);
    requirement.availableBalanceMinor = jsonInt(fields["availableBalanceMinor"]);
    // Taken from the service as sent, not worked out from the balance and deposit read above.
    requirement.sufficientBalance = jsonBool(fields["sufficientBalance"]);
    jsonBool(fields["prepaidDeposit"]);
    requirement.manualClaimAllowed = jsonBoolDefaultTrue(fields["manualClaimAllowed"]);
    jsonBool(fields["automaticClaimAllowed"]);
    jsonOptionalText(fields["accessReason"]);
    jsonOptionalInt(fields["unfundedMaxAmountMinor"]);
    jsonTextList(fields["unfundedAllowedTaskTypes"]);
    jsonText(fields["paymentDestinationType"]);
    jsonText(fields["paymentChannel"]);
    return requirement;
}

TradeDelivery TradeDelivery::fromJson(const Json &object) {
    JsonFields fields(object);
    TradeDelivery delivery;
    jsonInt(fields["id"]);
    delivery.submissionNo = jsonInt(fields["submissionNo"]);
    delivery.workUrl = jsonText(fields["workUrl"]);
    delivery.notes = jsonTextOrEmpty(fields["notes"]);
    jsonDate(fields["deliveredAt"]);
    return delivery;
}

PaymentInstruction PaymentInstruction::fromJson(const Json &object) {
    JsonFields fields(object);
    PaymentInstruction instruction;
    jsonInt(fields["id"]);
    instruction.destinationType = jsonText(fields["destinationType"]);
    instruction.paymentChannel = jsonText(fields["paymentChannel"]);
    instruction.currency = jsonText(fields["currency"]);
    instruction.amountMinor = jsonInt(fields["amountMinor"]);
    jsonOptionalInt(fields["qrAssetId"]);
    jsonOptionalText(fields["qrContentPath"]);
    // The account details stay optional, so a caller can tell a missing one from an empty text.
    instruction.accountHolder = jsonOptionalText(fields["accountHolder"]);
    instruction.accountNumber = jsonOptionalText(fields["accountNumber"]);
    instruction.bankName = jsonOptionalText(fields["bankName"]);
    return instruction;
}

CheckoutPayment CheckoutPayment::fromJson(const Json &object) {
    return fromJson(object, QDateTime::currentDateTimeUtc());
}

// The clock reading comes from the caller, not from the object, and should be taken when the
// answer arrives, since the countdown starts there. It also takes part in the defaulted equality:
// the same object converted at two moments gives unequal records.
CheckoutPayment CheckoutPayment::fromJson(const Json &object, QDateTime receivedAt) {
    JsonFields fields(object);
    CheckoutPayment payment;
    payment.status = jsonText(fields["status"]);
    payment.amountMinor = jsonInt(fields["amountMinor"]);
    payment.currency = jsonText(fields["currency"]);
    jsonDate(fields["paymentDeadlineAt"]);
    jsonDate(fields["merchantMarkedPaidAt"]);
    payment.receiptConfirmationDeadlineAt = jsonDate(fields["receiptConfirmationDeadlineAt"]);
    jsonDate(fields["sellerConfirmedAt"]);
    payment.serverTime = jsonDate(fields["serverTime"]);
    payment.receivedAt = std::move(receivedAt);
    return payment;
}

// Each difference is taken within one clock, so a wrong local clock does no harm while it runs
// steadily. With a deadline of 12:10:00 and a server time of 12:00:00 the window is 600; received
// at 09:00:00 and asked at 09:01:30 local time, 90 have elapsed and 510 remain.
qint64 CheckoutPayment::receiptRemainingSeconds(const QDateTime &now) const {
    if (!receiptConfirmationDeadlineAt || !serverTime)
        return 0;
    // Integer division truncates toward zero, as whole seconds should.
    const qint64 window = serverTime->msecsTo(*receiptConfirmationDeadlineAt) / 1000;
    const qint64 elapsed = receivedAt.msecsTo(now) / 1000;
    // A passed deadline gives 0 instead of a negative count. If the local clock is set back,
    // elapsed turns negative and the result can exceed the window, up to the upper bound.
    return std::clamp<qint64>(window - elapsed, 0, maxRemainingSeconds);
}

// Nothing is cached, so a running countdown calls this again for each update.
qint64 CheckoutPayment::receiptRemainingSeconds() const {
    return receiptRemainingSeconds(QDateTime::currentDateTimeUtc());
}

TradeOrder TradeOrder::fromJson(const Json &object) {
    JsonFields fields(object);
    TradeOrder trade;
    trade.id = jsonInt(fields["id"]);
    trade.taskId = jsonInt(fields["taskId"]);
    trade.buyerAccountId = jsonInt(fields["buyerAccountId"]);
    trade.sellerAccountId = jsonInt(fields["sellerAccountId"]);
    trade.amountMinor = jsonInt(fields["amountMinor"]);
    trade.currency = jsonText(fields["currency"]);
    trade.claimDepositAmountMinor = jsonOptionalInt(fields["claimDepositAmountMinor"]);
    trade.status = jsonText(fields["status"]);
    jsonInt(fields["reworkCount"]);
    jsonDate(fields["autoAcceptAt"]);
    jsonOptionalText(fields["disputeReason"]);
    // These three parts may be absent and then stay empty; callers must test them before use.
    trade.paymentInstruction = jsonOptionalRecord<PaymentInstruction>(fields["paymentInstruction"]);
    trade.checkoutPayment = jsonOptionalRecord<CheckoutPayment>(fields["checkoutPayment"]);
    trade.currentDelivery = jsonOptionalRecord<TradeDelivery>(fields["currentDelivery"]);
    jsonDate(fields["claimedAt"]);
    jsonDate(fields["deliveredAt"]);
    jsonDate(fields["completedAt"]);
    return trade;
}

AutoClaimSettings AutoClaimSettings::fromJson(const Json &object) {
    JsonFields fields(object);
    AutoClaimSettings settings;
    settings.enabled = jsonBool(fields["enabled"]);
    settings.taskTypes = jsonTextList(fields["taskTypes"]);
    settings.currency = jsonText(fields["currency"]);
    // Both bounds are stored as read, without being compared with each other.
    settings.minAmountMinor = jsonInt(fields["minAmountMinor"]);
    settings.maxAmountMinor = jsonInt(fields["maxAmountMinor"]);
    settings.maxConcurrentOrders = jsonInt(fields["maxConcurrentOrders"]);
    settings.requiredDepositMinor = jsonInt(fields["requiredDepositMinor"]);
    jsonInt(fields["availableBalanceMinor"]);
    settings.prepaidDeposit = jsonBool(fields["prepaidDeposit"]);
    jsonDate(fields["lastAttemptAt"]);
    jsonDate(fields["lastClaimedAt"]);
    jsonOptionalInt(fields["lastClaimedTaskId"]);
    jsonOptionalText(fields["lastFailureCode"]);
    jsonDate(fields["updatedAt"]);
    jsonInt(fields["version"]);
    return settings;
}

FundAccount FundAccount::fromJson(const Json &object) {
    JsonFields fields(object);
    FundAccount account;
    jsonInt(fields["ownerAccountId"]);
    account.currency = jsonText(fields["currency"]);
    account.availableMinor = jsonInt(fields["availableMinor"]);
    account.frozenMinor = jsonInt(fields["frozenMinor"]);
    // Checked but not kept, so the available and frozen amounts need not add up to everything the
    // service reports.
    jsonInt(fields["pendingMinor"]);
    jsonText(fields["status"]);
    jsonInt(fields["version"]);
    return account;
}

} // namespace quorvel
