#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

using ByteBuffer = std::vector<std::uint8_t>;

// Outcome of sealing or opening bytes: the output, or the system error code that stopped it.
struct ProtectResult {
    bool ok = false;
    ByteBuffer bytes;
    std::uint32_t errorCode = 0;

    static ProtectResult success(ByteBuffer bytes) { return {true, std::move(bytes), 0}; }
    static ProtectResult failure(std::uint32_t code) { return {false, {}, code}; }
};

// Seals bytes so that only the current user on this machine can open them again. Implementations
// never fall back to storing the bytes in the clear.
class DataProtector {
public:
    virtual ~DataProtector() = default;
    virtual ProtectResult protect(const ByteBuffer &plain) = 0;
    virtual ProtectResult unprotect(const ByteBuffer &sealed) = 0;
};

// The protector of the platform the host is built for (DPAPI on Windows, the keyring on Linux).
std::unique_ptr<DataProtector> createDataProtector();

} // namespace quorvel
