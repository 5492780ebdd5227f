/*
 * Derives an Ed25519 key pair from a fixed seed and signs messages with it. Both public functions
 * reach the pair through one function-local static, so libsodium is started before the first
 * signature and the pair is built once.
 */
#include "development_signer.h"

#include "fuzz_support.h"

#include <sodium.h>

namespace quorvel::fuzz {

namespace {

struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
};

const KeyPair &developmentKey() {
    static const KeyPair key = [] {
        // sodium_init returns 1 when the library is already initialised, so only a negative result
        // is a failure.
        require(sodium_init() >= 0, "libsodium starts");
        KeyPair made;
        const QByteArray seed =
            QByteArray::fromHex("32975822b17784e93d923c9674ea71356e3fd5f9d8d9e948982b6f4c26bddb9a");
        crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(made.publicKey.data()),
                                 reinterpret_cast<unsigned char *>(made.secretKey.data()),
                                 reinterpret_cast<const unsigned char *>(seed.constData()));
        // Stops the run if the seed and the expected public key no longer match.
        require(made.publicKey.toHex() == "4c6ad24b39a3d5cf18b270e7a8371882432c5b63d3e83e83632cdce26ed07e5b",
                "the development seed gives its public key");
        return made;
    }();
    return key;
}

} // namespace

QByteArray developmentPublicKey() {
    return developmentKey().publicKey;
}

QByteArray developmentSignatureText(const QByteArray &message) {
    QByteArray signature(crypto_sign_BYTES, '\0');
    // The length output can be null because a detached signature has a fixed size: 64 bytes, or 88
    // base64 characters.
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char *>(developmentKey().secretKey.constData()));
    return signature.toBase64();
}

} // namespace quorvel::fuzz
