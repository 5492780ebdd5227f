// Text lookup with its fallback chain, locale resolution, the stored-preference
// mapping, menu names and the localization scope screens read from.
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvel;

namespace {

// Reduces a locale to its language subtag, so that a row can expect plain text such as "fil" and
// the comparison leaves script and territory out. Tests that care about those two check them
// separately.
QString subtag(const QLocale &locale) {
    return AppStrings::languageSubtagOf(locale);
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus
// "_data": the data slot fills a table, and the test slot runs once for each of its rows. The
// table tests and the delegate test build what they need for each run. The last two tests differ,
// because their AppLocalization objects change the current scope that AppStrings::of() reads, so
// each must end all its scopes before the next test starts.
class TstAppStrings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void t_data();
    void t();
    void resolveSystemLocale_data();
    void resolveSystemLocale();
    void localeFromPreference_data();
    void localeFromPreference();
    void localeNativeName_data();
    void localeNativeName();
    void supportedLocalesInMenuOrder();
    void delegateSupport_data();
    void delegateSupport();
    void delegateLoadsExactlyTheLocale();
    void scopeSwitchesAndNotifies();
    void nestedScopesRestoreThePreviousOne();
};

void TstAppStrings::t_data() {
    // QFETCH finds columns by name and type at run time, so a renamed or retyped column has to
    // change here and in t() together. The compiler does not notice a mismatch.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("chinese") << "zh_CN"
                             << "marketplace" << QStringLiteral("任务市场");
    // Only the language subtag counts: Taiwan uses the Chinese table.
    QTest::newRow("chinese of taiwan") << "zh_TW"
                                       << "marketplace" << QStringLiteral("任务市场");
    // The script sits between language and territory here, and the separators are hyphens. The row
    // still expects the one Chinese table, so neither the script nor the separator may affect the
    // choice of table.
    QTest::newRow("traditional script") << "zh-Hant-HK"
                                        << "workbench" << QStringLiteral("工作台");
    // The {seconds} placeholder comes back as it stands: t() with only a key looks the text up and
    // fills nothing in.
    QTest::newRow("english") << "en"
                             << "resendCodeIn" << QStringLiteral("Resend in {seconds}s");
    QTest::newRow("british english") << "en_GB"
                                     << "updateNow" << QStringLiteral("Update now");
    QTest::newRow("vietnamese") << "vi"
                                << "workbench" << QStringLiteral("Bàn làm việc");
    QTest::newRow("thai") << "th"
                          << "updateNow" << QStringLiteral("อัปเดตตอนนี้");
    QTest::newRow("hindi") << "hi"
                           << "marketplace" << QStringLiteral("कार्य बाज़ार");
    QTest::newRow("filipino") << "fil"
                              << "updateNow" << QStringLiteral("I-update ngayon");
    QTest::newRow("tagalog reads the filipino table")
        << "tl_PH"
        << "marketplace" << QStringLiteral("Pamilihan ng gawain");
    // A language without a table reads the English one.
    QTest::newRow("french") << "fr_FR"
                            << "marketplace" << QStringLiteral("Marketplace");
    QTest::newRow("system C locale") << "C"
                                     << "workbench" << QStringLiteral("Workbench");
    // The receipt keys are in every table.
    QTest::newRow("receipt key in thai")
        << "th"
        << "merchantMarkedPaid" << QStringLiteral("ผู้ค้ากด \"ฉันชำระเงินแล้ว\" แล้ว");
    QTest::newRow("receipt key in hindi") << "hi"
                                          << "backToCheck" << QStringLiteral("वापस जाँचें");
    QTest::newRow("receipt key in filipino")
        << "fil"
        << "receiptConfirmationOverdue" << QStringLiteral("Lampas na sa oras ang kumpirmasyon ng pagtanggap");
    QTest::newRow("receipt key in vietnamese")
        << "vi"
        << "merchantMarkedPaid" << QStringLiteral("Người bán đã bấm \"Tôi đã thanh toán\"");
    QTest::newRow("receipt key in chinese") << "zh"
                                            << "merchantMarkedPaid" << QStringLiteral("商户已点击“我已付款”");
    // A key no table has comes back unchanged.
    QTest::newRow("unknown key in chinese") << "zh_CN"
                                            << "noSuchKey" << QStringLiteral("noSuchKey");
    QTest::newRow("unknown key in thai") << "th"
                                         << "noSuchKey" << QStringLiteral("noSuchKey");
    QTest::newRow("unknown key in french") << "fr"
                                           << "noSuchKey" << QStringLiteral("noSuchKey");
    // The expected value is a null QString. QString's equality treats null and empty as the same,
    // so the row does not fix which of the two t() returns.
    QTest::newRow("empty key") << "en"
                               << "" << QString();
    // The key is a real one, "marketplace", with one more letter. A lookup that matched by prefix
    // or dropped the non-ASCII letter would return the Vietnamese text instead of the key.
    QTest::newRow("key with a non-ascii character") << "vi"
                                                    << "marketplaceé" << QStringLiteral("marketplaceé");
}

void TstAppStrings::t() {
    QFETCH(QString, tag);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The same row goes through both constructors. The second one gets the tag after QLocale has
    // parsed it, so the raw text and the parsed locale have to lead to the same table.
    QCOMPARE(AppStrings(tag).t(key), expected);
    QCOMPARE(AppStrings(QLocale(tag)).t(key), expected);
}

void TstAppStrings::resolveSystemLocale_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");

