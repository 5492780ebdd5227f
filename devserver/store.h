#pragma once

#include "iso_time.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::devserver {

using Id = std::int64_t;

// The fifteen notification types, in the order the profile's e-mail switches show them.
inline const std::vector<std::string> &notificationTypes() {
    static const std::vector<std::string> types = {"TASK_CANCELLED",
                                                   "TASK_EXPIRED",
                                                   "TASK_CLAIMED",
                                                   "TASK_CLAIM_SUCCESS",
                                                   "TRADE_DELIVERED",
                                                   "TRADE_REWORK",
                                                   "TRADE_DISPUTED",
                                                   "TRADE_DISPUTE_RESOLVED",
                                                   "MERCHANT_PAYMENT_TIMEOUT",
                                                   "MERCHANT_MARKED_PAID",
                                                   "SELLER_CONFIRMED_RECEIPT",
                                                   "RECEIPT_CONFIRMATION_OVERDUE",
                                                   "TRADE_COMPLETED",
                                                   "INVITE_ACCEPTED",
                                                   "TEAM_MEMBER_JOINED"};
    return types;
}

// How a seeded member behaves when the service plays its part.
struct SeedPersona {
    bool paysPromptly = true;       // as buyer: marks the payment paid shortly after a claim
    bool picky = false;             // as buyer: asks for one rework before accepting
    bool claimsMemberTasks = false; // as seller: claims tasks that signed-in members publish
};

struct AutoClaim {
    bool enabled = false;
    std::vector<std::string> taskTypes{"AI_VIDEO"};
    std::string currency = "VND";
    std::int64_t minAmountMinor = 1;
    std::int64_t maxAmountMinor = 100000;
    std::int64_t maxConcurrentOrders = 1;
    std::optional<Millis> lastAttemptAt;
    std::optional<Millis> lastClaimedAt;
    std::optional<Id> lastClaimedTaskId;
    std::optional<std::string> lastFailureCode;
    Millis updatedAt = 0;
    std::int64_t version = 0;
};

struct NotificationPreferences {
    bool emailEnabled = true;
    std::map<std::string, bool> typeEnabled; // missing type = on
};

struct Member {
    Id id = 0;
    std::string email;
    std::string displayName;
    std::string language = "zh";
    Millis createdAt = 0;
    bool seeded = false;
    SeedPersona persona;
    std::string inviteCode;
    std::string status = "ACTIVE";
    // Standing carried over from before this server started (seeded members only).
    std::int64_t pastCompletedTasks = 0;
    std::int64_t pastCollaborations = 0;
    std::int64_t pastRewardPoints = 0;
    std::int64_t skillSuccessCount = 0;
    std::int64_t inviteCount = 0;
    std::int64_t disputeCount = 0;
    // Invitation events shown to a new member in its first minutes.
    bool inviteAcceptedShown = false;
    bool teamJoinShown = false;
    AutoClaim autoClaim;
    NotificationPreferences notificationPreferences;
    std::set<std::string> creditRequestIds;
};

struct FundAccount {
    Id ownerAccountId = 0;
    std::string currency;
    std::int64_t availableMinor = 0;
    std::int64_t frozenMinor = 0;
    std::int64_t pendingMinor = 0;
    std::int64_t version = 0;
};

struct PaymentMethod {
    Id id = 0;
    Id ownerAccountId = 0;
    std::string destinationType; // "ACCOUNT" or "QR"
    std::string paymentChannel;
    std::string currency;
    std::int64_t minAmountMinor = 1;
    std::int64_t maxAmountMinor = 100000000000000;
    std::int64_t maxConcurrentOrders = 20;
    std::string status = "ACTIVE";
    std::optional<Id> qrAssetId;
    std::optional<std::string> accountHolder;
    std::optional<std::string> accountNumber;
    std::optional<std::string> bankName;
    Millis updatedAt = 0;
};

struct Device {
    Id id = 0;
    Id ownerAccountId = 0;
    std::string fingerprint;
    std::string deviceType;
    std::string osName;
    std::int64_t cpuCores = 0;
    std::int64_t memoryMb = 0;
    std::int64_t stabilityScore = 60;
    Millis lastSeenAt = 0;
    Millis createdAt = 0;
};

struct Task {
    Id id = 0;
    Id publisherAccountId = 0;
    std::string type;
    std::string title;
    std::string description;
    std::int64_t amountMinor = 0;
    std::string currency;
    std::string status = "DRAFT";
    std::optional<Id> fundHoldId;
    Millis deadlineAt = 0;
    Millis createdAt = 0;
    std::optional<Millis> publishedAt;
    bool seededClaimTried = false; // a seeded seller has looked at this member's task
};

struct FundHold {
    Id id = 0;
    Id taskId = 0;
    Id ownerAccountId = 0;
    std::optional<Id> beneficiaryAccountId;
    std::int64_t amountMinor = 0;
    std::string currency;
    std::string status;
};

