/*
 * Lets members list, count and mark their notifications and set which of them are also mailed.
 * Reading works straight on the shared store, filtered by the calling member's account. A
 * notification is unread as long as it has no readAt, and the list filter, the counter and the
 * mark-as-read handler all rely on that one field.
 */
#include "routes.h"

#include <algorithm>

namespace quorvel::devserver {

namespace {

Json list(Call &call) {
    // A missing parameter means "false"; other spellings such as "1" are refused.
    std::string unreadOnly = call.query("unreadOnly").value_or("false");
    if (unreadOnly != "true" && unreadOnly != "false")
        throw invalidField("unreadOnly", "必须是 true 或 false", "must be true or false");
    Id me = call.me().id;
    std::vector<Json> items;
    // Goes from the last key to the first and filters before paging, so a page is cut from
    // matching entries only.
    for (auto it = call.store.notifications.rbegin(); it != call.store.notifications.rend(); ++it) {
        const Notification &n = it->second;
        if (n.accountId == me && (unreadOnly == "false" || !n.readAt))
            items.push_back(notificationJson(n));
    }
    return cursorPage(items, call.query("cursor"), call.pageSize(20, 100));
}

Json unreadCount(Call &call) {
    Id me = call.me().id;
    return std::count_if(call.store.notifications.begin(), call.store.notifications.end(),
                         [&](const auto &e) { return e.second.accountId == me && !e.second.readAt; });
}

Json markRead(Call &call) {
    auto found = call.store.notifications.find(call.pathId());
    if (found == call.store.notifications.end() || found->second.accountId != call.me().id)
        throw notFound("通知", "The notification");
    // Marking a notification again keeps the time of the first reading.
    if (!found->second.readAt)
        found->second.readAt = call.now;
    return notificationJson(found->second);
}

Json updatePreferences(Call &call) {
    Fields f = call.fields();
    bool emailEnabled = f.boolean("emailEnabled");
    const Json &types = f.object("typeEnabled");
    // Changes are collected in a copy, so an unknown type or a wrong value halfway through the
    // object leaves the saved switches alone. Types the request does not name keep their setting.
    std::map<std::string, bool> next = call.me().notificationPreferences.typeEnabled;
    const auto &known = notificationTypes();
    for (const auto &[type, value] : types.items()) {
        if (std::find(known.begin(), known.end(), type) == known.end())
            throw ApiError(400, codes::invalidField, "未知的通知类型：" + type,
                           "Unknown notification type: " + type);
        if (!value.is_boolean())
            throw invalidField(("typeEnabled." + type).c_str(), "必须是 true 或 false",
                               "must be true or false");
        next[type] = value.get<bool>();
    }
    // From here on nothing is refused, so both settings change together.
    auto &prefs = call.me().notificationPreferences;
    prefs.emailEnabled = emailEnabled;
    prefs.typeEnabled = next;
    return notificationPreferencesJson(call.me());
}

} // namespace

void registerNotificationRoutes(ApiRouter &router) {
    router.json("GET", "/api/v1/notifications", Access::member, list);
    router.json("GET", "/api/v1/notifications/unread-count", Access::member, unreadCount);
    router.json("POST", R"(/api/v1/notifications/(\d+)/read)", Access::member, markRead);
    router.json("GET", "/api/v1/notifications/preferences", Access::member,
                [](Call &call) { return notificationPreferencesJson(call.me()); });
    router.json("PUT", "/api/v1/notifications/preferences", Access::member, updatePreferences);
}

} // namespace quorvel::devserver
