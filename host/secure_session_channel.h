#pragma once

#include <memory>

#include "engine/method_channel.h"
#include "host/protected_session_file.h"

namespace quorvel {

// Answers one call of the secure-session channel ("write", "read", "clear") from `file`. Every call
// is answered exactly once; arguments of the wrong kind get an "invalid_arguments" error.
void handleSecureSessionCall(const ProtectedSessionFile &file, const MethodCall &call,
                             const MethodResult &result);

// The host's secure-session channel: installs its handler on creation, removes it on destruction.
class SecureSessionChannel {
public:
    SecureSessionChannel(BinaryMessenger *messenger, std::unique_ptr<DataProtector> protector,
                         QString path = ProtectedSessionFile::defaultPath());

private:
    std::unique_ptr<DataProtector> _protector;
    ProtectedSessionFile _file;
    MethodChannel _channel;
};

} // namespace quorvel
