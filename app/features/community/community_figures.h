#pragma once

#include "data/models/social_models.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

class AppStrings;

// What the community screen derives from the controller's records.

// The avatar of an account: the first two characters of its number in decimal (all of them when
// the number has fewer): 7 → "7", 123456 → "12".
QString avatarText(qint64 accountId);
// The author line of posts and comments: the `creator` text, " #" and the account number.
QString authorLine(const AppStrings &strings, qint64 accountId);

// The three values of the member's summary: the level (1 without a social profile), the reward
// points (0 without one) and the invite code ("-" without invite information).
struct CommunitySummaryValues {
    QString level;
    QString points;
    QString inviteCode;
    bool hasInviteCode = false;
    bool operator==(const CommunitySummaryValues &) const = default;
};
CommunitySummaryValues communitySummaryValues(const std::optional<SocialProfile> &profile,
                                              const std::optional<InviteInfo> &invite);

// The leaderboard shows the first ten entries in the service's order; ranks 1 to 3 stand out.
inline constexpr int leaderboardRowLimit = 10;
QList<LeaderboardEntry> shownLeaderboard(const QList<LeaderboardEntry> &entries);
bool isTopRank(qint64 rank);

} // namespace quorvel
