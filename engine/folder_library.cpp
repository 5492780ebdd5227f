/*
 * Points the caller's QLibrary at an absolute path, loads it and looks up one symbol.
 */
#include "engine/folder_library.h"

#include <QDir>

namespace quorvel {

FolderLibrarySymbol loadFromFolder(QLibrary &library, const QString &folder, const char *baseName,
                                   const char *symbol) {
    library.setFileName(QDir(folder).absoluteFilePath(QString::fromLatin1(baseName)));
    if (!library.load())
        return {};
    // A null symbol still counts as loaded.
    return {true, library.resolve(symbol)};
}

} // namespace quorvel
