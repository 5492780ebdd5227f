#pragma once

#include <string>
#include <string_view>

namespace quorvel::devserver {

// The development test key (an Ed25519 seed, in hexadecimal). It signs only the releases this local
// devserver publishes, never a real release; development builds of the client carry its public key.
inline constexpr std::string_view kDevelopmentTestSigningSeed =
    "32975822b17784e93d923c9674ea71356e3fd5f9d8d9e948982b6f4c26bddb9a";
inline constexpr std::string_view kDevelopmentTestPublicKey =
    "4c6ad24b39a3d5cf18b270e7a8371882432c5b63d3e83e83632cdce26ed07e5b";

// The 64-byte detached Ed25519 signature of `message` made with the development test key.
std::string signWithDevelopmentKey(std::string_view message);

// Standard base64 (with padding) of `bytes`.
std::string base64(std::string_view bytes);

} // namespace quorvel::devserver
