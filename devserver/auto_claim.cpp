/*
 * Makes one automatic claim attempt for a member and notes the result in the member's settings.
 * The checks run from the general to the particular: deposit, number of open orders, then a scan
 * for a fitting task. The claim itself is left to Market::claim, whose refusals are turned into
 * failure codes here.
 */
#include "auto_claim.h"

#include "api_error.h"

#include <algorithm>

namespace quorvel::devserver {

// settings.enabled is not read here. The attempt time is recorded before any check, so it moves
// forward even when the round claims nothing.
void attemptAutoClaim(Market &market, Store &store, Member &member, Millis at) {
    AutoClaim &settings = member.autoClaim;
    settings.lastAttemptAt = at;
    if (!prepaidDepositReady(store, member)) {
        settings.lastFailureCode = "PREPAID_DEPOSIT_REQUIRED";
        return;
    }
    // Counts open trades in which the member is the seller; reaching the limit is enough to stop,
    // so a limit of 1 allows one open order.
    std::int64_t open = std::count_if(store.trades.begin(), store.trades.end(), [&](const auto &entry) {
        return entry.second.sellerAccountId == member.id && isOpenTrade(entry.second);
    });
    if (open >= settings.maxConcurrentOrders) {
        settings.lastFailureCode = "MAX_CONCURRENT_ORDERS_REACHED";
        return;
    }
    // Both amount bounds are inclusive, and a task whose deadline equals the attempt time is
    // already too late.
    for (auto &[id, task] : store.tasks) {
        bool typeMatches = std::find(settings.taskTypes.begin(), settings.taskTypes.end(), task.type) !=
                           settings.taskTypes.end();
        if (task.status != "PUBLISHED" || task.publisherAccountId == member.id || task.deadlineAt <= at ||
            !typeMatches || task.currency != settings.currency ||
            task.amountMinor < settings.minAmountMinor || task.amountMinor > settings.maxAmountMinor)
            continue;
        try {
            market.claim(task, member, at);
            settings.lastClaimedAt = at;
            settings.lastClaimedTaskId = task.id;
            settings.lastFailureCode.reset();
        } catch (const ApiError &error) {
            // Refusals without a code of their own here become CLAIM_REFUSED. Other exceptions are
            // not caught and reach the caller.
            settings.lastFailureCode = error.code == codes::paymentDestinationRequired
                                           ? "PAYMENT_DESTINATION_REQUIRED"
                                       : error.code == codes::insufficientBalance ? "INSUFFICIENT_BALANCE"
                                                                                  : "CLAIM_REFUSED";
        }
        // The round ends at the first matching task, even if its claim was refused, so there is at
        // most one claim per call and the scan does not go on over a map the claim may have
        // changed.
        return;
    }
    settings.lastFailureCode = "NO_MATCHING_TASK";
}

} // namespace quorvel::devserver
