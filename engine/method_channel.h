#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QCoro/QCoroTask>

#include "engine/binary_messenger.h"
#include "engine/encodable_value.h"
#include "engine/method_call.h"
#include "engine/method_result.h"
#include "engine/platform_exception.h"

namespace quorvel {

using MethodCallHandler = std::function<void(const MethodCall &call, MethodResult result)>;

// A named method channel over a BinaryMessenger, with the standard method codec.
//
// Host side: setMethodCallHandler installs the handler that answers calls on this name. The handler
// is removed again when this channel object is destroyed (if it is still the installed one).
//
// Application side: invokeMethod sends a call and completes from the event loop with the result
// value (none when the handler answered success without a value). It throws PlatformException for an
// error reply, MissingPluginException when the channel has no handler or the handler answered
// not-implemented, and MessageFormatException when the reply cannot be decoded.
//
// The messenger must outlive the channel.
class MethodChannel {
public:
    MethodChannel(BinaryMessenger *messenger, std::string name);
    ~MethodChannel();

    MethodChannel(const MethodChannel &) = delete;
    MethodChannel &operator=(const MethodChannel &) = delete;

    const std::string &name() const { return _name; }
    BinaryMessenger *messenger() const { return _messenger; }

    // Installs (or, with an empty handler, removes) this channel's handler.
    void setMethodCallHandler(MethodCallHandler handler);

    QCoro::Task<EncodableValue> invokeMethod(std::string method, EncodableValue arguments = {}) const;

private:
    BinaryMessenger *_messenger;
    std::string _name;
    std::uint64_t _handlerToken = 0;
};

} // namespace quorvel
