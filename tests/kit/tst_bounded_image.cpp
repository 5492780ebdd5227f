// Images from the service decode within fixed limits: real pictures (scaled down to the box
// asked for), and for empty, oversized, huge-dimension, truncated and non-image bytes a status
// instead of a picture, a crash or a gigabyte allocation.

#include "core/media/bounded_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <QTest>

#include <zlib.h>

using namespace quorvel;

namespace {

// Paints a single-colour picture and has Qt's image writer store it in memory. A format Qt cannot
// write leaves the returned array empty, so the webp row below is added only after a check.
QByteArray encoded(const QSize &size, const char *format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x5B5CE2));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Exactly four characters are read from `type`. The length counts the data alone, so IEND, added
// without data, has length 0 but still carries its type and checksum.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data) {
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    png += length;
    QByteArray body = QByteArray(type, 4) + data;
    png += body;
    QByteArray crc(4, '\0');
    // A PNG checksum covers the type and the data but not the length, hence the separate `body`.
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    png += crc;
}

// A real, valid 1-bit greyscale PNG of `side` x `side` pixels, all black: a few kilobytes that
// would decode to an enormous picture.
QByteArray hugeMonochromePng(int side) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Width and height fill the first eight bytes. The last three stay zero: deflate, the standard
    // filter method, no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(side), header.data());
    qToBigEndian<quint32>(quint32(side), header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // greyscale
    appendChunk(png, "IHDR", header);
    // One filter byte (0, no filter), then eight pixels to a byte, rounded up: side 20000 gives 1
    // + 2500 = 2501 bytes.
    const QByteArray row(1 + (side + 7) / 8, '\0');
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray compressed;
    QByteArray out(1 << 16, '\0');
    // The same row is fed `side` times, so the roughly 50 MB of rows for side 20000 are never held
    // in memory together.
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = uInt(row.size());
        // Z_FINISH goes with the last row alone, as it ends the stream; sent earlier, it would
        // leave no place for the remaining rows.
        const int flush = y == side - 1 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer can mean that more output is waiting, so deflate runs again
        // until it leaves some room.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            compressed.append(out.constData(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace

class TestBoundedImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("fitInto");
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("size");
        const int ok = int(ImageStatus::ok);
        QTest::newRow("png as it is")
            << encoded({300, 200}, "PNG") << QSize(420, 520) << ok << QSize(300, 200);
        // Width is the tighter limit: 420 / 1600 = 0.2625, and 1200 * 0.2625 = 315, which is under
        // 520.
        QTest::newRow("jpeg scaled into the box")
            << encoded({1600, 1200}, "JPEG") << QSize(420, 520) << ok << QSize(420, 315);
        // Without a box the longer side still comes down to 2048; 1000 * 2048 / 3000 = 682.67 is
        // expected as 682.
        QTest::newRow("png scaled to the limits' box")
            << encoded({3000, 1000}, "PNG") << QSize() << ok << QSize(2048, 682);
        if (QImageWriter::supportedImageFormats().contains("webp"))
            QTest::newRow("webp") << encoded({64, 64}, "WEBP") << QSize(420, 520) << ok << QSize(64, 64);
        QTest::newRow("no bytes") << QByteArray() << QSize() << int(ImageStatus::empty) << QSize();
        QTest::newRow("text") << QByteArray("<html>not an image</html>") << QSize()
                              << int(ImageStatus::undecodable) << QSize();
        const QByteArray gif = QByteArray::fromHex("474946383961010001008000000000"
                                                   "00ffffff21f90401000000002c000000"
                                                   "00010001000002024401003b");
        QTest::newRow("gif is not accepted") << gif << QSize() << int(ImageStatus::undecodable) << QSize();
        // The signature (8 bytes) and the header chunk (25) survive the cut, so the dimensions are
        // readable and the picture data is not.
        QTest::newRow("truncated png")
            << encoded({300, 200}, "PNG").left(60) << QSize() << int(ImageStatus::undecodable) << QSize();
        QTest::newRow("20000 x 20000")
            << hugeMonochromePng(20000) << QSize(420, 520) << int(ImageStatus::tooLarge) << QSize();
        // One byte over the limit. The content is no image either, so expecting tooLarge shows
        // that the length is judged before the content.
        QTest::newRow("over 10 MiB") << QByteArray(10 * 1024 * 1024 + 1, 'x') << QSize()
                                     << int(ImageStatus::tooLarge) << QSize();
    }

    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, fitInto);
        QFETCH(int, status);
        QFETCH(QSize, size);
        const BoundedImage result = decodeBoundedImage(bytes, fitInto);
        QCOMPARE(int(result.status), status);
        QCOMPARE(result.ok(), status == int(ImageStatus::ok));
        // A picture exists exactly when the status is ok; the size column of the failing rows is
        // never compared.
        QCOMPARE(result.image.isNull(), status != int(ImageStatus::ok));
        if (result.ok())
            QCOMPARE(result.image.size(), size);
    }

    // The huge picture is refused from its header: its size is known, nothing was decoded.
    void hugeIsRefusedFromTheHeader() {
        const BoundedImage result = decodeBoundedImage(hugeMonochromePng(20000));
        QCOMPARE(result.sourceSize, QSize(20000, 20000));
        QVERIFY(result.image.isNull());
    }
};

QTEST_MAIN(TestBoundedImage)
#include "tst_bounded_image.moc"
