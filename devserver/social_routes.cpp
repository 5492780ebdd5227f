#include "routes.h"

#include "member_stats.h"

#include <algorithm>

namespace quorvel::devserver {

namespace {

const std::vector<std::string> postCategories = {"SHOWCASE", "WORKFLOW", "HELP"};

std::int64_t commentCount(const Store &store, Id postId) {
    return std::count_if(store.comments.begin(), store.comments.end(),
                         [&](const auto &entry) { return entry.second.postId == postId; });
}

Post &findPost(Call &call) {
    auto found = call.store.posts.find(call.pathId());
    if (found == call.store.posts.end())
        throw notFound("帖子", "The post");
    return found->second;
}

Json posts(Call &call) {
    auto category = call.query("category");
    if (category && !category->empty() &&
        std::find(postCategories.begin(), postCategories.end(), *category) == postCategories.end())
        throw invalidField("category", "必须是 SHOWCASE、WORKFLOW 或 HELP",
                           "must be SHOWCASE, WORKFLOW or HELP");
    std::vector<const Post *> list;
    for (const auto &[id, post] : call.store.posts)
        if (!category || category->empty() || post.category == *category)
            list.push_back(&post);
    std::sort(list.begin(), list.end(), [](const Post *a, const Post *b) {
        return a->createdAt != b->createdAt ? a->createdAt > b->createdAt : a->id > b->id;
    });
    std::vector<Json> items;
    for (const Post *post : list)
        items.push_back(postJson(*post, commentCount(call.store, post->id)));
    return cursorPage(items, call.query("cursor"), call.pageSize(20, 100));
}

Json createPost(Call &call) {
    Fields f = call.fields();
    Post post;
    post.category = f.text("category", 16);
    if (std::find(postCategories.begin(), postCategories.end(), post.category) == postCategories.end())
        throw invalidField("category", "必须是 SHOWCASE、WORKFLOW 或 HELP",
                           "must be SHOWCASE, WORKFLOW or HELP");
    post.title = f.text("title", 120);
    post.content = f.optText("content", 5000).value_or("");
    post.id = call.store.nextId("post");
    post.authorAccountId = call.me().id;
    post.createdAt = post.updatedAt = call.now;
    return postJson(call.store.posts.emplace(post.id, post).first->second, 0);
}

// A like counts once per member; liking again changes nothing.
Json like(Call &call) {
    Post &post = findPost(call);
    post.likedBy.insert(call.me().id);
    return postJson(post, commentCount(call.store, post.id));
}

Json comments(Call &call) {
    Post &post = findPost(call);
    std::vector<Json> items;
    for (const auto &[id, comment] : call.store.comments)
        if (comment.postId == post.id)
            items.push_back(commentJson(comment));
    return cursorPage(items, call.query("cursor"), call.pageSize(20, 100));
}

Json createComment(Call &call) {
    Post &post = findPost(call);
    Comment comment;
    comment.content = call.fields().text("content", 1000);
    comment.id = call.store.nextId("comment");
    comment.postId = post.id;
    comment.authorAccountId = call.me().id;
    comment.createdAt = call.now;
    post.updatedAt = call.now;
    return commentJson(call.store.comments.emplace(comment.id, comment).first->second);
}

Json leaderboard(Call &call) {
    std::string type = call.query("type").value_or("COMPLETED");
    if (type != "COMPLETED" && type != "INVITES" && type != "POINTS")
        throw invalidField("type", "必须是 COMPLETED、INVITES 或 POINTS",
                           "must be COMPLETED, INVITES or POINTS");
    std::int64_t size = call.pageSize(20, 100);
    std::vector<std::pair<const Member *, MemberStats>> rows;
    for (const auto &[id, member] : call.store.members)
        rows.emplace_back(&member, memberStats(call.store, member));
    auto measure = [&](const MemberStats &s) {
        return type == "INVITES" ? s.inviteCount : type == "POINTS" ? s.rewardPoints : s.completedTaskCount;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto &a, const auto &b) { return measure(a.second) > measure(b.second); });
    Json list = Json::array();
    for (std::size_t i = 0; i < rows.size() && static_cast<std::int64_t>(i) < size; ++i) {
        const MemberStats &s = rows[i].second;
        Json j;
        j["rank"] = static_cast<std::int64_t>(i) + 1;
        j["accountId"] = rows[i].first->id;
        j["inviteCount"] = s.inviteCount;
        j["completedTaskCount"] = s.completedTaskCount;
        j["collaborationCount"] = s.collaborationCount;
        j["rewardPoints"] = s.rewardPoints;
        j["levelNo"] = s.levelNo;
        list.push_back(j);
    }
    return list;
}

} // namespace

void registerSocialRoutes(ApiRouter &router) {
    router.json("GET", "/api/v1/social/posts", Access::member, posts);
    router.json("POST", "/api/v1/social/posts", Access::member, createPost);
    router.json("POST", R"(/api/v1/social/posts/(\d+)/likes)", Access::member, like);
    router.json("GET", R"(/api/v1/social/posts/(\d+)/comments)", Access::member, comments);
    router.json("POST", R"(/api/v1/social/posts/(\d+)/comments)", Access::member, createComment);
    router.json("GET", "/api/v1/social/leaderboard", Access::member, leaderboard);
    router.json("GET", "/api/v1/social/invites/me", Access::member,
                [](Call &call) { return inviteJson(call.me()); });
    router.json("GET", "/api/v1/social/profiles/me", Access::member,
                [](Call &call) { return socialProfileJson(call.store, call.me()); });
}

} // namespace quorvel::devserver