    QTest::newRow("chinese, china") << "zh_CN"
                                    << "zh";
    QTest::newRow("chinese, taiwan") << "zh_TW"
                                     << "zh";
    QTest::newRow("traditional chinese, hong kong") << "zh-Hant-HK"
                                                    << "zh";
    QTest::newRow("bare chinese") << "zh"
                                  << "zh";
    QTest::newRow("tagalog, philippines") << "tl_PH"
                                          << "fil";
    // The string overload sees this text as written, so it has to ignore case and accept an
    // underscore as well as a hyphen. "TL_PH" and "Tl-ph" both end at "fil".
    QTest::newRow("tagalog in upper case with underscore") << "TL_PH"
                                                           << "fil";
    QTest::newRow("tagalog in mixed case with hyphen") << "Tl-ph"
                                                       << "fil";
    QTest::newRow("filipino") << "fil_PH"
                              << "fil";
    QTest::newRow("british english") << "en_GB"
                                     << "en";
    QTest::newRow("vietnamese") << "vi_VN"
                                << "vi";
    QTest::newRow("thai") << "th_TH"
                          << "th";
    QTest::newRow("hindi") << "hi_IN"
                           << "hi";
    QTest::newRow("german, germany") << "de_DE"
                                     << "en";
    // Hebrew has no table under its old or its current code, so the result is English whichever of
    // the two is read.
    QTest::newRow("hebrew, deprecated subtag") << "iw_IL"
                                               << "en";
    QTest::newRow("system C locale") << "C"
                                     << "en";
    // An empty tag still resolves to a locale, English. localeFromPreference() differs here: it
    // returns no locale for empty text.
    QTest::newRow("empty tag") << ""
                               << "en";
}

void TstAppStrings::resolveSystemLocale() {
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    const QList<QLocale> supported = AppStrings::supportedLocales();

    const QLocale fromLocale = AppStrings::resolveSystemLocale(QLocale(tag));
    const QLocale fromTag = AppStrings::resolveSystemLocale(tag);
    QCOMPARE(subtag(fromLocale), expected);
    QCOMPARE(subtag(fromTag), expected);
    // The result is always one of the six, with its own territory (zh-CN for every Chinese).
    QVERIFY(supported.contains(fromLocale));
    // Membership compares whole locales and so is stricter than the subtag check. For "zh_TW", a
    // result that kept Taiwan would pass as "zh" above but fail here, because the only Chinese
    // entry in the list is the one for China.
    QVERIFY(supported.contains(fromTag));
}

