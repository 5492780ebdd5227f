// The QR image rules that need no screen: the content type read from the first bytes, the reading
// of a chosen file with its size rule (a format test first, then the size, and never a whole huge
// file in memory), and the masked account number.
#include "core/format/masked_account.h"
#include "core/media/qr_image_content_type.h"
#include "core/media/qr_image_picker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace quorvel;

namespace {

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
const QByteArray jpegSignature("\xff\xd8\xff", 3);

QByteArray webp(qsizetype size = 16) {
    QByteArray bytes = "RIFF" + QByteArray(4, '\0') + "WEBP";
    return bytes + QByteArray(qMax<qsizetype>(0, size - bytes.size()), 'x');
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// A file of `size` bytes beginning with `head`, the rest a hole: it takes no room on the disk.
QString sparse(const QTemporaryDir &dir, const QString &name, const QByteArray &head, qint64 size) {
    const QString path = write(dir, name, head);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.resize(size);
    return path;
}

enum class Outcome { ok, invalidFormat, tooLarge, unreadable };

Outcome outcomeOf(const QString &path, QrImageSelection *selection = nullptr) {
    try {
        const QrImageSelection read = readQrImageFile(path);
        if (selection)
            *selection = read;
        return Outcome::ok;
    } catch (const QrImageValidationException &invalid) {
        return invalid.outcome() == QrImageValidation::tooLarge ? Outcome::tooLarge : Outcome::invalidFormat;
    } catch (const QrImageReadException &) {
        return Outcome::unreadable;
    }
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestQrImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void detect_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::newRow("png") << pngSignature + "rest"
                             << "image/png";
        QTest::newRow("png signature alone") << pngSignature << "image/png";
        QTest::newRow("png cut to 7 bytes") << pngSignature.left(7) << QString();
        QTest::newRow("jpeg") << jpegSignature + QByteArray("\xe0", 1) << "image/jpeg";
        QTest::newRow("jpeg 3 bytes") << jpegSignature << "image/jpeg";
        QTest::newRow("jpeg 2 bytes") << jpegSignature.left(2) << QString();
        QTest::newRow("webp") << webp() << "image/webp";
        QTest::newRow("webp 12 bytes") << webp(12) << "image/webp";
        QTest::newRow("webp 11 bytes") << webp(12).left(11) << QString();
        QTest::newRow("riff that is no webp") << "RIFF" + QByteArray(4, '\0') + "WAVEfmt " << QString();
        QTest::newRow("gif") << QByteArray("GIF89a\x01\x00\x01\x00", 10) << QString();
        QTest::newRow("text") << QByteArray("hello, this is text") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        // The signature must stand at the start.
        QTest::newRow("png after a byte") << " " + pngSignature << QString();
    }
    void detect() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        const std::optional<QString> detected = detectQrImageContentType(bytes);
        QCOMPARE(detected.value_or(QString()), type);
        QCOMPARE(detected.has_value(), !type.isEmpty());
    }

