/*
 * Locates a data folder beside the executable, loads the application library from it and keeps its
 * exported start function as a typed pointer.
 */
#include "engine/app_library.h"

#include "engine/folder_library.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvel {

QString AppLibrary::defaultDataDir() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("data");
}

bool AppLibrary::load(const QString &dataDir) {
    // Both are reset first, so a failed reload leaves no old entry point or error text behind.
    _entryPoint = nullptr;
    _error.clear();
    const FolderLibrarySymbol found = loadFromFolder(_library, dataDir, appLibraryBaseName, appEntryPointSymbol);
    if (!found.loaded) {
        _error = QStringLiteral("The application library could not be loaded from %1: %2")
                     .arg(QDir::toNativeSeparators(dataDir), _library.errorString());
        return false;
    }
    _entryPoint = reinterpret_cast<AppEntryPoint>(found.symbol);
    // Here the library did load, so QLibrary has no error to report and the text names the missing
    // symbol.
    if (_entryPoint == nullptr) {
        _error =
            QStringLiteral("The application library %1 has no entry point %2")
                .arg(QDir::toNativeSeparators(_library.fileName()), QString::fromLatin1(appEntryPointSymbol));
        return false;
    }
    return true;
}

} // namespace quorvel
