#pragma once

#include "store.h"

#include <functional>
#include <string>

namespace quorvel::devserver {

// What a notification is about; the texts name the task and the amount.
struct NoticeSubject {
    std::string businessType; // "TASK", "TRADE", "INVITE", "TEAM"
    std::string businessId;
    std::string taskTitle;
    std::string amount;    // already formatted, e.g. "300,000 VND"
    std::string otherName; // the other member's display name
};

// "300,000 VND", "1,250.00 CNY": VND has no minor digits, the others two.
std::string formatMoney(std::int64_t amountMinor, const std::string &currency);

// Records a notification of one of the fifteen types for a member, in the
// member's language, and "sends" the e-mail copy (a console line) when the
// member's preferences allow it.
Notification &notify(Store &store, const std::function<void(const std::string &)> &console, Id accountId,
                     const std::string &type, const NoticeSubject &subject, Millis at);

} // namespace quorvel::devserver
