// The six text tables: their key sets, the texts that must agree across
// languages, that the embedded compiled tables match their sources, and that
// lrelease compiles the sources cleanly.
#include "core/localization/app_strings.h"
#include "core/localization/string_catalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using namespace quorvel;

namespace {

using Table = std::map<QString, QString>;

// The macro must expand to a quoted string, since QStringLiteral accepts only a literal.
const QString sourceDir = QStringLiteral(QUORVEL_TRANSLATIONS_DIR);

// Language subtag -> .ts file of that language.
const std::map<QString, QString> &tsFiles() {
    // Built on the first call and kept for the whole run, so references into it stay valid. The
    // map orders its keys, so test rows come as en, fil, hi, th, vi, zh.
    static const std::map<QString, QString> files = {
        {"zh", "quorvel_zh_CN.ts"}, {"en", "quorvel_en.ts"}, {"vi", "quorvel_vi.ts"},
        {"th", "quorvel_th.ts"},    {"hi", "quorvel_hi.ts"}, {"fil", "quorvel_fil.ts"},
    };
    return files;
}

// The receipt-confirmation flow, which every table holds in its own language.
const QStringList receiptKeys = {
    "merchantMarkedPaid",          "confirmPaymentReceived",     "verifyReceiptAmountDescription",
    "confirmReceivedAmount",       "receiptAmountMismatch",      "continueToSecondConfirmation",
    "confirmReceiptAgain",         "receiptIrreversibleWarning", "backToCheck",
    "confirmAmountReceived",       "receiptConfirmedSuccess",    "receiptConfirmed",
    "receiptConfirmedDescription", "receiptConfirmationOverdue", "receiptOverdueDescription",
};

// Problems are gathered as text rather than stopping the parse, so one run can report several
// faults of a file.
struct ParsedTs {
    Table texts;
    QStringList errors; // duplicate ids, unfinished or empty entries, XML errors
};

// Reads the file in one forward pass. The id of the last opened message is remembered and given to
// the translation element that follows, so the result depends on each translation standing inside
// its message.
ParsedTs parseTs(const QString &path) {
    ParsedTs parsed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.errors << QStringLiteral("cannot open ") + path;
        return parsed;
    }
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            // The entry is still read afterwards and lands under the empty key, so a second
            // message without an id is also reported as a duplicate.
            if (id.isEmpty())
                parsed.errors << QStringLiteral("message without id");
        } else if (xml.name() == QLatin1String("translation")) {
            // A non-empty type attribute of whatever value marks the entry as not finished, so
            // obsolete entries are refused as well.
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // Moves the reader on to the closing tag. A child element inside the translation
            // raises an XML error, which ends the loop and is reported below.
            const QString text = xml.readElementText();
            if (unfinished || text.isEmpty())
                parsed.errors << id + QStringLiteral(": unfinished or empty");
            // Has to come before the assignment, which would create the key. With duplicates the
            // later text wins, but the error remains.
            if (parsed.texts.count(id))
                parsed.errors << id + QStringLiteral(": duplicate");
            parsed.texts[id] = text;
        }
    }
    // After malformed XML atEnd() turns true, so the loop stops early and the texts found so far
    // are kept. Without this check a truncated file would only look like one with fewer keys.
    if (xml.hasError())
        parsed.errors << xml.errorString();
    return parsed;
}

// The lambda parses the files once, on first use, and the tests share the result. A file that
// cannot be opened still gets an entry, with no texts and one error, so at() works for each known
// language.
const std::map<QString, ParsedTs> &sources() {
    static const std::map<QString, ParsedTs> parsed = [] {
        std::map<QString, ParsedTs> result;
        for (const auto &[language, file] : tsFiles())
            result[language] = parseTs(QDir(sourceDir).filePath(file));
        return result;
    }();
    return parsed;
}

// The reference points into static data and stays valid for the run. An unknown language makes
// at() throw.
const Table &table(const QString &language) {
    return sources().at(language).texts;
}

// Keys come out in map order, so two lists are equal exactly when the key sets are, wherever the
// entries stand in their files.
QStringList keysOf(const Table &texts) {
    QStringList keys;
    for (const auto &entry : texts)
        keys << entry.first;
    return keys;
}

