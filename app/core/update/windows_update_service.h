#pragma once

#include "core/update/update_http_client.h"
#include "core/update/update_settings.h"
#include "core/update/windows_update_release.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json_fwd.hpp>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

class UpdateResponse;

// How long the update service waits. Tests shorten them. Besides the waits for a head and for
// each next chunk, every retrieval has an overall deadline, so a server that keeps a transfer
// alive with a trickle of bytes cannot hold it open for ever.
struct WindowsUpdateTimeouts {
    std::chrono::milliseconds manifestHead{20000};
    std::chrono::milliseconds manifestChunk{20000};
    // The manifest and its signature together.
    std::chrono::milliseconds manifestTotal{60000};
    std::chrono::milliseconds installerHead{30000};
    std::chrono::milliseconds installerChunk{300000};
    // The installer as a whole: this allowance plus its announced size at the minimum rate.
    std::chrono::milliseconds installerAllowance{120000};
    qint64 installerMinBytesPerSecond = 32 << 10;
    std::chrono::milliseconds restartDelay{350};

    // The installer's overall limit for a size of `bytes`.
    std::chrono::milliseconds installerTotal(qint64 bytes) const;
};

// Reads the update manifest and its detached signature, checks the signature with the build's
// public key and the manifest's publication against the build's release date and the newest
// manifest accepted before, decides whether it describes a newer build, downloads the installer it
// names while checking its size and SHA-256 digest, and starts it silently before the application
// ends. Every step distrusts the network: URLs are pinned to the allowed hosts and fixed paths,
// redirects are refused, sizes are bounded, the digest is checked after the download and again just
// before the start, and a failed download leaves no partial file. Failures are
// WindowsUpdateException with a fixed code; connection failures and time-outs of the manifest check
// are UpdateTransportError.
class WindowsUpdateService : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(double)>;
    // Gives the base temporary directory; the service uses its folder "quorvel-update".
    using TemporaryDirectoryProvider = std::function<QString()>;
    // Starts `program` directly (never through a shell) with `arguments`; false when it cannot.
    using InstallerLauncher = std::function<bool(const QString &program, const QStringList &arguments)>;
    using ProcessExit = std::function<void(int)>;

    static constexpr qint64 maxManifestBytes = 65536;
    static constexpr qint64 maxSignatureBytes = 1024;
    static constexpr qint64 maxInstallerBytes = 262144000;
    static const QString folderName;

    // `httpClient` defaults to a direct client without a route. Without a trust (no public key)
    // no manifest is ever accepted.
    WindowsUpdateService(QUrl manifestUri, QStringList allowedUpdateHosts,
                         std::unique_ptr<UpdateHttpClient> httpClient = {}, QObject *parent = nullptr);
    WindowsUpdateService(QUrl manifestUri, QStringList allowedUpdateHosts, UpdateTrust trust,
                         std::unique_ptr<UpdateHttpClient> httpClient = {}, QObject *parent = nullptr);
    ~WindowsUpdateService() override;

    // The service of this build: its manifest URL, its two hosts, its public key and release date,
    // the mark in the per-user data folder and, in development builds, the route to the local
    // devserver.
    static std::unique_ptr<WindowsUpdateService> fromBuildSettings();

    // The installer's command line after the program, in this order.
    static QStringList installerArguments();

    void setTemporaryDirectoryProvider(TemporaryDirectoryProvider provider);
    void setInstallerLauncher(InstallerLauncher launcher);
    void setProcessExit(ProcessExit exit);
    void setTimeouts(WindowsUpdateTimeouts timeouts) { _timeouts = timeouts; }

    QUrl manifestUri() const { return _manifestUri; }
    QStringList allowedUpdateHosts() const { return _allowedUpdateHosts; }
    UpdateHttpClient *httpClient() const { return _httpClient.get(); }
    const UpdateTrust &trust() const { return _trust; }

    // The release when the manifest describes a newer build than the given one; nothing otherwise.
    // First removes what earlier runs left in the download folder: partial files, and installers
    // of versions older than `currentVersion`.
    QCoro::Task<std::optional<WindowsUpdateRelease>> checkForUpdate(qint64 currentBuildNumber,
                                                                    QString currentVersion);
    // Downloads and verifies the installer; gives the path of the verified file. `progress` gets the
    // fraction received so far, then 1.0 once the file is verified and in place.
    QCoro::Task<QString> downloadInstaller(WindowsUpdateRelease release, Progress progress);
    // Checks the file once more, starts it and ends the application after the restart delay.
    QCoro::Task<void> installAndRestart(WindowsUpdateRelease release, QString file);
    // Closes the HTTP client: requests in flight fail, new ones are refused. A download in flight
    // stops, and its partial file is deleted before this returns (as on destruction).
    void close();

    // The system's temporary directory on Windows; the per-user cache directory elsewhere, where
    // the temporary directory is shared between users.
    static QString _defaultTempDirectory();
    static bool _defaultInstallerLauncher(const QString &program, const QStringList &arguments);

private:
    class PartialFile;

    // Stops every download in flight and deletes its partial file now.
    void _cancelDownloads();
    void _validateManifestUri(const QUrl &uri) const;
    void _validateInstallerUri(const QUrl &uri, const QString &version, qint64 buildNumber) const;
    WindowsUpdateRelease _parseManifest(const nlohmann::ordered_json &manifest) const;
    // `limit` bounds the wait for the head, `deadline` the whole request; `readBuffer` is how much
    // of the body the network layer may hold. With `notFoundCode`, a 404 fails with that code.
    QCoro::Task<std::unique_ptr<UpdateResponse>> _send(QUrl url, std::chrono::milliseconds limit,
                                                       std::chrono::steady_clock::time_point deadline,
                                                       qint64 readBuffer, const char *notFoundCode = nullptr);
    // The whole body, failing with `tooLargeCode` as soon as more than `maxBytes` have arrived.
    static QCoro::Task<QByteArray> _readBounded(std::unique_ptr<UpdateResponse> response,
                                                std::chrono::milliseconds chunkLimit,
                                                std::chrono::steady_clock::time_point deadline,
                                                qint64 maxBytes, const char *tooLargeCode);
    // The manifest's exact bytes once its signature has been checked.
    QCoro::Task<QByteArray> _fetchSignedManifest(QUrl manifestUri, WindowsUpdateTimeouts timeouts);
    // Refuses a manifest published before the running build or below the mark, then raises the mark.
    void _checkFreshness(const WindowsUpdateRelease &release) const;
    // The download folder, created when missing and checked to be a private folder of this user.
    QString _downloadFolder() const;
    // Removes partial files and installers older than `currentVersion` from an existing download
    // folder; does nothing when there is none or it is not this user's private folder.
    void _cleanDownloadFolder(const QString &currentVersion) const;

    QUrl _manifestUri;
    QStringList _allowedUpdateHosts;
    UpdateTrust _trust;
    std::unique_ptr<UpdateHttpClient> _httpClient;
    TemporaryDirectoryProvider _temporaryDirectory;
    InstallerLauncher _launchInstaller;
    ProcessExit _exitProcess;
    WindowsUpdateTimeouts _timeouts;
    // The partial files of the downloads in flight.
    std::vector<std::weak_ptr<PartialFile>> _downloads;
};

} // namespace quorvel
