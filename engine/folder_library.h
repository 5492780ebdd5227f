#pragma once

#include <QLibrary>
#include <QString>

namespace quorvel {

// What loading a library from a folder came to: the resolved symbol, or where it stopped.
struct FolderLibrarySymbol {
    bool loaded = false;               // the library itself could be loaded
    QFunctionPointer symbol = nullptr; // the symbol, when it was found as well
};

// Loads the library `baseName` (libX.so, X.dll) from `folder` by its full path, never through the
// system's library search, and resolves `symbol` in it. `library` keeps it loaded and describes a
// failure in its errorString().
FolderLibrarySymbol loadFromFolder(QLibrary &library, const QString &folder, const char *baseName,
                                   const char *symbol);

} // namespace quorvel
