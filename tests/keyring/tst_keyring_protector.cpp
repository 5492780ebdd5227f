/*
 * Checks that a session written through the secure-session channel is sealed with a key from the
 * keyring, comes back with that key, and fails to read with another key, a damaged file or no
 * keyring. Most tests go through callWithKey, which builds a new channel and protector for each
 * call, so the file and the keyring carry the state between calls. Cases without a Secret Service
 * start this same program as a child process, and main picks the mode from the first argument.
 * Keys are named at random per run and removed at the end.
 */
#include <cstdio>
#include <cstring>

#include <QtTest>

#include "../controller/fake_service.h"
#include "../host/channel_call.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "engine/channel_names.h"
#include "features/platform/platform_controller.h"
#include "host/keyring/keyring_data_protector.h"
#include "host/linux/deferred_keyring_protector.h"
#include "host/secure_session_channel.h"
#include "support/task_runner.h"

using namespace quorvel;
using quorvel::test::callAndWait;
using quorvel::test::CallOutcome;

namespace {

// The protector the host uses: the keyring module of this build, loaded on first use.
std::unique_ptr<DataProtector> keyringProtector(const std::string &keyName,
                                                const QString &moduleDir = QStringLiteral(QUORVEL_KEYRING_MODULE_DIR)) {
    return std::make_unique<DeferredKeyringProtector>(moduleDir, keyName);
}

// Runs a call on a secure-session channel backed by the keyring key `keyName` and the file `path`.
CallOutcome callWithKey(const std::string &keyName, const QString &path, std::string method,
                        EncodableValue arguments = {},
                        const QString &moduleDir = QStringLiteral(QUORVEL_KEYRING_MODULE_DIR)) {
    // Messenger, protector and channels live for this one call, so a read that follows a write
    // cannot be answered from an object the write left in memory.
    BinaryMessenger messenger;
    const SecureSessionChannel host(&messenger, keyringProtector(keyName, moduleDir), path);
    const MethodChannel app(&messenger, secureSessionChannelName);
    return callAndWait(app, std::move(method), std::move(arguments));
}

EncodableValue valueArgument(const std::string &value) {
    return EncodableMap{{"value", value}};
}

QByteArray fileContent(const QString &path) {
    QFile file(path);
    // A file that cannot be opened looks the same as an empty one, so a test that searches the
    // content has to check its size first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Followed on the command line by key name, file path and method, which makes argc 5.
const char childFlag[] = "--without-secret-service";

// Child mode: runs one call with the session bus pointed at a socket nobody listens on, and prints
// the outcome's error code ("ok" on success). The bus connection is per process, so this cannot
// run inside the test process once it has talked to the real keyring.
int runWithoutSecretService(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const CallOutcome outcome =
        callWithKey(args.at(2).toStdString(), args.at(3), args.at(4).toStdString(),
                    args.at(4) == "write" ? valueArgument("session") : EncodableValue());
    // A failed call is still a result, so it is printed and the exit code stays 0. runChild takes
    // a nonzero code to mean that the child itself broke down.
    std::printf("%s\n", outcome.kind == CallOutcome::Kind::success ? "ok" : outcome.code.c_str());
    return 0;
}

// Followed by key name and folder, which makes argc 4.
const char signInFlag[] = "--sign-in-without-secret-service";

// Child mode: the whole chain of a start without a Secret Service: the real secure-session channel
// with the keyring protector, the session store and the controller against a fake service. Signs
// in, then starts again, and prints what happened: "signed-in=<0|1> this-run-only=<0|1>" and
// "restored=<0|1> requests=<n>".
int signInWithoutSecretService(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.at(3);
    test::FakeService service;
    BinaryMessenger messenger;
    const SecureSessionChannel host(&messenger, keyringProtector(args.at(2).toStdString()),
                                    folder + "/Vantiro/session.dat");
    const auto makeController = [&] {
        // Both controllers get their own API client and store, so a session could reach the second
        // one only through what they share: the service, the messenger with its host, and the
        // folder.
        return std::make_unique<PlatformController>(
            std::make_unique<PlatformApi>(service.baseUrl()),
            std::make_unique<SecureSessionStore>(&messenger,
                                                 FileSessionStore(folder + "/Vantiro/session.json")));
    };

    auto controller = makeController();
    test::runTask(controller->initialize());
    const auto login = test::runTask(controller->login("a@b.example", "123456"));
    std::printf("signed-in=%d this-run-only=%d\n", login.succeeded() && controller->isAuthenticated(),
                controller->sessionKeptForThisRunOnly());
    // Ends the first run before the second begins, so that its in-memory session is gone.
    controller.reset();

    // The count printed below then covers the second start alone; 0 means it had no session to
    // present to the service.
    service.server().clearRequests();
    auto next = makeController();
    test::runTask(next->initialize());
    std::printf("restored=%d requests=%d\n", next->isAuthenticated(), service.server().requestCount());
    return 0;
}

} // namespace

class KeyringProtectorTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    // The random part keeps this run away from keys that an earlier or parallel run left in the
    // same keyring.
    std::string _key = "test-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Built from _key, so it has to stay declared after it: members are initialized in order of
    // declaration.
    std::string _otherKey = _key + "-other";

