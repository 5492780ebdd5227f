#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

#include "core/screen_kit/coalesced_call.h"
#include "core/update/windows_update_controller.h"

class QTranslator;

namespace quorvel {

class AppLocalization;
class BinaryMessenger;
class DesktopWindow;
class PlatformController;
class WindowsUpdateOverlay;

// The root object's configuration, fixed at start.
struct LumoraApp {
    using PersistLocale = std::function<QCoro::Task<void>(QLocale)>;

    // The locale read from the preference file; empty when nothing valid is stored.
    std::optional<QLocale> initialLocale;
    // Writes a chosen locale to the preference file.
    PersistLocale onPersistLocale;
};

// The root of the interface. It owns the one PlatformController (and, with the self-update, the
// update controller), the interface locale and the localization scope, and on every change of the
// controller chooses the screen: the session splash while the stored session is restored, the
// application shell while a member is signed in, the login screen otherwise.
class LumoraAppState : public QWidget {
    Q_OBJECT
public:
    enum class Screen { splash, login, shell };

    // With `controller` empty, creates the controller over `messenger` (the normal start). With
    // `updateController` empty, creates the self-update controller of this build when the build has
    // the self-update.
    LumoraAppState(LumoraApp app, BinaryMessenger *messenger,
                   std::unique_ptr<PlatformController> controller = {}, QWidget *parent = nullptr,
                   std::unique_ptr<WindowsUpdateController> updateController = {});
    ~LumoraAppState() override;

    QLocale currentLocale() const { return _locale; }
    PlatformController *controller() const { return _controller.get(); }
    // The self-update controller and its overlay; null in builds without the self-update.
    WindowsUpdateController *windowsUpdateController() const { return _windowsUpdateController.get(); }
    WindowsUpdateOverlay *updateOverlay() const { return _updateOverlay; }
    DesktopWindow *desktopWindow() const { return _desktopWindow.get(); }
    Screen screen() const { return _screen; }
    QWidget *currentScreen() const { return _current; }

    // The language-change operation handed to the login screen and the shell: switches every text
    // at once when the language differs, tells the service while signed in, and persists the
    // choice. Returns at once; the follow-up work runs without being waited for.
    void _changeLocale(const QLocale &locale);

    // The operating system's locale mapped onto one of the six interface locales.
    static QLocale _resolveSystemLocale();
    // Awaits the persistence callback and swallows every error.
    static QCoro::Task<void> _persistLocale(LumoraApp::PersistLocale persist, QLocale locale);

Q_SIGNALS:
    // A screen took the place of the one before (it is the current screen now).
    void screenShown(quorvel::LumoraAppState::Screen screen);

private:
    void _chooseScreen();
    // The toolkit's own texts (context menus of text fields and the like) in the interface language,
    // where the toolkit has them.
    void loadToolkitTexts();
    void showScreen(Screen screen);

    LumoraApp _app;
    QLocale _locale;
    AppLocalization *_localization;
    QTranslator *_toolkitTexts = nullptr;
    std::unique_ptr<DesktopWindow> _desktopWindow;
    std::unique_ptr<PlatformController> _controller;
    bool _ownsController = true;
    bool _wasAuthenticated = false;
    std::unique_ptr<WindowsUpdateController> _windowsUpdateController;
    bool _ownsWindowsUpdateController = true;
    // Around the screens' container, so the update card floats above every screen and dialog.
    WindowsUpdateOverlay *_updateOverlay = nullptr;
    QWidget *_screens;
    QPointer<QWidget> _current;
    Screen _screen = Screen::splash;
    CoalescedCall _screenChoice{this, [this] { _chooseScreen(); }};
};

} // namespace quorvel
