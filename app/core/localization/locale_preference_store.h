#pragma once

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QString>

#include <optional>
#include <stdexcept>

namespace quorvel {

// A failed write of the language preference: the folder or the file could not
// be created or replaced. The previous file (or none) is left in place.
class LocalePreferenceWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member's choice of interface language, kept in a small file of its own
// ("quorvel/locale" under the local application data folder) so that it
// survives restarts and logouts. The file holds only a language subtag such as
// "zh" or "fil", in UTF-8, without a line break.
class LocalePreferenceStore {
public:
    // The store on the default path (see path()).
    LocalePreferenceStore();
    explicit LocalePreferenceStore(QString path);

    // The file: "LOCALAPPDATA"/quorvel/locale when that variable is set;
    // otherwise the temporary directory on Windows and the per-user data
    // directory (~/.local/share) on other systems, which unlike /tmp no other
    // user can write to.
    QString path() const { return _path; }

    // The stored locale, one of the six supported ones; nothing when the file is
    // missing, unreadable, empty, not UTF-8 or names another language. Never fails.
    QCoro::Task<std::optional<QLocale>> read() const;

    // Stores the locale's language subtag ("zh" for zh-CN) as the whole content
    // of the file, creating its folders. The new content replaces the old one in
    // a single rename after it has been flushed to disk, so a crash or a failed
    // write leaves the previous file intact. Throws LocalePreferenceWriteError.
    QCoro::Task<void> write(QLocale locale) const;

private:
    static QString _defaultPath();

    QString _path;
};

} // namespace quorvel