// Sorting makes the comparison ignore word order, which differs between languages: "{a} of {b}"
// and "{b}: {a}" both give "{a}", "{b}". Repeats are kept, so a placeholder used twice in one text
// and once in the other is a mismatch.
QStringList matches(const QString &pattern, const QString &text) {
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Runs lrelease on one .ts file; gives its exit code and everything it printed.
std::pair<int, QString> lrelease(const QString &ts, const QString &qm) {
    QProcess process;
    // Warnings sent to the error channel must end up in the same text as the normal output,
    // because the caller inspects the lines of both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(QUORVEL_LRELEASE),
                  {QStringLiteral("-idbased"), ts, QStringLiteral("-qm"), qm});
    // False also when the program could not be started, so a wrong tool path ends here too. The
    // code -1 can never pass a check for 0.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("lrelease did not finish")};
    // After a crash exitCode() means nothing, so a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// Shared by the tests that run once for each language; the subtag is the row name, so a failure
// shows which table is at fault.
void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const auto &entry : tsFiles())
        QTest::newRow(qPrintable(entry.first)) << entry.first;
}

} // namespace

// The texts are checked in three forms: the parsed .ts sources, the embedded tables reached
// through AppStrings, and tables compiled by lrelease during the test. A text changed in a source
// must also reach the embedded table, or the tests comparing the two fail.
class TstStringCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sourcesAreWellFormed_data() { addLanguageRows(); }
    void sourcesAreWellFormed();
    void keySets_data() { addLanguageRows(); }
    void keySets();
    void placeholdersAndFiguresAgreeWithEnglish_data() { addLanguageRows(); }
    void placeholdersAndFiguresAgreeWithEnglish();
    void translationsAreNotEnglishCopies_data();
    void translationsAreNotEnglishCopies();
    void fixedTexts_data();
    void fixedTexts();
    void identifierHintUsesAReservedDomain_data() { addLanguageRows(); }
    void identifierHintUsesAReservedDomain();
    void embeddedTablesMatchTheSources_data() { addLanguageRows(); }
    void embeddedTablesMatchTheSources();
    void lreleaseCompilesCleanly_data() { addLanguageRows(); }
    void lreleaseCompilesCleanly();
    void emptyTranslationCountsAsMissing();
};

void TstStringCatalogue::sourcesAreWellFormed() {
    QFETCH(QString, language);
    const ParsedTs &parsed = sources().at(language);
    QVERIFY2(parsed.errors.isEmpty(), qPrintable(parsed.errors.join(QStringLiteral("; "))));
    for (const auto &[key, text] : parsed.texts)
        QVERIFY2(text == text.trimmed(),
                 qPrintable(language + QStringLiteral(": white space around ") + key));
}

void TstStringCatalogue::keySets() {
    QFETCH(QString, language);
    // English is the reference for the key set; the other tables are compared with it, so missing
    // and surplus keys both fail.
    const QStringList english = keysOf(table(QStringLiteral("en")));
    // The catalogue's 268 keys, then the client's own additions.
    const QStringList clientKeys = {
        QStringLiteral("sessionNotRemembered"),   QStringLiteral("loadMore"),
        QStringLiteral("paymentCodeUnavailable"), QStringLiteral("clearSearch"),
        QStringLiteral("addTestFunds"),           QStringLiteral("likePost"),
        QStringLiteral("viewComments"),           QStringLiteral("sendComment"),
        QStringLiteral("copyInviteCode"),         QStringLiteral("inviteCodeCopied"),
        QStringLiteral("updateSignatureMissing"), QStringLiteral("updateSignatureInvalid"),
        QStringLiteral("updateManifestRollback"), QStringLiteral("updateManifestStale")};
    // With the 14 keys above the total is 282. A key added to the tables must also be entered in
    // this list, or the count no longer fits even when all six languages have it.
    QCOMPARE(english.size(), 268 + clientKeys.size());
    for (const QString &key : clientKeys)
        QVERIFY2(english.contains(key), qPrintable(key));
    for (const QString &key : receiptKeys)
        QVERIFY2(english.contains(key), qPrintable(key));
    // Every table holds every key, the receipt keys too.
    QCOMPARE(keysOf(table(language)), english);
}

