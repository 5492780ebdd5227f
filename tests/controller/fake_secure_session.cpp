/*
 * Plays the host's side of the session channel for tests: a call is recorded, then answered from
 * public fields that a test sets beforehand or reads afterwards. A scripted error is checked
 * before the stored value is touched, so a failed write or clear leaves it as it was.
 */
#include "fake_secure_session.h"

#include "engine/channel_names.h"

namespace quorvel::test {

FakeSecureSession::FakeSecureSession(BinaryMessenger *messenger)
    : _channel(messenger, secureSessionChannelName) {
    setInstalled(true);
}

void FakeSecureSession::setInstalled(bool installed) {
    if (!installed) {
        _channel.setMethodCallHandler({});
        return;
    }
    // The handler keeps this object's address, so the object must stay in place while it is
    // installed.
    _channel.setMethodCallHandler([this](const MethodCall &call, MethodResult result) {
        calls.append(QString::fromStdString(call.method));
        if (call.method == "read") {
            if (!readError.empty())
                return result.error(readError, "read failed", EncodableValue(13));
            return result.success(value ? EncodableValue(*value) : EncodableValue());
        }
        if (call.method == "write") {
            lastWriteArguments = call.arguments;
            if (!writeError.empty())
                return result.error(writeError, "write failed", EncodableValue(writeErrorCode));
            const auto *arguments = call.arguments.getIf<EncodableMap>();
            const auto found =
                arguments != nullptr ? arguments->find("value") : EncodableMap::const_iterator();
            // The order of the tests matters: without a map the iterator is default-made and must
            // not be compared or read.
            if (arguments == nullptr || found == arguments->end() || !found->second.is<std::string>())
                return result.error("invalid_arguments", "Missing secure session value");
            value = found->second.get<std::string>();
            return result.success();
        }
        if (call.method == "clear") {
            if (!clearError.empty())
                return result.error(clearError, "clear failed");
            value.reset();
            return result.success();
        }
        result.notImplemented();
    });
}

} // namespace quorvel::test
