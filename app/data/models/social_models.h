#pragma once

#include "data/models/json_convert.h"

#include <QMap>
#include <QString>

#include <optional>

namespace quorvel {

// Records of the community, the skill store and the message centre. Each
// fromJson reads every key of the service's object in order (dropped keys
// too, so a bad one fails the record) and keeps only the fields below.

struct CommunityPost {
    qint64 id = 0;
    qint64 authorAccountId = 0;
    QString category;
    QString title;
    QString content;
    qint64 likeCount = 0;
    qint64 commentCount = 0;

    static CommunityPost fromJson(const Json &object);
    bool operator==(const CommunityPost &) const = default;
};

struct CommunityComment {
    qint64 authorAccountId = 0;
    QString content;

    static CommunityComment fromJson(const Json &object);
    bool operator==(const CommunityComment &) const = default;
};

struct LeaderboardEntry {
    qint64 rank = 0;
    qint64 accountId = 0;
    qint64 completedTaskCount = 0;

    static LeaderboardEntry fromJson(const Json &object);
    bool operator==(const LeaderboardEntry &) const = default;
};

struct InviteInfo {
    QString inviteCode;

    static InviteInfo fromJson(const Json &object);
    bool operator==(const InviteInfo &) const = default;
};

struct SocialProfile {
    qint64 rewardPoints = 0;
    qint64 levelNo = 0;

    static SocialProfile fromJson(const Json &object);
    bool operator==(const SocialProfile &) const = default;
};

// A published version of a skill; checked, nothing kept.
struct SkillVersion {
    static SkillVersion fromJson(const Json &object);
    bool operator==(const SkillVersion &) const = default;
};

struct SkillItem {
    qint64 id = 0;
    QString name;
    QString description;
    QString category;
    std::optional<QString> latestVersionNo;

    static SkillItem fromJson(const Json &object);
    bool operator==(const SkillItem &) const = default;
};

// One run of a skill by the member.
struct SkillExecution {
    qint64 id = 0;
    qint64 skillId = 0;
    QString status; // "RUNNING" while the run is in progress
    qint64 progressPercent = 0;

    static SkillExecution fromJson(const Json &object);
    bool operator==(const SkillExecution &) const = default;
};

struct NotificationItem {
    qint64 id = 0;
    QString type;
    QString title;
    QString content;
    std::optional<QString> businessType;
    std::optional<QString> businessId; // text even when the service sends a number
    bool read = false;

    static NotificationItem fromJson(const Json &object);
    bool operator==(const NotificationItem &) const = default;
};

struct NotificationEmailPreferences {
    bool emailEnabled = true;
    QMap<QString, bool> typeEnabled; // notification type -> e-mail on

    static NotificationEmailPreferences fromJson(const Json &object);
    bool operator==(const NotificationEmailPreferences &) const = default;
};

} // namespace quorvel
