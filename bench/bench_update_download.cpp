// links: quorvel_update
//
// Two figures of the self-update's download path, each against a floor measured in the same run:
//  (a) the SHA-256 of a 200 MB file by the update service's digest routine, as a multiple of the
//      time `sha256sum` takes for the same (cached) file;
//  (b) a 200 MB installer downloaded from a loopback server through downloadInstaller: the peak
//      resident memory during the download over the resident memory just before it. The installer
//      goes to disk chunk by chunk, so the download should cost little more than its buffers.

#include "core/update/file_sha256.h"
#include "core/update/update_http_client.h"
#include "core/update/windows_update_service.h"
#include "support/task_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Decimal megabytes, so the size is no multiple of the 1 MiB block below: 190 full blocks make
// 199,229,440 bytes and a last piece of 770,560 completes the file.
constexpr qint64 fileSize = 200LL * 1000 * 1000;
constexpr int rounds = 3;
const QString host = QStringLiteral("www.quorvel.example");

// Fills one block at a time from a fixed seed, so every run hashes and downloads the same bytes
// and the file is never held whole in memory. False on a failed open, a short write or a failed
// flush.
bool writeSampleFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    // The shifts and xors below map zero to zero, so the seed must not be zero or the whole file
    // would be zeros.
    quint64 state = 0x9E3779B97F4A7C15ull;
    for (qint64 written = 0; written < fileSize;) {
        // The block size is a multiple of 8, so the last 8-byte copy ends exactly at the block's
        // end.
        for (qsizetype i = 0; i < block.size(); i += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            std::memcpy(block.data() + i, &state, 8);
        }
        const qint64 piece = std::min<qint64>(block.size(), fileSize - written);
        if (file.write(block.constData(), piece) != piece)
            return false;
        written += piece;
    }
    // QFile buffers writes; flushing here lets a failure of the last bytes reach the caller
    // instead of being lost when the file closes.
    return file.flush();
}

// Takes a copy because it sorts. The list must not be empty; {5, 1, 3} gives 3, and an even count
// gives the upper of the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds `sha256sum` takes for the file, and its digest.
double sha256sumMs(const QString &path, QString *digest) {
    // The time covers starting the process as well as hashing. On failure the result is -1 and the
    // digest is left untouched.
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    // Taken before the output is parsed. The output is 64 hex digits followed by the file name, so
    // only the first 64 characters are kept, in upper case to match the form the service's digest
    // is compared in.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *digest = QString::fromLatin1(process.readAllStandardOutput().left(64)).toUpper();
    return ms;
}

// The field must include its colon, because only the start of a line is compared. For "VmRSS:", a
// line holding "61234 kB" after the name gives 61234; an unreadable file or a missing field gives
// -1.
qint64 statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A plain HTTP/1.1 server on loopback in its own thread: the manifest check's answer for the
// manifest path, the file itself for any other path, read from disk and sent in pieces so the
// server holds no more than one piece in memory.
class FileServer {
public:
    explicit FileServer(QString path, QByteArray manifest)
        : _path(std::move(path)), _manifest(std::move(manifest)) {}
    // The order matters: shutting the socket down wakes a thread blocked in accept, the join waits
    // for it, and only then is the descriptor closed, so its number cannot be reused while the
    // thread still holds it.
    ~FileServer() {
        _stop = true;
        if (_socket >= 0)
            ::shutdown(_socket, SHUT_RDWR);
        if (_thread.joinable())
            _thread.join();
        if (_socket >= 0)
            ::close(_socket);
    }

    // Binds to port 0, so the kernel picks a free port and getsockname reads it back. The thread
    // starts last, once the socket and port are set. After a failure the destructor still closes
    // the socket.
    bool listen() {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(_socket, 4) != 0 ||
            ::getsockname(_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
        return true;
    }
    quint16 port() const { return _port; }

private:
    // Serves one connection at a time, one request on each, since every response announces that
    // the connection closes.
    void serve() {
        while (!_stop) {
            const int connection = ::accept(_socket, nullptr, nullptr);
            if (connection < 0)
                return;
            std::string head;
            char buffer[4096];
            // The blank line that ends the head may arrive split over two reads, so the search
            // covers everything received so far.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                head.append(buffer, std::size_t(got));
            }
            // The spaces on both sides match the whole request target, so the same path with a
            // query string would get the file instead.
            if (head.find(" /downloads/windows-update.json ") != std::string::npos)
                sendAll(connection, headFor(_manifest.size(), "application/json") + _manifest.toStdString());
            else
                sendFile(connection);
            ::close(connection);
        }
    }

    static std::string headFor(qint64 length, const char *type) {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(type) +
               "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
    }

