/*
 * Signs byte strings with the fixed development key and encodes bytes as base64, both through
 * libsodium. The key pair is derived from the seed on the first signature and then reused for the
 * life of the process.
 */
#include "release_signer.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace quorvel::devserver {

namespace {

// The key pair of the development seed, made once (libsodium's own start-up is thread-safe).
struct DevelopmentKey {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};

    DevelopmentKey() {
        // Only a negative result is a failure; 1 means the library was already running.
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium could not start");
        std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
        if (sodium_hex2bin(seed.data(), seed.size(), kDevelopmentTestSigningSeed.data(),
                           kDevelopmentTestSigningSeed.size(), nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("the development signing seed is not hexadecimal");
        crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
        // The seed alone recreates the secret key, so this copy is wiped; a plain memset could be
        // optimised away.
        sodium_memzero(seed.data(), seed.size());
    }
};

const DevelopmentKey &developmentKey() {
    // Built on the first call, once across threads; if construction throws, the next call tries
    // again.
    static const DevelopmentKey key;
    return key;
}

} // namespace

std::string signWithDevelopmentKey(std::string_view message) {
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.data()), message.size(),
                         developmentKey().secretKey.data());
    return signature;
}

std::string base64(std::string_view bytes) {
    // The length includes a terminating zero: a 64-byte signature needs 89 here and leaves 88
    // characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char *>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

} // namespace quorvel::devserver
