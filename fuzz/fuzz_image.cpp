// Pictures from the service (payment codes, QR images) decoded within bounds. Input: two bytes for
// the width and two for the height of the box the picture must fit, then the picture's bytes.
// Properties: decoding never throws; a picture that is shown fits the box and the limits' box; a
// payload over the byte limit is refused unread; only PNG, JPEG and WebP are shown.
#include "core/media/bounded_image.h"
#include "fuzz_support.h"

#include <QBuffer>
#include <QImageReader>

using namespace quorvel;
using namespace quorvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    ensureApplication();
    FuzzInput input(data, size);
    const QSize fitInto(input.word() % 4096, input.word() % 4096);
    const QByteArray bytes = input.rest();
    ImageLimits limits;
    // Small limits, so the fuzzer meets the byte limit and the pixel limit with small inputs.
    limits.maxBytes = 4000;
    limits.maxSourcePixels = 1000LL * 1000;
    limits.maxSize = QSize(256, 256);

    const BoundedImage decoded = decodeBoundedImage(bytes, fitInto, limits);
    if (bytes.size() > limits.maxBytes)
        require(decoded.status == ImageStatus::tooLarge, "an oversized payload is refused");
    if (!decoded.ok()) {
        require(decoded.image.isNull(), "no picture without ok");
        return 0;
    }
    QSize box = limits.maxSize;
    if (fitInto.isValid() && !fitInto.isEmpty())
        box = box.boundedTo(fitInto);
    require(!decoded.image.isNull() && decoded.image.width() <= box.width() &&
                decoded.image.height() <= box.height(),
            "a shown picture fits its box",
            std::to_string(decoded.image.width()) + "x" + std::to_string(decoded.image.height()));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    require(format == "png" || format == "jpeg" || format == "webp", "only PNG, JPEG and WebP are shown",
            format.toStdString());
    return 0;
}
