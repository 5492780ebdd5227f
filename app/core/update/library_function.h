#pragma once

#include <QLibrary>

namespace quorvel {

// Looks up the function `name` in a loaded system library (the update area loads libcrypto and
// libsodium on Linux when first needed); false, with `out` null, when the library lacks it.
template <typename Function> bool resolveFunction(QLibrary &library, const char *name, Function &out) {
    out = reinterpret_cast<Function>(library.resolve(name));
    return out != nullptr;
}

} // namespace quorvel
