#pragma once

// What the screen benchmarks set up alike: the application with the program's theme and one
// language, a controller that signs in against the scripted service, the window a page is measured
// in, and the loops that let that window settle. A benchmark that uses ScriptedController links
// quorvel_workbench_fixture (the scripted service and secure-session host).

#include "controller/fake_secure_session.h"
#include "controller/fake_service.h"
#include "core/localization/app_localization.h"
#include "core/theme/app_theme.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "engine/binary_messenger.h"
#include "features/platform/platform_controller.h"
#include "layout_requests.h"
#include "support/task_runner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QSize>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace quorvel::bench {

// The application as the program has it: offscreen unless a platform is named, the light theme
// installed first, then the interface language (a locale name such as "zh_CN").
class BenchApplication {
public:
    BenchApplication(int &argc, char **argv, const char *locale)
        : _app((offscreenByDefault(), argc), argv), _theme(_app),
          _localization(QLocale(QString::fromLatin1(locale))) {}

    QApplication &app() { return _app; }

private:
    static void offscreenByDefault() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    struct Theme {
        explicit Theme(QApplication &app) { AppTheme::light().install(app); }
    };

    QApplication _app;
    Theme _theme;
    AppLocalization _localization;
};

// A controller against the scripted service, its session kept through a scripted secure-session
// host. Answers set on `service` before signIn() are what the sign-in's data load receives.
struct ScriptedController {
    test::FakeService service;
    BinaryMessenger messenger;
    test::FakeSecureSession host{&messenger};
    QTemporaryDir folder;
    PlatformController controller{
        std::make_unique<PlatformApi>(service.baseUrl()),
        std::make_unique<SecureSessionStore>(&messenger,
                                             FileSessionStore(folder.filePath(QStringLiteral("s.json"))))};

    // Signs in as the scripted service's member (account 42); false when that failed.
    bool signIn() {
        return test::runTask(controller.login(QStringLiteral("member@example.com"), QStringLiteral("123456")))
            .succeeded();
    }
};

// A shown top-level window of `size` whose column (no margins) holds what is measured.
struct BenchWindow {
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);

    explicit BenchWindow(QSize size) {
        layout->setContentsMargins(0, 0, 0, 0);
        window.resize(size);
        window.show();
    }
};

// Settles a window by counting the layout requests delivered (installed on the application while
// it lives): a pass that delivers none left nothing to lay out.
class Settle {
public:
    explicit Settle(QWidget &window) : _window(window) {
        QCoreApplication::instance()->installEventFilter(&_requests);
    }

    // Lays out and paints what a change marked dirty, as the window would, until nothing is left.
    void dirty() {
        for (int pass = 0; pass < 20; ++pass) {
            const int before = _requests.count;
            QCoreApplication::sendPostedEvents(); // layout requests, then the repaint of dirty regions
            if (_requests.count == before)
                break;
        }
    }

    // Lays out and paints the whole window until nothing is left to do: a scroll bar that appears
    // narrows the column and asks for another pass.
    void whole() {
        for (int pass = 0; pass < 20; ++pass) {
            const int before = _requests.count;
            QCoreApplication::sendPostedEvents();
            _window.repaint();
            QCoreApplication::sendPostedEvents();
            if (_requests.count == before)
                break;
        }
    }

    // Turns of the event loop, each settling the whole window, until a turn asks for no layout: new
    // widgets are polished with the style sheet on later turns, which asks for layout again.
    void turns() {
        for (int turn = 0; turn < 10; ++turn) {
            const int before = _requests.count;
            QCoreApplication::processEvents();
            whole();
            if (_requests.count == before)
                break;
        }
    }

private:
    QWidget &_window;
    LayoutRequests _requests;
};

} // namespace quorvel::bench
