/*
 * Tells PNG, JPEG and WebP apart by comparing leading bytes with fixed signatures, without
 * decoding anything.
 */
#include "core/media/qr_image_content_type.h"

namespace quorvel {

namespace {

// The length test must come first, since sliced() requires a range inside the view.
bool startsWithAt(QByteArrayView bytes, qsizetype at, QByteArrayView signature) {
    return bytes.size() >= at + signature.size() && bytes.sliced(at, signature.size()) == signature;
}

} // namespace

std::optional<QString> detectQrImageContentType(QByteArrayView bytes) {
    static constexpr char png[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    static constexpr char jpeg[] = {'\xff', '\xd8', '\xff'};
    if (startsWithAt(bytes, 0, QByteArrayView(png, sizeof png)))
        return QStringLiteral("image/png");
    if (startsWithAt(bytes, 0, QByteArrayView(jpeg, sizeof jpeg)))
        return QStringLiteral("image/jpeg");
    // Bytes 4 to 7 are skipped: they hold the RIFF chunk size, which differs from file to file.
    if (bytes.size() >= qrImageSignatureBytes && startsWithAt(bytes, 0, "RIFF") &&
        startsWithAt(bytes, 8, "WEBP"))
        return QStringLiteral("image/webp");
    return std::nullopt;
}

} // namespace quorvel
