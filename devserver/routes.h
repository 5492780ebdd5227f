#pragma once

#include "api_router.h"
#include "records.h"

namespace quorvel::devserver {

// Each area of the service registers its routes under "/api/v1/".
void registerAuthRoutes(ApiRouter &router);
void registerMemberRoutes(ApiRouter &router);
void registerTaskRoutes(ApiRouter &router);
void registerTradeRoutes(ApiRouter &router);
void registerFundRoutes(ApiRouter &router);
void registerSocialRoutes(ApiRouter &router);
void registerSkillRoutes(ApiRouter &router);
void registerNotificationRoutes(ApiRouter &router);
void registerMediaRoutes(ApiRouter &router);

// Outside the envelope interface: the update files and the test controls.
void registerUpdateRoutes(httplib::Server &server, ServerContext &ctx);
void registerTestControls(httplib::Server &server, ServerContext &ctx);

// The languages the client offers, by language subtag.
bool normaliseLanguage(const std::string &code, std::string &out);

} // namespace quorvel::devserver
