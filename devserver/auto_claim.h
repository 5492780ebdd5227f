#pragma once

#include "market.h"

namespace quorvel::devserver {

// One round of automatic claiming for a member: claims the oldest matching
// pool task when the settings, the prepaid deposit and the open orders allow,
// and records the outcome in the settings (lastAttemptAt, lastFailureCode…).
void attemptAutoClaim(Market &market, Store &store, Member &member, Millis at);

} // namespace quorvel::devserver
