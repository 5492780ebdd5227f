/*
 * Carries method calls over the byte messenger in both directions. An outgoing call is encoded,
 * sent and awaited in a coroutine, which resumes with the reply and then returns the decoded
 * result or throws. An incoming message is decoded, passed to the installed handler and answered
 * through a MethodResult.
 */
#include "engine/method_channel.h"

#include <coroutine>
#include <exception>

#include <QPointer>

#include "engine/standard_codec.h"

namespace quorvel {
namespace {

// Suspends the calling coroutine until the messenger delivers the reply to one message.
class ReplyAwaiter {
public:
    ReplyAwaiter(BinaryMessenger *messenger, std::string channel, QByteArray message)
        : _messenger(messenger), _channel(std::move(channel)), _message(std::move(message)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> caller) {
        // The callback writes into this awaiter, which lives in the suspended coroutine's frame,
        // so that frame must last until the reply. The messenger queues replies, so resume() never
        // runs inside send().
        _messenger->send(_channel, std::move(_message), [this, caller](QByteArray reply) {
            _reply = std::move(reply);
            caller.resume();
        });
    }

    QByteArray await_resume() { return std::move(_reply); }

private:
    BinaryMessenger *_messenger;
    std::string _channel;
    QByteArray _message;
    QByteArray _reply;
};

// A free function taking its parameters by value: the coroutine frame owns them, so the
// MethodChannel may be destroyed while the reply is pending.
QCoro::Task<EncodableValue> invoke(QPointer<BinaryMessenger> messenger, std::string channel,
                                   MethodCall call) {
    if (!messenger) {
        throw MissingPluginException(channel, call.method);
    }
    const QByteArray reply =
        co_await ReplyAwaiter(messenger.data(), channel, standard_codec::encodeMethodCall(call));
    standard_codec::Envelope envelope = standard_codec::decodeEnvelope(reply);
    switch (envelope.kind) {
    case standard_codec::Envelope::Kind::success:
        co_return std::move(envelope.result);
    case standard_codec::Envelope::Kind::error:
        throw PlatformException(std::move(envelope.code), std::move(envelope.message),
                                std::move(envelope.details));
    case standard_codec::Envelope::Kind::notImplemented:
        // Leaves the switch for the same exception that a vanished messenger causes.
        break;
    }
    throw MissingPluginException(channel, call.method);
}

} // namespace

MethodChannel::MethodChannel(BinaryMessenger *messenger, std::string name)
    : _messenger(messenger), _name(std::move(name)) {}

MethodChannel::~MethodChannel() {
    // Tokens start at 1, so 0 means no handler is installed. While one is, the messenger must
    // outlive this channel.
    if (_handlerToken != 0) {
        _messenger->removeMessageHandler(_name, _handlerToken);
    }
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) {
    // Zeroing the token matters when `handler` is empty: the channel then stays without a handler
    // and the destructor has nothing to remove.
    if (_handlerToken != 0) {
        _messenger->removeMessageHandler(_name, _handlerToken);
        _handlerToken = 0;
    }
    if (!handler) {
        return;
    }
    _handlerToken = _messenger->setMessageHandler(
        _name, [handler = std::move(handler)](QByteArray message, BinaryReply reply) {
            MethodResult result(std::move(reply));
            MethodCall call;
            try {
                // Decoding has its own try block, so a message that cannot be read is reported as
                // malformed and never reaches the handler.
                call = standard_codec::decodeMethodCall(message);
            } catch (const MessageFormatException &error) {
                result.error("malformed_message", error.what());
                return;
            }
            // An exception must not unwind through the event loop: it becomes an error reply
            // (ignored if the handler had already answered).
            try {
                handler(call, result);
            } catch (const std::exception &error) {
                result.error("handler_failed", error.what());
            } catch (...) {
                result.error("handler_failed", "unknown error");
            }
        });
}

QCoro::Task<EncodableValue> MethodChannel::invokeMethod(std::string method, EncodableValue arguments) const {
    return invoke(QPointer<BinaryMessenger>(_messenger), _name,
                  MethodCall{std::move(method), std::move(arguments)});
}

} // namespace quorvel
