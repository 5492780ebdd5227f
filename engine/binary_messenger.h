#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QByteArray>
#include <QObject>

namespace quorvel {

// Answers one message. The first call delivers the reply; later calls are ignored. An empty reply
// means "not implemented"; a reply object dropped without being called sends the empty reply.
class BinaryReply {
public:
    void operator()(QByteArray reply) const;
    bool replied() const;

private:
    friend class BinaryMessenger;
    struct State;
    explicit BinaryReply(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

using BinaryMessageHandler = std::function<void(QByteArray message, BinaryReply reply)>;
using BinaryReplyCallback = std::function<void(QByteArray reply)>;

// Carries encoded messages between the application library and the host, by channel name.
//
// Delivery and reply both go through the event loop (queued), never re-entrantly inside the caller.
// Every message sent is answered exactly once: by its handler, with the empty reply when the channel
// has no handler or the handler drops its reply, and also when the messenger is destroyed before
// the message is delivered. Lives on one thread; use it only from that thread.
class BinaryMessenger : public QObject {
    Q_OBJECT
public:
    explicit BinaryMessenger(QObject *parent = nullptr);
    ~BinaryMessenger() override;

    // Queues the message; `onReply` runs later, from the event loop, with the reply bytes.
    void send(const std::string &channel, QByteArray message, BinaryReplyCallback onReply);

    // Installs the channel's handler, replacing any other; returns a token for removeMessageHandler.
    std::uint64_t setMessageHandler(const std::string &channel, BinaryMessageHandler handler);
    // Removes the channel's handler if it is still the one installed with `token`.
    void removeMessageHandler(const std::string &channel, std::uint64_t token);
    bool hasMessageHandler(const std::string &channel) const;

private:
    void deliver(const std::string &channel, const QByteArray &message, BinaryReplyCallback onReply);

    struct Entry {
        std::uint64_t token = 0;
        BinaryMessageHandler handler;
    };
    std::map<std::string, Entry> _handlers;
    std::uint64_t _nextToken = 1;
};

} // namespace quorvel
