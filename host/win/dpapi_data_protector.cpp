/*
 * Seals and opens byte buffers through the Windows data protection calls, leaving the key handling
 * to the system. Both directions follow the same path: check the size, wrap the input without
 * copying it, make the call, then copy the system's output into an owned buffer and free the
 * original. Failures carry the Windows error code.
 */
#include "host/win/dpapi_data_protector.h"

#include <limits>

// clang-format off
#include <windows.h>
#include <wincrypt.h>
// clang-format on

namespace quorvel {
namespace {

constexpr wchar_t dataDescription[] = L"Vantiro Session";

// DPAPI takes a non-null pointer even for empty input.
DATA_BLOB blobOf(const ByteBuffer &bytes) {
    static BYTE empty = 0;
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(bytes.size());
    blob.pbData = bytes.empty() ? &empty : const_cast<BYTE *>(bytes.data());
    return blob;
}

// Parenthesised: windows.h may define a max macro.
bool fitsInBlob(const ByteBuffer &bytes) {
    // Blob sizes are 32-bit. Without this check a buffer of 4294967296 bytes would be cast to a
    // length of 0 and the call would silently handle no data.
    return bytes.size() <= (std::numeric_limits<DWORD>::max)();
}

} // namespace

ProtectResult DpapiDataProtector::protect(const ByteBuffer &plain) {
    if (!fitsInBlob(plain)) {
        return ProtectResult::failure(ERROR_INVALID_PARAMETER);
    }
    DATA_BLOB input = blobOf(plain);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, dataDescription, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &output)) {
        // Read straight after the failed call, before another API call can overwrite the thread's
        // last error.
        return ProtectResult::failure(GetLastError());
    }
    ByteBuffer sealed(output.pbData, output.pbData + output.cbData);
    LocalFree(output.pbData);
    return ProtectResult::success(std::move(sealed));
}

ProtectResult DpapiDataProtector::unprotect(const ByteBuffer &sealed) {
    if (!fitsInBlob(sealed)) {
        return ProtectResult::failure(ERROR_INVALID_PARAMETER);
    }
    DATA_BLOB input = blobOf(sealed);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return ProtectResult::failure(GetLastError());
    }
    ByteBuffer plain(output.pbData, output.pbData + output.cbData);
    // The plain text is the member's token: wipe DPAPI's copy before releasing it.
    SecureZeroMemory(output.pbData, output.cbData);
    LocalFree(output.pbData);
    return ProtectResult::success(std::move(plain));
}

// The Linux build defines a function with the same name and signature, so only one of the two
// sources can be linked into a program.
std::unique_ptr<DataProtector> createDataProtector() {
    return std::make_unique<DpapiDataProtector>();
}

} // namespace quorvel
