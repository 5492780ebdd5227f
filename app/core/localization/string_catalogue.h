#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QTranslator;

namespace quorvel {

// The compiled text tables of the six interface languages, embedded as
// resources (":/i18n/quorvel_<language>.qm", id-based: the key is the message
// id). Each table is loaded when its language is first asked for (a start in
// one language reads one or two tables, not six) and kept for the process
// lifetime.
class StringCatalogue {
public:
    static const StringCatalogue &instance();

    // The language subtags that have a table: "zh", "en", "vi", "th", "hi", "fil".
    static const QStringList &languages();

    bool hasTable(const QString &language) const;
    // The text of `key` in that language's table; a null string when the table
    // or the key is missing, or when its text is empty.
    QString text(const QString &language, const QString &key) const;

    // The tables found in `directory` (the embedded ":/i18n" for the application;
    // tests may point it at tables of their own). A missing or unreadable file
    // leaves its language without a table.
    explicit StringCatalogue(const QString &directory);
    ~StringCatalogue();
    StringCatalogue(const StringCatalogue &) = delete;
    StringCatalogue &operator=(const StringCatalogue &) = delete;

private:
    // The table of a language, loaded on first use; null when there is none.
    const QTranslator *table(const QString &language) const;

    QString _directory;
    mutable QMutex _mutex;
    // A language maps to null once its file was found missing or unreadable.
    mutable std::map<QString, std::unique_ptr<QTranslator>> _tables;
};

} // namespace quorvel
