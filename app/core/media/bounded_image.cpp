/*
 * Decodes untrusted image bytes in steps ordered from cheap to costly: byte count, format, header
 * size, and only then pixels. Each failed check returns early with its status, and the image stays
 * null. The caller's box and the limits together decide whether the reader scales down while
 * decoding.
 */
#include "core/media/bounded_image.h"

#include <QBuffer>
#include <QImageReader>

namespace quorvel {

BoundedImage decodeBoundedImage(const QByteArray &bytes, QSize fitInto, const ImageLimits &limits) {
    BoundedImage result;
    if (bytes.isEmpty())
        return result;
    if (bytes.size() > limits.maxBytes) {
        result.status = ImageStatus::tooLarge;
        return result;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "webp") {
        result.status = ImageStatus::undecodable;
        return result;
    }
    const QSize source = reader.size();
    result.sourceSize = source;
    if (!source.isValid() || source.isEmpty()) {
        result.status = ImageStatus::undecodable;
        return result;
    }
    // Widened first because 50000 x 50000 is 2500000000, past a 32-bit int.
    if (qint64(source.width()) * source.height() > limits.maxSourcePixels) {
        result.status = ImageStatus::tooLarge;
        return result;
    }
    QSize box = limits.maxSize;
    if (fitInto.isValid() && !fitInto.isEmpty())
        box = box.boundedTo(fitInto);
    // Sources are never enlarged. 4000 x 1000 in a 2048 box becomes 2048 x 512; 5000 x 1 would
    // round to height 0, so expandedTo keeps one pixel.
    if (source.width() > box.width() || source.height() > box.height())
        reader.setScaledSize(source.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.status = ImageStatus::undecodable;
        return result;
    }
    result.status = ImageStatus::ok;
    result.image = std::move(image);
    return result;
}

} // namespace quorvel
