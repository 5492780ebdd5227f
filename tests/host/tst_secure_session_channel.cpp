/*
 * Tests the secure session channel from the application side: a call goes through a MethodChannel
 * to SecureSessionChannel, which seals the text with a data protector and keeps it in one file.
 * FakeDataProtector takes the place of the real protector, so tests can recognise sealed content
 * and force failures. The init and cleanup functions build and release the whole chain around each
 * test function and data row. The tests check both the outcome the caller sees and what is left on
 * disk, above all that a failed write leaves the earlier session unchanged.
 */
#include <QtTest>

#include "channel_call.h"
#include "engine/channel_names.h"
#include "fake_data_protector.h"
#include "host/secure_session_channel.h"
#include "support/disk_limits.h"

using namespace quorvel;
using quorvel::test::callAndWait;
using quorvel::test::CallOutcome;
using quorvel::test::FakeDataProtector;
using quorvel::test::FileSizeLimit;

// Needed for the EncodableValue column in the test data, whose cells are kept as QVariant.
Q_DECLARE_METATYPE(quorvel::EncodableValue)

namespace {

// Returns a marker text when the file cannot be opened, so that a missing file is not mistaken for
// an empty one.
QByteArray fileContent(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folder first, since init only chooses a path. A failed check returns from
// this helper alone; the calling test is marked as failed but carries on.
void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class SecureSessionChannelTest : public QObject {
    Q_OBJECT
private:
    // Shared by all test functions and removed with the fixture object; init gives each run its
    // own subfolder in it.
    QTemporaryDir _dir;
    QString _path;
    // Owned by _host, which received the unique_ptr. The pointer is kept to switch on failures and
    // is valid only while _host exists.
    FakeDataProtector *_protector = nullptr;
    BinaryMessenger *_messenger = nullptr;
    SecureSessionChannel *_host = nullptr;
    MethodChannel *_app = nullptr;

    CallOutcome call(std::string method, EncodableValue arguments = {}) {
        return callAndWait(*_app, std::move(method), std::move(arguments));
    }
    CallOutcome write(const std::string &value) { return call("write", EncodableMap{{"value", value}}); }

private Q_SLOTS:
    // The random number in the folder name keeps files of earlier runs out of sight. Nothing is
    // created on disk here, which the tests for missing files and folders depend on.
    void init() {
        _path =
            _dir.filePath(QString("case%1/Vantiro/session.dat").arg(QRandomGenerator::global()->generate()));
        auto protector = std::make_unique<FakeDataProtector>();
        _protector = protector.get();
        _messenger = new BinaryMessenger();
        _host = new SecureSessionChannel(_messenger, std::move(protector), _path);
        _app = new MethodChannel(_messenger, secureSessionChannelName);
    }
    // Both channels were built with the messenger's pointer, so the messenger is deleted last.
    void cleanup() {
        delete _app;
        delete _host;
        delete _messenger;
    }

    void defaultPathFollowsLocalAppData() {
        const QByteArray saved = qgetenv("LOCALAPPDATA");
        qputenv("LOCALAPPDATA", "/somewhere/local");
        QCOMPARE(ProtectedSessionFile::defaultPath(), QString("/somewhere/local/Vantiro/session.dat"));
        // An empty variable counts as unset, and the path falls back to the generic data location.
        qputenv("LOCALAPPDATA", "");
        QCOMPARE(ProtectedSessionFile::defaultPath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     "/Vantiro/session.dat");
        qputenv("LOCALAPPDATA", saved);
    }

    // Two messages are told apart. "Missing" applies when the arguments are not a map or have no
    // "value" key, and keys are case-sensitive, so "Value" counts as missing. "Invalid" applies
    // when the key is there but holds something other than text, such as 5, a null value or bytes.
    void badCallsAreRefused_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<EncodableValue>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const int error = int(CallOutcome::Kind::platformError);
        const QString missing = "Missing secure session value";
        const QString invalid = "Secure session value is invalid";
        QTest::newRow("write without arguments") << "write" << EncodableValue() << error << missing;
        QTest::newRow("write with a text") << "write" << EncodableValue("token") << error << missing;
        QTest::newRow("write with a list")
            << "write" << EncodableValue(EncodableList{"token"}) << error << missing;
        QTest::newRow("write without value key")
            << "write" << EncodableValue(EncodableMap{{"Value", "token"}}) << error << missing;
        QTest::newRow("write with number value")
            << "write" << EncodableValue(EncodableMap{{"value", 5}}) << error << invalid;
        QTest::newRow("write with none value")
            << "write" << EncodableValue(EncodableMap{{"value", EncodableValue()}}) << error << invalid;
        QTest::newRow("write with bytes value")
            << "write" << EncodableValue(EncodableMap{{"value", EncodableBytes{'a'}}}) << error << invalid;
        QTest::newRow("unknown method")
            << "delete" << EncodableValue() << int(CallOutcome::Kind::missingPlugin) << QString();
        QTest::newRow("method in other case") << "Write" << EncodableValue(EncodableMap{{"value", "token"}})
                                              << int(CallOutcome::Kind::missingPlugin) << QString();
    }
    void badCallsAreRefused() {
        QFETCH(QString, method);
        QFETCH(EncodableValue, arguments);
        QFETCH(int, kind);
        QFETCH(QString, message);
        const CallOutcome outcome = call(method.toStdString(), arguments);
        QCOMPARE(int(outcome.kind), kind);
        if (outcome.kind == CallOutcome::Kind::platformError) {
            QCOMPARE(outcome.code, std::string("invalid_arguments"));
            QCOMPARE(QString::fromStdString(outcome.message), message);
            QVERIFY(outcome.details.isNull());
        }
        // A refused call must not touch the disk, so the arguments have to be checked before
        // anything is written.
        QVERIFY(!QFileInfo::exists(_path));
    }

    void readBeforeWriteHasNoValueAndCreatesNothing() {
        const CallOutcome outcome = call("read");
        QCOMPARE(outcome.kind, CallOutcome::Kind::success);
        QVERIFY(outcome.value.isNull());
        // Not even the parent folder may appear, because a read has no reason to create it.
        QVERIFY(!QFileInfo::exists(QFileInfo(_path).absolutePath()));
    }

    void writeThenReadReturnsTheText() {
        // Text outside ASCII shows that the bytes come back unchanged after sealing, storing and
        // opening.
        const std::string session =
            QStringLiteral(R"({"accountId":7,"tokenValue":"tök-会话-ภาษา"})").toStdString();
        const CallOutcome written = write(session);
        QCOMPARE(written.kind, CallOutcome::Kind::success);
        QVERIFY(written.value.isNull());
        // The marker at the start and the absence of readable text show that the protector's
        // output was stored, not the plain session.
        QVERIFY(fileContent(_path).startsWith("SEAL"));
        QVERIFY(!fileContent(_path).contains("accountId"));
        QCOMPARE(call("read").value, EncodableValue(session));

        // The second text is shorter than the first, so leftovers of the old content would show up
        // in the read.
        QCOMPARE(write("second").kind, CallOutcome::Kind::success);
        QCOMPARE(call("read").value, EncodableValue("second"));
    }

    // The fake protector rejects input under four bytes with damagedCode, so success here means
    // that an empty file is not judged by unprotect.
    void emptyFileReadsAsNoValue() {
        writeFile(_path, QByteArray());
        const CallOutcome outcome = call("read");
        QCOMPARE(outcome.kind, CallOutcome::Kind::success);
        QVERIFY(outcome.value.isNull());
    }

    void failedProtectKeepsTheStoredSession() {
        QCOMPARE(write("old session").kind, CallOutcome::Kind::success);
        const QByteArray before = fileContent(_path);
        // Affects protect only. It makes sealing fail before there is any new content to store, so
        // the old file has to stay as it is.
        _protector->failProtectWith = 0x8009000Bu;
        const CallOutcome outcome = write("new session");
        QCOMPARE(outcome.kind, CallOutcome::Kind::platformError);
        QCOMPARE(outcome.code, std::string("secure_write_failed"));
        QCOMPARE(outcome.message, std::string("Windows DPAPI write failed"));
        // The code does not fit a positive 32-bit integer, so the details carry the same bits as a
        // signed number: 0x8009000B arrives as -2146893813.
        QCOMPARE(outcome.details, EncodableValue(static_cast<std::int32_t>(0x8009000Bu)));
        QCOMPARE(fileContent(_path), before);
    }

    void failedFileWriteKeepsTheStoredSession() {
        QCOMPARE(write("old session").kind, CallOutcome::Kind::success);
        const QByteArray before = fileContent(_path);
        CallOutcome outcome;
        {
            // Room for a few bytes only: the new content cannot be written completely.
            FileSizeLimit limit(64);
            // Sealing adds the four marker bytes, so 4100 bytes meet a limit of 64. The block ends
            // the limit's lifetime before the checks below use the disk again.
            outcome = write(std::string(4096, 'n'));
        }
        QCOMPARE(outcome.kind, CallOutcome::Kind::platformError);
        QCOMPARE(outcome.code, std::string("secure_write_failed"));
        QCOMPARE(outcome.details, EncodableValue(29));
        QCOMPARE(fileContent(_path), before);
        // The failed attempt may leave no partial file beside the session file.
        QCOMPARE(QDir(QFileInfo(_path).absolutePath()).entryList(QDir::Files), QStringList{"session.dat"});
        QCOMPARE(call("read").value, EncodableValue("old session"));
    }

    void unwritableFolderFailsTheWrite() {
        // A file where the folder should be: the folder cannot be created, the file not opened.
        writeFile(QFileInfo(_path).absolutePath(), "in the way");
        const CallOutcome outcome = write("session");
        QCOMPARE(outcome.code, std::string("secure_write_failed"));
        // The same details value as for a write that was cut short, so callers cannot tell the two
        // file failures apart by it.
        QCOMPARE(outcome.details, EncodableValue(29));
    }

    void unreadableFileFailsTheRead_data() {
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<int>("details");
        // The text written for this row does not begin with "SEAL", so unprotect fails and its
        // code is passed on as the details.
        QTest::newRow("damaged content") << false << int(FakeDataProtector::damagedCode);
        // The path exists but cannot be read as a file. The details differ from damagedCode, which
        // shows that the failure does not come from the protector.
        QTest::newRow("folder in place of the file") << true << 30;
    }
    void unreadableFileFailsTheRead() {
        QFETCH(bool, asFolder);
        QFETCH(int, details);
        if (asFolder) {
            QVERIFY(QDir().mkpath(_path));
        } else {
            writeFile(_path, "not sealed by anyone");
        }
        const CallOutcome outcome = call("read");
        QCOMPARE(outcome.kind, CallOutcome::Kind::platformError);
        QCOMPARE(outcome.code, std::string("secure_read_failed"));
        QCOMPARE(outcome.message, std::string("Windows DPAPI read failed"));
        QCOMPARE(outcome.details, EncodableValue(details));
    }

    void clearTwiceSucceeds() {
        QCOMPARE(write("session").kind, CallOutcome::Kind::success);
        QCOMPARE(call("clear").kind, CallOutcome::Kind::success);
        QVERIFY(!QFileInfo::exists(_path));
        // Clearing when no file exists counts as success, so callers need not check first.
        QCOMPARE(call("clear").kind, CallOutcome::Kind::success);
        QVERIFY(call("read").value.isNull());
    }

    void clearFailureReportsTheSystemMessage() {
        // Puts a folder with something inside at the session path, which a plain file removal
        // cannot delete.
        QVERIFY(QDir().mkpath(_path + "/inside"));
        const CallOutcome outcome = call("clear");
        QCOMPARE(outcome.kind, CallOutcome::Kind::platformError);
        QCOMPARE(outcome.code, std::string("secure_clear_failed"));
        // The wording comes from the system and can vary, so the test only requires that there is
        // some.
        QVERIFY(!outcome.message.empty());
        QVERIFY(outcome.details.isNull());
    }

    void releasedChannelHasNoHandler() {
        delete _host;
        // Keeps cleanup from deleting the host a second time; deleting a null pointer does
        // nothing.
        _host = nullptr;
        QCOMPARE(call("read").kind, CallOutcome::Kind::missingPlugin);
    }
};

QTEST_GUILESS_MAIN(SecureSessionChannelTest)
#include "tst_secure_session_channel.moc"
