/*
 * Draws random bytes from OpenSSL and shapes them into hex text, bounded numbers and codes. All of
 * them pass through `fill`, so a failing source ends in an exception and not in predictable
 * output.
 */
#include "secure_random.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace quorvel::devserver {

namespace {

void fill(unsigned char *out, std::size_t n) {
    // RAND_bytes takes an int count, so `n` must fit in one.
    if (RAND_bytes(out, static_cast<int>(n)) != 1)
        throw std::runtime_error("the random source failed");
}

} // namespace

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    fill(raw.data(), raw.size());
    static const char *digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : raw) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

std::uint64_t randomBelow(std::uint64_t bound) {
    if (bound == 0)
        return 0;
    // Reject the top slice that would make some results more likely than others.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    // For a bound of 10 the limit lies five below the maximum and is a multiple of 10, so each
    // remainder is equally likely; values from the limit up are drawn again.
    for (;;) {
        std::uint64_t value;
        fill(reinterpret_cast<unsigned char *>(&value), sizeof value);
        if (value < limit)
            return value % bound;
    }
}

std::string randomOtpCode() {
    std::string code(6, '0');
    for (char &c : code)
        c = static_cast<char>('0' + randomBelow(10));
    return code;
}

// The alphabet has 32 characters, so a code of 8 carries 40 random bits; uniqueness is not checked
// here.
std::string randomInviteCode(std::size_t length) {
    static const std::string alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    for (std::size_t i = 0; i < length; ++i)
        code.push_back(alphabet[randomBelow(alphabet.size())]);
    return code;
}

} // namespace quorvel::devserver
