/*
 * Turns a trade, a member and a number of seconds into the decisions a trade card needs, reading
 * no clock and keeping no state. receiptState() and receiptCountdownShown() judge the payment
 * alone, tradeActions() adds which side the member is on, and tradeFollowsClock() tells whether
 * passing seconds can change the result.
 */
#include "features/workbench/trade_actions.h"

namespace quorvel {

namespace {

const QString markedPaid = QStringLiteral("MERCHANT_MARKED_PAID");
const QString sellerConfirmed = QStringLiteral("SELLER_CONFIRMED");
const QString confirmationOverdue = QStringLiteral("RECEIPT_CONFIRMATION_OVERDUE");

} // namespace

ReceiptState receiptState(const CheckoutPayment &payment, qint64 remainingSeconds) {
    if (payment.status == sellerConfirmed)
        return ReceiptState::confirmed;
    // For "MERCHANT_MARKED_PAID", 1 second left still waits and 0 is overdue; at that same step
    // the countdown and the confirm action go away.
    if (payment.status == confirmationOverdue || (payment.status == markedPaid && remainingSeconds < 1))
        return ReceiptState::overdue;
    return ReceiptState::waiting;
}

bool receiptCountdownShown(const CheckoutPayment &payment, qint64 remainingSeconds) {
    return payment.status == markedPaid && remainingSeconds > 0;
}

TradeActions tradeActions(const TradeOrder &trade, std::optional<qint64> memberAccountId,
                          qint64 remainingSeconds) {
    TradeActions actions;
    if (!memberAccountId)
        return actions;
    actions.buyer = trade.buyerAccountId == *memberAccountId;
    actions.seller = trade.sellerAccountId == *memberAccountId;
    const QString &status = trade.status;
    // A trade without a checkout payment counts as settled, so its seller can deliver at once;
    // with one, delivery waits for "SELLER_CONFIRMED".
    const bool paymentSettled = !trade.checkoutPayment || trade.checkoutPayment->status == sellerConfirmed;
    const bool delivered = status == QLatin1String("DELIVERED");
    const bool rework = status == QLatin1String("REWORK_REQUIRED");
    actions.deliver = actions.seller && paymentSettled && (status == QLatin1String("CLAIMED") || rework);
    actions.confirmReceipt = actions.seller && trade.checkoutPayment &&
                             trade.checkoutPayment->status == markedPaid && remainingSeconds > 0;
    actions.review = actions.buyer && delivered;
    actions.dispute = (actions.buyer || actions.seller) && (delivered || rework);
    return actions;
}

bool tradeFollowsClock(const TradeOrder &trade, std::optional<qint64> memberAccountId) {
    return memberAccountId && trade.sellerAccountId == *memberAccountId && trade.checkoutPayment &&
           trade.checkoutPayment->status == markedPaid;
}

} // namespace quorvel
