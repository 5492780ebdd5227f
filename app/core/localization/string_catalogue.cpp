/*
 * Looks up interface texts by language and message id in compiled translation tables read from one
 * directory. hasTable() and text() both go through table(), which fills a cache on demand under a
 * mutex. The lock covers only the cache: text() calls translate after it is released.
 */
#include "core/localization/string_catalogue.h"

#include <QStringList>
#include <QTranslator>

namespace quorvel {

const StringCatalogue &StringCatalogue::instance() {
    static const StringCatalogue catalogue(QStringLiteral(":/i18n"));
    return catalogue;
}

const QStringList &StringCatalogue::languages() {
    static const QStringList codes = {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("vi"),
                                      QStringLiteral("th"), QStringLiteral("hi"), QStringLiteral("fil")};
    return codes;
}

StringCatalogue::StringCatalogue(const QString &directory) : _directory(directory) {}

// Defined here because the header only forward-declares QTranslator, and destroying the map's
// unique_ptr values needs the full type.
StringCatalogue::~StringCatalogue() = default;

const QTranslator *StringCatalogue::table(const QString &language) const {
    // The files are named after the locale of each table (see translations/).
    static const std::pair<const char *, const char *> files[] = {
        {"zh", "quorvel_zh_CN"}, {"en", "quorvel_en"}, {"vi", "quorvel_vi"},
        {"th", "quorvel_th"},    {"hi", "quorvel_hi"}, {"fil", "quorvel_fil"},
    };
    // Held across lookup, load and insert, so two threads asking for one language cannot both load
    // it.
    const QMutexLocker lock(&_mutex);
    if (const auto loaded = _tables.find(language); loaded != _tables.end())
        return loaded->second.get();
    std::unique_ptr<QTranslator> translator;
    for (const auto &[code, file] : files) {
        if (language != QLatin1String(code))
            continue;
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QString::fromLatin1(file), _directory))
            translator.reset();
    }
    // A code outside the list, such as "fr", is stored as null too. Entries are never erased and
    // map nodes do not move, so the pointer outlives the lock.
    return _tables.emplace(language, std::move(translator)).first->second.get();
}

bool StringCatalogue::hasTable(const QString &language) const {
    return table(language) != nullptr;
}

QString StringCatalogue::text(const QString &language, const QString &key) const {
    const QTranslator *found = table(language);
    if (!found)
        return {};
    // Id-based tables keep every text under an empty context with the key as id.
    QString text = found->translate(nullptr, key.toUtf8().constData());
    if (text.isEmpty())
        return {};
    return text;
}

} // namespace quorvel
