#include "core/update/sodium_verify.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QLibrary>
#include <QString>

#include "core/update/library_function.h"
#endif

namespace quorvel {

namespace {

#ifdef Q_OS_WIN

SodiumVerify loadSodium() {
    if (sodium_init() < 0)
        return {};
    return {&crypto_sign_verify_detached};
}

#else

// libsodium of the interface version the program was built against (QUORVEL_SODIUM_SOVERSION, from
// the library's soname at configure time), from the system's library folders. Never unloaded.
SodiumVerify loadSodium() {
    static QLibrary library(QStringLiteral("sodium"), QStringLiteral(QUORVEL_SODIUM_SOVERSION));
    if (!library.load())
        return {};
    decltype(&sodium_init) init = nullptr;
    SodiumVerify sodium;
    if (!resolveFunction(library, "sodium_init", init) ||
        !resolveFunction(library, "crypto_sign_verify_detached", sodium.verifyDetached))
        return {};
    // 0 the first time, 1 when the library was already initialised (the keyring module uses it too).
    if (init() < 0)
        return {};
    return sodium;
}

#endif

} // namespace

const SodiumVerify *sodiumVerify() {
    static const SodiumVerify sodium = loadSodium();
    return sodium.verifyDetached != nullptr ? &sodium : nullptr;
}

} // namespace quorvel
