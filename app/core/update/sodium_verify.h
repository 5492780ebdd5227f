#pragma once

#include <sodium.h>

namespace quorvel {

// The libsodium function the manifest signature check uses. On Linux libsodium is loaded and
// initialised the first time a signature is checked, not with the program: a Linux build is
// updated by its package manager and checks no signature in normal use. On Windows, which updates
// itself, it is the function the program is linked with.
struct SodiumVerify {
    decltype(&crypto_sign_verify_detached) verifyDetached = nullptr;
};

// The function, or null when libsodium cannot be loaded or initialised (every signature is then
// refused).
const SodiumVerify *sodiumVerify();

} // namespace quorvel
