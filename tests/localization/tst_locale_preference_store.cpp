// The stored language choice: reading never fails, writing replaces the file
// whole, and the file lives where the application data folder is.
#include "core/localization/app_strings.h"
#include "core/localization/locale_preference_store.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

// An unopenable file yields marker text instead of an empty array, so a comparison shows in its
// failure output that the file was missing, and an empty file cannot be mistaken for an absent
// one.
QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QFile creates a file but not its parent folders, so these are made first. A short or failed
// write gives false, and leaving the function closes the file, so the bytes are on disk before a
// caller reads them.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each call builds a new store, so the answer has to come from the file and not from an earlier
// object. The temporary store lives until the full expression ends, which is after the wait.
std::optional<QLocale> readFrom(const QString &path) {
    return QCoro::waitFor(LocalePreferenceStore(path).read());
}

// QCoro::waitFor never returns when the awaited task throws, so a failing write
// is awaited here and its error turned into a result.
QCoro::Task<bool> writeFails(LocalePreferenceStore store, QLocale locale) {
    try {
        co_await store.write(locale);
    } catch (const LocalePreferenceWriteError &) {
        // Only the store's own write error counts as the expected failure; another exception type
        // still leaves the task.
        co_return true;
    }
    co_return false;
}

// Sets or unsets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old state is captured in the initialiser list, before the body changes the variable. An
    // absent value unsets the variable, while an empty one is passed to qputenv; defaultPath needs
    // both cases.
    ScopedEnv(const char *name, const std::optional<QByteArray> &value)
        : _name(name), _had(qEnvironmentVariableIsSet(name)), _old(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so the
    // separate flag decides whether to put a value back or remove the variable.
    ~ScopedEnv() {
        if (_had)
            qputenv(_name, _old);
        else
            qunsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass string
    // literals.
    const char *_name;
    bool _had;
    QByteArray _old;
};

} // namespace

// Qt Test runs init before each test function and again before each data row, so no row sees a
// file left by another. A slot ending in _data fills the rows of the slot named before that
// ending.
class TstLocalePreferenceStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void read_data();
    void read();
    void readMissingOrUnreadable();
    void writeRoundTrip_data();
    void writeRoundTrip();
    void writeCreatesFoldersAndReplacesContent();
    void failedWriteReportsAndKeepsThePreviousFile();
    void defaultPath_data();
    void defaultPath();

private:
    // Assigning a new folder in init destroys the previous one, which deletes its files.
    std::unique_ptr<QTemporaryDir> _dir;
    QString _path;
};

void TstLocalePreferenceStore::init() {
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    // Only the path is formed here. The "quorvel" folder does not exist yet, which lets a test
    // start with neither file nor folder.
    _path = _dir->filePath(QStringLiteral("quorvel/locale"));
}

void TstLocalePreferenceStore::read_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected"); // language subtag; empty: no preference

    QTest::newRow("zh") << QByteArray("zh") << "zh";
    QTest::newRow("fil followed by a line break") << QByteArray("fil\n") << "fil";
    QTest::newRow("windows line break and spaces") << QByteArray("  vi \r\n") << "vi";
    // The older subtag for Tagalog must be read as Filipino, so "tl" comes back as "fil".
    QTest::newRow("tagalog") << QByteArray("tl") << "fil";
    QTest::newRow("posix chinese") << QByteArray("zh_CN") << "zh";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("white space only") << QByteArray(" \n\t") << "";
    QTest::newRow("other language") << QByteArray("fr") << "";
    QTest::newRow("foreign text") << QByteArray("{\"locale\": \"en\"}") << "";
    // The length is given because the first byte is zero: without it the literal would be taken as
    // a C string and end up empty, repeating the "empty" row.
    QTest::newRow("binary garbage") << QByteArray("\x00\x01\xfe\xff", 4) << "";
    // One bad byte rejects the whole content, although the two bytes before it would be a valid
    // choice on their own.
    QTest::newRow("invalid utf-8 around a subtag") << QByteArray("vi\xff") << "";
}

void TstLocalePreferenceStore::read() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QVERIFY(writeFile(_path, content));
    const std::optional<QLocale> locale = readFrom(_path);
    if (expected.isEmpty()) {
        // The conditional keeps the failure message from dereferencing an empty optional, since
        // the macro may build its message even when the check passes.
        QVERIFY2(!locale, qPrintable(locale ? locale->name() : QString()));
        return;
    }
    QVERIFY(locale);
    // Subtags are compared, not locales, because a QLocale also carries a territory: "zh_CN" is
    // expected to give just "zh".
    QCOMPARE(AppStrings::languageSubtagOf(*locale), expected);
}

void TstLocalePreferenceStore::readMissingOrUnreadable() {
    QVERIFY(!readFrom(_path));     // no file, no folder
    QVERIFY(QDir().mkpath(_path)); // a folder where the file should be
    QVERIFY(!readFrom(_path));
}