void TstAppStrings::localeFromPreference_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: no locale

    // White space around the subtag is ignored, so a value stored with a trailing line break still
    // counts.
    QTest::newRow("vi with spaces and a line break") << " vi \n"
                                                     << "vi";
    QTest::newRow("fil with a line break") << "fil\n"
                                           << "fil";
    QTest::newRow("tagalog") << "tl"
                             << "fil";
    QTest::newRow("posix chinese") << "zh_CN"
                                   << "zh";
    QTest::newRow("upper case bcp47") << "ZH-cn"
                                      << "zh";
    QTest::newRow("english in capitals") << "EN"
                                         << "en";
    QTest::newRow("every supported subtag: th") << "th"
                                                << "th";
    QTest::newRow("every supported subtag: hi") << "hi"
                                                << "hi";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("white space only") << " \t\r\n"
                                      << "";
    // There is no fallback to English here, unlike in resolveSystemLocale(). The empty result lets
    // a caller tell an unusable preference from a choice of English.
    QTest::newRow("unknown subtag") << "fr"
                                    << "";
    // The text begins with "en" but is not that subtag, so matching only the first letters would
    // wrongly accept it.
    QTest::newRow("language name instead of subtag") << "english"
                                                     << "";
    QTest::newRow("separator only") << "-"
                                    << "";
    // Only the outer white space is dropped. A line break inside the text makes the whole value
    // invalid, and the first line is not taken on its own.
    QTest::newRow("two subtags on two lines") << "vi\nth"
                                              << "";
}

void TstAppStrings::localeFromPreference() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<QLocale> locale = AppStrings::localeFromPreference(text);
    if (expected.isEmpty()) {
        // The failure message names the unexpected locale. The inner check keeps an empty optional
        // from being dereferenced when the message is built.
        QVERIFY2(!locale, qPrintable(locale ? locale->name() : QString()));
        return;
    }
    // QVERIFY leaves the function when it fails, so the dereferences below are reached only with a
    // value present.
    QVERIFY(locale);
    QCOMPARE(subtag(*locale), expected);
    QVERIFY(AppStrings::supportedLocales().contains(*locale));
}

void TstAppStrings::localeNativeName_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");

    QTest::newRow("chinese") << "zh_CN" << QStringLiteral("简体中文");
    // Chinese has a single menu entry, so a Taiwan locale also gets the simplified name.
    QTest::newRow("chinese, taiwan") << "zh_TW" << QStringLiteral("简体中文");
    QTest::newRow("english") << "en" << QStringLiteral("English");
    QTest::newRow("vietnamese") << "vi" << QStringLiteral("Tiếng Việt");
    QTest::newRow("thai") << "th" << QStringLiteral("ไทย");
    QTest::newRow("hindi") << "hi" << QStringLiteral("हिन्दी");
    QTest::newRow("filipino") << "fil" << QStringLiteral("Filipino");
    QTest::newRow("tagalog") << "tl" << QStringLiteral("Filipino");
    // The name follows the same fallback as the texts: a language without a table is shown as
    // English.
    QTest::newRow("french") << "fr_FR" << QStringLiteral("English");
}

void TstAppStrings::localeNativeName() {
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    QCOMPARE(AppStrings::localeNativeName(QLocale(tag)), expected);
}

void TstAppStrings::supportedLocalesInMenuOrder() {
    const QList<QLocale> locales = AppStrings::supportedLocales();
    QStringList subtags;
    for (const QLocale &locale : locales)
        subtags << subtag(locale);
    // Comparing the whole list fixes the order and the count, so adding or moving a language has
    // to be matched here.
    QCOMPARE(subtags, QStringList({"zh", "en", "vi", "th", "hi", "fil"}));
    // subtag() hides territory and script, so they are checked directly on the Chinese entry,
    // which comes first.
    QCOMPARE(locales.first().territory(), QLocale::China);
    QCOMPARE(locales.first().script(), QLocale::SimplifiedHanScript);
}