struct Delivery {
    Id id = 0;
    std::int64_t submissionNo = 0;
    std::string workUrl;
    std::string notes;
    Millis deliveredAt = 0;
    std::string clientRequestId;
};

struct CheckoutPayment {
    std::string status = "MERCHANT_MARKED_PAID";
    std::int64_t amountMinor = 0;
    std::string currency;
    Millis paymentDeadlineAt = 0;
    std::optional<Millis> merchantMarkedPaidAt;
    std::optional<Millis> receiptConfirmationDeadlineAt;
    std::optional<Millis> sellerConfirmedAt;
};

struct Trade {
    Id id = 0;
    Id taskId = 0;
    Id buyerAccountId = 0;
    Id sellerAccountId = 0;
    std::int64_t amountMinor = 0;
    std::string currency;
    std::int64_t claimDepositAmountMinor = 0;
    std::string status = "CLAIMED";
    std::int64_t reworkCount = 0;
    std::optional<std::string> disputeReason;
    std::optional<CheckoutPayment> checkout;
    std::vector<Delivery> deliveries;
    Millis claimedAt = 0;
    Millis paymentDeadlineAt = 0;
    std::optional<Millis> deliveredAt;
    std::optional<Millis> completedAt;
    std::optional<Millis> disputedAt;
    Millis statusChangedAt = 0; // when the trade last entered its status
};

struct Post {
    Id id = 0;
    Id authorAccountId = 0;
    std::string category;
    std::string title;
    std::string content;
    std::string status = "PUBLISHED";
    std::set<Id> likedBy;
    std::int64_t pastLikes = 0; // likes from before this server started
    Millis createdAt = 0;
    Millis updatedAt = 0;
};

struct Comment {
    Id id = 0;
    Id postId = 0;
    Id authorAccountId = 0;
    std::string content;
    std::string status = "PUBLISHED";
    Millis createdAt = 0;
};

struct SkillVersion {
    Id id = 0;
    std::string versionNo;
    std::string packageUrl;
    std::string releaseNotes;
    std::string minClientVersion;
    Millis publishedAt = 0;
};

struct Skill {
    Id id = 0;
    std::string code;
    std::string name;
    std::string description;
    std::string category;
    std::string status = "PUBLISHED";
    std::optional<SkillVersion> latestVersion;
};

struct SkillExecution {
    Id id = 0;
    Id ownerAccountId = 0;
    Id skillId = 0;
    Id skillVersionId = 0;
    std::string status = "RUNNING";
    std::int64_t progressPercent = 0;
    std::int64_t completedCount = 0;
    std::optional<double> cpuPercent;
    std::optional<std::int64_t> memoryMb;
    std::optional<std::string> errorMessage;
    std::string clientRequestId;
    Millis startedAt = 0;
    Millis heartbeatAt = 0;
    std::optional<Millis> finishedAt;
};

struct Notification {
    Id id = 0;
    Id accountId = 0;
    std::string type;
    std::string title;
    std::string content;
    std::optional<std::string> businessType;
    std::optional<std::string> businessId;
    std::optional<Millis> readAt;
    Millis createdAt = 0;
};

struct MediaAsset {
    Id id = 0;
    Id ownerAccountId = 0;
    std::string contentType;
    std::string fileName;
    std::string bytes;
    Millis createdAt = 0;
};

struct OtpCode {
    std::string code;
    std::string language;
    Millis issuedAt = 0;
    Millis expiresAt = 0;
    int failedAttempts = 0;
    bool used = false;
};

struct Session {
    Id accountId = 0;
    Millis createdAt = 0;
    Millis expiresAt = 0;
};

// The whole in-memory state of the service. Not thread-safe by itself: the server
// holds one mutex around every request that touches it.
class Store {
public:
    std::map<Id, Member> members;
    std::map<std::pair<Id, std::string>, FundAccount> funds;
    std::map<Id, PaymentMethod> paymentMethods;
    std::map<Id, Device> devices;
    std::map<Id, Task> tasks;
    std::map<Id, FundHold> fundHolds;
    std::map<Id, Trade> trades;
    std::map<Id, Post> posts;
    std::map<Id, Comment> comments;
    std::map<Id, Skill> skills;
    std::map<Id, SkillExecution> executions;
    std::map<Id, Notification> notifications;
    std::map<Id, MediaAsset> media;
    std::map<std::string, OtpCode> otpCodes; // by normalised e-mail
    std::map<std::string, Session> sessions; // by SHA-256 of the token
    Millis lastReplenishAt = 0;
    std::size_t replenishCount = 0;

    Id nextId(const char *kind);

    Member *memberById(Id id);
    Member *memberByEmail(const std::string &email);
    FundAccount &fund(Id owner, const std::string &currency);

private:
    std::map<std::string, Id> _counters;
};

} // namespace quorvel::devserver