    static bool sendAll(int connection, const std::string &data) {
        return sendAll(connection, data.data(), data.size());
    }
    // send may take only part of the data, so the loop advances by what was accepted. MSG_NOSIGNAL
    // turns a connection closed by the client into an error result; otherwise SIGPIPE would end
    // the benchmark.
    static bool sendAll(int connection, const char *data, std::size_t size) {
        while (size > 0) {
            const ssize_t sent = ::send(connection, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= std::size_t(sent);
        }
        return true;
    }

    void sendFile(int connection) {
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly) ||
            !sendAll(connection, headFor(file.size(), "application/octet-stream")))
            return;
        // The server shares the process whose memory is measured, so this buffer counts towards
        // the peak and has to stay small.
        std::vector<char> piece(256 * 1024);
        for (;;) {
            const qint64 got = file.read(piece.data(), qint64(piece.size()));
            if (got <= 0 || !sendAll(connection, piece.data(), std::size_t(got)))
                return;
        }
    }

    QString _path;
    QByteArray _manifest;
    int _socket = -1;
    quint16 _port = 0;
    // Atomic because the destroying thread sets it while the server thread reads it.
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("source.bin"));
    if (!temp.isValid() || !writeSampleFile(source)) {
        std::fprintf(stderr, "cannot write the 200 MB sample file\n");
        return 1;
    }

    // (a) Digest: both read the file from the page cache; the first pass warms it.
    QString expected;
    // This digest is the reference for both hashing routines and also goes into the manifest as
    // the installer's checksum.
    if (sha256sumMs(source, &expected) < 0) {
        std::fprintf(stderr, "sha256sum failed\n");
        return 1;
    }
    std::vector<double> serviceMs;
    std::vector<double> floorMs;
    // The two measurements alternate, so a slow spell of the machine tends to affect both sides of
    // the ratio.
    for (int round = 0; round < rounds; ++round) {
        QString digest;
        floorMs.push_back(sha256sumMs(source, &digest));
        QElapsedTimer timer;
        timer.start();
        const auto outcome = runTask(FileSha256::hexOfAsync(source), std::chrono::minutes(2));
        serviceMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!outcome.succeeded() || !outcome.value->has_value() || **outcome.value != expected ||
            digest != expected) {
            std::fprintf(stderr, "the digests differ\n");
            return 1;
        }
    }
    const double digestRatio = median(serviceMs) / median(floorMs);
    std::printf("SHA-256 of 200 MB: service %.0f ms, sha256sum %.0f ms (medians of %d)\n", median(serviceMs),
                median(floorMs), rounds);

    // (b) Download through the service, routed to the loopback server.
    const QString version = QStringLiteral("1.6.0");
    const QString url =
        QStringLiteral("https://%1/downloads/quorvel-windows-x64-%2.exe?build=18").arg(host, version);
    // The three strings are substituted in one pass, then the size fills the remaining %4 as a
    // bare JSON number.
    const QByteArray manifest =
        QStringLiteral(
            R"({"schemaVersion":1,"version":"%1","buildNumber":18,"publishedAtUtc":"2026-03-01T08:30:00Z",)"
            R"("installer":{"url":"%2","sha256":"%3","bytes":%4},"notes":{"en":"Fixes."}})")
            .arg(version, url, expected)
            .arg(fileSize)
            .toUtf8();
    FileServer server(source, manifest);
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on loopback\n");
        return 1;
    }
    const QStringList hosts{host};
    // The client can only be built now, because its route needs the port that listen() obtained.
    auto client = std::make_unique<UpdateHttpClient>(
        UpdateRoute::toLoopback(hosts, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port()))));
    WindowsUpdateService service(QUrl(QStringLiteral("https://%1/downloads/windows-update.json").arg(host)),
                                 hosts, std::move(client));
    // Inside the temporary directory, so what is downloaded there is removed with it at exit.
    const QString downloads = temp.filePath(QStringLiteral("temp"));
    service.setTemporaryDirectoryProvider([downloads] { return downloads; });

    // The application has checked for the update before it downloads: the same client, warmed up.
    const auto checked = runTask(service.checkForUpdate(17, QStringLiteral("1.5.2")));
    // Two levels are checked: that the task succeeded, and that it found a release. Build 18 is
    // offered against the installed 17.
    if (!checked.succeeded() || !checked.value->has_value()) {
        std::fprintf(stderr, "the manifest check failed\n");
        return 1;
    }
    const WindowsUpdateRelease release = **checked.value;

    const qint64 before = statusKb("VmRSS:");
    // The kernel's high-water mark restarts here, so VmHWM afterwards is the peak of the download.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    // Closing pushes the buffered byte to the kernel, so it must come before the download starts.
    clearRefs.close();
    // Starting from the earlier figure keeps the ratio from falling below 1.
    qint64 sampledPeak = before;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { sampledPeak = std::max(sampledPeak, statusKb("VmRSS:")); });
    sampler.start(10);
    QElapsedTimer timer;
    timer.start();
    const auto downloaded =
        runTask(service.downloadInstaller(
                    release, [&](double) { sampledPeak = std::max(sampledPeak, statusKb("VmRSS:")); }),
                std::chrono::minutes(5));
    const double downloadMs = double(timer.nsecsElapsed()) / 1e6;
    sampler.stop();
    if (!downloaded.succeeded()) {
        std::fprintf(stderr, "the download failed\n");
        return 1;
    }
    // The high-water mark catches spikes between two samples. Without the reset it would still
    // include peaks from before the download, so the samples stand alone. With 60,000 kB before
    // and 66,000 kB at the peak, the ratio is 1.10.
    const qint64 peak = peakReset ? std::max(sampledPeak, statusKb("VmHWM:")) : sampledPeak;
    const double memoryRatio = double(peak) / double(before);
    std::printf("download of 200 MB: %.0f ms; resident memory before %lld kB, peak during %lld kB (%s)\n",
                downloadMs, before, peak, peakReset ? "high-water mark and samples" : "samples only");

    // The targets are only printed, not compared here: a ratio above its target still exits with
    // 0, and 1 means that a step failed.
    std::printf("RESULT update_sha256 ratio=%.2f target<=1.25\n", digestRatio);
    std::printf("RESULT update_download_memory ratio=%.2f target<=1.3\n", memoryRatio);
    return 0;
}
