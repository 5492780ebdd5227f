/*
 * Converts a session to and from one JSON object with five keys, so what toJson writes can be read
 * back by fromJson.
 */
#include "data/models/login_session.h"

namespace quorvel {

LoginSession LoginSession::fromJson(const Json &object) {
    JsonFields fields(object);
    LoginSession session;
    session.accountId = jsonInt(fields["accountId"]);
    // Missing or null gives the text "null" here, not an error; accountId is the only key whose
    // absence throws.
    session.tokenName = jsonText(fields["tokenName"]);
    session.tokenValue = jsonText(fields["tokenValue"]);
    session.roles = jsonTextList(fields["roles"]);
    session.newlyRegistered = jsonBool(fields["newlyRegistered"]);
    return session;
}

Json LoginSession::toJson() const {
    Json roleArray = Json::array();
    for (const QString &role : roles)
        roleArray.push_back(jsonString(role));
    Json object = Json::object();
    // Json keeps insertion order, so the order of these assignments is the key order written.
    object["accountId"] = accountId;
    object["tokenName"] = jsonString(tokenName);
    object["tokenValue"] = jsonString(tokenValue);
    object["roles"] = std::move(roleArray);
    object["newlyRegistered"] = newlyRegistered;
    return object;
}

} // namespace quorvel
