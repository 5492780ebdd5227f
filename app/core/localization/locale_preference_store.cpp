/*
 * Keeps the language choice in one small file. Reading turns each failure into "nothing stored",
 * while writing reports failures by exception; both pass through AppStrings, which reduces a
 * locale to its subtag and maps it back.
 */
#include "core/localization/locale_preference_store.h"

#include "core/localization/app_strings.h"
#include "engine/file_replace.h"
#include "engine/local_data_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quorvel {

namespace {

// Reads the preference file; nothing on any failure.
std::optional<QLocale> readPreference(const QString &path) {
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll has no error result of its own, so a read that broke off shows only here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode() does its work when converted to QString, so the explicit type makes hasError()
    // below meaningful.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return AppStrings::localeFromPreference(text);
}

} // namespace

LocalePreferenceStore::LocalePreferenceStore() : LocalePreferenceStore(_defaultPath()) {}

LocalePreferenceStore::LocalePreferenceStore(QString path) : _path(std::move(path)) {}

QString LocalePreferenceStore::_defaultPath() {
    return QDir(localDataDir()).filePath(QStringLiteral("quorvel/locale"));
}

QCoro::Task<std::optional<QLocale>> LocalePreferenceStore::read() const {
    co_return readPreference(_path);
}

QCoro::Task<void> LocalePreferenceStore::write(QLocale locale) const {
    const QString path = _path;
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw LocalePreferenceWriteError("cannot create the folder " + folder.toStdString());
    // Replaced as a whole (a failed write keeps the old file; a link is replaced, not followed).
    QString reason;
    if (!replaceFile(path, AppStrings::languageSubtagOf(locale).toUtf8(), FileAccess::usual, &reason))
        throw LocalePreferenceWriteError("cannot write " + path.toStdString() + ": " + reason.toStdString());
    // Makes this a coroutine, so the exceptions above are held in the task and rethrown where it
    // is awaited.
    co_return;
}

} // namespace quorvel
