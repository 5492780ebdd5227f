#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel {

class BinaryMessenger;

// What the host hands to the application library's entry point.
struct AppLaunch {
    BinaryMessenger *messenger = nullptr; // carries the host's method channels
    QWidget *view = nullptr;              // the window's content area; the library puts its root inside
    QStringList arguments;                // the command line without the program path
};

// The entry point the application library exports with C linkage:
//   extern "C" Q_DECL_EXPORT void quorvel_app_main(quorvel::AppLaunch *launch);
// It returns once the root object has been placed into `launch->view`.
using AppEntryPoint = void (*)(AppLaunch *launch);
inline constexpr char appEntryPointSymbol[] = "quorvel_app_main";
// Base name of the application library in the data folder (libquorvel_app.so, quorvel_app.dll).
inline constexpr char appLibraryBaseName[] = "quorvel_app";

// Loads the application library from a data folder and resolves its entry point. The library stays
// loaded for the life of the process (its objects may outlive this loader).
class AppLibrary {
public:
    // The "data" folder beside the running executable.
    static QString defaultDataDir();

    // On failure returns false and describes the problem in errorString().
    bool load(const QString &dataDir);

    AppEntryPoint entryPoint() const { return _entryPoint; }
    QString errorString() const { return _error; }

private:
    QLibrary _library;
    AppEntryPoint _entryPoint = nullptr;
    QString _error;
};

} // namespace quorvel
