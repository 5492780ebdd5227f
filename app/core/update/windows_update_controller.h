#pragma once

#include "core/update/windows_update_release.h"
#include "core/update/windows_update_service.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace quorvel {

enum class WindowsUpdateStatus { idle, checking, upToDate, available, downloading, installing, failed };

// The self-update as a small state machine over the update service; emits changed() on every
// change. Its operations never fail: every failure of the service ends in `failed`.
//
//   idle, upToDate, available, failed --check--> checking --> available | upToDate | failed
//   any state but downloading and installing, with a release --downloadAndInstall--> downloading
//   downloading --verified--> installing --started--> the application ends
//   downloading, installing --any failure--> failed
class WindowsUpdateController : public QObject {
    Q_OBJECT
public:
    // Without a service, the service of this build.
    explicit WindowsUpdateController(std::unique_ptr<WindowsUpdateService> service = {},
                                     QObject *parent = nullptr);
    ~WindowsUpdateController() override;

    WindowsUpdateStatus status() const { return _status; }
    const std::optional<WindowsUpdateRelease> &release() const { return _release; }
    double progress() const { return _progress; }
    // The code of the last failure (a WindowsUpdateException code such as "signature_invalid");
    // empty for a failure of the connection and in every state but `failed`.
    QString failureCode() const { return _failureCode; }
    // True while a download or an installation runs.
    bool isBusy() const;
    WindowsUpdateService *service() const { return _service.get(); }

    // Asks the service whether a newer build than the running one exists. Ignored while a check,
    // a download or an installation runs.
    QCoro::Task<void> check();
    // Downloads, verifies and starts the installer of `release`; on success the application ends.
    // Ignored without a release and while a download or an installation runs.
    QCoro::Task<void> downloadAndInstall();
    // Closes the service and releases the listeners.
    void dispose();

Q_SIGNALS:
    void changed();

private:
    void _set(WindowsUpdateStatus status);
    void _notify();

    std::unique_ptr<WindowsUpdateService> _service;
    WindowsUpdateStatus _status = WindowsUpdateStatus::idle;
    std::optional<WindowsUpdateRelease> _release;
    double _progress = 0.0;
    QString _failureCode;
    bool _disposed = false;
};

} // namespace quorvel
