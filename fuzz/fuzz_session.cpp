// The stored session as the application reads it at start: the application's SecureSessionStore
// over the host's real secure-session channel and protected file, with the older plain file beside
// it. The first byte picks where the rest of the input goes (modulo 4, but for 255):
//   0  the protected file's bytes as they lie on disk;
//   1  the text inside the protected file, sealed first, so the JSON reading behind it is reached;
//   2  the plain session file;
//   3  a raw message on the secure-session channel;
//   255  sealed bytes opened by the keyring protector (it needs a Secret Service, which
//        scripts/fuzz.sh and the test command start; one keyring round trip costs more than all
//        the rest, so this mode has one value of the byte to itself).
// The file is sealed by the tests' stand-in protector: a keyring round trip per input would slow the
// run a hundredfold, and the stand-in's format lets the fuzzer reach the text behind the seal.
// Properties: reading never fails; a session that comes back is in protected storage afterwards and
// reads back the same; a stored value that gives no session is deleted, plain file included; every
// channel message is answered once.
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "engine/channel_names.h"
#include "engine/standard_codec.h"
#include "fake_data_protector.h"
#include "fuzz_support.h"
#include "host/keyring/keyring_data_protector.h"
#include "host/secure_session_channel.h"
#include "support/task_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::fuzz;
using namespace std::chrono_literals;

namespace {

// In memory where the system offers it: every write of the protected file is synced to disk, which
// on a real disk would cost more than everything else the target does.
QString scratchTemplate() {
    const QString shared = QStringLiteral("/dev/shm");
    return QFileInfo(shared).isDir() && QFileInfo(shared).isWritable()
               ? shared + QStringLiteral("/quorvel-fuzz-XXXXXX")
               : QDir::temp().filePath(QStringLiteral("quorvel-fuzz-XXXXXX"));
}

struct Storage {
    QTemporaryDir folder{scratchTemplate()};
    QString protectedPath = folder.filePath("Vantiro/session.dat");
    QString plainPath = folder.filePath("Vantiro/session.json");
    test::FakeDataProtector protector;
    ProtectedSessionFile sealedWriter{protector, protectedPath};
    KeyringDataProtector keyring{"fuzz-session"};
    BinaryMessenger messenger;
    SecureSessionChannel host{&messenger, std::make_unique<test::FakeDataProtector>(), protectedPath};
    SecureSessionStore store{&messenger, FileSessionStore(plainPath)};

    Storage() {
        require(folder.isValid() && QDir().mkpath(folder.filePath("Vantiro")), "a folder to work in");
    }

    void reset() {
        QFile::remove(protectedPath);
        QFile::remove(plainPath);
    }
};

Storage &storage() {
    static Storage *instance = [] {
        ensureApplication();
        return new Storage();
    }();
    return *instance;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "writing the input");
}

std::optional<LoginSession> readStored(Storage &s) {
    const auto outcome = test::runTask(s.store.read(), 10s);
    require(outcome.succeeded(), "reading the stored session ends and never fails");
    return *outcome.value;
}

void checkRead(Storage &s, bool emptyProtectedValue) {
    const std::optional<LoginSession> session = readStored(s);
    if (session) {
        require(QFileInfo::exists(s.protectedPath) && !QFileInfo::exists(s.plainPath),
                "a session read is in protected storage only");
        require(readStored(s) == session, "the session reads back the same");
        return;
    }
    require(!QFileInfo::exists(s.plainPath), "a plain file without a session is deleted");
    if (!emptyProtectedValue)
        require(!QFileInfo::exists(s.protectedPath), "a protected value without a session is deleted");
}

// Sends the bytes to the host's handler as they are and checks the one reply.
void rawMessage(Storage &s, const QByteArray &message) {
    const QByteArray reply = exchange(s.messenger, secureSessionChannelName, message);
    try {
        standard_codec::decodeEnvelope(reply);
    } catch (const MessageFormatException &) {
        fail("the host's reply decodes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Storage &s = storage();
    s.reset();
    FuzzInput input(data, size);
    const std::uint8_t first = input.byte();
    const int mode = first == 255 ? 4 : first % 4;
    const QByteArray bytes = input.rest();
    switch (mode) {
    case 0:
        writeFile(s.protectedPath, bytes);
        checkRead(s, bytes.isEmpty());
        break;
    case 1: {
        const auto written = s.sealedWriter.write(bytes.toStdString());
        require(written.ok, "sealing the text", std::to_string(written.errorCode));
        checkRead(s, bytes.isEmpty());
        break;
    }
    case 2:
        writeFile(s.plainPath, bytes);
        checkRead(s, true);
        break;
    case 3:
        rawMessage(s, bytes);
        break;
    default:
        // Bytes that were never sealed with this key never open.
        require(!s.keyring.unprotect(ByteBuffer(bytes.begin(), bytes.end())).ok, "foreign bytes do not open");
        break;
    }
    return 0;
}
