// The content type of a QR image a member picks, judged by its first bytes.
// Input: the file's leading bytes as they are.
// Properties: the answer depends on the first 12 bytes alone (more bytes, or other bytes after
// them, change nothing); it is one of the three picture types or nothing; each type is given for
// its own signature and only for it, the first match winning.
#include "core/media/qr_image_content_type.h"
#include "fuzz_support.h"

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

std::string shown(const std::optional<QString> &type) {
    return type ? type->toStdString() : std::string("nothing");
}

std::optional<QString> expectedType(QByteArrayView bytes) {
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return QStringLiteral("image/png");
    if (bytes.startsWith(QByteArrayView("\xff\xd8\xff", 3)))
        return QStringLiteral("image/jpeg");
    if (bytes.size() >= 12 && bytes.startsWith(QByteArrayView("RIFF", 4)) &&
        bytes.sliced(8, 4) == QByteArrayView("WEBP", 4))
        return QStringLiteral("image/webp");
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<QString> type = detectQrImageContentType(bytes);
    require(type == expectedType(bytes), "the type follows the signature", shown(type));

    const QByteArrayView head = bytes.first(std::min(bytes.size(), qrImageSignatureBytes));
    require(detectQrImageContentType(head) == type, "only the first 12 bytes count", shown(type));
    if (bytes.size() >= qrImageSignatureBytes) {
        QByteArray changedTail = head.toByteArray() + QByteArray(3, '\0');
        for (qsizetype i = qrImageSignatureBytes; i < bytes.size() && i < 64; ++i)
            changedTail += char(~bytes[i]);
        require(detectQrImageContentType(changedTail) == type, "bytes after the first 12 change nothing",
                shown(type));
    }
    return 0;
}
