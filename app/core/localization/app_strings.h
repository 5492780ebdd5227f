#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace quorvel {

// The interface texts in one locale. Every screen asks this object for its
// texts by key; see app_localization.h for how a screen reaches the current one.
//
//     const AppStrings strings = AppStrings::of();
//     _title->setText(strings.t(QStringLiteral("marketplace")));
//
// `t` gives the text of the held locale's language, falling back to English and
// then to the key itself, so it never fails. An `AppStrings` is an immutable,
// cheap-to-copy value: a new one is made whenever the interface locale changes.
//
// Locales are compared by their language subtag only ("zh" for zh-CN and zh-TW
// alike). The language subtag of a QLocale is the one Qt reports, after Qt's
// replacement of deprecated subtags ("iw" becomes "he", "tl" becomes "fil").
class AppStrings {
public:
    explicit AppStrings(const QLocale &locale);
    // A BCP 47 or POSIX tag such as "zh-CN", "vi" or "fil_PH", read by QLocale.
    explicit AppStrings(const QString &tag);

    // The strings of the application's localization scope (AppLocalization).
    // The application installs the scope at start, so it is always present; when
    // it is missing (a programming error) debug builds stop here and release
    // builds answer in English.
    static AppStrings of();

    // The text of `key` in the held locale's language; English when that
    // language lacks the key (or has no table); the key itself when English
    // lacks it too. Placeholders such as "{seconds}" are left for the caller.
    QString t(const QString &key) const;

    QLocale locale() const { return _locale; }
    // The language subtag of the held locale: "zh", "en", "vi", "th", "hi", "fil", ...
    QString languageSubtag() const { return _language; }

    // The six interface locales in menu order: zh-CN, en, vi, th, hi, fil.
    static QList<QLocale> supportedLocales();
    // The language subtag of any locale, as Qt reports it ("zh" for zh-CN).
    static QString languageSubtagOf(const QLocale &locale);

    // Maps any locale onto one of the six: the supported locale with the same
    // (normalized) language subtag, else English. Every Chinese variant gives
    // zh-CN, Tagalog gives Filipino, British English gives English.
    static QLocale resolveSystemLocale(const QLocale &locale);
    // The same for a tag as the system spells it ("TL_ph", "en-GB", "zh_Hant_TW").
    static QLocale resolveSystemLocale(const QString &tag);

    // Maps a stored language text ("vi", " fil\n", "zh_CN", "tl") onto one of the
    // six; nothing when the text is blank or names another language.
    static std::optional<QLocale> localeFromPreference(const QString &text);

    // The menu name of a locale written in its own language ("简体中文",
    // "English", "Tiếng Việt", "ไทย", "हिन्दी", "Filipino"); "English" for any
    // language outside the six.
    static QString localeNativeName(const QLocale &locale);

private:
    // Lower case, "_" as "-", the part before the first "-", and "tl" as "fil".
    static QString _normalizeLanguageCode(const QString &code);

    QLocale _locale;
    QString _language;
};

// How the application's localization scope makes an `AppStrings` for a locale.
class AppStringsDelegate {
public:
    // True when the locale's language subtag is that of one of the six, without
    // normalization (callers pass system locales through resolveSystemLocale).
    bool isSupported(const QLocale &locale) const;
    // An AppStrings holding exactly that locale, at once.
    AppStrings load(const QLocale &locale) const;
    // A new delegate never forces the texts to be rebuilt.
    bool shouldReload(const AppStringsDelegate &old) const;
};

} // namespace quorvel
