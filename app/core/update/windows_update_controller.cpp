/*
 * Drives one self-update by awaiting the service and turning each result or exception into a
 * status that listeners read after changed(). check() fills _release, and downloadAndInstall()
 * works from a copy of it. The two keep out of each other's way through _status, which is set
 * before the first await. Since the controller can be destroyed during an await, both go through a
 * QPointer before they touch a member again.
 */
#include "core/update/windows_update_controller.h"

#include "config/build_config.h"
#include "core/update/windows_update_exception.h"
#include "core/update/windows_update_service.h"

#include <QPointer>

#include <algorithm>

namespace quorvel {

WindowsUpdateController::WindowsUpdateController(std::unique_ptr<WindowsUpdateService> service,
                                                 QObject *parent)
    : QObject(parent), _service(service ? std::move(service) : WindowsUpdateService::fromBuildSettings()) {}

WindowsUpdateController::~WindowsUpdateController() {
    dispose();
}

bool WindowsUpdateController::isBusy() const {
    return _status == WindowsUpdateStatus::downloading || _status == WindowsUpdateStatus::installing;
}

void WindowsUpdateController::dispose() {
    if (_disposed)
        return;
    _disposed = true;
    // Listeners go first, so nothing that closing the service sets off can reach them.
    disconnect(this, &WindowsUpdateController::changed, nullptr, nullptr);
    _service->close();
}

void WindowsUpdateController::_notify() {
    if (!_disposed)
        Q_EMIT changed();
}

void WindowsUpdateController::_set(WindowsUpdateStatus status) {
    // A failing caller stores its code before calling this with failed; each other state wipes it.
    if (status != WindowsUpdateStatus::failed)
        _failureCode.clear();
    _status = status;
    _notify();
}

QCoro::Task<void> WindowsUpdateController::check() {
    if (_status == WindowsUpdateStatus::checking || isBusy())
        co_return;
    _set(WindowsUpdateStatus::checking);
    QPointer<WindowsUpdateController> self(this);
    std::optional<WindowsUpdateRelease> found;
    bool failed = false;
    QString code;
    try {
        found =
            co_await _service->checkForUpdate(config::appBuildNumber, QString::fromUtf8(config::appVersion));
    } catch (const WindowsUpdateException &error) {
        failed = true;
        code = error.code();
    } catch (...) {
        // The code stays empty, and storing it below also replaces the code of an earlier failure.
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        // The release of an earlier check stays, so the card can still offer it.
        _failureCode = code;
        _set(WindowsUpdateStatus::failed);
        co_return;
    }
    _release = std::move(found);
    _set(_release ? WindowsUpdateStatus::available : WindowsUpdateStatus::upToDate);
}

QCoro::Task<void> WindowsUpdateController::downloadAndInstall() {
    if (!_release || isBusy())
        co_return;
    // The copy lives in the coroutine, so it outlasts the controller.
    const WindowsUpdateRelease release = *_release;
    _progress = 0.0;
    _set(WindowsUpdateStatus::downloading);
    QPointer<WindowsUpdateController> self(this);
    // A named callback, not a temporary of the co_await expression: g++ 12 destroys such a
    // temporary twice when the awaited task throws.
    const WindowsUpdateService::Progress onProgress = [self](double fraction) {
        if (!self)
            return;
        // 1.2 becomes 1.0; a negative fraction or NaN fails the comparison and becomes 0.
        self->_progress = fraction >= 0.0 ? std::min(fraction, 1.0) : 0.0;
        self->_notify();
    };
    try {
        const QString file = co_await _service->downloadInstaller(release, onProgress);
        if (!self)
            co_return;
        _progress = 1.0;
        _set(WindowsUpdateStatus::installing);
        co_await _service->installAndRestart(release, file);
    } catch (const WindowsUpdateException &error) {
        if (self) {
            _failureCode = error.code();
            _set(WindowsUpdateStatus::failed);
        }
    } catch (...) {
        // The code is already empty, because entering downloading cleared it.
        if (self)
            _set(WindowsUpdateStatus::failed);
    }
}

} // namespace quorvel
