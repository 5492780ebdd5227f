/*
 * Holds JSON objects as compile-time text, so a mistake in one shows up only when a test parses
 * it, not when the header is compiled. The objects share ids and describe one connected scene:
 * account 42 publishes task 101, hold 9 covers it, and order 77 links it to seller account 43.
 * Some objects are embedded again inside larger ones, so an edit to an id, amount or nested object
 * has to be repeated wherever that value appears. The constants are inline, so several test
 * programs or sources can include them without duplicate definitions.
 */
#pragma once

// Complete, valid service objects for every record, as the service sends them.
// Tests change one key at a time to see how a record reacts.

namespace quorvel::test::samples {

inline constexpr const char *accountInfo =
    R"({"accountId":42,"status":"ACTIVE","roles":["BUYER","SELLER"],"permissions":["task:claim"]})";

inline constexpr const char *loginSession =
    R"({"accountId":42,"tokenName":"Authorization","tokenValue":"t0k","roles":["BUYER"],"newlyRegistered":true})";

// The adjacent raw literals are joined with nothing between them, so the comma that separates two
// keys must stay at the end of a piece. The score and count values here equal those in
// sellerQualification for the same account.
inline constexpr const char *memberProfile =
    R"({"accountId":42,"displayName":"Lan","preferredLanguage":"vi","status":"ACTIVE","buyerStatus":"ACTIVE",)"
    R"("sellerCertificationStatus":"CERTIFIED","sellerCreditScore":700,"sellerTier":"STANDARD",)"
    R"("completedTaskCount":3,"skillSuccessCount":2,"deviceStabilityScore":90})";

inline constexpr const char *memberDevice =
    R"({"id":7,"deviceType":"WINDOWS","osName":"windows","cpuCores":8,"memoryMb":16384,"stabilityScore":95,)"
    R"("status":"ACTIVE","lastSeenAt":"2024-03-05T10:20:30Z","createdAt":"2024-01-01T00:00:00Z"})";

// The numbers agree with premiumEligible being false: 3 completed tasks are below the required 10
// and 2 skill successes are below 5, although stability 90 passes 80. Raising only one of the two
// low counts would still leave a requirement unmet.
inline constexpr const char *sellerQualification =
    R"({"accountId":42,"sellerTier":"STANDARD","creditScore":700,"completedTaskCount":3,"skillSuccessCount":2,)"
    R"("deviceStabilityScore":90,"premiumEligible":false,"requiredCompletedTasks":10,)"
    R"("requiredSkillSuccesses":5,"requiredStabilityScore":80})";

// The upper amount, 100000000000000, does not fit in 32 bits, so a reader of this object needs a
// 64-bit integer for amounts. The null qrAssetId goes with the filled account fields.
inline constexpr const char *paymentCollectionMethod =
    R"({"id":3,"destinationType":"ACCOUNT","paymentChannel":"BANK_TRANSFER","currency":"VND","minAmountMinor":1,)"
    R"("maxAmountMinor":100000000000000,"maxConcurrentOrders":20,"status":"ACTIVE","qrAssetId":null,)"
    R"("accountHolder":"Nguyen Lan","accountNumber":"0123","bankName":"VCB"})";

// fundHoldId 9 is the id of fundHold, which points back with taskId 101 and carries the same
// 250000 amount.
inline constexpr const char *taskItem =
    R"({"id":101,"publisherAccountId":42,"type":"AI_VIDEO","title":"Clip","description":"Make it",)"
    R"("amountMinor":250000,"currency":"VND","status":"PUBLISHED","fundHoldId":9,)"
    R"("deadlineAt":"2024-03-10T00:00:00Z","createdAt":"2024-03-01T00:00:00Z"})";

inline constexpr const char *fundHold =
    R"({"id":9,"taskId":101,"ownerAccountId":42,"beneficiaryAccountId":null,"amountMinor":250000,)"
    R"("currency":"VND","status":"HELD"})";

// The deposit follows from the other values: 250000 * 1000 / 10000 = 25000. The balance of 500000
// covers it, which matches sufficientBalance. Change these together to keep the object consistent.
inline constexpr const char *claimRequirement =
    R"({"taskId":101,"taskAmountMinor":250000,"currency":"VND","depositBps":1000,"depositAmountMinor":25000,)"
    R"("availableBalanceMinor":500000,"sufficientBalance":true,"prepaidDeposit":false,"manualClaimAllowed":true,)"
    R"("automaticClaimAllowed":false,"accessReason":null,"unfundedMaxAmountMinor":null,)"
    R"("unfundedAllowedTaskTypes":["AI_VIDEO"],"paymentDestinationType":"ACCOUNT","paymentChannel":"BANK_TRANSFER"})";

inline constexpr const char *tradeDelivery =
    R"({"id":5,"submissionNo":2,"workUrl":"https://cdn.example/w.mp4","notes":"done",)"
    R"("deliveredAt":"2024-03-05T09:00:00Z"})";

inline constexpr const char *paymentInstruction =
    R"({"id":4,"destinationType":"ACCOUNT","paymentChannel":"BANK_TRANSFER","currency":"VND","amountMinor":250000,)"
    R"("qrAssetId":null,"qrContentPath":null,"accountHolder":"Nguyen Lan","accountNumber":"0123","bankName":null})";

// The times are ordered around serverTime: marked paid at 09:10, before the 09:30 deadline, with
// confirmation due at 10:10. At 10:00 ten minutes remain, and sellerConfirmedAt is still null.
inline constexpr const char *checkoutPayment =
    R"({"status":"MERCHANT_MARKED_PAID","amountMinor":250000,"currency":"VND",)"
    R"("paymentDeadlineAt":"2024-03-05T09:30:00Z","merchantMarkedPaidAt":"2024-03-05T09:10:00Z",)"
    R"("receiptConfirmationDeadlineAt":"2024-03-05T10:10:00Z","sellerConfirmedAt":null,)"
    R"("serverTime":"2024-03-05T10:00:00Z"})";

// paymentInstruction and currentDelivery repeat the objects of the standalone constants with those
// roles, ids 4 and 5. The outer deliveredAt equals the one in the delivery, and completedAt is
// null because the status is still DELIVERED.
inline constexpr const char *tradeOrder =
    R"({"id":77,"taskId":101,"buyerAccountId":42,"sellerAccountId":43,"amountMinor":250000,"currency":"VND",)"
    R"("claimDepositAmountMinor":25000,"status":"DELIVERED","reworkCount":0,"autoAcceptAt":null,)"
    R"("disputeReason":null,"paymentInstruction":{"id":4,"destinationType":"ACCOUNT",)"
    R"("paymentChannel":"BANK_TRANSFER","currency":"VND","amountMinor":250000,"qrAssetId":null,)"
    R"("qrContentPath":null,"accountHolder":"Nguyen Lan","accountNumber":"0123","bankName":null},)"
    R"("checkoutPayment":null,"currentDelivery":{"id":5,"submissionNo":2,)"
    R"("workUrl":"https://cdn.example/w.mp4","notes":"done","deliveredAt":"2024-03-05T09:00:00Z"},)"
    R"("claimedAt":"2024-03-04T09:00:00Z","deliveredAt":"2024-03-05T09:00:00Z","completedAt":null})";

// The balance of 100000 covers the required deposit of 50000. The last-attempt and last-claim keys
// are all null, so this describes settings that are enabled but have no recorded attempt.
inline constexpr const char *autoClaimSettings =
    R"({"enabled":true,"taskTypes":["AI_VIDEO","COMBINED"],"currency":"VND","minAmountMinor":10000,)"
    R"("maxAmountMinor":500000,"maxConcurrentOrders":3,"requiredDepositMinor":50000,)"
    R"("availableBalanceMinor":100000,"prepaidDeposit":true,"lastAttemptAt":null,"lastClaimedAt":null,)"
    R"("lastClaimedTaskId":null,"lastFailureCode":null,"updatedAt":"2024-03-05T10:00:00Z","version":4})";

inline constexpr const char *fundAccount =
    R"({"ownerAccountId":42,"currency":"VND","availableMinor":500000,"frozenMinor":25000,"pendingMinor":0,)"
    R"("status":"ACTIVE","version":2})";

inline constexpr const char *communityPost =
    R"({"id":12,"authorAccountId":42,"category":"SHOWCASE","title":"My clip","content":"Look",)"
    R"("status":"PUBLISHED","likeCount":5,"commentCount":2,"createdAt":"2024-03-01T00:00:00Z",)"
    R"("updatedAt":"2024-03-02T00:00:00Z"})";

inline constexpr const char *communityComment =
    R"({"id":3,"postId":12,"authorAccountId":43,"content":"Nice","status":"PUBLISHED",)"
    R"("createdAt":"2024-03-02T00:00:00Z"})";

inline constexpr const char *leaderboardEntry =
    R"({"rank":1,"accountId":42,"inviteCount":3,"completedTaskCount":20,"collaborationCount":4,)"
    R"("rewardPoints":100,"levelNo":2})";

inline constexpr const char *inviteInfo =
    R"({"inviteCode":"ABC123","inviteUrl":"https://quorvel.example/i/ABC123","createdAt":"2024-01-01T00:00:00Z"})";

inline constexpr const char *socialProfile =
    R"({"accountId":42,"inviteCount":3,"completedTaskCount":20,"collaborationCount":4,"rewardPoints":100,)"
    R"("levelNo":2,"badges":["EARLY"]})";

inline constexpr const char *skillVersion =
    R"({"id":8,"skillId":6,"versionNo":"1.2.0","packageUrl":"https://cdn.example/p.zip","status":"PUBLISHED",)"
    R"("releaseNotes":null,"minClientVersion":null,"publishedAt":"2024-02-01T00:00:00Z"})";

// latestVersion repeats skillVersion, and latestVersionNo must match its versionNo, 1.2.0. The
// last piece closes two objects, the nested version and the item itself.
inline constexpr const char *skillItem =
    R"({"id":6,"code":"clipper","name":"Clipper","description":null,"category":"VIDEO","status":"PUBLISHED",)"
    R"("latestVersionNo":"1.2.0","latestVersion":{"id":8,"skillId":6,"versionNo":"1.2.0",)"
    R"("packageUrl":"https://cdn.example/p.zip","status":"PUBLISHED","releaseNotes":null,)"
    R"("minClientVersion":null,"publishedAt":"2024-02-01T00:00:00Z"}})";

// cpuPercent is the one fractional number here, while memoryMb is whole. finishedAt is null to
// agree with RUNNING, and the two ids point to skillItem and skillVersion.
inline constexpr const char *skillExecution =
    R"({"id":30,"skillId":6,"skillVersionId":8,"status":"RUNNING","progressPercent":40,"completedCount":0,)"
    R"("cpuPercent":12.5,"memoryMb":512,"errorMessage":null,"startedAt":"2024-03-05T10:00:00Z",)"
    R"("heartbeatAt":"2024-03-05T10:01:00Z","finishedAt":null})";

// businessId is text, "77", although the order it refers to has a numeric id. readAt is null to
// agree with read being false.
inline constexpr const char *notificationItem =
    R"({"id":55,"type":"TRADE_DELIVERED","title":"Delivered","content":"Trade 77 delivered",)"
    R"("businessType":"TRADE","businessId":"77","read":false,"readAt":null,"createdAt":"2024-03-05T09:00:00Z"})";

// One flag is off and one is on, so a reader that ignores the stored values and returns a single
// default gets one of them wrong.
inline constexpr const char *notificationPreferences =
    R"({"emailEnabled":true,"typeEnabled":{"TRADE_REWORK":false,"TASK_EXPIRED":true}})";

} // namespace quorvel::test::samples