    // The format is judged first, by content alone; then the size (10485760 bytes pass, one more
    // fails); a file that cannot be read is a read failure, not a format one.
    void readFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("type");
        const qint64 limit = qrImageMaxBytes;
        QTest::newRow("png named .jpg")
            << "code.jpg" << pngSignature << qint64(2048) << Outcome::ok << "image/png";
        QTest::newRow("jpeg named .png")
            << "code.png" << jpegSignature << qint64(100) << Outcome::ok << "image/jpeg";
        QTest::newRow("webp") << "code.webp" << webp() << qint64(500) << Outcome::ok << "image/webp";
        QTest::newRow("text named .png")
            << "notes.png" << QByteArray("plain text") << qint64(10) << Outcome::invalidFormat << QString();
        QTest::newRow("empty") << "empty.png" << QByteArray() << qint64(0) << Outcome::invalidFormat
                               << QString();
        QTest::newRow("exactly 10 MiB") << "big.png" << pngSignature << limit << Outcome::ok << "image/png";
        QTest::newRow("one byte over")
            << "big.png" << pngSignature << limit + 1 << Outcome::tooLarge << QString();
        QTest::newRow("over and no image")
            << "big.png" << QByteArray("text") << limit + 1 << Outcome::invalidFormat << QString();
        // Sparse files: read whole, they would take 4 GB of memory.
        QTest::newRow("4 GB image") << "huge.png" << pngSignature << qint64(4) * 1024 * 1024 * 1024
                                    << Outcome::tooLarge << QString();
        QTest::newRow("4 GB non-image")
            << "huge.jpg" << QByteArray("not an image") << qint64(4) * 1024 * 1024 * 1024
            << Outcome::invalidFormat << QString();
    }
    void readFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(Outcome, outcome);
        QFETCH(QString, type);
        QTemporaryDir dir;
        const QString path = sparse(dir, name, head, size);
        QCOMPARE(QFileInfo(path).size(), size);
        QrImageSelection selection;
        QCOMPARE(outcomeOf(path, &selection), outcome);
        if (outcome == Outcome::ok) {
            QCOMPARE(selection.contentType, type);
            QCOMPARE(selection.fileName, name);
            QCOMPARE(qint64(selection.bytes.size()), size);
            QVERIFY(selection.bytes.startsWith(head));
        }
    }

    void unreadableFiles() {
        QTemporaryDir dir;
        QCOMPARE(outcomeOf(dir.filePath(QStringLiteral("gone.png"))), Outcome::unreadable);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        QCOMPARE(outcomeOf(dir.filePath(QStringLiteral("folder.png"))), Outcome::unreadable);
#ifdef Q_OS_UNIX
        // A pipe would block the reader until someone writes into it.
        const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(outcomeOf(pipe), Outcome::unreadable);
#endif
    }

    // The name is the last segment of the path with this platform's separator; on Linux a
    // backslash is an ordinary character of a file name.
    void fileName() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QrImageSelection selection;
        QCOMPARE(outcomeOf(write(dir, QStringLiteral("sub/我的 收款码.png"), pngSignature), &selection),
                 Outcome::ok);
        QCOMPARE(selection.fileName, QStringLiteral("我的 收款码.png"));
#ifndef Q_OS_WIN
        QCOMPARE(outcomeOf(write(dir, QStringLiteral("a\\b.png"), pngSignature), &selection), Outcome::ok);
        QCOMPARE(selection.fileName, QStringLiteral("a\\b.png"));
#endif
    }

    void filter() {
        QCOMPARE(qrImageFileFilter(), QStringLiteral("QR images (*.jpg *.jpeg *.png *.webp)"));
    }

    void masked_data() {
        QTest::addColumn<std::optional<QString>>("number");
        QTest::addColumn<QString>("shown");
        const QString bullets = QStringLiteral("\u2022\u2022\u2022\u2022");
        QTest::newRow("none") << std::optional<QString>() << bullets;
        QTest::newRow("empty") << std::optional<QString>(QString()) << bullets;
        QTest::newRow("one") << std::optional<QString>(QStringLiteral("7")) << bullets + QStringLiteral(" 7");
        QTest::newRow("four") << std::optional<QString>(QStringLiteral("0123"))
                              << bullets + QStringLiteral(" 0123");
        QTest::newRow("five") << std::optional<QString>(QStringLiteral("01234"))
                              << bullets + QStringLiteral(" 1234");
        QTest::newRow("sixteen") << std::optional<QString>(QStringLiteral("6222020200112233"))
                                 << bullets + QStringLiteral(" 2233");
        // A character outside the basic plane counts as one and is never cut in half.
        QTest::newRow("wide characters") << std::optional<QString>(QStringLiteral("12\U0001F600345"))
                                         << bullets + QStringLiteral(" \U0001F600345");
    }
    void masked() {
        QFETCH(std::optional<QString>, number);
        QFETCH(QString, shown);
        QCOMPARE(maskedAccount(number), shown);
    }
};

QTEST_MAIN(TestQrImage)
#include "tst_qr_image.moc"