void TstAppStrings::delegateSupport_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("supported");

    QTest::newRow("chinese, taiwan") << "zh_TW" << true;
    QTest::newRow("british english") << "en_GB" << true;
    QTest::newRow("vietnamese") << "vi" << true;
    QTest::newRow("thai") << "th_TH" << true;
    QTest::newRow("hindi") << "hi" << true;
    QTest::newRow("filipino") << "fil" << true;
    // Support means having a table of its own. French is refused although t() would still answer
    // it with English text, and the C locale is refused in the same way.
    QTest::newRow("french") << "fr" << false;
    QTest::newRow("german") << "de_DE" << false;
    QTest::newRow("system C locale") << "C" << false;
}

void TstAppStrings::delegateSupport() {
    QFETCH(QString, tag);
    QFETCH(bool, supported);
    QCOMPARE(AppStringsDelegate().isSupported(QLocale(tag)), supported);
}

void TstAppStrings::delegateLoadsExactlyTheLocale() {
    const AppStringsDelegate delegate;
    const QLocale taiwan(QStringLiteral("zh_TW"));
    // load() keeps the requested locale as it is: zh_TW stays zh_TW and still reads the "zh"
    // table, whereas resolveSystemLocale() would replace it with the listed Chinese locale.
    const AppStrings strings = delegate.load(taiwan);
    QCOMPARE(strings.locale(), taiwan);
    QCOMPARE(strings.languageSubtag(), QStringLiteral("zh"));
    QVERIFY(!delegate.shouldReload(AppStringsDelegate()));
}

void TstAppStrings::scopeSwitchesAndNotifies() {
    // Constructing the scope is enough to make it current, and AppStrings::of() then reads its
    // locale without being given the scope.
    AppLocalization scope(QLocale(QStringLiteral("en")));
    QCOMPARE(AppLocalization::current(), &scope);
    QCOMPARE(AppStrings::of().t(QStringLiteral("marketplace")), QStringLiteral("Marketplace"));

    QSignalSpy changed(&scope, &AppLocalization::localeChanged);
    QVERIFY(scope.setLocale(QLocale(QLocale::Vietnamese)));
    QCOMPARE(changed.count(), 1);
    // The spy keeps one argument list per emission, so this is the first argument of the first
    // signal: the new locale.
    QCOMPARE(changed.first().first().value<QLocale>(), QLocale(QLocale::Vietnamese));
    QCOMPARE(AppStrings::of().t(QStringLiteral("marketplace")), QStringLiteral("Chợ nhiệm vụ"));
    QCOMPARE(scope.strings().languageSubtag(), QStringLiteral("vi"));

    // Choosing the current language again changes nothing.
    QVERIFY(!scope.setLocale(QLocale(QLocale::Vietnamese)));
    // The count is still 1, so the refused call sent no second signal that would make listeners
    // refresh for nothing.
    QCOMPARE(changed.count(), 1);
}

void TstAppStrings::nestedScopesRestoreThePreviousOne() {
    // This holds only if no earlier test left a scope alive. It also gives the nesting below a
    // known starting point.
    QVERIFY(!AppLocalization::current());
    AppLocalization outer(QLocale(QStringLiteral("th")));
    {
        AppLocalization inner(QLocale(QStringLiteral("hi")));
        QCOMPARE(AppStrings::of().languageSubtag(), QStringLiteral("hi"));
    }
    QCOMPARE(AppLocalization::current(), &outer);
    QCOMPARE(AppStrings::of().languageSubtag(), QStringLiteral("th"));

    // Scopes that end out of order never leave a dangling current scope.
    auto *first = new AppLocalization(QLocale(QStringLiteral("vi")));
    // Both scopes are on the heap so that they can end in an order that stack objects cannot. The
    // nesting is now outer, first, second, with second current.
    auto *second = new AppLocalization(QLocale(QStringLiteral("fil")));
    // Ending the middle scope must leave second current and also take first out of the way back.
    // Otherwise deleting second would restore a scope that no longer exists instead of outer.
    delete first;
    QCOMPARE(AppLocalization::current(), second);
    delete second;
    QCOMPARE(AppLocalization::current(), &outer);
}

// The guiless main creates a QCoreApplication, which is enough because these tests use locales,
// strings and signals but no widgets.
QTEST_GUILESS_MAIN(TstAppStrings)
#include "tst_app_strings.moc"
