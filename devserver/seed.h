#pragma once

#include "server_context.h"

#include <string>
#include <vector>

namespace quorvel::devserver {

struct TaskTemplate {
    Id publisher;
    std::string type;
    std::string title;
    std::string description;
    std::int64_t amountMinor;
    std::string currency;
    int deadlineDays;
};

// Tasks the seeded buyers publish, at start and whenever the pool runs low.
const std::vector<TaskTemplate> &seedTaskTemplates();

// Publishes one task from a template as its seeded publisher.
Task &publishSeedTask(ServerContext &ctx, const TaskTemplate &t, Millis at);

// Fills the store with the seeded marketplace: members with balances and payment
// destinations, published tasks, past trades, posts, skills and notifications.
void seedStore(ServerContext &ctx, Millis now);

// The seeded members' e-mail addresses, for the start banner.
std::vector<std::string> seedMemberEmails(const Store &store);

} // namespace quorvel::devserver
