/*
 * Works out a member's standing afresh on each call by scanning trades, posts and devices in the
 * store and adding the totals carried on the member record. Nothing is cached or written back. The
 * order matters: points build on the counts, the level on the points, and tier and badges on the
 * premium test.
 */
#include "member_stats.h"

#include <algorithm>

namespace quorvel::devserver {

MemberStats memberStats(const Store &store, const Member &member) {
    MemberStats s;
    s.completedTaskCount = member.pastCompletedTasks;
    s.collaborationCount = member.pastCollaborations;
    for (const auto &[id, trade] : store.trades) {
        if (trade.status != "COMPLETED")
            continue;
        if (trade.sellerAccountId == member.id)
            ++s.completedTaskCount;
        // A sale counts in both totals, a purchase only in this one.
        if (trade.sellerAccountId == member.id || trade.buyerAccountId == member.id)
            ++s.collaborationCount;
    }
    std::int64_t posts = 0;
    for (const auto &[id, post] : store.posts)
        if (post.authorAccountId == member.id)
            ++posts;
    for (const auto &[id, device] : store.devices)
        if (device.ownerAccountId == member.id)
            s.deviceStabilityScore = std::max(s.deviceStabilityScore, device.stabilityScore);

    s.inviteCount = member.inviteCount;
    s.skillSuccessCount = member.skillSuccessCount;
    // Past tasks are subtracted because only trades from the store earn points here. With 100 past
    // points, 3 new sales, 2 posts, 1 invite and 4 skill successes the sum is 100 + 30 + 10 + 20 +
    // 8 = 168, still level 1; level 2 starts at 200.
    s.rewardPoints = member.pastRewardPoints + 10 * (s.completedTaskCount - member.pastCompletedTasks) +
                     5 * posts + 20 * member.inviteCount + 2 * member.skillSuccessCount;
    s.levelNo = 1 + s.rewardPoints / 200;
    // 12 completed tasks and 1 dispute give 600 + 60 - 40 = 620.
    s.creditScore =
        std::clamp<std::int64_t>(600 + 5 * s.completedTaskCount - 40 * member.disputeCount, 300, 850);
    s.premiumEligible = s.completedTaskCount >= premiumCompletedTasks &&
                        s.skillSuccessCount >= premiumSkillSuccesses &&
                        s.deviceStabilityScore >= premiumStabilityScore;
    s.sellerTier = s.premiumEligible ? "PREMIUM" : "STANDARD";
    if (s.completedTaskCount >= 1)
        s.badges.push_back("FIRST_DELIVERY");
    if (s.completedTaskCount >= 10)
        s.badges.push_back("RELIABLE_SELLER");
    if (member.inviteCount >= 1)
        s.badges.push_back("COMMUNITY_BUILDER");
    if (s.premiumEligible)
        s.badges.push_back("PREMIUM_SELLER");
    return s;
}

} // namespace quorvel::devserver
