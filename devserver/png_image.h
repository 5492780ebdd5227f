#pragma once

#include <string>

namespace quorvel::devserver {

// A PNG that looks like a payment QR code: three finder squares and a module
// pattern derived from `label`, so each payee gets a stable picture of its own.
// It is a placeholder, not a scannable code.
std::string placeholderQrPng(const std::string &label);

// Encodes an 8-bit grey image (row-major, width × height bytes) as PNG.
std::string encodeGreyPng(const std::string &pixels, int width, int height);

} // namespace quorvel::devserver
