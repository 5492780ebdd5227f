// The files the program keeps in the per-user folder on a disk that refuses writes or holds
// something else at their paths: the folder read-only, the disk full, the session file replaced by
// garbage, a folder or a link to another file, the folder itself replaced by a file. Writes fail
// cleanly and keep the old file; nothing is written or deleted through a link; the session file is
// readable by its owner only.
//
// The tests run as root here and in CI, and root writes into read-only folders: the read-only rows
// lower the thread's capabilities to override file permissions (WithoutFileOverride), and the full
// disk is a file-size limit on the process.
#include "fake_data_protector.h"
#include "support/disk_limits.h"
#include "support/task_runner.h"

#include "core/localization/locale_preference_store.h"
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "host/secure_session_channel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

LoginSession sessionWithToken(const QString &token) {
    LoginSession session;
    session.accountId = 42;
    session.tokenName = QStringLiteral("X-Quorvel-Token");
    session.tokenValue = token;
    session.roles = {QStringLiteral("MEMBER")};
    return session;
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// What stands at the paths before the operation.
enum class Situation {
    readOnlyFolder,     // the Vantiro folder takes no new files
    fullDisk,           // a file-size limit of a few bytes
    garbageAtFile,      // session.dat holds bytes nobody sealed
    folderAtFile,       // session.dat is a folder with a file in it
    linkAtFile,         // session.dat is a link to another file of the member's
    danglingLinkAtFile, // session.dat is a link to a file that does not exist
    linkAtPlainFile,    // session.json is a link to another file of the member's
    sessionLinkAtPlain, // session.json is a link to a file holding a valid session
    fileAtFolder,       // a file stands where the Vantiro folder should be
};

} // namespace

Q_DECLARE_METATYPE(Situation)

class DiskFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void writingTheSession_data();
    void writingTheSession();
    void restoringTheSession_data();
    void restoringTheSession();
    void writtenSessionIsTheOwnersAlone();
    void writingTheLanguage_data();
    void writingTheLanguage();

private:
    QString vantiro() const { return _base->filePath(QStringLiteral("Vantiro")); }
    QString protectedPath() const { return vantiro() + QStringLiteral("/session.dat"); }
    QString plainPath() const { return vantiro() + QStringLiteral("/session.json"); }
    // Another file of the member's, which a link may lead to.
    QString otherPath() const { return _base->filePath(QStringLiteral("notes.txt")); }

    void arrange(Situation situation);
    // Files in the folder other than the ones the row put there: a write must leave no temporary file.
    QStringList strayFiles() const;

    std::optional<LoginSession> read() {
        const auto outcome = runTask(_store->read());
        if (!outcome.succeeded())
            return std::nullopt;
        return *outcome.value;
    }

    std::unique_ptr<QTemporaryDir> _base;
    std::unique_ptr<BinaryMessenger> _messenger;
    std::unique_ptr<SecureSessionChannel> _host;
    std::unique_ptr<SecureSessionStore> _store;
    const QByteArray _other = "the member's own notes, not a session";
};

void DiskFaultsTest::init() {
    _base = std::make_unique<QTemporaryDir>();
    QVERIFY(_base->isValid());
    _messenger = std::make_unique<BinaryMessenger>();
    _host = std::make_unique<SecureSessionChannel>(_messenger.get(), std::make_unique<FakeDataProtector>(),
                                                   protectedPath());
    _store = std::make_unique<SecureSessionStore>(_messenger.get(), FileSessionStore(plainPath()));
    QVERIFY(writeFile(otherPath(), _other));
}

