#pragma once

#include "iso_time.h"

namespace quorvel::devserver {

// How long the seeded members and the platform take to play their part.
namespace timing {
inline constexpr Millis buyerMarksPaid = seconds(5);       // a seeded buyer after a claim of its task
inline constexpr Millis memberPaymentMarked = seconds(10); // stand-in for a signed-in buyer's "I have paid"
inline constexpr Millis sellerClaimsMemberTask = seconds(20);
inline constexpr Millis sellerConfirmsReceipt = seconds(10);
inline constexpr Millis sellerDelivers = seconds(15);
inline constexpr Millis buyerReviews = seconds(60);
inline constexpr Millis inviteAccepted = seconds(60); // after a new member's first sign-in
inline constexpr Millis teamMemberJoined = seconds(90);
inline constexpr Millis autoClaimInterval = seconds(15);
inline constexpr Millis replenishInterval = seconds(60);
inline constexpr int minimumSeededPool = 6;
} // namespace timing

} // namespace quorvel::devserver
