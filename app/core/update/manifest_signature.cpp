#include "core/update/manifest_signature.h"

#include "core/update/sodium_verify.h"

namespace quorvel {
namespace {

constexpr qsizetype maxSignatureTextBytes = 1024;

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The 64 signature bytes, or an empty array when the text is not exactly their padded base64 (88
// characters, the last two "=="). QByteArray::fromBase64 is lenient (it skips foreign characters),
// so the alphabet and the padding are checked here first.
QByteArray decodeSignature(const QByteArray &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isAsciiSpace(text.at(begin)))
        ++begin;
    while (end > begin && isAsciiSpace(text.at(end - 1)))
        --end;
    const QByteArray encoded = text.mid(begin, end - begin);
    constexpr qsizetype encodedBytes = (crypto_sign_BYTES + 2) / 3 * 4;
    static_assert(crypto_sign_BYTES % 3 == 1, "the padding checked below is two characters");
    if (encoded.size() != encodedBytes || !encoded.endsWith("=="))
        return {};
    for (qsizetype i = 0; i < encodedBytes - 2; ++i) {
        if (!isBase64Digit(encoded.at(i)))
            return {};
    }
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES)
        return {};
    // A canonical encoding only: the unused low bits of the last digit are zero, so one signature
    // has one text.
    if (decoded.decoded.toBase64() != encoded)
        return {};
    return decoded.decoded;
}

} // namespace

SignatureCheck checkManifestSignature(const QByteArray &manifest, const QByteArray &signatureText,
                                      const QByteArray &publicKey) {
    if (signatureText.size() > maxSignatureTextBytes)
        return SignatureCheck::malformed;
    const QByteArray signature = decodeSignature(signatureText);
    if (signature.isEmpty())
        return SignatureCheck::malformed;
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return SignatureCheck::wrong;
    const SodiumVerify *sodium = sodiumVerify();
    if (!sodium)
        return SignatureCheck::wrong;
    const int result = sodium->verifyDetached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                              reinterpret_cast<const unsigned char *>(manifest.constData()),
                                              static_cast<unsigned long long>(manifest.size()),
                                              reinterpret_cast<const unsigned char *>(publicKey.constData()));
    return result == 0 ? SignatureCheck::valid : SignatureCheck::wrong;
}

} // namespace quorvel
