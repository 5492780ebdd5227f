#include "core/update/openssl_digest.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QLibrary>
#include <QString>

#include <openssl/opensslv.h>
#endif

namespace quorvel {

namespace {

#ifdef Q_OS_WIN

OpensslDigest loadDigest() {
    return {&EVP_MD_CTX_new, &EVP_MD_CTX_free, &EVP_sha256, &EVP_DigestInit_ex, &EVP_DigestUpdate, &EVP_DigestFinal_ex};
}

#else

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &out) {
    out = reinterpret_cast<Function>(library.resolve(name));
    return out != nullptr;
}

// libcrypto of the major version the program was built against (libcrypto.so.3), from the
// system's library folders. Never unloaded.
OpensslDigest loadDigest() {
    static QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    OpensslDigest digest;
    if (!library.load())
        return {};
    const bool complete = resolve(library, "EVP_MD_CTX_new", digest.newContext) &&
                          resolve(library, "EVP_MD_CTX_free", digest.freeContext) &&
                          resolve(library, "EVP_sha256", digest.sha256) &&
                          resolve(library, "EVP_DigestInit_ex", digest.init) &&
                          resolve(library, "EVP_DigestUpdate", digest.update) &&
                          resolve(library, "EVP_DigestFinal_ex", digest.final);
    return complete ? digest : OpensslDigest{};
}

#endif

} // namespace

const OpensslDigest *opensslDigest() {
    static const OpensslDigest digest = loadDigest();
    return digest.newContext != nullptr ? &digest : nullptr;
}

} // namespace quorvel
