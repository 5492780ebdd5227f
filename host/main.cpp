// Process entry of the quorvel host: loads the application library from "data" beside the
// executable, opens the frameless main window with the application inside it, offers the window
// control and secure-session channels, and runs the event loop until the window is closed.
#include <QApplication>
#include <QStringList>

#include <cstdio>

#include "engine/app_library.h"
#include "engine/binary_messenger.h"
#include "host/data_protector.h"
#include "host/host_window.h"
#include "host/secure_session_channel.h"
#include "host/window_channel.h"
#include "host/window_ops_factory.h"

#ifdef Q_OS_WIN
#include "host/win/process_start.h"
#endif

namespace {

// The command line without the program path, as UTF-8 texts.
QStringList entryArguments() {
#ifdef Q_OS_WIN
    QStringList arguments;
    for (const std::string &argument : quorvel::win::commandLineArguments())
        arguments.append(QString::fromStdString(argument));
    return arguments;
#else
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return arguments;
#endif
}

} // namespace

int main(int argc, char **argv) {
#ifdef Q_OS_WIN
    quorvel::win::attachConsole();
    quorvel::win::ComApartment com;
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));

    quorvel::AppLibrary library;
    if (!library.load(quorvel::AppLibrary::defaultDataDir())) {
        // Without its library there is nothing to show.
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(library.errorString()));
        return 1;
    }

    quorvel::BinaryMessenger messenger;
    int exitCode = 0;
    {
        quorvel::HostWindow window;
        // Declared after the window, so both channels are released before the view goes away.
        quorvel::WindowChannel windowChannel(&messenger, quorvel::createWindowOps(&window));
        quorvel::SecureSessionChannel sessionChannel(&messenger, quorvel::createDataProtector());

        quorvel::AppLaunch launch;
        launch.messenger = &messenger;
        launch.view = window.view();
        launch.arguments = entryArguments();
        library.entryPoint()(&launch);

        window.showAfterFirstFrame();
        exitCode = QApplication::exec();
    }
    // Requests still in flight end with the window; their callers resume from posted events, which
    // the finished loop no longer delivers. They run to their end here, while the application
    // library is still loaded, instead of staying suspended until the process is gone.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return exitCode;
}
