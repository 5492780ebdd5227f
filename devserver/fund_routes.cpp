/*
 * Serves a member's balances, development credits and automatic-claim settings. The handlers run
 * through ApiRouter with a signed-in member, so they can use call.me() directly and change the
 * store without locking. Input is checked before anything is changed, so a refused request leaves
 * the balance and settings as they were. Both writing handlers raise a version number when they
 * change something.
 */
#include "routes.h"

#include "market.h"

#include <algorithm>

namespace quorvel::devserver {

namespace {

// Falls back to VND when the parameter is absent.
std::string currencyParam(Call &call) {
    std::string currency = call.query("currency").value_or("VND");
    if (!isCurrency(currency))
        throw invalidField("currency", "必须是 VND、CNY 或 USD", "must be VND, CNY or USD");
    return currency;
}

Json account(Call &call) {
    return fundAccountJson(call.store.fund(call.me().id, currencyParam(call)));
}

// Development money: credited at once, once per request id.
Json devCredit(Call &call) {
    Fields f = call.fields();
    std::int64_t amount = f.integer("amountMinor", 1, 1'000'000'000);
    std::string currency = f.text("currency", 8);
    if (!isCurrency(currency))
        throw invalidField("currency", "必须是 VND、CNY 或 USD", "must be VND, CNY or USD");
    // Read after the other fields are checked, so a request refused for a bad amount does not use
    // up its id.
    std::string requestId = f.text("requestId", 100);
    Member &me = call.me();
    FundAccount &fund = call.store.fund(me.id, currency);
    // insert reports false for an id seen before; the request then changes nothing and returns the
    // current balance, so a retry is harmless. Ids are kept per member, not per currency: reusing
    // "r1" for USD after VND adds no money.
    if (me.creditRequestIds.insert(requestId).second) {
        fund.availableMinor += amount;
        ++fund.version;
        call.console("[funds] dev credit of " + std::to_string(amount) + " " + currency + " to " +
                     std::to_string(me.id));
    }
    return fundAccountJson(fund);
}

Json updateAutoClaim(Call &call) {
    Fields f = call.fields();
    // Works on a copy that is stored only at the end, so a refusal halfway leaves the old settings
    // whole. Fields not set below, such as the last claimed task, carry over.
    AutoClaim next = call.me().autoClaim;
    next.enabled = f.boolean("enabled");
    next.taskTypes.clear();
    // The limit of 3 applies before duplicates are removed, so four entries are refused even if
    // two are equal.
    for (const auto &type : f.textList("taskTypes", 3, 32)) {
        if (!isTaskType(type))
            throw invalidField("taskTypes", "只能包含 AI_VIDEO、DOUYIN_PROMOTION 和 COMBINED",
                               "may only hold AI_VIDEO, DOUYIN_PROMOTION and COMBINED");
        // Drops repeats while keeping the order of first appearance.
        if (std::find(next.taskTypes.begin(), next.taskTypes.end(), type) == next.taskTypes.end())
            next.taskTypes.push_back(type);
    }
    if (next.taskTypes.empty())
        throw invalidField("taskTypes", "至少选择一种任务类型", "must name at least one task type");
    next.currency = f.text("currency", 8);
    if (!isCurrency(next.currency))
        throw invalidField("currency", "必须是 VND、CNY 或 USD", "must be VND, CNY or USD");
    next.minAmountMinor = f.integer("minAmountMinor", 0, 100'000'000'000'000);
    next.maxAmountMinor = f.integer("maxAmountMinor", 0, 100'000'000'000'000);
    // Equal bounds are allowed and match exactly one amount.
    if (next.maxAmountMinor < next.minAmountMinor)
        throw invalidField("maxAmountMinor", "不能低于最低任务金额", "must not be below minAmountMinor");
    next.maxConcurrentOrders = f.integer("maxConcurrentOrders", 1, 20);
    next.updatedAt = call.now;
    // Clears the time of the last attempt, so the new settings start without one; lastFailureCode
    // is not cleared.
    next.lastAttemptAt.reset();
    ++next.version;
    call.me().autoClaim = next;
    return autoClaimJson(call.store, call.me());
}

} // namespace

// Each route needs Access::member: the handlers dereference the member, which is null on routes
// open to anyone.
void registerFundRoutes(ApiRouter &router) {
    router.json("GET", "/api/v1/funds/accounts/me", Access::member, account);
    router.json("POST", "/api/v1/funds/accounts/me/dev-credit", Access::member, devCredit);
    router.json("GET", "/api/v1/trades/auto-claim/settings", Access::member,
                [](Call &call) { return autoClaimJson(call.store, call.me()); });
    router.json("PUT", "/api/v1/trades/auto-claim/settings", Access::member, updateAutoClaim);
}

} // namespace quorvel::devserver
