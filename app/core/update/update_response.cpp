/*
 * Streams one network reply to a coroutine: first the head, then the body piece by piece until
 * nothing is left. Both waits loop the same way: look at the state of the reply, suspend in
 * ReplyActivity when there is nothing to act on, then look again. A time-out releases the reply,
 * so later waits on the same response fail at once. The length taken from the head and the running
 * count of bytes read together tell a complete body from a cut one.
 */
#include "core/update/update_response.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <coroutine>
#include <memory>
#include <vector>

namespace quorvel {

namespace {

using Clock = std::chrono::steady_clock;

// Suspends until the reply shows any sign of progress (head, data, end, destruction) or the time
// is up; gives true when the time ran out. The coroutine is resumed from the event loop, never
// inside the reply's own signal, so whatever the reader does next cannot delete the reply while Qt
// is still inside it.
class ReplyActivity {
public:
    ReplyActivity(QNetworkReply *reply, std::chrono::milliseconds limit) : _reply(reply), _limit(limit) {}

    // A reply that is already gone, finished or holding data needs no wait. The null test also
    // means await_suspend has an object to connect to.
    bool await_ready() const noexcept {
        return !_reply || _reply->isFinished() || _reply->bytesAvailable() > 0;
    }

    // The lambdas capture this, which stays valid while they are connected because the awaiter
    // lives in the frame of the suspended coroutine.
    void await_suspend(std::coroutine_handle<> handle) {
        _handle = handle;
        _timer = std::make_unique<QTimer>();
        _timer->setSingleShot(true);
        QNetworkReply *reply = _reply.data();
        _connections = {
            QObject::connect(reply, &QNetworkReply::metaDataChanged, [this] { _fire(false); }),
            QObject::connect(reply, &QIODevice::readyRead, [this] { _fire(false); }),
            QObject::connect(reply, &QNetworkReply::finished, [this] { _fire(false); }),
            QObject::connect(reply, &QObject::destroyed, [this] { _fire(false); }),
            QObject::connect(_timer.get(), &QTimer::timeout, [this] { _fire(true); }),
        };
        // The caller reads the clock once to test the time left and again to pass it on, so the
        // limit can have dropped below zero by now.
        _timer->start(std::max(_limit, std::chrono::milliseconds(0)));
    }

    bool await_resume() const noexcept { return _timedOut; }

private:
    // The first event wins. Several can come for one wait, such as readyRead and then finished,
    // and resuming the same handle twice would be undefined behaviour.
    void _fire(bool timedOut) {
        if (_done)
            return;
        _done = true;
        _timedOut = timedOut;
        _timer->stop();
        for (const QMetaObject::Connection &connection : _connections)
            QObject::disconnect(connection);
        // The handle is copied into the lambda because resuming ends the await and destroys this
        // object with its members.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handle = _handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> _reply;
    std::chrono::milliseconds _limit;
    std::unique_ptr<QTimer> _timer;
    std::coroutine_handle<> _handle;
    std::vector<QMetaObject::Connection> _connections;
    bool _done = false;
    bool _timedOut = false;
};

// The cast cuts towards zero, so less than a millisecond left already counts as time up; past the
// deadline the result is zero or negative.
std::chrono::milliseconds remaining(Clock::time_point deadline) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
}

} // namespace

UpdateTransportError::UpdateTransportError(Kind kind)
    : std::runtime_error(kind == Kind::timedOut ? "update request timed out" : "update request failed"),
      _kind(kind) {}

UpdateResponse::UpdateResponse(QNetworkReply *reply) : _reply(reply) {}

UpdateResponse::~UpdateResponse() {
    release();
}

// The pointer is cleared before abort(), which emits finished at once: code run by that signal
// already finds the response released. A second call finds no reply and does nothing.
void UpdateResponse::release() {
    if (QNetworkReply *reply = _reply.data()) {
        _reply = nullptr;
        if (!reply->isFinished())
            reply->abort();
        reply->deleteLater();
    }
}

QCoro::Task<void> UpdateResponse::waitForHead(std::chrono::milliseconds limit) {
    // Fixed once for the whole call, so a wake-up that brings no status does not extend the wait:
    // with a limit of 10 s and a wake-up after 4 s, at most 6 s remain.
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (!_reply)
            throw UpdateTransportError(UpdateTransportError::Kind::failed);
        const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            _status = status.toInt();
            const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                _contentLength = length.toLongLong();
            co_return;
        }
        // Finished, or data without a status line: not an HTTP answer.
        if (_reply->isFinished() || _reply->bytesAvailable() > 0)
            throw UpdateTransportError(UpdateTransportError::Kind::failed);
        if (remaining(deadline).count() <= 0 || co_await ReplyActivity(_reply, remaining(deadline))) {
            release();
            throw UpdateTransportError(UpdateTransportError::Kind::timedOut);
        }
    }
}

int UpdateResponse::status() const {
    return _status;
}

std::optional<qint64> UpdateResponse::contentLength() const {
    return _contentLength;
}

QCoro::Task<std::optional<QByteArray>> UpdateResponse::nextChunk(std::chrono::milliseconds limit,
                                                                 qint64 atMost) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (!_reply)
            throw UpdateTransportError(UpdateTransportError::Kind::failed);
        // Data is taken before the end is looked at, since a finished reply can still hold unread
        // bytes. With 300 KiB waiting and the default atMost, one call gives 256 KiB and the next
        // 44 KiB; an atMost of 0 or less is raised to 1.
        if (const qint64 available = _reply->bytesAvailable(); available > 0) {
            QByteArray chunk = _reply->read(std::min(available, std::clamp<qint64>(atMost, 1, maxChunk)));
            _received += chunk.size();
            co_return chunk;
        }
        // Reached only with the buffer drained, so _received is final: 600 bytes against an
        // announced 1000 fail, while without an announced length the reply's error alone decides.
        if (_reply->isFinished()) {
            // Qt may end a reply whose connection broke mid-body without an error; a body shorter
            // than its announced length is a broken connection all the same.
            if (_reply->error() != QNetworkReply::NoError || (_contentLength && _received < *_contentLength))
                throw UpdateTransportError(UpdateTransportError::Kind::failed);
            co_return std::nullopt;
        }
        if (remaining(deadline).count() <= 0 || co_await ReplyActivity(_reply, remaining(deadline))) {
            release();
            throw UpdateTransportError(UpdateTransportError::Kind::timedOut);
        }
    }
}

} // namespace quorvel
