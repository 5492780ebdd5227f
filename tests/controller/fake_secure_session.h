#pragma once

#include "engine/binary_messenger.h"
#include "engine/encodable_value.h"
#include "engine/method_channel.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::test {

// The host's secure-session channel as an in-memory store on a messenger,
// with scriptable error replies. Calls are recorded by method name.
class FakeSecureSession {
public:
    explicit FakeSecureSession(BinaryMessenger *messenger);

    // Installs or removes the host-side handler ("host without the channel").
    void setInstalled(bool installed);

    std::optional<std::string> value;  // what "read" answers; nothing when absent
    std::string readError;             // error code "read" answers with, when not empty
    std::string writeError;            // likewise for "write"
    std::int64_t writeErrorCode = 29;  // the system error code that comes with it (ERROR_WRITE_FAULT)
    std::string clearError;            // likewise for "clear"
    QStringList calls;                 // method names in the order they arrived
    EncodableValue lastWriteArguments; // arguments of the latest "write"

private:
    MethodChannel _channel;
};

} // namespace quorvel::test
