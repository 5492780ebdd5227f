#pragma once

#include "data/models/trade_models.h"

#include <optional>

namespace quorvel {

// What a trade card offers, derived from the trade, the signed-in member and the seconds left to
// confirm the receipt. Pure: the card, the page's one-second tick and the tests share it.

// The state of the seller's receipt confirmation box.
enum class ReceiptState {
    waiting,   // the payer says it paid; the seller has time to confirm
    overdue,   // the window passed (or the payment carries no window)
    confirmed, // the seller confirmed the amount
};

// "SELLER_CONFIRMED" is confirmed; "RECEIPT_CONFIRMATION_OVERDUE", or "MERCHANT_MARKED_PAID" with
// no second left, is overdue; anything else waits.
ReceiptState receiptState(const CheckoutPayment &payment, qint64 remainingSeconds);

// The countdown shows while the payment is "MERCHANT_MARKED_PAID" with time left.
bool receiptCountdownShown(const CheckoutPayment &payment, qint64 remainingSeconds);

struct TradeActions {
    bool buyer = false;          // the member is the trade's buyer
    bool seller = false;         // the member is the trade's seller
    bool dispute = false;        // raise a dispute
    bool review = false;         // request rework / accept and settle
    bool deliver = false;        // submit the work
    bool confirmReceipt = false; // confirm the payment received

    bool any() const { return dispute || review || deliver || confirmReceipt; }
    bool operator==(const TradeActions &) const = default;
};

// The action row of a trade: without a member (no account loaded) the member is neither side and
// nothing is offered. `remainingSeconds` is receiptRemainingSeconds of the trade's payment now.
TradeActions tradeActions(const TradeOrder &trade, std::optional<qint64> memberAccountId,
                          qint64 remainingSeconds);

// Whether what the card shows for this trade depends on the clock: the member is its seller and
// its payment is "MERCHANT_MARKED_PAID" (countdown, waiting or overdue, confirm button).
bool tradeFollowsClock(const TradeOrder &trade, std::optional<qint64> memberAccountId);

} // namespace quorvel
