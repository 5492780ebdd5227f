#pragma once

#include "store.h"

#include <string>
#include <vector>

namespace quorvel::devserver {

// A member's standing, derived from what the store holds.
struct MemberStats {
    std::int64_t completedTaskCount = 0; // trades completed as seller
    std::int64_t collaborationCount = 0; // trades completed in either role
    std::int64_t inviteCount = 0;
    std::int64_t skillSuccessCount = 0;
    std::int64_t rewardPoints = 0;
    std::int64_t levelNo = 1;
    std::int64_t deviceStabilityScore = 0; // best registered device
    std::int64_t creditScore = 0;
    std::string sellerTier = "STANDARD";
    bool premiumEligible = false;
    std::vector<std::string> badges;
};

inline constexpr std::int64_t premiumCompletedTasks = 20;
inline constexpr std::int64_t premiumSkillSuccesses = 10;
inline constexpr std::int64_t premiumStabilityScore = 80;

MemberStats memberStats(const Store &store, const Member &member);

} // namespace quorvel::devserver