void DiskFaultsTest::cleanup() {
    QFile::setPermissions(vantiro(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    _store.reset();
    _host.reset();
    _messenger.reset();
    _base.reset();
}

void DiskFaultsTest::arrange(Situation situation) {
    QVERIFY(QDir().mkpath(vantiro()));
    switch (situation) {
    case Situation::readOnlyFolder:
    case Situation::fullDisk:
        QVERIFY(runTask(_store->write(sessionWithToken("old-token"))).succeeded());
        break;
    case Situation::garbageAtFile:
        QVERIFY(writeFile(protectedPath(), "bytes nobody sealed"));
        break;
    case Situation::folderAtFile:
        QVERIFY(writeFile(protectedPath() + "/inside.txt", "a file in a folder"));
        break;
    case Situation::linkAtFile:
        QVERIFY(QFile::link(otherPath(), protectedPath()));
        break;
    case Situation::danglingLinkAtFile:
        QVERIFY(QFile::link(_base->filePath("nowhere.txt"), protectedPath()));
        break;
    case Situation::linkAtPlainFile:
        QVERIFY(QFile::link(otherPath(), plainPath()));
        break;
    case Situation::sessionLinkAtPlain:
        QVERIFY(writeFile(otherPath(), sessionWithToken("linked-token").toJson().dump().c_str()));
        QVERIFY(QFile::link(otherPath(), plainPath()));
        break;
    case Situation::fileAtFolder:
        QVERIFY(QDir(vantiro()).removeRecursively());
        QVERIFY(writeFile(vantiro(), "a file where the folder should be"));
        break;
    }
}

QStringList DiskFaultsTest::strayFiles() const {
    QStringList names = QDir(vantiro()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("session.dat"));
    names.removeAll(QStringLiteral("session.json"));
    return names;
}

void DiskFaultsTest::writingTheSession_data() {
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("tokenAfter"); // what a read then gives; empty for no session

    QTest::newRow("read-only folder") << Situation::readOnlyFolder << false << "old-token";
    QTest::newRow("full disk") << Situation::fullDisk << false << "old-token";
    QTest::newRow("garbage in the file") << Situation::garbageAtFile << true << "new-token";
    QTest::newRow("folder at the file") << Situation::folderAtFile << false << "";
    QTest::newRow("link to another file") << Situation::linkAtFile << true << "new-token";
    QTest::newRow("link to no file") << Situation::danglingLinkAtFile << true << "new-token";
    QTest::newRow("plain file a link to another file") << Situation::linkAtPlainFile << true << "new-token";
    QTest::newRow("file where the folder should be") << Situation::fileAtFolder << false << "";
}

// Signing in stores the session: it either lands whole or leaves the disk as it was.
void DiskFaultsTest::writingTheSession() {
    QFETCH(Situation, situation);
    QFETCH(bool, written);
    QFETCH(QString, tokenAfter);

    arrange(situation);
    const QByteArray before = contentOf(protectedPath());
    const QByteArray folderFile = contentOf(vantiro());
    TaskOutcome<void> outcome;
    {
        std::optional<FileSizeLimit> limit;
        std::optional<WithoutFileOverride> lowered;
        if (situation == Situation::fullDisk)
            limit.emplace(16);
        if (situation == Situation::readOnlyFolder) {
            QVERIFY(QFile::setPermissions(vantiro(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            lowered.emplace();
        }
        outcome = runTask(_store->write(sessionWithToken("new-token")));
    }
    QCOMPARE(outcome.succeeded(), written);
    if (!written) {
        // The sign-in fails with an error of the store, never half-done.
        QVERIFY(outcome.errorAs<PlatformException>().has_value());
        QCOMPARE(contentOf(protectedPath()), before);
    }
    QCOMPARE(contentOf(otherPath()), _other);
    QVERIFY(!QFileInfo::exists(_base->filePath("nowhere.txt")));
    if (situation == Situation::folderAtFile)
        QCOMPARE(contentOf(protectedPath() + "/inside.txt"), QByteArray("a file in a folder"));
    if (situation == Situation::fileAtFolder) {
        QCOMPARE(contentOf(vantiro()), folderFile);
    } else {
        QCOMPARE(strayFiles(), QStringList());
    }
    if (written) {
        QVERIFY(!QFileInfo(protectedPath()).isSymLink());
        QVERIFY(!QFileInfo::exists(plainPath()) && !QFileInfo(plainPath()).isSymLink());
    }

    QFile::setPermissions(vantiro(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::optional<LoginSession> after = read();
    QCOMPARE(after ? after->tokenValue : QString(), tokenAfter);
}

void DiskFaultsTest::restoringTheSession_data() {
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("token"); // what the read gives; empty for no session

    QTest::newRow("garbage in the file") << Situation::garbageAtFile << "";
    QTest::newRow("folder at the file") << Situation::folderAtFile << "";
    QTest::newRow("link to another file") << Situation::linkAtFile << "";
    QTest::newRow("plain file a link to another file") << Situation::linkAtPlainFile << "";
    QTest::newRow("plain file a link to a session") << Situation::sessionLinkAtPlain << "linked-token";
    QTest::newRow("file where the folder should be") << Situation::fileAtFolder << "";
}

// Starting the program with something odd at the paths: no session or the carried-over one, and
// whatever a link leads to is neither changed nor deleted.
void DiskFaultsTest::restoringTheSession() {
    QFETCH(Situation, situation);
    QFETCH(QString, token);

    arrange(situation);
    const QByteArray other = contentOf(otherPath());
    const std::optional<LoginSession> restored = read();
    QCOMPARE(restored ? restored->tokenValue : QString(), token);
    QCOMPARE(contentOf(otherPath()), other);
    // A broken session or a link is removed, the folder of somebody else's making is not.
    QCOMPARE(QFileInfo(protectedPath()).isSymLink(), false);
    QCOMPARE(QFileInfo(plainPath()).isSymLink(), false);
    if (situation == Situation::folderAtFile)
        QCOMPARE(contentOf(protectedPath() + "/inside.txt"), QByteArray("a file in a folder"));
    if (situation == Situation::garbageAtFile)
        QVERIFY(!QFileInfo::exists(protectedPath()));
}

void DiskFaultsTest::writtenSessionIsTheOwnersAlone() {
    QVERIFY(runTask(_store->write(sessionWithToken("private-token"))).succeeded());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(!(QFileInfo(protectedPath()).permissions() & others));
    // Also when it replaces a file that others could read.
    QVERIFY(QFile::setPermissions(protectedPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(runTask(_store->write(sessionWithToken("next-token"))).succeeded());
    QVERIFY(!(QFileInfo(protectedPath()).permissions() & others));
}

void DiskFaultsTest::writingTheLanguage_data() {
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<bool>("written");
    QTest::newRow("read-only folder") << Situation::readOnlyFolder << false;
    QTest::newRow("full disk") << Situation::fullDisk << false;
    QTest::newRow("link to another file") << Situation::linkAtFile << true;
}

// The language preference in its own folder, written the same way.
void DiskFaultsTest::writingTheLanguage() {
    QFETCH(Situation, situation);
    QFETCH(bool, written);

    const QString folder = _base->filePath(QStringLiteral("quorvel"));
    const QString path = folder + QStringLiteral("/locale");
    LocalePreferenceStore store(path);
    if (situation == Situation::linkAtFile) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(otherPath(), path));
    } else {
        QVERIFY(runTask(store.write(QLocale(QStringLiteral("vi")))).succeeded());
    }
    const QByteArray before = contentOf(path);
    TaskOutcome<void> outcome;
    {
        std::optional<FileSizeLimit> limit;
        std::optional<WithoutFileOverride> lowered;
        if (situation == Situation::fullDisk)
            limit.emplace(1);
        if (situation == Situation::readOnlyFolder) {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            lowered.emplace();
        }
        outcome = runTask(store.write(QLocale(QStringLiteral("th"))));
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(outcome.succeeded(), written);
    QCOMPARE(contentOf(otherPath()), _other);
    if (written) {
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(contentOf(path), QByteArray("th"));
    } else {
        QVERIFY(outcome.errorAs<LocalePreferenceWriteError>().has_value());
        QCOMPARE(contentOf(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"locale"});
    }
}

QTEST_GUILESS_MAIN(DiskFaultsTest)
#include "tst_disk_faults.moc"
