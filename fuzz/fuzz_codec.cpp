// The standard method codec and the method channels built on it. The first byte picks what the
// rest of the input is read as:
//   0  a value, 1  a method call, 2  a reply envelope: decoding either fails with
//      MessageFormatException or gives something whose encoding is stable (encoding the decoded
//      form and decoding that again gives the same bytes);
//   3  a message arriving at a method channel: it is answered exactly once, with the call echoed
//      back when it decodes and with the "malformed_message" error when it does not;
//   4  the reply to a method call: invokeMethod gives a value or throws PlatformException,
//      MissingPluginException or MessageFormatException, nothing else.
#include "engine/binary_messenger.h"
#include "engine/method_channel.h"
#include "engine/platform_exception.h"
#include "engine/standard_codec.h"
#include "fuzz_support.h"
#include "support/task_runner.h"

using namespace quorvel;
using namespace quorvel::fuzz;
using namespace std::chrono_literals;

namespace {

const std::string channelName = "quorvel.fuzz/channel";

template <typename Decode, typename Encode>
void checkStable(const QByteArray &bytes, Decode decode, Encode encode) {
    QByteArray once;
    try {
        once = encode(decode(bytes));
    } catch (const MessageFormatException &) {
        return;
    }
    const QByteArray twice = encode(decode(once));
    require(once == twice, "encoding a decoded message is stable", once.toHex().toStdString());
}

QByteArray encodeEnvelope(const standard_codec::Envelope &envelope) {
    switch (envelope.kind) {
    case standard_codec::Envelope::Kind::success:
        return standard_codec::encodeSuccessEnvelope(envelope.result);
    case standard_codec::Envelope::Kind::error:
        return standard_codec::encodeErrorEnvelope(envelope.code, envelope.message, envelope.details);
    case standard_codec::Envelope::Kind::notImplemented:
        break;
    }
    return QByteArray();
}

struct Channels {
    BinaryMessenger messenger;
    MethodChannel host{&messenger, channelName};
    MethodChannel app{&messenger, channelName};
};

Channels &channels() {
    static Channels *instance = [] {
        ensureApplication();
        return new Channels();
    }();
    return *instance;
}

// Sends raw bytes to the echoing handler and waits for its one reply.
void messageToHandler(const QByteArray &message) {
    Channels &c = channels();
    std::optional<MethodCall> received;
    c.host.setMethodCallHandler([&received](const MethodCall &call, MethodResult result) {
        received = call;
        result.success(call.arguments);
    });
    const QByteArray reply = exchange(c.messenger, channelName, message);
    c.host.setMethodCallHandler({});

    const standard_codec::Envelope envelope = standard_codec::decodeEnvelope(reply);
    if (received) {
        // Compared in encoded form: a NaN is not equal to itself.
        require(envelope.kind == standard_codec::Envelope::Kind::success &&
                    standard_codec::encodeValue(envelope.result) ==
                        standard_codec::encodeValue(received->arguments),
                "a decoded call reaches the handler and its answer comes back");
    } else {
        require(envelope.kind == standard_codec::Envelope::Kind::error &&
                    envelope.code == "malformed_message",
                "an undecodable call is answered with malformed_message");
    }
}

// Answers a real call with the raw bytes and checks what invokeMethod makes of them.
void replyToCall(const QByteArray &reply) {
    Channels &c = channels();
    const std::uint64_t token = c.messenger.setMessageHandler(
        channelName, [reply](QByteArray, BinaryReply answer) { answer(reply); });
    const auto outcome = test::runTask(c.app.invokeMethod("read"), 5s);
    c.messenger.removeMessageHandler(channelName, token);
    require(outcome.finished, "the call ends");
    if (outcome.succeeded())
        return;
    require(outcome.errorAs<PlatformException>() || outcome.errorAs<MissingPluginException>() ||
                outcome.errorAs<MessageFormatException>(),
            "a reply fails only with the channel's exceptions");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t mode = input.byte() % 5;
    const QByteArray bytes = input.rest();
    switch (mode) {
    case 0:
        checkStable(bytes, standard_codec::decodeValue, standard_codec::encodeValue);
        break;
    case 1:
        checkStable(bytes, standard_codec::decodeMethodCall, standard_codec::encodeMethodCall);
        break;
    case 2:
        checkStable(bytes, standard_codec::decodeEnvelope, encodeEnvelope);
        break;
    case 3:
        messageToHandler(bytes);
        break;
    default:
        replyToCall(bytes);
        break;
    }
    return 0;
}
