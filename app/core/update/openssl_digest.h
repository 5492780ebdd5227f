#pragma once

#include <openssl/evp.h>

namespace quorvel {

// The OpenSSL digest functions the file digest uses. On Linux libcrypto is loaded the first time a
// digest is needed, not with the program: a Linux build is updated by its package manager and
// hashes nothing at all in normal use, and the library costs a start up to 1.4 MB of memory. On
// Windows, which updates itself, they are the functions the program is linked with.
struct OpensslDigest {
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;
};

// The functions, or null when libcrypto cannot be loaded (every digest then fails).
const OpensslDigest *opensslDigest();

} // namespace quorvel
