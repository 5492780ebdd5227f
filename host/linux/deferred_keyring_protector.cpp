/*
 * Puts off loading the keyring module until data must be sealed or opened, then forwards the call
 * to the protector that the module creates. Both operations go through loaded(), which keeps the
 * protector after the first success, so later calls skip the library lookup. The factory function
 * at the end gives the host this deferred form with the default data folder and key name.
 */
#include "host/linux/deferred_keyring_protector.h"

#include <cstdio>

#include "engine/app_library.h"
#include "engine/folder_library.h"
#include "host/keyring/keyring_data_protector.h"
#include "host/keyring/keyring_module.h"

namespace quorvel {

DeferredKeyringProtector::DeferredKeyringProtector(QString moduleDir, std::string keyName)
    : _moduleDir(std::move(moduleDir)), _keyName(std::move(keyName)) {}

DataProtector *DeferredKeyringProtector::loaded() {
    if (_protector) {
        return _protector.get();
    }
    const auto factory = reinterpret_cast<KeyringModuleFactory>(
        loadFromFolder(_module, _moduleDir, keyringModuleBaseName, keyringModuleFactorySymbol).symbol);
    if (factory == nullptr) {
        // A damaged installation; the caller reports the keyring as unreachable.
        std::fprintf(stderr, "quorvel: the keyring module is unusable: %s\n", qPrintable(_module.errorString()));
        return nullptr;
    }
    _protector.reset(factory(_keyName.c_str()));
    return _protector.get();
}

ProtectResult DeferredKeyringProtector::protect(const ByteBuffer &plain) {
    DataProtector *protector = loaded();
    // The error code is a compile-time constant from the header, so reporting it needs nothing
    // from the module that failed to load.
    return protector ? protector->protect(plain) : ProtectResult::failure(KeyringDataProtector::keyringUnavailable);
}

ProtectResult DeferredKeyringProtector::unprotect(const ByteBuffer &sealed) {
    DataProtector *protector = loaded();
    return protector ? protector->unprotect(sealed)
                     : ProtectResult::failure(KeyringDataProtector::keyringUnavailable);
}

std::unique_ptr<DataProtector> createDataProtector() {
    return std::make_unique<DeferredKeyringProtector>(AppLibrary::defaultDataDir());
}

} // namespace quorvel
