/*
 * Looks up interface texts by key with a fallback language, and maps locales, system tags and
 * stored preferences onto the supported locales. The mappings normalize the language code and
 * search with supportedLocaleFor; they differ in whether a miss gives English or nothing.
 * AppStrings::of takes its value from the current AppLocalization, which in turn builds it through
 * AppStringsDelegate.
 */
#include "core/localization/app_strings.h"

#include "core/localization/app_localization.h"
#include "core/localization/string_catalogue.h"

namespace quorvel {

namespace {

const QString english = QStringLiteral("en");

// The language subtag of a locale, as Qt reports it ("zh" for zh-CN).
QString subtagOf(const QLocale &locale) {
    return QLocale::languageToCode(locale.language());
}

} // namespace

// The subtag is worked out once here, so t() does not derive it again for each text.
AppStrings::AppStrings(const QLocale &locale) : _locale(locale), _language(subtagOf(locale)) {}

AppStrings::AppStrings(const QString &tag) : AppStrings(QLocale(tag)) {}

AppStrings AppStrings::of() {
    const AppLocalization *scope = AppLocalization::current();
    Q_ASSERT_X(scope, "AppStrings::of", "no AppLocalization scope has been created");
    // Q_ASSERT_X compiles to nothing in release builds, so this test is what prevents a null
    // dereference there.
    if (!scope)
        return AppStrings(QLocale(QLocale::English));
    return scope->strings();
}

QString AppStrings::t(const QString &key) const {
    const StringCatalogue &catalogue = StringCatalogue::instance();
    const QString &table = catalogue.hasTable(_language) ? _language : english;
    QString text = catalogue.text(table, key);
    // Tests for null, not empty, so an empty text that is not null is returned as it is. The table
    // comparison avoids repeating the same English lookup.
    if (text.isNull() && table != english)
        text = catalogue.text(english, key);
    return text.isNull() ? key : text;
}

QList<QLocale> AppStrings::supportedLocales() {
    // Built on the first call and shared afterwards. supportedLocaleFor searches in this order.
    static const QList<QLocale> locales = {
        QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China),
        QLocale(QLocale::English),
        QLocale(QLocale::Vietnamese),
        QLocale(QLocale::Thai),
        QLocale(QLocale::Hindi),
        QLocale(QLocale::Filipino),
    };
    return locales;
}

QString AppStrings::languageSubtagOf(const QLocale &locale) {
    return subtagOf(locale);
}

// "TL_ph" becomes "tl-ph", then "tl", then "fil"; "zh_Hant_TW" becomes "zh".
QString AppStrings::_normalizeLanguageCode(const QString &code) {
    const QString lowered = code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString language = lowered.section(QLatin1Char('-'), 0, 0);
    return language == QLatin1String("tl") ? QStringLiteral("fil") : language;
}

namespace {

// Expects a language already normalized: "ZH" or "zh-CN" would find nothing.
std::optional<QLocale> supportedLocaleFor(const QString &language) {
    for (const QLocale &locale : AppStrings::supportedLocales()) {
        if (subtagOf(locale) == language)
            return locale;
    }
    return std::nullopt;
}

} // namespace

QLocale AppStrings::resolveSystemLocale(const QLocale &locale) {
    return supportedLocaleFor(_normalizeLanguageCode(subtagOf(locale))).value_or(QLocale(QLocale::English));
}

QLocale AppStrings::resolveSystemLocale(const QString &tag) {
    return supportedLocaleFor(_normalizeLanguageCode(tag)).value_or(QLocale(QLocale::English));
}

// Unlike resolveSystemLocale, a miss gives nothing, so the caller can tell a missing choice from a
// choice of English.
std::optional<QLocale> AppStrings::localeFromPreference(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return supportedLocaleFor(_normalizeLanguageCode(trimmed));
}

QString AppStrings::localeNativeName(const QLocale &locale) {
    const QString language = _normalizeLanguageCode(subtagOf(locale));
    if (language == QLatin1String("zh"))
        return QStringLiteral("简体中文");
    if (language == QLatin1String("vi"))
        return QStringLiteral("Tiếng Việt");
    if (language == QLatin1String("th"))
        return QStringLiteral("ไทย");
    if (language == QLatin1String("hi"))
        return QStringLiteral("हिन्दी");
    if (language == QLatin1String("fil"))
        return QStringLiteral("Filipino");
    return QStringLiteral("English");
}

bool AppStringsDelegate::isSupported(const QLocale &locale) const {
    return supportedLocaleFor(subtagOf(locale)).has_value();
}

AppStrings AppStringsDelegate::load(const QLocale &locale) const {
    return AppStrings(locale);
}

bool AppStringsDelegate::shouldReload(const AppStringsDelegate &) const {
    return false;
}

} // namespace quorvel
