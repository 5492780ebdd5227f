#pragma once

#include "data/models/json_convert.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace quorvel {

// Records of the marketplace: tasks, claims, trades, payments and funds. Each
// fromJson reads every key of the service's object in order (dropped keys too,
// so a bad one fails the record) and keeps only the fields below.

struct TaskItem {
    qint64 id = 0;
    qint64 publisherAccountId = 0;
    QString type;
    QString title;
    QString description;
    qint64 amountMinor = 0;
    QString currency;
    QString status;
    std::optional<qint64> fundHoldId; // absent while the task is not funded
    std::optional<QDateTime> deadlineAt;

    static TaskItem fromJson(const Json &object);
    bool operator==(const TaskItem &) const = default;
};

// What the publishing dialog sends to create a task.
struct CreateTaskInput {
    // The deadline is an instant with microsecond precision: system_clock time
    // points are UTC-based, and toJson writes them as local wall-clock time.
    using Deadline = std::chrono::sys_time<std::chrono::microseconds>;

    QString type;
    QString title;
    QString description;
    qint64 amountMinor = 0;
    QString currency;
    Deadline deadlineAt{};

    // Keys in the order "type", "title", "description", "amountMinor", "currency",
    // "deadlineAt"; the deadline as local ISO-8601 without a zone, with three
    // fraction digits, or six when the sub-millisecond part is not zero.
    Json toJson() const;

    // The current time plus whole 24-hour days.
    static Deadline deadlineAfterDays(qint64 days,
                                      Deadline from = std::chrono::time_point_cast<std::chrono::microseconds>(
                                          std::chrono::system_clock::now()));
    // Local ISO-8601 text of an instant, as toJson writes it.
    static QString formatLocalDeadline(Deadline deadline);

    bool operator==(const CreateTaskInput &) const = default;
};

// Held funds for a task; checked, nothing kept.
struct FundHold {
    static FundHold fromJson(const Json &object);
    bool operator==(const FundHold &) const = default;
};

// Result of publishing a task; it only signals success.
struct FundedTask {
    static FundedTask fromJson(const Json &object);
    bool operator==(const FundedTask &) const = default;
};

// What claiming a task would cost the member.
struct ClaimRequirement {
    qint64 taskAmountMinor = 0;
    QString currency;
    qint64 depositBps = 0;
    qint64 depositAmountMinor = 0;
    qint64 availableBalanceMinor = 0;
    bool sufficientBalance = false;
    bool manualClaimAllowed = true;

    static ClaimRequirement fromJson(const Json &object);
    bool operator==(const ClaimRequirement &) const = default;
};

struct TradeDelivery {
    qint64 submissionNo = 0;
    QString workUrl;
    QString notes;

    static TradeDelivery fromJson(const Json &object);
    bool operator==(const TradeDelivery &) const = default;
};

// Where the buyer pays the seller offline.
struct PaymentInstruction {
    QString destinationType;
    QString paymentChannel;
    QString currency;
    qint64 amountMinor = 0;
    std::optional<QString> accountHolder;
    std::optional<QString> accountNumber;
    std::optional<QString> bankName;

    static PaymentInstruction fromJson(const Json &object);
    bool operator==(const PaymentInstruction &) const = default;
};

// State of the offline payment of a trade.
struct CheckoutPayment {
    QString status;
    qint64 amountMinor = 0;
    QString currency;
    std::optional<QDateTime> receiptConfirmationDeadlineAt;
    std::optional<QDateTime> serverTime;
    QDateTime receivedAt; // local clock when the record was converted

    static constexpr qint64 maxRemainingSeconds = qint64(1) << 31;

    static CheckoutPayment fromJson(const Json &object);
    // As above, with the given reading of the local clock as receivedAt.
    static CheckoutPayment fromJson(const Json &object, QDateTime receivedAt);

    // Whole seconds left to confirm the receipt: the service's window (deadline
    // minus its own clock) less the local time elapsed since the record arrived,
    // clamped to 0..2^31; 0 when the deadline or the server time is missing.
    qint64 receiptRemainingSeconds(const QDateTime &now) const;
    qint64 receiptRemainingSeconds() const;

    bool operator==(const CheckoutPayment &) const = default;
};

// One claim of a task; the member is its buyer or its seller.
struct TradeOrder {
    qint64 id = 0;
    qint64 taskId = 0;
    qint64 buyerAccountId = 0;
    qint64 sellerAccountId = 0;
    qint64 amountMinor = 0;
    QString currency;
    std::optional<qint64> claimDepositAmountMinor;
    QString status;
    std::optional<PaymentInstruction> paymentInstruction;
    std::optional<CheckoutPayment> checkoutPayment;
    std::optional<TradeDelivery> currentDelivery;

    static TradeOrder fromJson(const Json &object);
    bool operator==(const TradeOrder &) const = default;
};

struct AutoClaimSettings {
    bool enabled = false;
    QStringList taskTypes;
    QString currency;
    qint64 minAmountMinor = 0;
    qint64 maxAmountMinor = 0;
    qint64 maxConcurrentOrders = 0;
    qint64 requiredDepositMinor = 0;
    bool prepaidDeposit = false;

    static AutoClaimSettings fromJson(const Json &object);
    bool operator==(const AutoClaimSettings &) const = default;
};

// The member's balance.
struct FundAccount {
    QString currency;
    qint64 availableMinor = 0;
    qint64 frozenMinor = 0;

    static FundAccount fromJson(const Json &object);
    bool operator==(const FundAccount &) const = default;
};

} // namespace quorvel