void TstLocalePreferenceStore::writeRoundTrip_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("chinese is stored without its country")
        << QLocale(QStringLiteral("zh_CN")) << QByteArray("zh");
    QTest::newRow("english") << QLocale(QLocale::English) << QByteArray("en");
    QTest::newRow("british english") << QLocale(QStringLiteral("en_GB")) << QByteArray("en");
    QTest::newRow("vietnamese") << QLocale(QLocale::Vietnamese) << QByteArray("vi");
    QTest::newRow("thai") << QLocale(QLocale::Thai) << QByteArray("th");
    QTest::newRow("hindi") << QLocale(QLocale::Hindi) << QByteArray("hi");
    QTest::newRow("filipino") << QLocale(QLocale::Filipino) << QByteArray("fil");
}

void TstLocalePreferenceStore::writeRoundTrip() {
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, stored);
    const LocalePreferenceStore store(_path);
    QCoro::waitFor(store.write(locale));
    // The bytes must match exactly, so a trailing line break would fail here even though read
    // accepts one.
    QCOMPARE(contentOf(_path), stored);
    const std::optional<QLocale> back = QCoro::waitFor(store.read());
    QVERIFY(back);
    QCOMPARE(AppStrings::languageSubtagOf(*back), QString::fromLatin1(stored));
}

void TstLocalePreferenceStore::writeCreatesFoldersAndReplacesContent() {
    const QString deep = _dir->filePath(QStringLiteral("a/b/quorvel/locale"));
    const LocalePreferenceStore store(deep);
    QCoro::waitFor(store.write(QLocale(QLocale::Thai)));
    QCOMPARE(contentOf(deep), QByteArray("th"));

    // The old content is longer than the new on purpose: writing "hi" over it without truncating
    // would leave the rest of the sentence behind and fail the comparison.
    QVERIFY(writeFile(deep, QByteArray("a much longer content than any subtag\n")));
    QCoro::waitFor(store.write(QLocale(QLocale::Hindi)));
    QCOMPARE(contentOf(deep), QByteArray("hi"));
    // Nothing is left beside the file (no temporary copies).
    QCOMPARE(QDir(QFileInfo(deep).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("locale")});
}

void TstLocalePreferenceStore::failedWriteReportsAndKeepsThePreviousFile() {
    // The folder cannot be created: a plain file stands where it should be.
    QVERIFY(writeFile(_dir->filePath(QStringLiteral("blocked")), "x"));
    const LocalePreferenceStore blocked(_dir->filePath(QStringLiteral("blocked/quorvel/locale")));
    QVERIFY(QCoro::waitFor(writeFails(blocked, QLocale(QLocale::Thai))));

    // The file cannot be replaced: a non-empty folder stands where it should be.
    QVERIFY(writeFile(_path + QStringLiteral("/inside"), "x"));
    const LocalePreferenceStore store(_path);
    QVERIFY(QCoro::waitFor(writeFails(store, QLocale(QLocale::Thai))));
    // The failed write must not have emptied the folder to make room for its file.
    QCOMPARE(contentOf(_path + QStringLiteral("/inside")), QByteArray("x"));
}

void TstLocalePreferenceStore::defaultPath_data() {
    QTest::addColumn<std::optional<QByteArray>>("localAppData");
    QTest::addColumn<QString>("expectedBase"); // relative to the test folder

    // The value is a bare name because data rows are built before init creates the folder;
    // defaultPath turns it into an absolute path.
    QTest::newRow("LOCALAPPDATA set") << std::optional<QByteArray>("appdata") << "appdata";
#ifndef Q_OS_WIN
    // Without it, the per-user data folder (XDG_DATA_HOME here), never the shared /tmp.
    QTest::newRow("LOCALAPPDATA unset") << std::optional<QByteArray>() << "xdg";
    QTest::newRow("LOCALAPPDATA empty") << std::optional<QByteArray>("") << "xdg";
#endif
}

void TstLocalePreferenceStore::defaultPath() {
    QFETCH(std::optional<QByteArray>, localAppData);
    QFETCH(QString, expectedBase);
    const QDir root(_dir->path());
    std::optional<QByteArray> value = localAppData;
    // Only a non-empty value is made absolute. Unset and empty must reach the environment as they
    // are, or their rows would test the first case again.
    if (value && !value->isEmpty())
        value = root.filePath(QString::fromLatin1(*value)).toUtf8();
    const ScopedEnv appData("LOCALAPPDATA", value);
    // Set for each row, also when LOCALAPPDATA should win: a store that wrongly chose this folder
    // would then give a path under "xdg" and fail, without touching the user's real data. Both
    // guards must exist before the store is built.
    const ScopedEnv xdg("XDG_DATA_HOME", root.filePath(QStringLiteral("xdg")).toUtf8());

    const LocalePreferenceStore store;
    const QString expected = root.filePath(expectedBase + QStringLiteral("/quorvel/locale"));
    QCOMPARE(QDir::cleanPath(store.path()), QDir::cleanPath(expected));
    // The default store really writes there, creating the folders.
    QCoro::waitFor(store.write(QLocale(QLocale::Vietnamese)));
    QCOMPARE(contentOf(expected), QByteArray("vi"));
}

QTEST_GUILESS_MAIN(TstLocalePreferenceStore)
#include "tst_locale_preference_store.moc"
