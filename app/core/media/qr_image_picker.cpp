#include "core/media/qr_image_picker.h"

#include "core/media/qr_image_content_type.h"
#include "core/screen_kit/window_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace quorvel {

namespace {

// The folder the dialog opened last in this run, so a second pick starts where the first ended.
QString &lastFolder() {
    static QString folder;
    return folder;
}

QString startFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
#ifdef Q_OS_WIN
    return QString(); // the system's own choice (the folder it last used)
#else
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
#endif
}

} // namespace

QString qrImageFileFilter() {
    return QStringLiteral("QR images (*.jpg *.jpeg *.png *.webp)");
}

QrImageSelection readQrImageFile(const QString &path) {
    const QFileInfo info(path);
    // Only a plain file: a pipe or a device could block the reader or never end.
    if (!info.isFile())
        throw QrImageReadException();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QrImageReadException();

    QByteArray bytes = file.read(qrImageSignatureBytes);
    if (file.error() != QFileDevice::NoError)
        throw QrImageReadException();
    const std::optional<QString> contentType = detectQrImageContentType(bytes);
    if (bytes.isEmpty() || !contentType)
        throw QrImageValidationException(QrImageValidation::invalidFormat);
    if (file.size() > qrImageMaxBytes)
        throw QrImageValidationException(QrImageValidation::tooLarge);

    // At most one byte past the limit, in case the file grew since its size was read.
    bytes += file.read(qrImageMaxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        throw QrImageReadException();
    if (bytes.size() > qrImageMaxBytes)
        throw QrImageValidationException(QrImageValidation::tooLarge);
    return QrImageSelection{info.fileName(), *contentType, bytes};
}

QCoro::Task<std::optional<QrImageSelection>> pickQrImage(QWidget *parent, QString title) {
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent ? parent->window() : nullptr, title, startFolder(), qrImageFileFilter());
    dialog->setObjectName(QStringLiteral("qr-image-file-dialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    const std::optional<int> result = co_await runWindowDialog(dialog);
    if (!dialog)
        co_return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    lastFolder() = dialog->directory().absolutePath();
    dialog->deleteLater();
    if (!result || *result != QDialog::Accepted || chosen.isEmpty())
        co_return std::nullopt;
    co_return readQrImageFile(chosen.first());
}

} // namespace quorvel