void TstStringCatalogue::placeholdersAndFiguresAgreeWithEnglish() {
    QFETCH(QString, language);
    const Table &english = table(QStringLiteral("en"));
    for (const auto &[key, text] : table(language)) {
        // at() throws when English lacks the key; keySets reports that case in plain words.
        const QString &source = english.at(key);
        // Takes each pair of braces with what stands between them, so a translated or misspelt
        // placeholder name is caught too. The digit pattern in the next check matches only ASCII
        // digits, so a figure written as a word or in Devanagari numerals counts as missing.
        QVERIFY2(
            matches(QStringLiteral("\\{[^}]*\\}"), text) == matches(QStringLiteral("\\{[^}]*\\}"), source),
            qPrintable(language + QStringLiteral(" placeholders of ") + key + QStringLiteral(": ") + text));
        // Figures such as "6", "10 MB" and "2-minute" must say the same in every language.
        QVERIFY2(matches(QStringLiteral("\\d+"), text) == matches(QStringLiteral("\\d+"), source),
                 qPrintable(language + QStringLiteral(" figures of ") + key + QStringLiteral(": ") + text));
    }
    // The loop only proves agreement with English and would pass if all tables had lost the
    // placeholder, so its presence is checked by itself.
    QVERIFY(table(language).at(QStringLiteral("resendCodeIn")).contains(QStringLiteral("{seconds}")));
}

