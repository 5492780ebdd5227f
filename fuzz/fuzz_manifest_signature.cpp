// The detached signature of the update manifest: checkManifestSignature over a manifest, the text
// of its signature file and a public key. The first byte picks what is fuzzed:
//   0: raw, all three from the input: a flags byte (bit 0: the key is the next piece, else the
//      development key), the signature text (its length in the next two bytes), the manifest (the
//      rest). The outcome must be what a plain reading of the format gives: more than 1024 bytes,
//      or anything but the canonical padded base64 of 64 bytes between ASCII white space, is
//      malformed; otherwise a key of 32 bytes that verifies it is valid, anything else wrong.
//   1: genuine: the manifest (the rest) signed here with the development key, its text wrapped in
//      white space chosen by the input (two bytes: how much before and after, from the input's
//      following bytes). Valid whenever the text stays within 1024 bytes.
//   2: tampered: a genuine signature, then one byte of the manifest or of the text changed (a
//      flags byte, a position in two bytes, a non-zero xor value). A changed manifest is wrong; a
//      changed text is never valid.
#include "core/update/manifest_signature.h"
#include "development_signer.h"
#include "fuzz_support.h"

#include <sodium.h>

#include <array>
#include <string>

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

constexpr qsizetype maxTextBytes = 1024;
constexpr std::array<char, 6> asciiSpaces{' ', '\t', '\n', '\r', '\f', '\v'};

bool isAsciiSpace(char c) {
    for (char space : asciiSpaces)
        if (c == space)
            return true;
    return false;
}

// What the format says the outcome is, read plainly: strip the white space, decode strictly with
// libsodium (the standard alphabet, padding required), and take the text only if it is the one
// canonical encoding of exactly 64 bytes.
SignatureCheck expected(const QByteArray &manifest, const QByteArray &text, const QByteArray &key) {
    if (text.size() > maxTextBytes)
        return SignatureCheck::malformed;
    qsizetype begin = 0, end = text.size();
    while (begin < end && isAsciiSpace(text[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(text[end - 1]))
        --end;
    const QByteArray encoded = text.mid(begin, end - begin);
    std::array<unsigned char, crypto_sign_BYTES + 1> decoded{};
    std::size_t length = 0;
    const char *stop = nullptr;
    if (sodium_base642bin(decoded.data(), decoded.size(), encoded.constData(), std::size_t(encoded.size()),
                          nullptr, &length, &stop, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        stop != encoded.constData() + encoded.size() || length != crypto_sign_BYTES)
        return SignatureCheck::malformed;
    const QByteArray signature(reinterpret_cast<const char *>(decoded.data()), crypto_sign_BYTES);
    if (signature.toBase64() != encoded)
        return SignatureCheck::malformed;
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        return SignatureCheck::wrong;
    const bool verifies = crypto_sign_verify_detached(
                              decoded.data(), reinterpret_cast<const unsigned char *>(manifest.constData()),
                              static_cast<unsigned long long>(manifest.size()),
                              reinterpret_cast<const unsigned char *>(key.constData())) == 0;
    return verifies ? SignatureCheck::valid : SignatureCheck::wrong;
}

const char *nameOf(SignatureCheck check) {
    switch (check) {
    case SignatureCheck::valid:
        return "valid";
    case SignatureCheck::malformed:
        return "malformed";
    case SignatureCheck::wrong:
        return "wrong";
    }
    return "out of range";
}

std::string shown(const QByteArray &text) {
    return text.left(200).toHex().toStdString();
}

void raw(FuzzInput &input) {
    const bool ownKey = input.byte() & 1;
    const QByteArray key = ownKey ? input.piece() : developmentPublicKey();
    const QByteArray text = input.take(input.word());
    const QByteArray manifest = input.rest();
    const SignatureCheck got = checkManifestSignature(manifest, text, key);
    const SignatureCheck want = expected(manifest, text, key);
    require(got == want, "the outcome is the format's",
            std::string(nameOf(got)) + " instead of " + nameOf(want) + " for the text " + shown(text));
}

QByteArray spaces(FuzzInput &input, int count) {
    QByteArray made;
    for (int i = 0; i < count; ++i)
        made.append(asciiSpaces[input.byte() % asciiSpaces.size()]);
    return made;
}

void genuine(FuzzInput &input) {
    const int before = input.byte() % 64;
    const int after = input.byte() % 64;
    const QByteArray lead = spaces(input, before);
    const QByteArray tail = spaces(input, after);
    const QByteArray manifest = input.rest();
    const QByteArray text = lead + developmentSignatureText(manifest) + tail;
    const SignatureCheck got = checkManifestSignature(manifest, text, developmentPublicKey());
    // 88 characters of signature leave room for 936 of white space, more than this mode makes.
    require(got == SignatureCheck::valid, "a genuine signature in white space is valid",
            std::string(nameOf(got)) + " for the text " + shown(text));
}

void tampered(FuzzInput &input) {
    const bool inText = input.byte() & 1;
    const std::uint16_t position = input.word();
    const std::uint8_t change = input.byte() | 1; // never zero: the byte does change
    QByteArray manifest = input.rest();
    QByteArray text = developmentSignatureText(manifest);
    QByteArray &edited = inText ? text : manifest;
    if (edited.isEmpty())
        return;
    const qsizetype at = position % edited.size();
    edited[at] = char(edited[at] ^ change);
    const SignatureCheck got = checkManifestSignature(manifest, text, developmentPublicKey());
    if (inText)
        require(got != SignatureCheck::valid, "a changed signature text is never valid", shown(text));
    else
        require(got == SignatureCheck::wrong, "a changed manifest is wrong", nameOf(got));
    require(got == expected(manifest, text, developmentPublicKey()), "the outcome is the format's",
            nameOf(got));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    switch (input.byte() % 3) {
    case 0:
        raw(input);
        break;
    case 1:
        genuine(input);
        break;
    default:
        tampered(input);
        break;
    }
    return 0;
}
