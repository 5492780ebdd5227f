#pragma once

#include <cstdint>
#include <string>

namespace quorvel::devserver {

// Values from the operating system's cryptographic random source (OpenSSL RAND_bytes,
// seeded from /dev/urandom). Tokens, one-time codes and invite codes come from here.
std::string randomHex(std::size_t bytes);
// A number in [0, bound) without modulo bias.
std::uint64_t randomBelow(std::uint64_t bound);
// Six decimal digits, leading zeros kept.
std::string randomOtpCode();
// Upper-case letters and digits without look-alikes (no 0/O, 1/I).
std::string randomInviteCode(std::size_t length);

} // namespace quorvel::devserver