// English cannot be a row, since each of its texts equals itself.
void TstStringCatalogue::translationsAreNotEnglishCopies_data() {
    QTest::addColumn<QString>("language");
    for (const char *language : {"vi", "th", "hi", "fil"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TstStringCatalogue::translationsAreNotEnglishCopies() {
    QFETCH(QString, language);
    const Table &english = table(QStringLiteral("en"));
    // The product name is the one text every language shares; no other text of
    // these four languages may be the English one.
    for (const auto &[key, text] : table(language)) {
        if (key == QLatin1String("appName"))
            continue;
        // Compares whole texts, so borrowed words are fine as long as the English text differs:
        // "Workspace" as the Filipino workbench text passes only while English says something else
        // for that key.
        QVERIFY2(text != english.at(key),
                 qPrintable(language + QStringLiteral(" copies English for ") + key));
    }
}

void TstStringCatalogue::fixedTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // addRow formats the row name, giving each language its own, such as "appName th".
    for (const char *language : {"zh", "en", "vi", "th", "hi", "fil"})
        QTest::addRow("appName %s", language) << QString::fromLatin1(language) << "appName"
                                              << "quorvel";
    QTest::newRow("zh merchantMarkedPaid") << "zh"
                                           << "merchantMarkedPaid" << QStringLiteral("商户已点击“我已付款”");
    QTest::newRow("en merchantMarkedPaid")
        << "en"
        << "merchantMarkedPaid" << QStringLiteral("The merchant clicked \"I have paid\"");
    QTest::newRow("vi merchantMarkedPaid")
        << "vi"
        << "merchantMarkedPaid" << QStringLiteral("Người bán đã bấm \"Tôi đã thanh toán\"");
    QTest::newRow("zh resendCodeIn") << "zh"
                                     << "resendCodeIn" << QStringLiteral("{seconds} 秒后重发");
    QTest::newRow("en resendCodeIn") << "en"
                                     << "resendCodeIn" << QStringLiteral("Resend in {seconds}s");
    QTest::newRow("vi resendCodeIn") << "vi"
                                     << "resendCodeIn" << QStringLiteral("Gửi lại sau {seconds}s");
    QTest::newRow("th resendCodeIn") << "th"
                                     << "resendCodeIn" << QStringLiteral("ส่งใหม่ใน {seconds} วินาที");
    QTest::newRow("hi resendCodeIn") << "hi"
                                     << "resendCodeIn" << QStringLiteral("{seconds} सेकंड में फिर भेजें");
    QTest::newRow("fil resendCodeIn") << "fil"
                                      << "resendCodeIn" << QStringLiteral("Ipadala muli sa {seconds}s");
    QTest::newRow("vi marketplace") << "vi"
                                    << "marketplace" << QStringLiteral("Chợ nhiệm vụ");
    QTest::newRow("th marketplace") << "th"
                                    << "marketplace" << QStringLiteral("ตลาดงาน");
    QTest::newRow("hi marketplace") << "hi"
                                    << "marketplace" << QStringLiteral("कार्य बाज़ार");
    QTest::newRow("fil marketplace") << "fil"
                                     << "marketplace" << QStringLiteral("Pamilihan ng gawain");
    QTest::newRow("vi workbench") << "vi"
                                  << "workbench" << QStringLiteral("Bàn làm việc");
    QTest::newRow("th workbench") << "th"
                                  << "workbench" << QStringLiteral("พื้นที่ทำงาน");
    QTest::newRow("hi workbench") << "hi"
                                  << "workbench" << QStringLiteral("कार्यस्थल");
    QTest::newRow("fil workbench") << "fil"
                                   << "workbench" << QStringLiteral("Workspace");
    QTest::newRow("vi updateNow") << "vi"
                                  << "updateNow" << QStringLiteral("Cập nhật ngay");
    QTest::newRow("th updateNow") << "th"
                                  << "updateNow" << QStringLiteral("อัปเดตตอนนี้");
    QTest::newRow("hi updateNow") << "hi"
                                  << "updateNow" << QStringLiteral("अभी अपडेट करें");
    QTest::newRow("fil updateNow") << "fil"
                                   << "updateNow" << QStringLiteral("I-update ngayon");
    // Figures the screens enforce, in Chinese and English.
    QTest::newRow("zh otpInvalidFormat") << "zh"
                                         << "otpInvalidFormat" << QStringLiteral("请输入 6 位数字验证码");
    // The figure in "2-minute" is fixed here by value; the comparison between languages would not
    // notice if it were changed in all of them at once.
    QTest::newRow("en receiptOverdueDescription")
        << "en"
        << "receiptOverdueDescription"
        << QStringLiteral(
               "The 2-minute window ended. The platform will not assume payment was received; contact "
               "support.");
    QTest::newRow("zh qrImageTooLarge") << "zh"
                                        << "qrImageTooLarge" << QStringLiteral("二维码图片不能超过 10 MB");
    // The comma is the full-width character; an ASCII comma would fail.
    QTest::newRow("zh greeting full-width comma") << "zh"
                                                  << "greeting" << QStringLiteral("早上好，Zarel");
    // The ending is the single ellipsis character, not three full stops.
    QTest::newRow("en sendingCode ellipsis") << "en"
                                             << "sendingCode" << QStringLiteral("Sending…");
    // XML has to write the ampersand as an entity, so this row shows that parsing and compiling
    // both give back the plain character.
    QTest::newRow("en profile ampersand") << "en"
                                          << "profile" << QStringLiteral("Account & settings");
}

void TstStringCatalogue::fixedTexts() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The source is compared first, so a failure here points to the .ts file and a failure only in
    // the next check points to the embedded table.
    QCOMPARE(table(language).at(key), expected);
    // The embedded table says the same.
    QCOMPARE(AppStrings(language).t(key), expected);
}

void TstStringCatalogue::identifierHintUsesAReservedDomain() {
    QFETCH(QString, language);
    const QString hint = AppStrings(language).t(QStringLiteral("identifierHint"));
    // The hint must end with white space, lower-case letters and the reserved domain. A digit, dot
    // or capital in the part before the @ sign fails, as does text after the address.
    QVERIFY2(QRegularExpression(QStringLiteral("\\s[a-z]+@example\\.com$")).match(hint).hasMatch(),
             qPrintable(hint));
}

void TstStringCatalogue::embeddedTablesMatchTheSources() {
    QFETCH(QString, language);
    const AppStrings strings(language);
    // Checked before the texts, so an absent table is reported as such and not as the first text
    // that differs.
    QVERIFY(StringCatalogue::instance().hasTable(language));
    for (const auto &[key, english] : table(QStringLiteral("en"))) {
        const auto own = table(language).find(key);
        // A key the language lacks is expected to come out in English, the fallback of AppStrings.
        // While keySets passes, this branch is not taken.
        const QString &expected = own != table(language).end() ? own->second : english;
        QCOMPARE(strings.t(key), expected);
    }
}

void TstStringCatalogue::lreleaseCompilesCleanly() {
    QFETCH(QString, language);
    // The compiled table goes to a temporary folder, which leaves the source folder and the
    // embedded tables untouched.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const auto [code, output] =
        lrelease(QDir(sourceDir).filePath(tsFiles().at(language)), out.filePath(QStringLiteral("table.qm")));
    QCOMPARE(code, 0);
    // lrelease reports the file it writes and a count; anything else is a warning.
    const QRegularExpression expectedLine(
        QStringLiteral("^(Updating '.*'\\.\\.\\.|\\s*Generated (\\d+) translation\\(s\\) \\(\\2 finished and "
                       "0 unfinished\\))$"));
    // The \2 in the pattern repeats the captured count, so both numbers must agree: "Generated 282
    // translation(s) (282 finished and 0 unfinished)" passes, while 281 finished and 1 unfinished
    // does not. Empty lines are skipped.
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(expectedLine.match(line).hasMatch(), qPrintable(line));
}

// Compiles two small tables of its own, because the real sources may not contain an empty
// translation and so cannot show this case.
void TstStringCatalogue::emptyTranslationCountsAsMissing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The QVERIFY macros return only from this lambda, not from the test, so the test has to ask
    // for failures itself after the calls.
    const auto writeTable = [&](const QString &name, const QString &messages) {
        QFile ts(dir.filePath(name + QStringLiteral(".ts")));
        QVERIFY(ts.open(QIODevice::WriteOnly));
        ts.write(QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                     "<TS version=\"2.1\" sourcelanguage=\"en\"><context><name></name>%1</context></TS>\n")
                     .arg(messages)
                     .toUtf8());
        // Closing flushes the buffered text; lrelease is another process and would otherwise find
        // an incomplete file.
        ts.close();
        const auto [code, output] = lrelease(ts.fileName(), dir.filePath(name + QStringLiteral(".qm")));
        QVERIFY2(code == 0, qPrintable(output));
    };
    writeTable(QStringLiteral("quorvel_en"),
               QStringLiteral("<message id=\"a\"><source>A</source><translation>A</translation></message>"));
    // "a" is present but empty and "b" is filled, so the Thai table loads and only the one entry
    // counts as missing.
    writeTable(QStringLiteral("quorvel_th"),
               QStringLiteral("<message id=\"a\"><source>A</source><translation></translation></message>"
                              "<message id=\"b\"><source>B</source><translation>บี</translation></message>"));
    // Stops here when a table was not written or compiled; the checks below would only report the
    // consequences.
    if (QTest::currentTestFailed())
        return;

    // This catalogue reads the .qm files of the given folder instead of the embedded ones.
    const StringCatalogue catalogue(dir.path());
    QVERIFY(catalogue.hasTable(QStringLiteral("th")));
    QVERIFY(!catalogue.hasTable(QStringLiteral("vi")));
    QCOMPARE(catalogue.text(QStringLiteral("th"), QStringLiteral("b")), QStringLiteral("บี"));
    // Null, not merely empty, is how the catalogue says it has no text. English does have "a", so
    // this also shows that the catalogue does not fall back by itself.
    QVERIFY(catalogue.text(QStringLiteral("th"), QStringLiteral("a")).isNull());
    QCOMPARE(catalogue.text(QStringLiteral("en"), QStringLiteral("a")), QStringLiteral("A"));
    // A language without a table gives the same null answer as a missing key, so callers need not
    // ask hasTable first.
    QVERIFY(catalogue.text(QStringLiteral("vi"), QStringLiteral("a")).isNull());
}

QTEST_GUILESS_MAIN(TstStringCatalogue)
#include "tst_string_catalogue.moc"
