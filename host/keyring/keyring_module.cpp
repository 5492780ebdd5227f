/*
 * Exports an unmangled factory, so the protector can be created through symbol lookup.
 */
#include "host/keyring/keyring_module.h"

#include "host/keyring/keyring_data_protector.h"

extern "C" __attribute__((visibility("default"))) quorvel::DataProtector *quorvel_keyring_create(const char *keyName) {
    return new quorvel::KeyringDataProtector(keyName);
}
