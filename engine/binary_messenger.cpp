#include "engine/binary_messenger.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorvel {
namespace {

// Runs `fn` from the event loop of the application's thread. The application object is the
// context, so a queued reply still arrives after the messenger itself has gone.
// Without an application object (at process teardown) there is no loop and nobody left to answer.
template <typename Fn> void post(Fn fn) {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

} // namespace

struct BinaryReply::State {
    explicit State(BinaryReplyCallback callback) : onReply(std::move(callback)) {}
    ~State() {
        if (!done) {
            post([callback = std::move(onReply)] { callback(QByteArray()); });
        }
    }

    BinaryReplyCallback onReply;
    bool done = false;
};

void BinaryReply::operator()(QByteArray reply) const {
    if (_state->done) {
        return;
    }
    _state->done = true;
    post([callback = _state->onReply, reply = std::move(reply)] { callback(reply); });
}

bool BinaryReply::replied() const {
    return _state->done;
}

BinaryMessenger::BinaryMessenger(QObject *parent) : QObject(parent) {}

BinaryMessenger::~BinaryMessenger() = default;

void BinaryMessenger::send(const std::string &channel, QByteArray message, BinaryReplyCallback onReply) {
    post([self = QPointer<BinaryMessenger>(this), channel, message = std::move(message),
          onReply = std::move(onReply)]() mutable {
        if (!self) {
            onReply(QByteArray());
            return;
        }
        self->deliver(channel, message, std::move(onReply));
    });
}

void BinaryMessenger::deliver(const std::string &channel, const QByteArray &message,
                              BinaryReplyCallback onReply) {
    BinaryReply reply(std::make_shared<BinaryReply::State>(std::move(onReply)));
    const auto found = _handlers.find(channel);
    if (found == _handlers.end()) {
        reply(QByteArray());
        return;
    }
    // A copy, so a handler may replace or remove itself while it runs.
    const BinaryMessageHandler handler = found->second.handler;
    handler(message, std::move(reply));
}

std::uint64_t BinaryMessenger::setMessageHandler(const std::string &channel, BinaryMessageHandler handler) {
    if (!handler) {
        _handlers.erase(channel);
        return 0;
    }
    const std::uint64_t token = _nextToken++;
    _handlers[channel] = Entry{token, std::move(handler)};
    return token;
}

void BinaryMessenger::removeMessageHandler(const std::string &channel, std::uint64_t token) {
    const auto found = _handlers.find(channel);
    if (found != _handlers.end() && found->second.token == token) {
        _handlers.erase(found);
    }
}

bool BinaryMessenger::hasMessageHandler(const std::string &channel) const {
    return _handlers.contains(channel);
}

} // namespace quorvel
