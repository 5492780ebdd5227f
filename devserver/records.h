#pragma once

#include "http_kit.h"
#include "store.h"

namespace quorvel::devserver {

// The wire records of the service: one function per record, keys in the order
// the client reads them, dates as ISO-8601 UTC text, amounts as integers.
Json dateOrNull(const std::optional<Millis> &at);

Json accountInfoJson(const Member &member);
Json memberProfileJson(const Store &store, const Member &member);
Json deviceJson(const Device &device, Millis now);
Json sellerQualificationJson(const Store &store, const Member &member);
Json paymentMethodJson(const PaymentMethod &method);

Json taskJson(const Task &task);
Json fundHoldJson(const FundHold &hold);
Json tradeJson(const Store &store, const Trade &trade, Millis now);
Json fundAccountJson(const FundAccount &account);
Json autoClaimJson(Store &store, const Member &member);

Json postJson(const Post &post, std::int64_t commentCount);
Json commentJson(const Comment &comment);
Json skillJson(const Skill &skill);
Json executionJson(const SkillExecution &execution);
Json notificationJson(const Notification &notification);
Json notificationPreferencesJson(const Member &member);
Json inviteJson(const Member &member);
Json socialProfileJson(const Store &store, const Member &member);

} // namespace quorvel::devserver
