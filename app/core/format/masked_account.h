#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// An account number as the member's own lists show it: never whole. No number or an empty one
// gives four bullets (U+2022); up to four characters give four bullets, a space and the number;
// a longer one gives four bullets, a space and its last four characters.
QString maskedAccount(const std::optional<QString> &number);

} // namespace quorvel
