/*
 * Fills one table of digest functions, from the linked library on Windows and from a libcrypto
 * loaded at run time elsewhere. opensslDigest builds the table on its first call and hands out a
 * pointer to that same table afterwards.
 */
#include "core/update/openssl_digest.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QLibrary>
#include <QString>

#include "core/update/library_function.h"

#include <openssl/opensslv.h>
#endif

namespace quorvel {

namespace {

#ifdef Q_OS_WIN

OpensslDigest loadDigest() {
    return {&EVP_MD_CTX_new, &EVP_MD_CTX_free, &EVP_sha256, &EVP_DigestInit_ex, &EVP_DigestUpdate, &EVP_DigestFinal_ex};
}

#else

// libcrypto of the major version the program was built against (libcrypto.so.3), from the
// system's library folders. Never unloaded.
OpensslDigest loadDigest() {
    static QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    OpensslDigest digest;
    if (!library.load())
        return {};
    // All or nothing: the chain stops at the first missing function, and the partly filled table
    // is dropped for an empty one.
    const bool complete = resolveFunction(library, "EVP_MD_CTX_new", digest.newContext) &&
                          resolveFunction(library, "EVP_MD_CTX_free", digest.freeContext) &&
                          resolveFunction(library, "EVP_sha256", digest.sha256) &&
                          resolveFunction(library, "EVP_DigestInit_ex", digest.init) &&
                          resolveFunction(library, "EVP_DigestUpdate", digest.update) &&
                          resolveFunction(library, "EVP_DigestFinal_ex", digest.final);
    return complete ? digest : OpensslDigest{};
}

#endif

} // namespace

const OpensslDigest *opensslDigest() {
    // Initialised once, even with several threads calling; a failed load is remembered too and not
    // tried again.
    static const OpensslDigest digest = loadDigest();
    // One field can stand for the whole table because loadDigest returns it either complete or
    // empty.
    return digest.newContext != nullptr ? &digest : nullptr;
}

} // namespace quorvel
