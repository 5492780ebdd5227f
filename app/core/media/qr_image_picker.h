#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <stdexcept>

class QWidget;

namespace quorvel {

// A QR image the member chose: the file's name (the last segment of its path), the content type
// found in its first bytes and the file's bytes. The bytes go to the upload and nowhere else.
struct QrImageSelection {
    QString fileName;
    QString contentType; // "image/png", "image/jpeg" or "image/webp"
    QByteArray bytes;

    bool operator==(const QrImageSelection &) const = default;
};

// Why a chosen file is refused.
enum class QrImageValidation {
    invalidFormat, // empty, or its first bytes are not those of a PNG, JPEG or WebP image
    tooLarge,      // an image of more than 10485760 bytes
};

class QrImageValidationException : public std::runtime_error {
public:
    explicit QrImageValidationException(QrImageValidation outcome)
        : std::runtime_error(outcome == QrImageValidation::tooLarge ? "the QR image is too large"
                                                                    : "the file is not a QR image"),
          _outcome(outcome) {}
    QrImageValidation outcome() const { return _outcome; }

private:
    QrImageValidation _outcome;
};

// The chosen file could not be read (gone, locked, not a plain file, a read error).
class QrImageReadException : public std::runtime_error {
public:
    QrImageReadException() : std::runtime_error("the QR image could not be read") {}
};

// The type group of the file dialog: "QR images" with the extensions jpg, jpeg, png and webp.
QString qrImageFileFilter();

// Reads a chosen file as a QR image selection. The format is judged first, from the first bytes
// only, so any file that is not an image fails as invalidFormat whatever its size; then an image
// over 10485760 bytes fails as tooLarge before more of it is read (a 4 GB file picked by mistake is
// never loaded). Only a file within the limit is read whole. Throws QrImageValidationException or
// QrImageReadException.
QrImageSelection readQrImageFile(const QString &path);

// Asks the member for one QR image through the platform's file-open dialog (one file, the type
// group above) and reads it with readQrImageFile. Nothing when the member cancels or the window
// goes away first; throws as readQrImageFile. `parent` is the window the dialog belongs to.
QCoro::Task<std::optional<QrImageSelection>> pickQrImage(QWidget *parent, QString title = QString());

} // namespace quorvel
