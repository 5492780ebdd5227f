#pragma once

#include "server_context.h"
#include "store.h"

#include <string>
#include <vector>

namespace quorvel::devserver {

// The claim deposit rate: 10 % of the task amount, in basis points.
inline constexpr std::int64_t depositBps = 1000;
// The buyer's payment must be marked within this time after a claim.
inline constexpr Millis paymentWindow = minutes(30);
// The seller confirms the receipt within this time after the buyer marked paid.
inline constexpr Millis receiptWindow = seconds(120);
// A delivered trade is accepted by the platform when the buyer does not react.
inline constexpr Millis autoAcceptDelay = days(3);
// The platform decides a dispute within this time.
inline constexpr Millis disputeDecisionDelay = hours(24);
inline constexpr std::int64_t maxReworks = 3;

std::int64_t depositFor(std::int64_t amountMinor);
// Without a prepaid deposit a member may claim tasks up to this amount, or of the allowed types.
std::int64_t unfundedMaxAmount(const std::string &currency);
const std::vector<std::string> &unfundedAllowedTaskTypes();
const std::vector<std::string> &taskTypes();
const std::vector<std::string> &currencies();
bool isTaskType(const std::string &type);
bool isCurrency(const std::string &currency);

std::int64_t requiredAutoClaimDeposit(const AutoClaim &settings);
bool prepaidDepositReady(Store &store, const Member &member);
bool manualClaimAllowed(Store &store, const Member &member, const Task &task);
// Where buyers pay this seller in this currency: an active destination of that
// currency (QR before account), else any active one; nothing when none exists.
const PaymentMethod *payoutDestination(const Store &store, Id seller, const std::string &currency);
bool isOpenTrade(const Trade &trade);

// The marketplace's state changes, shared by the member's requests and by the
// seeded members and the platform acting on the clock. Each checks the state it
// needs and refuses with a business code; who may act is checked by the caller.
class Market {
public:
    explicit Market(ServerContext &ctx) : _ctx(ctx), _store(ctx.store) {}

    FundHold &publish(Task &task, Millis at);
    void cancelTask(Task &task, Millis at);
    void expireTask(Task &task, Millis at);
    Trade &claim(Task &task, Member &claimer, Millis at);
    void markPaid(Trade &trade, Millis at);
    void confirmReceipt(Trade &trade, std::int64_t confirmedAmountMinor, Millis at);
    void deliver(Trade &trade, const std::string &workUrl, const std::string &notes,
                 const std::string &requestId, Millis at);
    void accept(Trade &trade, Millis at);
    void requestRework(Trade &trade, const std::string &reason, Millis at);
    void dispute(Trade &trade, Id raisedBy, const std::string &reason, Millis at);
    void resolveDispute(Trade &trade, Millis at);
    void paymentTimedOut(Trade &trade, Millis at);
    void receiptOverdue(Trade &trade, Millis at);

    Notification &notify(Id accountId, const std::string &type, const Trade &trade, Id otherId, Millis at);
    void notifyTask(Id accountId, const std::string &type, const Task &task, Millis at);

private:
    Task &taskOf(const Trade &trade);
    void releaseDeposit(Trade &trade);
    void closeTrade(Trade &trade, const std::string &taskStatus, const std::string &holdStatus, Millis at);

    ServerContext &_ctx;
    Store &_store;
};

} // namespace quorvel::devserver
