/*
 * Turns the server's stored structs into the JSON objects that go to the client. Optional values
 * stay in the object as null instead of losing their key, through orNull and dateOrNull. Some
 * fields are worked out at the moment of the call, from the store, the member statistics or the
 * `now` passed in, so the same record can read differently later. tradeJson gathers the most: it
 * joins the payment instruction, the checkout and the latest delivery from the helpers above it.
 */
#include "records.h"

#include "market.h"
#include "member_stats.h"

namespace quorvel::devserver {

namespace {

template <typename T> Json orNull(const std::optional<T> &value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

// An optional time needs this instead of orNull, which would pass the Millis value on unformatted.
Json dateOrNull(const std::optional<Millis> &at) {
    return at ? Json(formatIso(*at)) : Json(nullptr);
}

// Roles and permissions are the same fixed lists for every member; only the id and the status come
// from the record.
Json accountInfoJson(const Member &member) {
    Json j;
    j["accountId"] = member.id;
    j["status"] = member.status;
    j["roles"] = Json::array({"MEMBER", "BUYER", "SELLER"});
    j["permissions"] =
        Json::array({"task:publish", "task:claim", "trade:operate", "community:post", "skill:run"});
    return j;
}

Json memberProfileJson(const Store &store, const Member &member) {
    MemberStats s = memberStats(store, member);
    bool hasDestination = false;
    // Certification is derived, not stored: one ACTIVE payment method of the member's own is
    // enough, whatever its currency or channel. A member whose methods are all inactive reads as
    // PENDING_PAYMENT_DESTINATION, the same as one with none. The loop walks the payment methods
    // of the whole store for each profile.
    for (const auto &[id, m] : store.paymentMethods)
        hasDestination = hasDestination || (m.ownerAccountId == member.id && m.status == "ACTIVE");
    Json j;
    j["accountId"] = member.id;
    j["displayName"] = member.displayName;
    j["preferredLanguage"] = member.language;
    j["status"] = member.status;
    // A constant, independent of the member's `status` above.
    j["buyerStatus"] = "ACTIVE";
    j["sellerCertificationStatus"] = hasDestination ? "CERTIFIED" : "PENDING_PAYMENT_DESTINATION";
    j["sellerCreditScore"] = s.creditScore;
    j["sellerTier"] = s.sellerTier;
    j["completedTaskCount"] = s.completedTaskCount;
    j["skillSuccessCount"] = s.skillSuccessCount;
    j["deviceStabilityScore"] = s.deviceStabilityScore;
    return j;
}

Json deviceJson(const Device &device, Millis now) {
    Json j;
    j["id"] = device.id;
    j["deviceType"] = device.deviceType;
    j["osName"] = device.osName;
    j["cpuCores"] = device.cpuCores;
    j["memoryMb"] = device.memoryMb;
    j["stabilityScore"] = device.stabilityScore;
    // Online is judged at read time from the last sighting, with the limit included: a device seen
    // exactly 10 minutes ago is still ONLINE, a moment more and it is OFFLINE. No stored flag has
    // to be cleared when a device goes quiet.
    j["status"] = now - device.lastSeenAt <= minutes(10) ? "ONLINE" : "OFFLINE";
    j["lastSeenAt"] = formatIso(device.lastSeenAt);
    j["createdAt"] = formatIso(device.createdAt);
    return j;
}

Json sellerQualificationJson(const Store &store, const Member &member) {
    MemberStats s = memberStats(store, member);
    Json j;
    j["accountId"] = member.id;
    j["sellerTier"] = s.sellerTier;
    j["creditScore"] = s.creditScore;
    j["completedTaskCount"] = s.completedTaskCount;
    j["skillSuccessCount"] = s.skillSuccessCount;
    j["deviceStabilityScore"] = s.deviceStabilityScore;
    j["premiumEligible"] = s.premiumEligible;
    // The thresholds travel with the member's own figures, so a reader can compare the two without
    // holding a copy of the rules.
    j["requiredCompletedTasks"] = premiumCompletedTasks;
    j["requiredSkillSuccesses"] = premiumSkillSuccesses;
    j["requiredStabilityScore"] = premiumStabilityScore;
    return j;
}

Json paymentMethodJson(const PaymentMethod &method) {
    Json j;
    j["id"] = method.id;
    j["destinationType"] = method.destinationType;
    j["paymentChannel"] = method.paymentChannel;
    j["currency"] = method.currency;
    j["minAmountMinor"] = method.minAmountMinor;
    j["maxAmountMinor"] = method.maxAmountMinor;
    j["maxConcurrentOrders"] = method.maxConcurrentOrders;
    j["status"] = method.status;
    // A seeded QR method has the image id set and the three account fields null; a seeded account
    // has no image id, and its bank name is null if none was given.
    j["qrAssetId"] = orNull(method.qrAssetId);
    j["accountHolder"] = orNull(method.accountHolder);
    j["accountNumber"] = orNull(method.accountNumber);
    j["bankName"] = orNull(method.bankName);
    return j;
}

Json taskJson(const Task &task) {
    Json j;
    j["id"] = task.id;
    j["publisherAccountId"] = task.publisherAccountId;
    j["type"] = task.type;
    j["title"] = task.title;
    j["description"] = task.description;
    j["amountMinor"] = task.amountMinor;
    j["currency"] = task.currency;
    j["status"] = task.status;
    j["fundHoldId"] = orNull(task.fundHoldId);
    j["deadlineAt"] = formatIso(task.deadlineAt);
    j["createdAt"] = formatIso(task.createdAt);
    return j;
}

Json fundHoldJson(const FundHold &hold) {
    Json j;
    j["id"] = hold.id;
    j["taskId"] = hold.taskId;
    j["ownerAccountId"] = hold.ownerAccountId;
    j["beneficiaryAccountId"] = orNull(hold.beneficiaryAccountId);
    j["amountMinor"] = hold.amountMinor;
    j["currency"] = hold.currency;
    j["status"] = hold.status;
    return j;
}

namespace {

// Tells the buyer where to pay. The destination is looked up anew on each call from the seller and
// the trade's currency, so it is not frozen into the trade. Without a destination the whole
// instruction is null.
Json paymentInstructionJson(const Store &store, const Trade &trade) {
    const PaymentMethod *method = payoutDestination(store, trade.sellerAccountId, trade.currency);
    if (!method)
        return nullptr;
    bool qr = method->destinationType == "QR";
    Json j;
    j["id"] = method->id;
    j["destinationType"] = method->destinationType;
    j["paymentChannel"] = method->paymentChannel;
    // Currency and amount come from the trade; the method's own minimum and maximum are not part
    // of the instruction.
    j["currency"] = trade.currency;
    j["amountMinor"] = trade.amountMinor;
    // QR and account details exclude each other here: the group that does not apply is set to null
    // even if the method holds values for it. Trade 42 with a QR destination gets the path
    // /api/v1/trades/42/payment-code.
    j["qrAssetId"] = qr ? orNull(method->qrAssetId) : Json(nullptr);
    j["qrContentPath"] =
        qr ? Json("/api/v1/trades/" + std::to_string(trade.id) + "/payment-code") : Json(nullptr);
    j["accountHolder"] = qr ? Json(nullptr) : orNull(method->accountHolder);
    j["accountNumber"] = qr ? Json(nullptr) : orNull(method->accountNumber);
    j["bankName"] = qr ? Json(nullptr) : orNull(method->bankName);
    return j;
}

Json checkoutJson(const CheckoutPayment &c, Millis now) {
    Json j;
    j["status"] = c.status;
    j["amountMinor"] = c.amountMinor;
    j["currency"] = c.currency;
    j["paymentDeadlineAt"] = formatIso(c.paymentDeadlineAt);
    j["merchantMarkedPaidAt"] = dateOrNull(c.merchantMarkedPaidAt);
    j["receiptConfirmationDeadlineAt"] = dateOrNull(c.receiptConfirmationDeadlineAt);
    j["sellerConfirmedAt"] = dateOrNull(c.sellerConfirmedAt);
    // The server's clock goes along with the deadlines, so the time left can be counted without
    // depending on the client's clock.
    j["serverTime"] = formatIso(now);
    return j;
}

Json deliveryJson(const Delivery &d) {
    Json j;
    j["id"] = d.id;
    j["submissionNo"] = d.submissionNo;
    j["workUrl"] = d.workUrl;
    j["notes"] = d.notes;
    j["deliveredAt"] = formatIso(d.deliveredAt);
    return j;
}

} // namespace

Json tradeJson(const Store &store, const Trade &trade, Millis now) {
    Json j;
    j["id"] = trade.id;
    j["taskId"] = trade.taskId;
    j["buyerAccountId"] = trade.buyerAccountId;
    j["sellerAccountId"] = trade.sellerAccountId;
    j["amountMinor"] = trade.amountMinor;
    j["currency"] = trade.currency;
    j["claimDepositAmountMinor"] = trade.claimDepositAmountMinor;
    j["status"] = trade.status;
    j["reworkCount"] = trade.reworkCount;
    // Only a trade in DELIVERED has an automatic acceptance time, so this turns null again once
    // the status moves on, while `deliveredAt` below may stay set. The test of `deliveredAt` has
    // to stay, because the value is dereferenced in the next step.
    j["autoAcceptAt"] = trade.status == "DELIVERED" && trade.deliveredAt
                            ? Json(formatIso(*trade.deliveredAt + autoAcceptDelay))
                            : Json(nullptr);
    j["disputeReason"] = orNull(trade.disputeReason);
    j["paymentInstruction"] = paymentInstructionJson(store, trade);
    // checkoutJson takes a plain reference, so the case of a trade without a checkout is settled
    // here.
    j["checkoutPayment"] = trade.checkout ? checkoutJson(*trade.checkout, now) : Json(nullptr);
    // The last element counts as the current one, so deliveries must be appended in order. Earlier
    // submissions are not sent.
    j["currentDelivery"] = trade.deliveries.empty() ? Json(nullptr) : deliveryJson(trade.deliveries.back());
    j["claimedAt"] = formatIso(trade.claimedAt);
    j["deliveredAt"] = dateOrNull(trade.deliveredAt);
    j["completedAt"] = dateOrNull(trade.completedAt);
    return j;
}

Json fundAccountJson(const FundAccount &account) {
    Json j;
    j["ownerAccountId"] = account.ownerAccountId;
    j["currency"] = account.currency;
    j["availableMinor"] = account.availableMinor;
    j["frozenMinor"] = account.frozenMinor;
    j["pendingMinor"] = account.pendingMinor;
    // A constant, not read from the account.
    j["status"] = "ACTIVE";
    j["version"] = account.version;
    return j;
}

// Reports the settings together with what they imply right now. The required deposit is computed
// from the settings, and the balance is that of the one fund in the settings' currency: with VND
// chosen, money held in CNY does not count.
Json autoClaimJson(Store &store, const Member &member) {
    const AutoClaim &s = member.autoClaim;
    Json j;
    j["enabled"] = s.enabled;
    j["taskTypes"] = s.taskTypes;
    j["currency"] = s.currency;
    j["minAmountMinor"] = s.minAmountMinor;
    j["maxAmountMinor"] = s.maxAmountMinor;
    j["maxConcurrentOrders"] = s.maxConcurrentOrders;
    j["requiredDepositMinor"] = requiredAutoClaimDeposit(s);
    j["availableBalanceMinor"] = store.fund(member.id, s.currency).availableMinor;
    j["prepaidDeposit"] = prepaidDepositReady(store, member);
    j["lastAttemptAt"] = dateOrNull(s.lastAttemptAt);
    j["lastClaimedAt"] = dateOrNull(s.lastClaimedAt);
    j["lastClaimedTaskId"] = orNull(s.lastClaimedTaskId);
    j["lastFailureCode"] = orNull(s.lastFailureCode);
    j["updatedAt"] = formatIso(s.updatedAt);
    j["version"] = s.version;
    return j;
}

// The comment count is an argument because comments point to their post by `postId`; the caller
// supplies the number.
Json postJson(const Post &post, std::int64_t commentCount) {
    Json j;
    j["id"] = post.id;
    j["authorAccountId"] = post.authorAccountId;
    j["category"] = post.category;
    j["title"] = post.title;
    j["content"] = post.content;
    j["status"] = post.status;
    // Likes that exist only as a number are added to those of known accounts: 42 past likes and 3
    // entries in `likedBy` give 45. The cast keeps the sum signed.
    j["likeCount"] = post.pastLikes + static_cast<std::int64_t>(post.likedBy.size());
    j["commentCount"] = commentCount;
    j["createdAt"] = formatIso(post.createdAt);
    j["updatedAt"] = formatIso(post.updatedAt);
    return j;
}

Json commentJson(const Comment &comment) {
    Json j;
    j["id"] = comment.id;
    j["postId"] = comment.postId;
    j["authorAccountId"] = comment.authorAccountId;
    j["content"] = comment.content;
    j["status"] = comment.status;
    j["createdAt"] = formatIso(comment.createdAt);
    return j;
}

Json skillJson(const Skill &skill) {
    Json j;
    j["id"] = skill.id;
    j["code"] = skill.code;
    j["name"] = skill.name;
    j["description"] = skill.description;
    j["category"] = skill.category;
    j["status"] = skill.status;
    // Both version keys are present either way, so a skill without a release shows null instead of
    // missing keys. The version number appears at the top level and in the nested object, both
    // times from the same SkillVersion.
    if (skill.latestVersion) {
        const SkillVersion &v = *skill.latestVersion;
        j["latestVersionNo"] = v.versionNo;
        Json version;
        version["id"] = v.id;
        version["skillId"] = skill.id;
        version["versionNo"] = v.versionNo;
        version["packageUrl"] = v.packageUrl;
        version["status"] = "RELEASED";
        version["releaseNotes"] = v.releaseNotes;
        version["minClientVersion"] = v.minClientVersion;
        version["publishedAt"] = formatIso(v.publishedAt);
        j["latestVersion"] = version;
    } else {
        j["latestVersionNo"] = nullptr;
        j["latestVersion"] = nullptr;
    }
    return j;
}

Json executionJson(const SkillExecution &e) {
    Json j;
    j["id"] = e.id;
    j["skillId"] = e.skillId;
    j["skillVersionId"] = e.skillVersionId;
    j["status"] = e.status;
    j["progressPercent"] = e.progressPercent;
    j["completedCount"] = e.completedCount;
    // These three are optional in the record and read null as long as they are not set.
    j["cpuPercent"] = orNull(e.cpuPercent);
    j["memoryMb"] = orNull(e.memoryMb);
    j["errorMessage"] = orNull(e.errorMessage);
    j["startedAt"] = formatIso(e.startedAt);
    j["heartbeatAt"] = formatIso(e.heartbeatAt);
    j["finishedAt"] = dateOrNull(e.finishedAt);
    return j;
}

Json notificationJson(const Notification &n) {
    Json j;
    j["id"] = n.id;
    j["type"] = n.type;
    j["title"] = n.title;
    j["content"] = n.content;
    j["businessType"] = orNull(n.businessType);
    j["businessId"] = orNull(n.businessId);
    // Derived from `readAt`, so the flag and the time cannot contradict each other.
    j["read"] = n.readAt.has_value();
    j["readAt"] = dateOrNull(n.readAt);
    j["createdAt"] = formatIso(n.createdAt);
    return j;
}

Json notificationPreferencesJson(const Member &member) {
    const auto &prefs = member.notificationPreferences;
    // Starts as an explicit object, so that an empty list of types would give {} and not null.
    Json types = Json::object();
    for (const auto &type : notificationTypes()) {
        auto found = prefs.typeEnabled.find(type);
        // A type the member has no entry for counts as enabled; only a stored false turns it off.
        // The loop runs over the known types, so a stored entry for some other type is left out,
        // and a newly added type appears as true until a member changes it.
        types[type] = found == prefs.typeEnabled.end() || found->second;
    }
    Json j;
    j["emailEnabled"] = prefs.emailEnabled;
    j["typeEnabled"] = types;
    return j;
}

Json inviteJson(const Member &member) {
    Json j;
    j["inviteCode"] = member.inviteCode;
    // The code is appended without escaping, which works for codes from randomInviteCode, since
    // they hold only capital letters and digits.
    j["inviteUrl"] = "https://www.quorvel.example/invite/" + member.inviteCode;
    // The date is the member's own creation time.
    j["createdAt"] = formatIso(member.createdAt);
    return j;
}

// A single memberStats call feeds all the figures, so level, points and badges describe the same
// moment.
Json socialProfileJson(const Store &store, const Member &member) {
    MemberStats s = memberStats(store, member);
    Json j;
    j["accountId"] = member.id;
    j["inviteCount"] = s.inviteCount;
    j["completedTaskCount"] = s.completedTaskCount;
    j["collaborationCount"] = s.collaborationCount;
    j["rewardPoints"] = s.rewardPoints;
    j["levelNo"] = s.levelNo;
    j["badges"] = s.badges;
    return j;
}

} // namespace quorvel::devserver
