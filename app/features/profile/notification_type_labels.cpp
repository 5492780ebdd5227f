/*
 * Holds the fixed table that ties each notification type to the catalogue key of its label, and so
 * determines which e-mail switches exist and in what order.
 */
#include "features/profile/notification_type_labels.h"

namespace quorvel {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The keys cannot be derived from the types: TASK_CLAIM_SUCCESS goes with
// notificationClaimSuccess, without the "Task". A new entry needs its label key in the catalogue
// and gets a row in the preferences panel by itself.
const QList<NotificationTypeLabel> &knownNotificationTypes() {
    static const QList<NotificationTypeLabel> types = {
        {QStringLiteral("TASK_CANCELLED"), QStringLiteral("notificationTaskCancelled")},
        {QStringLiteral("TASK_EXPIRED"), QStringLiteral("notificationTaskExpired")},
        {QStringLiteral("TASK_CLAIMED"), QStringLiteral("notificationTaskClaimed")},
        {QStringLiteral("TASK_CLAIM_SUCCESS"), QStringLiteral("notificationClaimSuccess")},
        {QStringLiteral("TRADE_DELIVERED"), QStringLiteral("notificationTradeDelivered")},
        {QStringLiteral("TRADE_REWORK"), QStringLiteral("notificationTradeRework")},
        {QStringLiteral("TRADE_DISPUTED"), QStringLiteral("notificationTradeDisputed")},
        {QStringLiteral("TRADE_DISPUTE_RESOLVED"), QStringLiteral("notificationDisputeResolved")},
        {QStringLiteral("MERCHANT_PAYMENT_TIMEOUT"), QStringLiteral("notificationPaymentTimeout")},
        {QStringLiteral("MERCHANT_MARKED_PAID"), QStringLiteral("notificationMarkedPaid")},
        {QStringLiteral("SELLER_CONFIRMED_RECEIPT"), QStringLiteral("notificationReceiptConfirmed")},
        {QStringLiteral("RECEIPT_CONFIRMATION_OVERDUE"), QStringLiteral("notificationReceiptOverdue")},
        {QStringLiteral("TRADE_COMPLETED"), QStringLiteral("notificationTradeCompleted")},
        {QStringLiteral("INVITE_ACCEPTED"), QStringLiteral("notificationInviteAccepted")},
        {QStringLiteral("TEAM_MEMBER_JOINED"), QStringLiteral("notificationTeamMemberJoined")},
    };
    return types;
}

} // namespace quorvel
