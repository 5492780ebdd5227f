/*
 * Seals and opens byte buffers with one symmetric key that is kept as hex text in the desktop
 * keyring through libsecret, while libsodium does the encryption. Both directions first initialise
 * libsodium and then fetch the key by name into a holder that wipes it on return, so the key is
 * not cached between calls. Only sealing may create a key; opening reports a missing one instead.
 * Forgetting the key makes data sealed with it impossible to open, because the next seal starts
 * with a new random key.
 */
#include "host/keyring/keyring_data_protector.h"

#include <array>
#include <cstring>

#include <libsecret/secret.h>
#include <sodium.h>

namespace quorvel {
namespace {

constexpr const char *keyLabel = "Vantiro Session";
constexpr const char *keyAttribute = "key";

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Built once, on first use. Lookup, store and clear share this schema, so changing its name or
// attribute would leave keys already stored unfindable. The value-initialised entries after the
// first end the attribute list.
const SecretSchema *keySchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "com.quorvel.SessionKey";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {keyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// The key read from the keyring, wiped when it goes out of scope.
class KeyHolder {
public:
    KeyHolder() = default;
    KeyHolder(const KeyHolder &) = delete;
    KeyHolder &operator=(const KeyHolder &) = delete;
    ~KeyHolder() { sodium_memzero(key.data(), key.size()); }

    Key key{};
};

enum class Lookup { found, notFound, failed };

// Reads the key; a stored secret that is not a well-formed key counts as not found.
Lookup lookupKey(const std::string &name, KeyHolder &out) {
    GError *error = nullptr;
    gchar *hex =
        secret_password_lookup_sync(keySchema(), nullptr, &error, keyAttribute, name.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return Lookup::failed;
    }
    // No error and no text means the keyring answered but holds no matching item. Keeping this
    // apart from a failure matters: protect() creates a new key only for notFound, so an
    // unreachable keyring does not lead to a replaced key.
    if (hex == nullptr) {
        return Lookup::notFound;
    }
    size_t length = 0;
    // The key is 32 bytes, so 64 hex digits are expected. Longer text or a stray character makes
    // the decoder fail, while 62 digits decode cleanly to 31 bytes and are caught by the length
    // check.
    const int decoded =
        sodium_hex2bin(out.key.data(), out.key.size(), hex, std::strlen(hex), nullptr, &length, nullptr);
    secret_password_free(hex);
    return decoded == 0 && length == out.key.size() ? Lookup::found : Lookup::notFound;
}

bool storeNewKey(const std::string &name, KeyHolder &out) {
    randombytes_buf(out.key.data(), out.key.size());
    std::array<char, crypto_secretbox_KEYBYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), out.key.data(), out.key.size());
    GError *error = nullptr;
    const gboolean stored =
        secret_password_store_sync(keySchema(), SECRET_COLLECTION_DEFAULT, keyLabel, hex.data(), nullptr,
                                   &error, keyAttribute, name.c_str(), nullptr);
    // Wiped before the error is examined, so the hex copy of the key is gone on both the success
    // and the failure path.
    sodium_memzero(hex.data(), hex.size());
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return stored != FALSE;
}

} // namespace

KeyringDataProtector::KeyringDataProtector(std::string keyName) : _keyName(std::move(keyName)) {}

ProtectResult KeyringDataProtector::protect(const ByteBuffer &plain) {
    if (sodium_init() < 0) {
        return ProtectResult::failure(keyringUnavailable);
    }
    KeyHolder holder;
    switch (lookupKey(_keyName, holder)) {
    case Lookup::found:
        break;
    case Lookup::notFound:
        // First write, or a damaged key that could not open anything anyway: start with a new key.
        if (!storeNewKey(_keyName, holder)) {
            return ProtectResult::failure(keyringUnavailable);
        }
        break;
    case Lookup::failed:
        return ProtectResult::failure(keyringUnavailable);
    }
    ByteBuffer sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    unsigned char *nonce = sealed.data();
    // The key is reused across calls, so each seal needs a fresh nonce; repeating one under the
    // same key would break the cipher's secrecy. It travels in front of the box, so 100 plain
    // bytes become 24 + 16 + 100 = 140.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(), nonce,
                          holder.key.data());
    return ProtectResult::success(std::move(sealed));
}

ProtectResult KeyringDataProtector::unprotect(const ByteBuffer &sealed) {
    if (sodium_init() < 0) {
        return ProtectResult::failure(keyringUnavailable);
    }
    // Also keeps the size subtractions below from wrapping around. Exactly 40 bytes is accepted
    // and can open to an empty buffer.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return ProtectResult::failure(invalidData);
    }
    KeyHolder holder;
    switch (lookupKey(_keyName, holder)) {
    case Lookup::found:
        break;
    case Lookup::notFound:
        return ProtectResult::failure(keyNotFound);
    case Lookup::failed:
        return ProtectResult::failure(keyringUnavailable);
    }
    const unsigned char *nonce = sealed.data();
    const unsigned char *box = nonce + crypto_secretbox_NONCEBYTES;
    const std::size_t boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    ByteBuffer plain(boxSize - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(plain.data(), box, boxSize, nonce, holder.key.data()) != 0) {
        return ProtectResult::failure(invalidData);
    }
    return ProtectResult::success(std::move(plain));
}

bool KeyringDataProtector::forgetKey() {
    GError *error = nullptr;
    // The return value is not used: it is also false when there was no key to remove, which counts
    // as success here. Only an error means the keyring failed.
    secret_password_clear_sync(keySchema(), nullptr, &error, keyAttribute, _keyName.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return true;
}

} // namespace quorvel
