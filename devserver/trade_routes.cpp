/*
 * Maps the trade endpoints onto Market for the signed-in member. A handler for a single trade
 * first gets it through partyTrade, asSeller or asBuyer, which settle who may act. The changing
 * handlers then read their fields, let Market alter the trade and answer with its new state. They
 * do not check the trade's status themselves, so those rules belong in Market. mine and
 * paymentCode only read.
 */
#include "routes.h"

#include "market.h"
#include "png_image.h"

namespace quorvel::devserver {

namespace {

// A trade the signed-in member takes part in; others' trades do not exist for them.
Trade &partyTrade(Call &call) {
    auto found = call.store.trades.find(call.pathId());
    Id me = call.me().id;
    if (found == call.store.trades.end() ||
        (found->second.buyerAccountId != me && found->second.sellerAccountId != me))
        throw notFound("交易", "The trade");
    return found->second;
}

// A stranger has already been turned away as not found by partyTrade, so the 403 reaches only the
// buyer, who may know that the trade exists.
Trade &asSeller(Call &call) {
    Trade &trade = partyTrade(call);
    if (trade.sellerAccountId != call.me().id)
        throw ApiError(403, codes::forbidden, "只有接单的卖家可以执行此操作",
                       "Only the seller of this trade can do this");
    return trade;
}

// The mirror of asSeller: here the 403 reaches only the trade's seller.
Trade &asBuyer(Call &call) {
    Trade &trade = partyTrade(call);
    if (trade.buyerAccountId != call.me().id)
        throw ApiError(403, codes::forbidden, "只有发布任务的买家可以执行此操作",
                       "Only the buyer of this trade can do this");
    return trade;
}

// Call this after Market has made its change, since the JSON shows the trade as it stands at that
// moment.
Json reply(Call &call, const Trade &trade) {
    return tradeJson(call.store, trade, call.now);
}

Json mine(Call &call) {
    auto role = call.query("role").value_or("");
    if (role != "buyer" && role != "seller")
        throw invalidField("role", "必须是 buyer 或 seller", "must be buyer or seller");
    Id me = call.me().id;
    std::vector<Json> list;
    // Walking the map backwards puts the highest trade id first.
    for (auto it = call.store.trades.rbegin(); it != call.store.trades.rend(); ++it) {
        const Trade &t = it->second;
        // The role was checked above, so anything other than "buyer" means seller here.
        if ((role == "buyer" ? t.buyerAccountId : t.sellerAccountId) == me)
            list.push_back(reply(call, t));
    }
    return cursorPage(list, call.query("cursor"), call.pageSize(20, 100));
}

Json deliver(Call &call) {
    Trade &trade = asSeller(call);
    Fields f = call.fields();
    std::string url = f.text("workUrl", 2000);
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
        throw invalidField("workUrl", "必须是以 http:// 或 https:// 开头的链接",
                           "must be a link starting with http:// or https://");
    // Notes and request id are optional and reach Market as empty strings when left out.
    std::string notes = f.optText("notes", 2000).value_or("");
    std::string requestId = f.optText("clientRequestId", 100).value_or("");
    Market(call.ctx).deliver(trade, url, notes, requestId, call.now);
    return reply(call, trade);
}

Json accept(Call &call) {
    Trade &trade = asBuyer(call);
    Market(call.ctx).accept(trade, call.now);
    return reply(call, trade);
}

Json rework(Call &call) {
    Trade &trade = asBuyer(call);
    std::string reason = call.fields().text("reason", 1000);
    Market(call.ctx).requestRework(trade, reason, call.now);
    return reply(call, trade);
}

Json dispute(Call &call) {
    // Either party may open a dispute, so the caller's id is passed on to tell Market which of
    // them did.
    Trade &trade = partyTrade(call);
    std::string reason = call.fields().text("reason", 1000);
    Market(call.ctx).dispute(trade, call.me().id, reason, call.now);
    return reply(call, trade);
}

Json confirmReceipt(Call &call) {
    Trade &trade = asSeller(call);
    // This is the amount the seller states. Only its range is checked here; it is not compared
    // with the checkout, but handed to Market as given.
    std::int64_t amount = call.fields().integer("confirmedAmountMinor", 0, 100'000'000'000'000);
    Market(call.ctx).confirmReceipt(trade, amount, call.now);
    return reply(call, trade);
}

// The seller's stored QR image; a generated placeholder when the seller is paid
// to an account or has no image.
BinaryReply paymentCode(Call &call) {
    Trade &trade = partyTrade(call);
    // Looked up on each request by seller and currency, so the code follows the seller's present
    // payout method, not the one held when the trade began.
    const PaymentMethod *method = payoutDestination(call.store, trade.sellerAccountId, trade.currency);
    if (method && method->qrAssetId) {
        // The method may name an asset that the media store does not hold; that case falls through
        // to the placeholder too.
        auto asset = call.store.media.find(*method->qrAssetId);
        if (asset != call.store.media.end())
            return {asset->second.bytes, asset->second.contentType};
    }
    // The text is derived from the id, "trade-12" for trade 12, so different trades get different
    // placeholder text.
    return {placeholderQrPng("trade-" + std::to_string(trade.id)), "image/png"};
}

} // namespace

void registerTradeRoutes(ApiRouter &router) {
    // The digits captured in the patterns below are what partyTrade reads through call.pathId();
    // "mine" cannot match them.
    router.json("GET", "/api/v1/trades/mine", Access::member, mine);
    router.json("POST", R"(/api/v1/trades/(\d+)/deliveries)", Access::member, deliver);
    router.json("POST", R"(/api/v1/trades/(\d+)/acceptance)", Access::member, accept);
    router.json("POST", R"(/api/v1/trades/(\d+)/rework)", Access::member, rework);
    router.json("POST", R"(/api/v1/trades/(\d+)/disputes)", Access::member, dispute);
    router.json("POST", R"(/api/v1/trades/(\d+)/payment-receipt-confirmation)", Access::member,
                confirmReceipt);
    // Registered as binary because the answer is image bytes with their own content type, not a
    // JSON envelope.
    router.binary("GET", R"(/api/v1/trades/(\d+)/payment-code)", Access::member, paymentCode);
}

} // namespace quorvel::devserver
