#pragma once

#include <string>

#include "host/data_protector.h"

namespace quorvel {

// Seals data with a random 256-bit key that lives in the user's Secret Service keyring. The sealed
// form is a random nonce followed by the authenticated ciphertext (XSalsa20-Poly1305). The key is
// created by the first protect; there is no fallback when the keyring cannot be reached.
class KeyringDataProtector : public DataProtector {
public:
    // Error codes, chosen to mean what the matching Windows codes mean.
    static constexpr std::uint32_t invalidData = 13;          // ERROR_INVALID_DATA: damaged or foreign data
    static constexpr std::uint32_t keyringUnavailable = 1062; // ERROR_SERVICE_NOT_ACTIVE
    static constexpr std::uint32_t keyNotFound = 1168;        // ERROR_NOT_FOUND

    // `keyName` tells keys apart in the keyring; the product uses the default, tests their own.
    explicit KeyringDataProtector(std::string keyName = "session");

    ProtectResult protect(const ByteBuffer &plain) override;
    ProtectResult unprotect(const ByteBuffer &sealed) override;

    // Removes this protector's key from the keyring; true when the keyring answered.
    bool forgetKey();

private:
    std::string _keyName;
};

} // namespace quorvel
