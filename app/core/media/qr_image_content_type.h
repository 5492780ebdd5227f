#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvel {

// The largest QR image a member may upload: 10 MiB (exactly 10485760 bytes is accepted).
inline constexpr qint64 qrImageMaxBytes = 10 * 1024 * 1024;
// How many leading bytes detectQrImageContentType needs at most to decide.
inline constexpr qsizetype qrImageSignatureBytes = 12;

// The content type of an image judged by its first bytes alone, whatever the file is called:
// "image/png" for the PNG signature (8 bytes), "image/jpeg" for FF D8 FF, "image/webp" for
// "RIFF" .... "WEBP" (12 bytes), nothing for anything else (empty or short input included).
// The first match wins. A pure function of its input: it reads at most the first 12 bytes.
std::optional<QString> detectQrImageContentType(QByteArrayView bytes);

} // namespace quorvel
