/*
 * Tests a session store that keeps a login as JSON in the host's protected storage and still knows
 * an older plain file. Each case seeds the fake host and the plain file, runs one or more store
 * operations to their end with runTask, then checks the outcome, the channel calls the fake
 * recorded and what is left in both places. The store reaches the fake through a shared
 * BinaryMessenger, so a removed handler or an error set on the fake shows up as a channel failure.
 * The plain file lives in a temporary folder that is new for each case, apart from one case that
 * points the store at a system file.
 */
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "engine/platform_exception.h"
#include "fake_secure_session.h"
#include "support/task_runner.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Compared byte for byte with what the store writes, so the member order and the absence of spaces
// matter here, not only the values.
const QByteArray validJson =
    R"({"accountId":42,"tokenName":"Authorization","tokenValue":"t0k","roles":["BUYER"],"newlyRegistered":true})";

// Must stay the decoded twin of validJson: one test expects reading that text to give this
// session, another expects writing this session to give that text.
LoginSession validSession() {
    return LoginSession{
        42, QStringLiteral("Authorization"), QStringLiteral("t0k"), {QStringLiteral("BUYER")}, true};
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name without the suffix, and init() and cleanup() run around each row, so rows
// cannot pass state to each other.
class SessionStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _dir;
    // Handed as a raw pointer to both the fake host and the store, so it has to be created before
    // them and outlive them.
    std::unique_ptr<BinaryMessenger> _messenger;
    std::unique_ptr<FakeSecureSession> _host;
    std::unique_ptr<SecureSessionStore> _store;

    QString plainPath() const { return _dir->filePath(QStringLiteral("Vantiro/session.json")); }
    // The store's folder does not exist in a new temporary directory and QFile creates no folders,
    // hence mkpath first. The file closes when it goes out of scope, so the whole content is on
    // disk before the store looks at it. A failed QVERIFY here leaves this helper only; the
    // calling test goes on.
    void writePlain(const QByteArray &content) {
        QDir().mkpath(QFileInfo(plainPath()).path());
        QFile file(plainPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private Q_SLOTS:
    void init() {
        _dir = std::make_unique<QTemporaryDir>();
        _messenger = std::make_unique<BinaryMessenger>();
        _host = std::make_unique<FakeSecureSession>(_messenger.get());
        _store = std::make_unique<SecureSessionStore>(_messenger.get(), FileSessionStore(plainPath()));
    }
    // Tears down in reverse order of init(), so the messenger goes only after the store and the
    // fake that hold its address.
    void cleanup() {
        _store.reset();
        _host.reset();
        _messenger.reset();
        _dir.reset();
    }

    // What read() yields for each combination of protected value and plain
    // file, and what is left in both stores afterwards.
    void read_data() {
        QTest::addColumn<bool>("handler");            // host has the channel
        QTest::addColumn<QString>("readError");       // error code the host answers "read" with
        QTest::addColumn<QString>("writeError");      // error code the host answers "write" with
        // Null and empty differ: a null variant leaves the fake without a value, while an empty
        // byte array gives it an empty text.
        QTest::addColumn<QVariant>("protectedValue"); // null: no value
        QTest::addColumn<QVariant>("plainFile");      // null: no file
        // Qt Test wants the exact column type, so rows stream qint64(42); a bare 42 would be an
        // int.
        QTest::addColumn<qint64>("expectedAccount");  // -1: nothing
        // The exact sequence of channel calls, so an additional "clear" or a missing "write" fails
        // the row even when the session returned is right.
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<bool>("plainLeft");
        QTest::addColumn<bool>("protectedLeft");

        const QVariant none;
        const QVariant valid(validJson);
        const QStringList read{"read"};
        const QStringList readClear{"read", "clear"};
        const QStringList readWrite{"read", "write"};

        QTest::newRow("empty") << true << ""
                               << "" << none << none << qint64(-1) << read << false << false;
        QTest::newRow("protected") << true << ""
                                   << "" << valid << none << qint64(42) << read << false << true;
        // Left by an interrupted carry-over: the protected value wins, the plain file stays.
        QTest::newRow("protected and plain") << true << ""
                                             << "" << valid << QVariant(QByteArray(R"({"accountId":7})"))
                                             << qint64(42) << read << true << true;
        // With no protected value, the plain session is written to the host and returned, and its
        // file is deleted.
        QTest::newRow("legacy carried over")
            << true << ""
            << "" << none << valid << qint64(42) << readWrite << false << true;
        QTest::newRow("empty text consults plain file")
            << true << ""
            << "" << QVariant(QByteArray("")) << valid << qint64(42) << readWrite << false << true;
        // A broken plain file is dropped without a "clear" call, since the host holds nothing to
        // remove. Compare "not json", where the broken text is the host's own.
        QTest::newRow("legacy broken")
            << true << ""
            << "" << none << QVariant(QByteArray("{not json")) << qint64(-1) << read << false << false;
        // The byte 0xff cannot occur in UTF-8 text.
        QTest::newRow("legacy not utf-8") << true << ""
                                          << "" << none << QVariant(QByteArray("{\"tokenName\":\"\xff\"}"))
                                          << qint64(-1) << read << false << false;
        // The plain session was readable, yet the result is nothing: when it cannot be moved into
        // protected storage, read() clears the host, deletes the file and reports no session.
        QTest::newRow("carry-over write fails") << true << ""
                                                << "secure_write_failed" << none << valid << qint64(-1)
                                                << QStringList{"read", "write", "clear"} << false << false;
        // A broken protected value does not fall back to the plain file. Valid as that file is, it
        // is deleted along with the value, and the user counts as having no session.
        QTest::newRow("not json") << true << ""
                                  << "" << QVariant(QByteArray("nope")) << valid << qint64(-1) << readClear
                                  << false << false;
        QTest::newRow("not an object")
            << true << ""
            << "" << QVariant(QByteArray("[1,2]")) << none << qint64(-1) << readClear << false << false;
        // An account id given as digits in a string is accepted as the number 42. The stored text
        // is not rewritten, as the lone "read" call shows.
        QTest::newRow("accountId text 42")
            << true << ""
            << "" << QVariant(QByteArray(R"({"accountId":"42","tokenName":"a","tokenValue":"b"})")) << none
            << qint64(42) << read << false << true;
        QTest::newRow("accountId abc")
            << true << ""
            << "" << QVariant(QByteArray(R"({"accountId":"abc","tokenName":"a","tokenValue":"b"})")) << none
            << qint64(-1) << readClear << false << false;
        QTest::newRow("accountId missing") << true << ""
                                           << "" << QVariant(QByteArray(R"({"tokenName":"a"})")) << none
                                           << qint64(-1) << readClear << false << false;
        QTest::newRow("roles not a list") << true << ""
                                          << "" << QVariant(QByteArray(R"({"accountId":1,"roles":"ADMIN"})"))
                                          << none << qint64(-1) << readClear << false << false;
        // Reading the token's text form of such a value once overflowed the stack.
        const QByteArray nested =
            R"({"accountId":1,"tokenName":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
        // The brackets balance, so the text is well-formed JSON; it is the depth and the array in
        // place of a token name that make it unusual. The same text is tried from both sources,
        // because only a bad protected value leads to "clear".
        QTest::newRow("legacy nested 100000 levels deep")
            << true << ""
            << "" << none << QVariant(nested) << qint64(-1) << read << false << false;
        QTest::newRow("protected value nested 100000 levels deep")
            << true << ""
            << "" << QVariant(nested) << none << qint64(-1) << readClear << false << false;
        // A failed host read is treated like a broken value: "clear" is attempted, the valid plain
        // file is deleted and not used, and no error reaches the caller.
        QTest::newRow("secure_read_failed")
            << true << "secure_read_failed"
            << "" << valid << valid << qint64(-1) << readClear << false << true;
        // Without a handler nothing reaches the fake, so the call list stays empty. The plain file
        // is deleted all the same and its session is not returned.
        QTest::newRow("no handler") << false << ""
                                    << "" << none << valid << qint64(-1) << QStringList() << false << false;
    }
    void read() {
        QFETCH(bool, handler);
        QFETCH(QString, readError);
        QFETCH(QString, writeError);
        QFETCH(QVariant, protectedValue);
        QFETCH(QVariant, plainFile);
        QFETCH(qint64, expectedAccount);
        QFETCH(QStringList, expectedCalls);
        QFETCH(bool, plainLeft);
        QFETCH(bool, protectedLeft);

        _host->setInstalled(handler);
        _host->readError = readError.toStdString();
        _host->writeError = writeError.toStdString();
        if (!protectedValue.isNull())
            _host->value = protectedValue.toByteArray().toStdString();
        if (!plainFile.isNull())
            writePlain(plainFile.toByteArray());

        // The outcome has two layers: the outer value exists when the task succeeded, the inner
        // one when a session was found. "No session" is therefore a success with an empty inner
        // value.
        const auto outcome = runTask(_store->read());
        QVERIFY(outcome.succeeded());
        if (expectedAccount < 0) {
            QVERIFY(!outcome.value->has_value());
        } else {
            QVERIFY(outcome.value->has_value());
            QCOMPARE(outcome.value->value().accountId, expectedAccount);
        }
        QCOMPARE(_host->calls, expectedCalls);
        QCOMPARE(QFile::exists(plainPath()), plainLeft);
        // "secure_read_failed" keeps the fake's value: the host could not delete it either way.
        if (readError.isEmpty())
            QCOMPARE(_host->value.has_value(), protectedLeft);
    }

    void readDecodesRecordFields() {
        _host->value = R"({"accountId":5,"tokenName":"X-Token","tokenValue":"v","newlyRegistered":"true"})";
        const auto outcome = runTask(_store->read());
        QVERIFY(outcome.succeeded() && outcome.value->has_value());
        const LoginSession session = **outcome.value;
        QCOMPARE(session.tokenName, QStringLiteral("X-Token"));
        QVERIFY(session.roles.isEmpty());  // missing roles: none
        QVERIFY(!session.newlyRegistered); // only the JSON literal true counts
    }

    // Both reads run on the same store. The plain file is gone after the first, so the second can
    // get the session only from the host, and its lone "read" shows that nothing is carried over
    // twice.
    void carryOverThenProtected() {
        writePlain(validJson);
        const auto first = runTask(_store->read());
        QVERIFY(first.succeeded() && first.value->has_value());
        QVERIFY(!QFile::exists(plainPath()));
        const auto second = runTask(_store->read());
        QVERIFY(second.succeeded() && second.value->has_value());
        QCOMPARE(**second.value, **first.value);
        QCOMPARE(**second.value, validSession());
        QCOMPARE(_host->calls, (QStringList{"read", "write", "read"}));
    }

    void writeStoresCompactJsonThenDeletesPlainFile() {
        writePlain(validJson);
        const auto outcome = runTask(_store->write(validSession()));
        QVERIFY(outcome.succeeded());
        const auto *arguments = _host->lastWriteArguments.getIf<EncodableMap>();
        QVERIFY(arguments != nullptr);
        // The host receives one entry, "value", holding the whole session as text.
        QCOMPARE(arguments->size(), std::size_t(1));
        QCOMPARE(QByteArray::fromStdString(arguments->at("value").get<std::string>()), validJson);
        QVERIFY(!QFile::exists(plainPath()));
    }

    void writeFailureKeepsPlainFile_data() {
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("platformError");
        QTest::newRow("secure_write_failed") << true << true;
        QTest::newRow("no handler") << false << false;
    }
    void writeFailureKeepsPlainFile() {
        QFETCH(bool, handler);
        QFETCH(bool, platformError);
        _host->setInstalled(handler);
        // Has no effect in the "no handler" row, where the write ends in MissingPluginException
        // before the fake can answer.
        _host->writeError = "secure_write_failed";
        writePlain(validJson);
        const auto outcome = runTask(_store->write(validSession()));
        // Checks that the task ended, not that it succeeded, because both rows expect an
        // exception.
        QVERIFY(outcome.finished);
        if (platformError) {
            const auto error = outcome.errorAs<PlatformException>();
            QVERIFY(error.has_value());
            QCOMPARE(error->code(), std::string("secure_write_failed"));
        } else {
            QVERIFY(outcome.errorAs<MissingPluginException>().has_value());
        }
        // Nothing moves to (or from) the plain file when protected storage fails.
        QCOMPARE(QFile(plainPath()).size(), qint64(validJson.size()));
    }

    void clearIgnoresChannelErrors_data() {
        QTest::addColumn<bool>("handler");
        QTest::addColumn<QString>("clearError");
        QTest::newRow("ok") << true << "";
        QTest::newRow("secure_clear_failed") << true << "secure_clear_failed";
        QTest::newRow("no handler") << false << "";
    }
    void clearIgnoresChannelErrors() {
        QFETCH(bool, handler);
        QFETCH(QString, clearError);
        _host->setInstalled(handler);
        _host->clearError = clearError.toStdString();
        _host->value = validJson.toStdString();
        writePlain(validJson);
        QVERIFY(runTask(_store->clear()).succeeded());
        QVERIFY(!QFile::exists(plainPath()));
        // The value survives when the host was not reached or refused. In the "ok" row both parts
        // are false, so it must be gone.
        QCOMPARE(_host->value.has_value(), !handler || !clearError.isEmpty());
    }

    void clearFailsWhenPlainFileCannotBeDeleted() {
        // A file nobody may delete, not even the superuser the tests may run as.
        _store = std::make_unique<SecureSessionStore>(_messenger.get(),
                                                      FileSessionStore(QStringLiteral("/proc/version")));
        const auto cleared = runTask(_store->clear());
        QVERIFY(cleared.errorAs<SessionFileError>().has_value());
        // The host was cleared although deleting the file failed, so that failure does not keep
        // the protected value alive.
        QCOMPARE(_host->calls, QStringList{"clear"});
        // read() never fails, even then.
        const auto read = runTask(_store->read());
        QVERIFY(read.succeeded());
        QVERIFY(!read.value->has_value());
        QVERIFY(QFile::exists(QStringLiteral("/proc/version")));
    }

    // Only a file is the plain session: a folder at its path is neither read nor deleted, and it
    // does not make reading, writing or clearing fail.
    void folderAtThePlainPathIsLeftAlone() {
        // Makes session.json itself a folder, with another folder in it whose survival is checked
        // at the end.
        QVERIFY(QDir().mkpath(plainPath() + QStringLiteral("/inside")));
        const auto read = runTask(_store->read());
        QVERIFY(read.succeeded() && !read.value->has_value());
        QCOMPARE(_host->calls, QStringList{"read"}); // nothing failed, so nothing was cleared
        QVERIFY(runTask(_store->write(validSession())).succeeded());
        QCOMPARE(_host->value, std::optional<std::string>(validJson.toStdString()));
        QVERIFY(runTask(_store->clear()).succeeded());
        QVERIFY(!_host->value);
        QVERIFY(QFileInfo(plainPath() + QStringLiteral("/inside")).isDir());
    }

    // A host without protected storage (no keyring) reports it apart from other write failures:
    // nothing is stored, and no plain copy stays either.
    void writeWithoutProtectedStorage_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<bool>("unavailable");
        QTest::newRow("no keyring") << "secure_write_failed" << qint64(1062) << true;
        QTest::newRow("write fault") << "secure_write_failed" << qint64(29) << false;
        QTest::newRow("other error with that code") << "invalid_arguments" << qint64(1062) << false;
    }
    // The error text and the number must both match to count as unavailable: "secure_write_failed"
    // with 1062 does, but the same text with 29, or 1062 with "invalid_arguments", stays a
    // PlatformException. The distinction decides the plain file's fate, which is deleted in the
    // first case and kept in the other two.
    void writeWithoutProtectedStorage() {
        QFETCH(QString, error);
        QFETCH(qint64, code);
        QFETCH(bool, unavailable);
        _host->writeError = error.toStdString();
        _host->writeErrorCode = code;
        writePlain(validJson);
        const auto outcome = runTask(_store->write(validSession()));
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.errorAs<ProtectedStorageUnavailable>().has_value(), unavailable);
        // The two errors exclude each other, so a handler for PlatformException does not also see
        // the unavailable case.
        QCOMPARE(outcome.errorAs<PlatformException>().has_value(), !unavailable);
        QVERIFY(!_host->value);
        QCOMPARE(QFile::exists(plainPath()), !unavailable);
    }

    void storeMayGoAwayWhileAnOperationWaits() {
        _host->value = validJson.toStdString();
        auto task = _store->read();
        // The task is created but not yet run to its end when its store is destroyed. It must
        // therefore not depend on the store object; the messenger and the fake are still alive.
        _store.reset();
        const auto outcome = runTask(std::move(task));
        QVERIFY(outcome.succeeded() && outcome.value->has_value());
    }

    void defaultPath() {
        const QByteArray saved = qgetenv("LOCALAPPDATA");
        qputenv("LOCALAPPDATA", _dir->path().toUtf8());
        QCOMPARE(FileSessionStore::defaultPath(), _dir->filePath(QStringLiteral("Vantiro/session.json")));
        // With the variable gone, the path is built from Qt's generic data location instead.
        qunsetenv("LOCALAPPDATA");
        const QString expected = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                     .filePath("Vantiro/session.json");
        QCOMPARE(FileSessionStore::defaultPath(), expected);
        qputenv("LOCALAPPDATA", saved);
    }
};

// Provides a main() with a QCoreApplication and no GUI, so no display is needed. The moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(SessionStoreTest)
#include "tst_session_store.moc"
