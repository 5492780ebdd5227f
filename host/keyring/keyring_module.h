#pragma once

namespace quorvel {

class DataProtector;

// The keyring protector is a module of its own (libquorvel_keyring.so in the data folder), so that
// the Secret Service and GLib's object libraries are loaded only when a session is first sealed or
// opened, not at every start. Its one export, with C linkage:
//   extern "C" quorvel::DataProtector *quorvel_keyring_create(const char *keyName);
// returns a new keyring protector for `keyName` that the caller owns.
using KeyringModuleFactory = DataProtector *(*)(const char *keyName);
inline constexpr char keyringModuleFactorySymbol[] = "quorvel_keyring_create";
// Base name of the module in the data folder.
inline constexpr char keyringModuleBaseName[] = "quorvel_keyring";

} // namespace quorvel
