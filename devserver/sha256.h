#pragma once

#include <string>
#include <string_view>

namespace quorvel::devserver {

// Lower-case hexadecimal SHA-256 of the bytes (OpenSSL EVP).
std::string sha256Hex(std::string_view bytes);

} // namespace quorvel::devserver
