// No secret on disk: the real quorvel window signs in with the e-mail code, is closed and started
// again (the session is restored), is killed while signed in and started again, signs out, and
// signs in once more. Then every file under the test's home (its cache and data folders, its
// runtime folder and the temporary folder quorvel was given) and under quorvel's own data folder
// is searched for the session tokens and the sign-in code in clear: none may be found. While a
// session is stored, its protected file is readable by its owner only.
#include "e2e_harness.h"
#include "features/platform/platform_controller.h"
#include "host/keyring/keyring_data_protector.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

#include <nlohmann/json.hpp>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A secret as it could lie in a file: its UTF-8 bytes, or the UTF-16 code units Qt keeps text in.
QList<QByteArray> forms(const QString &secret) {
    const QByteArray utf16(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
    return {secret.toUtf8(), utf16};
}

// Every regular file under `root` (links are not followed) that holds one of the needles.
QStringList filesHolding(const QString &root, const QList<QByteArray> &needles, const QStringList &skipped,
                         int *searched) {
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (!info.isFile() || info.isSymLink() || skipped.contains(info.absoluteFilePath()))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++*searched;
        const QByteArray content = file.readAll();
        for (const QByteArray &needle : needles) {
            if (content.contains(needle)) {
                found << path;
                break;
            }
        }
    }
    return found;
}

} // namespace

class TestE2eSecrets : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    QString _temporary; // the temporary folder quorvel is given
    QStringList _tokens;

    QString sessionFile() const {
        return _window.dataPath(QStringLiteral("localappdata/Vantiro/session.dat"));
    }

    // The token in the protected session file, opened with the member's keyring key as quorvel
    // would; empty when there is none.
    QString storedToken() const {
        QFile file(sessionFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray sealed = file.readAll();
        KeyringDataProtector protector;
        const ProtectResult opened = protector.unprotect(ByteBuffer(sealed.begin(), sealed.end()));
        if (!opened.ok)
            return {};
        const auto session = nlohmann::json::parse(opened.bytes.begin(), opened.bytes.end(), nullptr, false);
        if (!session.is_object() || !session.value("tokenValue", nlohmann::json()).is_string())
            return {};
        return QString::fromStdString(session["tokenValue"].get<std::string>());
    }

    void checkStoredSessionIsTheOwnersAlone() {
        const QFileInfo info(sessionFile());
        QVERIFY(info.exists());
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        QVERIFY2(!(info.permissions() & others), "the session file is readable by its owner only");
        QCOMPARE(info.ownerId(), uint(getuid()));
    }

    void signOut() {
        QVERIFY2(_window.signOutThroughProfile(QLocale(QStringLiteral("en"))),
                 qPrintable(_window.lastError()));
        QVERIFY(!QFile::exists(sessionFile()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // A temporary folder of this test's own, inside its throw-away home, for quorvel to use.
        _temporary = QDir::home().filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(_temporary));
        qputenv("TMPDIR", _temporary.toLocal8Bit());
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        QVERIFY2(_window.setStoredLocale(QStringLiteral("en")), qPrintable(_window.lastError()));
    }

    void cleanupTestCase() { _window.stop(); }

    void signInRestoreKillAndSignOut() {
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
        const QString first = storedToken();
        QVERIFY2(first.size() >= 16, "the signed-in window stored its session");
        _tokens << first;
        checkStoredSessionIsTheOwnersAlone();

        // Closed and started again: the session is restored from the protected file.
        QVERIFY2(_window.closeAndExpectExitZero(
                     _window.shellPoint(QStringLiteral("window-close"), QLocale(QStringLiteral("en")))),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::shell, 30000), qPrintable(_window.lastError()));
        QCOMPARE(storedToken(), first);

        // Killed while signed in, then started again: still signed in, with the same session.
        _window.quorvel().kill();
        QVERIFY(_window.quorvel().waitForFinished(10000));
        QCOMPARE(storedToken(), first);
        checkStoredSessionIsTheOwnersAlone();
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::shell, 30000), qPrintable(_window.lastError()));

        // Signed out: the session is gone; signed in again with a new one, then killed once more.
        signOut();
        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
        const QString second = storedToken();
        QVERIFY(second.size() >= 16 && second != first);
        _tokens << second;
        _window.quorvel().kill();
        QVERIFY(_window.quorvel().waitForFinished(10000));
    }

    // Nothing of the member's sign-in lies in clear anywhere the program or the test could write.
    void noSecretInAnyFile() {
        QVERIFY(!_tokens.isEmpty());
        QList<QByteArray> needles;
        for (const QString &token : std::as_const(_tokens))
            needles << forms(token);
        needles << forms(RealWindow::fixedCode());
        // The service's own log holds the codes it sent; it is the devserver's file, not the client's.
        const QStringList skipped = {
            QFileInfo(_window.dataPath(QStringLiteral("devserver.log"))).absoluteFilePath()};

        // The search finds a secret where one lies, in either form.
        const QString planted = QDir(_temporary).filePath(QStringLiteral("planted.bin"));
        for (const QByteArray &form : forms(_tokens.first())) {
            QFile file(planted);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("\x01" + form + "\x02") > 0);
            file.close();
            int planting = 0;
            QCOMPARE(filesHolding(_temporary, needles, skipped, &planting), QStringList{planted});
        }
        QVERIFY(QFile::remove(planted));

        int searched = 0;
        QStringList found;
        for (const QString &root : {QDir::homePath(), _window.dataPath(QString())})
            found << filesHolding(root, needles, skipped, &searched);
        QVERIFY2(found.isEmpty(), qPrintable("secrets in clear in: " + found.join(", ")));
        // The search saw the files that matter: the sealed session, the keyring and the language.
        QVERIFY2(searched >= 3, qPrintable(QStringLiteral("only %1 files searched").arg(searched)));
        qInfo("searched %d files for %lld secrets", searched, qlonglong(_tokens.size()) + 1);
    }
};

QTEST_MAIN(TestE2eSecrets)
#include "tst_e2e_secrets.moc"
