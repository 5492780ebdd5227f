/*
 * Turns account numbers and optional controller records into the texts and limits that the
 * community widgets show. The functions keep no state.
 */
#include "features/community/community_figures.h"

#include "core/localization/app_strings.h"

namespace quorvel {

QString avatarText(qint64 accountId) {
    return QString::number(accountId).left(2);
}

QString authorLine(const AppStrings &strings, qint64 accountId) {
    return strings.t(QStringLiteral("creator")) + QStringLiteral(" #") + QString::number(accountId);
}

CommunitySummaryValues communitySummaryValues(const std::optional<SocialProfile> &profile,
                                              const std::optional<InviteInfo> &invite) {
    // Profile and invite are judged separately, so a missing one leaves the other's values intact.
    CommunitySummaryValues values;
    values.level = QString::number(profile ? profile->levelNo : 1);
    values.points = QString::number(profile ? profile->rewardPoints : 0);
    values.hasInviteCode = invite.has_value();
    values.inviteCode = invite ? invite->inviteCode : QStringLiteral("-");
    return values;
}

QList<LeaderboardEntry> shownLeaderboard(const QList<LeaderboardEntry> &entries) {
    // mid returns the whole list when it holds fewer than ten entries.
    return entries.mid(0, leaderboardRowLimit);
}

bool isTopRank(qint64 rank) {
    // Zero and negative ranks do not count as top ranks.
    return rank >= 1 && rank <= 3;
}

} // namespace quorvel
