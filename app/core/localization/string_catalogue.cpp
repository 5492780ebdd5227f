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

StringCatalogue::StringCatalogue(const QString &directory) {
    // The files are named after the locale of each table (see translations/).
    static const std::pair<const char *, const char *> files[] = {
        {"zh", "quorvel_zh_CN"}, {"en", "quorvel_en"}, {"vi", "quorvel_vi"},
        {"th", "quorvel_th"},    {"hi", "quorvel_hi"}, {"fil", "quorvel_fil"},
    };
    for (const auto &[language, file] : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QString::fromLatin1(file), directory))
            _tables.emplace(QString::fromLatin1(language), std::move(translator));
    }
}

StringCatalogue::~StringCatalogue() = default;

bool StringCatalogue::hasTable(const QString &language) const {
    return _tables.count(language) != 0;
}

QString StringCatalogue::text(const QString &language, const QString &key) const {
    const auto table = _tables.find(language);
    if (table == _tables.end())
        return {};
    // Id-based tables keep every text under an empty context with the key as id.
    QString found = table->second->translate(nullptr, key.toUtf8().constData());
    if (found.isEmpty())
        return {};
    return found;
}

} // namespace quorvel
