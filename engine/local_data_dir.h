#pragma once

#include <QString>

namespace quorvel {

// The folder this program keeps its per-user files under: LOCALAPPDATA when it is set and non-empty;
// otherwise the temporary directory on Windows and the per-user data directory (~/.local/share)
// elsewhere, where the temporary directory is shared between users.
QString localDataDir();

} // namespace quorvel
