#pragma once

#include <QObject>

#include <functional>

namespace quorvel {

// Runs a function once per event-loop turn however often it is scheduled in that turn: several
// change notifications of the controller in one turn give one sync.
class CoalescedCall {
public:
    CoalescedCall(QObject *context, std::function<void()> run) : _context(context), _run(std::move(run)) {}

    void schedule() {
        if (_pending)
            return;
        _pending = true;
        QMetaObject::invokeMethod(
            _context,
            [this] {
                _pending = false;
                _run();
            },
            Qt::QueuedConnection);
    }

private:
    QObject *_context;
    std::function<void()> _run;
    bool _pending = false;
};

} // namespace quorvel
