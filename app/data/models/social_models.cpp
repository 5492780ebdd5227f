/*
 * Reads community, leaderboard, invite, skill and notification records from JSON, each call with
 * its own JsonFields cursor and no state shared between calls. Needed values go into the returned
 * struct; the others are converted and dropped, which keeps their checks in force. The converter
 * chosen for a key decides what its absence means: an exception, the text "null", empty text,
 * nothing, or a default flag. SkillItem also runs SkillVersion on its nested object, so a failure
 * there fails the skill.
 */
#include "data/models/social_models.h"

namespace quorvel {

namespace {

// A number, null or nothing; any other value fails.
void checkOptionalNumber(const Json *value) {
    // The pointer is tested first because a missing key arrives as nullptr. Integers and reals
    // pass but text does not: 12.5 is accepted, "12.5" throws.
    if (value != nullptr && !value->is_null() && !value->is_number())
        throw FormatError("expected a JSON number, got " + std::string(value->type_name()));
}

} // namespace

CommunityPost CommunityPost::fromJson(const Json &object) {
    JsonFields fields(object);
    CommunityPost post;
    post.id = jsonInt(fields["id"]);
    post.authorAccountId = jsonInt(fields["authorAccountId"]);
    post.category = jsonText(fields["category"]);
    post.title = jsonText(fields["title"]);
    // Missing or null content becomes empty text, whereas a missing title becomes "null".
    post.content = jsonTextOrEmpty(fields["content"]);
    jsonText(fields["status"]);
    post.likeCount = jsonInt(fields["likeCount"]);
    post.commentCount = jsonInt(fields["commentCount"]);
    jsonDate(fields["createdAt"]);
    jsonDate(fields["updatedAt"]);
    return post;
}

CommunityComment CommunityComment::fromJson(const Json &object) {
    JsonFields fields(object);
    CommunityComment comment;
    jsonInt(fields["id"]);
    jsonInt(fields["postId"]);
    comment.authorAccountId = jsonInt(fields["authorAccountId"]);
    comment.content = jsonText(fields["content"]);
    jsonText(fields["status"]);
    jsonDate(fields["createdAt"]);
    return comment;
}

LeaderboardEntry LeaderboardEntry::fromJson(const Json &object) {
    JsonFields fields(object);
    LeaderboardEntry entry;
    entry.rank = jsonInt(fields["rank"]);
    entry.accountId = jsonInt(fields["accountId"]);
    jsonInt(fields["inviteCount"]);
    entry.completedTaskCount = jsonInt(fields["completedTaskCount"]);
    jsonInt(fields["collaborationCount"]);
    jsonInt(fields["rewardPoints"]);
    jsonInt(fields["levelNo"]);
    return entry;
}

InviteInfo InviteInfo::fromJson(const Json &object) {
    JsonFields fields(object);
    InviteInfo info;
    info.inviteCode = jsonText(fields["inviteCode"]);
    jsonText(fields["inviteUrl"]);
    jsonDate(fields["createdAt"]);
    return info;
}

SocialProfile SocialProfile::fromJson(const Json &object) {
    JsonFields fields(object);
    SocialProfile profile;
    jsonInt(fields["accountId"]);
    jsonInt(fields["inviteCount"]);
    jsonInt(fields["completedTaskCount"]);
    jsonInt(fields["collaborationCount"]);
    profile.rewardPoints = jsonInt(fields["rewardPoints"]);
    profile.levelNo = jsonInt(fields["levelNo"]);
    // Missing or null badges pass, but a value that is not an array fails the profile even though
    // the list is dropped.
    jsonTextList(fields["badges"]);
    return profile;
}

SkillVersion SkillVersion::fromJson(const Json &object) {
    JsonFields fields(object);
    jsonInt(fields["id"]);
    jsonInt(fields["skillId"]);
    jsonText(fields["versionNo"]);
    jsonText(fields["packageUrl"]);
    jsonText(fields["status"]);
    jsonOptionalText(fields["releaseNotes"]);
    jsonOptionalText(fields["minClientVersion"]);
    jsonDate(fields["publishedAt"]);
    // No value read above is kept, so the call serves as a check; id and skillId are the keys
    // whose absence makes it throw.
    return {};
}

SkillItem SkillItem::fromJson(const Json &object) {
    JsonFields fields(object);
    SkillItem skill;
    skill.id = jsonInt(fields["id"]);
    jsonText(fields["code"]);
    skill.name = jsonText(fields["name"]);
    skill.description = jsonTextOrEmpty(fields["description"]);
    skill.category = jsonText(fields["category"]);
    jsonText(fields["status"]);
    skill.latestVersionNo = jsonOptionalText(fields["latestVersionNo"]);
    // An absent or null version passes. One that is present must be an object whose id and skillId
    // read as integers, or the whole skill fails.
    jsonOptionalRecord<SkillVersion>(fields["latestVersion"]);
    return skill;
}

SkillExecution SkillExecution::fromJson(const Json &object) {
    JsonFields fields(object);
    SkillExecution execution;
    execution.id = jsonInt(fields["id"]);
    execution.skillId = jsonInt(fields["skillId"]);
    jsonInt(fields["skillVersionId"]);
    execution.status = jsonText(fields["status"]);
    // Truncated toward zero and not limited to 0-100: 42.9 gives 42, and 120 stays 120.
    execution.progressPercent = jsonInt(fields["progressPercent"]);
    jsonInt(fields["completedCount"]);
    checkOptionalNumber(fields["cpuPercent"]);
    jsonOptionalInt(fields["memoryMb"]);
    jsonOptionalText(fields["errorMessage"]);
    jsonDate(fields["startedAt"]);
    jsonDate(fields["heartbeatAt"]);
    jsonDate(fields["finishedAt"]);
    return execution;
}

NotificationItem NotificationItem::fromJson(const Json &object) {
    JsonFields fields(object);
    NotificationItem item;
    item.id = jsonInt(fields["id"]);
    item.type = jsonText(fields["type"]);
    item.title = jsonText(fields["title"]);
    item.content = jsonText(fields["content"]);
    item.businessType = jsonOptionalText(fields["businessType"]);
    // A numeric id is accepted as its decimal text, so 17 becomes "17".
    item.businessId = jsonOptionalText(fields["businessId"]);
    // Only the literal true marks the item read; 1, "true" or a missing key leaves it unread.
    item.read = jsonBool(fields["read"]);
    jsonDate(fields["readAt"]);
    jsonDate(fields["createdAt"]);
    return item;
}

NotificationEmailPreferences NotificationEmailPreferences::fromJson(const Json &object) {
    JsonFields fields(object);
    NotificationEmailPreferences preferences;
    preferences.emailEnabled = jsonBoolDefaultTrue(fields["emailEnabled"]);
    // Unlike emailEnabled, this key is required: missing or null throws. Inside it, {"A": false,
    // "B": null} gives A false and B true.
    preferences.typeEnabled = jsonFlagMap(fields["typeEnabled"]);
    return preferences;
}

} // namespace quorvel