    QString pathFor(const QString &name) const { return _dir.filePath(name + "/Vantiro/session.dat"); }

    // Runs this test program in a child mode without a reachable Secret Service.
    QString childOutcome(const QString &path, const QString &method) {
        return runChild({childFlag, QString::fromStdString(_key), path, method});
    }
    QString runChild(const QStringList &arguments) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is inherited. The socket path lies in the temporary folder
        // and is not created, so connecting to the bus fails.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + _dir.filePath("no-bus-here"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        // False also when the program could not be started or ran longer than 60 seconds. The
        // returned text matches no expected outcome, so the caller's comparison fails and shows
        // the child's error output.
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            return "child failed: " + QString::fromLocal8Bit(child.readAllStandardError());
        }
        // Trimming drops the final newline but keeps the one between the two lines of the sign-in
        // mode.
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        // The test command always provides a Secret Service; without one this is a setup fault, not a skip.
        KeyringDataProtector probe(_key + "-probe");
        const ProtectResult sealed = probe.protect({1, 2, 3});
        // Comes before the check because QFAIL returns from the function and would leave the probe
        // key behind.
        probe.forgetKey();
        if (!sealed.ok) {
            QFAIL(qPrintable(
                QString("No Secret Service could store a key (DBUS_SESSION_BUS_ADDRESS=%1). Run the "
                        "tests through scripts/test.sh, which starts a private D-Bus session with "
                        "an unlocked gnome-keyring.")
                    .arg(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS", "<unset>"))));
        }
    }

    void cleanupTestCase() {
        // Keys live in the keyring, not in the temporary folder, so they would outlast this
        // process.
        KeyringDataProtector(_key).forgetKey();
        KeyringDataProtector(_otherKey).forgetKey();
    }

    void writeThenReadReturnsTheSameText() {
        const QString path = pathFor("roundtrip");
        const std::string session =
            QStringLiteral(R"({"accountId":42,"tokenValue":"tök-会话-ภาษา-नमस्ते"})").toStdString();
        QCOMPARE(callWithKey(_key, path, "write", valueArgument(session)).kind, CallOutcome::Kind::success);
        const CallOutcome read = callWithKey(_key, path, "read");
        QCOMPARE(read.kind, CallOutcome::Kind::success);
        QCOMPARE(read.value, EncodableValue(session));
    }

    void fileHoldsNoReadableToken() {
        const QString path = pathFor("sealed");
        const QByteArray token = "secret-token-7f3a9c";
        const std::string session =
            "{\"tokenName\":\"Authorization\",\"tokenValue\":\"" + token.toStdString() + "\"}";
        QCOMPARE(callWithKey(_key, path, "write", valueArgument(session)).kind, CallOutcome::Kind::success);
        const QByteArray content = fileContent(path);
        // Guards the checks below, which would also pass on a missing or empty file.
        QVERIFY(content.size() > token.size());
        QVERIFY(!content.contains(token));
        // Base64 encodes groups of three bytes, so the token's own encoding turns up only if the
        // token starts on a group boundary. In this session it starts at offset 43, one byte into
        // a group, which is why the whole session is checked as well.
        QVERIFY(!content.contains(token.toBase64()));
        QVERIFY(!content.contains(QByteArray::fromStdString(session).toBase64()));
        QVERIFY(!content.contains("tokenValue"));
    }

    void fileOfAnotherKeyFailsToRead_data() {
        QTest::addColumn<bool>("otherKeyExists");
        QTest::addColumn<int>("details");
        // Both rows fail with the same error code and differ in the details: without a key the
        // lookup fails, while with a wrong key the lookup works and opening the data fails.
        QTest::newRow("no key in the keyring") << false << int(KeyringDataProtector::keyNotFound);
        QTest::newRow("a different key") << true << int(KeyringDataProtector::invalidData);
    }
    void fileOfAnotherKeyFailsToRead() {
        QFETCH(bool, otherKeyExists);
        QFETCH(int, details);
        // The key outlives a row, so each row starts by removing it and does not depend on what
        // ran before.
        KeyringDataProtector(_otherKey).forgetKey();
        if (otherKeyExists) {
            // Writing once creates the other key.
            QCOMPARE(callWithKey(_otherKey, pathFor("other"), "write", valueArgument("x")).kind,
                     CallOutcome::Kind::success);
        }
        const QString path = pathFor("foreign");
        QCOMPARE(callWithKey(_key, path, "write", valueArgument("session")).kind, CallOutcome::Kind::success);
        const CallOutcome read = callWithKey(_otherKey, path, "read");
        QCOMPARE(read.kind, CallOutcome::Kind::platformError);
        QCOMPARE(read.code, std::string("secure_read_failed"));
        QCOMPARE(read.details, EncodableValue(details));
    }

    void damagedFileFailsToRead() {
        const QString path = pathFor("damaged");
        QCOMPARE(callWithKey(_key, path, "write", valueArgument("session")).kind, CallOutcome::Kind::success);
        QByteArray content = fileContent(path);
        // Flips one bit and keeps the length, so the failure has to come from the changed content
        // and not from a short file.
        content[content.size() - 1] = static_cast<char>(content.at(content.size() - 1) ^ 0x01);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // QFile buffers what is written, and the channel opens the file on its own, so the bytes
        // must be flushed before the read.
        file.close();
        QCOMPARE(callWithKey(_key, path, "read").code, std::string("secure_read_failed"));
    }

    void clearTwiceSucceeds() {
        const QString path = pathFor("clear");
        QCOMPARE(callWithKey(_key, path, "write", valueArgument("session")).kind, CallOutcome::Kind::success);
        QCOMPARE(callWithKey(_key, path, "clear").kind, CallOutcome::Kind::success);
        // There is no file left to remove by now, and that counts as success. The read below
        // likewise answers null, not an error, so a caller can tell no session from an unreadable
        // one.
        QCOMPARE(callWithKey(_key, path, "clear").kind, CallOutcome::Kind::success);
        const CallOutcome read = callWithKey(_key, path, "read");
        QCOMPARE(read.kind, CallOutcome::Kind::success);
        QVERIFY(read.value.isNull());
    }

    // The module is loaded by the first call, not before, and what it seals the keyring protector
    // itself opens.
    void moduleLoadsOnFirstUse() {
        DeferredKeyringProtector deferred(QUORVEL_KEYRING_MODULE_DIR, _key);
        QVERIFY(!deferred.isLoaded());
        const ByteBuffer plain{'s', 'e', 's', 's', 'i', 'o', 'n'};
        const ProtectResult sealed = deferred.protect(plain);
        QVERIFY(sealed.ok);
        QVERIFY(deferred.isLoaded());
        // Opened without the module, so both ways have to agree on the key name and on the sealed
        // format.
        const ProtectResult opened = KeyringDataProtector(_key).unprotect(sealed.bytes);
        QVERIFY(opened.ok);
        QVERIFY(opened.bytes == plain);
    }

    // A damaged installation: the keyring counts as unreachable, and nothing is written in the clear.
    void unusableModuleFailsAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("moduleContent");
        QTest::newRow("no module") << QByteArray();
        QTest::newRow("not a library") << QByteArray("not a shared object");
    }
    void unusableModuleFailsAndWritesNothing() {
        QFETCH(QByteArray, moduleContent);
        // Gives each row its own folder: the tag "no module" becomes modules-no-module.
        const QString moduleDir = _dir.filePath(QString("modules-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(moduleDir));
        if (!moduleContent.isEmpty()) {
            QFile module(moduleDir + "/libquorvel_keyring.so");
            QVERIFY(module.open(QIODevice::WriteOnly));
            module.write(moduleContent);
        }
        // The content size, 0 or 19, keeps the paths of the two rows apart, so the check for a
        // missing file cannot meet the file the other row wrote.
        const QString path = pathFor(QString("unusable-module-%1").arg(moduleContent.size()));
        const CallOutcome write = callWithKey(_key, path, "write", valueArgument("session"), moduleDir);
        QCOMPARE(write.code, std::string("secure_write_failed"));
        QCOMPARE(write.details, EncodableValue(int(KeyringDataProtector::keyringUnavailable)));
        QVERIFY(!QFileInfo::exists(path));

        // Second half: the file is written with the working module and read with the unusable one.
        // The failed read must leave it in place, since it can still be opened once the module
        // works again.
        QCOMPARE(callWithKey(_key, path, "write", valueArgument("session")).kind, CallOutcome::Kind::success);
        const CallOutcome read = callWithKey(_key, path, "read", {}, moduleDir);
        QCOMPARE(read.code, std::string("secure_read_failed"));
        QCOMPARE(read.details, EncodableValue(int(KeyringDataProtector::keyringUnavailable)));
        QVERIFY(QFileInfo::exists(path));
    }

    void withoutSecretServiceWriteFailsAndWritesNothing() {
        const QString path = pathFor("no-service-write");
        QCOMPARE(childOutcome(path, "write"), QString("secure_write_failed"));
        // Rules out a fallback that stores the session unsealed.
        QVERIFY(!QFileInfo::exists(path));
    }

    // The member whose computer has no Secret Service still signs in with the code the service
    // accepted; nothing is written anywhere, and the next start has nothing to restore.
    void withoutSecretServiceSignInLastsThisRunOnly() {
        const QString folder = _dir.filePath("no-service-sign-in");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(runChild({signInFlag, QString::fromStdString(_key), folder}),
                 QString("signed-in=1 this-run-only=1\nrestored=0 requests=0"));
        // Hidden entries count too, so a leftover temporary file or even an empty Vantiro folder
        // would fail the test.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void withoutSecretServiceStoredFileFailsToRead() {
        const QString path = pathFor("no-service-read");
        // Written by this process, which reaches the keyring, so the child finds a sound file and
        // lacks only the key.
        QCOMPARE(callWithKey(_key, path, "write", valueArgument("session")).kind, CallOutcome::Kind::success);
        QCOMPARE(childOutcome(path, "read"), QString("secure_read_failed"));
        QVERIFY(QFileInfo::exists(path));
    }
};

int main(int argc, char **argv) {
    // The child modes are handled before anything else because each creates its own
    // QCoreApplication, and QTest would reject the flags as unknown options. The argument count is
    // tested first, so argv[1] exists when it is compared. Other arguments fall through to qExec.
    if (argc == 5 && std::strcmp(argv[1], childFlag) == 0) {
        return runWithoutSecretService(argc, argv);
    }
    if (argc == 4 && std::strcmp(argv[1], signInFlag) == 0) {
        return signInWithoutSecretService(argc, argv);
    }
    QCoreApplication app(argc, argv);
    KeyringProtectorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyring_protector.moc"
