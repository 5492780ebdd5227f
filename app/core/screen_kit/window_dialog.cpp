#include "core/screen_kit/window_dialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <coroutine>
#include <memory>

namespace quorvel {

namespace {

// Resumes the awaiting operation with the dialog's result, or with nothing once it is destroyed.
class DialogEnd {
public:
    explicit DialogEnd(QDialog *dialog) : _dialog(dialog), _state(std::make_shared<State>()) {}

    bool await_ready() const noexcept { return _dialog.isNull(); }

    void await_suspend(std::coroutine_handle<> waiter) {
        _state->waiter = waiter;
        const std::shared_ptr<State> state = _state;
        // Either way the operation goes on from the event loop, never inside the dialog's own signal
        // or destructor (it may delete the dialog, or find its screen gone).
        const auto resumeLater = [state] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [state] { state->waiter.resume(); }, Qt::QueuedConnection);
        };
        QObject::connect(_dialog, &QDialog::finished, QCoreApplication::instance(),
                         [state, resumeLater](int result) {
                             if (state->done)
                                 return;
                             state->done = true;
                             state->result = result;
                             resumeLater();
                         });
        QObject::connect(_dialog, &QObject::destroyed, QCoreApplication::instance(), [state, resumeLater] {
            if (state->done)
                return;
            state->done = true;
            resumeLater();
        });
        _dialog->open();
    }

    std::optional<int> await_resume() const noexcept { return _state->result; }

private:
    struct State {
        bool done = false;
        std::optional<int> result;
        std::coroutine_handle<> waiter;
    };
    QPointer<QDialog> _dialog;
    std::shared_ptr<State> _state;
};

} // namespace

QCoro::Task<std::optional<int>> runWindowDialog(QDialog *dialog) {
    co_return co_await DialogEnd(dialog);
}

} // namespace quorvel
