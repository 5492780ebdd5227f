/*
 * Turns method calls from the application into operations on the session file and sends the
 * outcome back through the call's result object. A dispatcher picks the handler by method name,
 * and each handler answers on whichever branch it takes. Failed reads and writes carry the numeric
 * code from the file or its protector; a failed clear carries only a message.
 */
#include "host/secure_session_channel.h"

#include "engine/channel_names.h"

namespace quorvel {
namespace {

// Error codes travel as 32-bit integers (a Windows error code is a DWORD).
EncodableValue errorCodeValue(std::uint32_t code) {
    // The cast keeps the 32 bits but not the sign: codes from 0x80000000 up arrive negative, so
    // 0x80000001 is sent as -2147483647.
    return static_cast<std::int32_t>(code);
}

void handleWrite(const ProtectedSessionFile &file, const EncodableValue &arguments,
                 const MethodResult &result) {
    const auto *map = arguments.getIf<EncodableMap>();
    // Without a map the iterator is just a placeholder; the check below tests the map pointer
    // first, so the placeholder is not compared.
    const auto found = map != nullptr ? map->find("value") : EncodableMap::const_iterator();
    if (map == nullptr || found == map->end()) {
        result.error("invalid_arguments", "Missing secure session value");
        return;
    }
    const auto *value = found->second.getIf<std::string>();
    if (value == nullptr) {
        result.error("invalid_arguments", "Secure session value is invalid");
        return;
    }
    const auto written = file.write(*value);
    if (written.ok) {
        result.success();
    } else {
        result.error("secure_write_failed", "Windows DPAPI write failed", errorCodeValue(written.errorCode));
    }
}

void handleRead(const ProtectedSessionFile &file, const MethodResult &result) {
    const auto read = file.read();
    if (!read.ok) {
        result.error("secure_read_failed", "Windows DPAPI read failed", errorCodeValue(read.errorCode));
    } else if (read.value) {
        // The branch tests whether a value is present, not whether it has text, so a stored empty
        // string is answered as a string and differs from the empty reply for no session.
        result.success(*read.value);
    } else {
        result.success();
    }
}

void handleClear(const ProtectedSessionFile &file, const MethodResult &result) {
    const auto cleared = file.clear();
    if (cleared.ok) {
        result.success();
    } else {
        result.error("secure_clear_failed", cleared.errorMessage.toStdString());
    }
}

} // namespace

void handleSecureSessionCall(const ProtectedSessionFile &file, const MethodCall &call,
                             const MethodResult &result) {
    if (call.method == "write") {
        handleWrite(file, call.arguments, result);
    } else if (call.method == "read") {
        handleRead(file, result);
    } else if (call.method == "clear") {
        handleClear(file, result);
    } else {
        result.notImplemented();
    }
}

SecureSessionChannel::SecureSessionChannel(BinaryMessenger *messenger,
                                           std::unique_ptr<DataProtector> protector, QString path)
    : _protector(std::move(protector)), _file(*_protector, std::move(path)),
      _channel(messenger, secureSessionChannelName) {
    // The handler keeps a pointer to the file member. The channel is declared last and so
    // destroyed first, which removes the handler before the file and the protector it refers to
    // are gone.
    _channel.setMethodCallHandler([file = &_file](const MethodCall &call, const MethodResult &result) {
        handleSecureSessionCall(*file, call, result);
    });
}

} // namespace quorvel
