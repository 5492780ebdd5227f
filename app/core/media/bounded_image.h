#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace quorvel {

// Limits for decoding an image that came from the service (a payment code, a QR image).
struct ImageLimits {
    // Larger payloads are refused unread.
    qint64 maxBytes = 10 * 1024 * 1024;
    // Pictures with more pixels than this are refused before any pixel is decoded (a 20000 x 20000
    // picture in a small file would otherwise take 1.6 GB; 25 megapixels stay within the 128 MB that
    // the image reader allows itself).
    qint64 maxSourcePixels = 5000LL * 5000;
    // The decoded picture fits this box (aspect kept); larger sources are decoded scaled down.
    QSize maxSize = QSize(2048, 2048);
};

// Why an image could not be shown.
enum class ImageStatus {
    ok,
    empty,       // no bytes
    tooLarge,    // over the byte or pixel limit
    undecodable, // not an image of a known format, or broken
};

struct BoundedImage {
    ImageStatus status = ImageStatus::empty;
    QImage image;     // null unless status is ok
    QSize sourceSize; // the picture's own size when its header could be read
    bool ok() const { return status == ImageStatus::ok; }
};

// Decodes PNG, JPEG or WebP bytes within the limits, scaled down to fit `fitInto` (or the limits'
// box when empty). Never throws; bad input gives a status, not a crash.
//
//     const BoundedImage code = decodeBoundedImage(bytes, QSize(420, 520) * devicePixelRatio);
//     if (!code.ok()) showUnavailable(); else label->setPixmap(QPixmap::fromImage(code.image));
BoundedImage decodeBoundedImage(const QByteArray &bytes, QSize fitInto = QSize(),
                                const ImageLimits &limits = {});

} // namespace quorvel
