/*
 * Builds the services behind the root widget, then keeps one visible screen in step with the
 * controller. The controller's change signal schedules _chooseScreen, which compares the sign-in
 * state with the last one it saw and passes the wanted screen to showScreen. A language picked on
 * the login screen or in the shell returns through a callback to _changeLocale, which switches the
 * texts first and then starts to store the choice. On destruction the widgets go before the
 * controllers they were given.
 */
#include "app.h"

#include "config/build_config.h"
#include "core/components/notice_host.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_theme.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_overlay.h"
#include "core/window/desktop_window.h"
#include "features/auth/login_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/session_splash.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

namespace quorvel {

LumoraAppState::LumoraAppState(LumoraApp app, BinaryMessenger *messenger,
                               std::unique_ptr<PlatformController> controller, QWidget *parent,
                               std::unique_ptr<WindowsUpdateController> updateController)
    : QWidget(parent), _app(std::move(app)) {
    setObjectName(QStringLiteral("lumora-app"));
    AppTheme::setSurface(this, QStringLiteral("card"));

    // Settled before everything below, because the localization, the toolkit texts, the overlay
    // and the first screen all take _locale. A stored locale is used as it stands; only the
    // system's is mapped.
    _locale = _app.initialLocale ? *_app.initialLocale : _resolveSystemLocale();
    _localization = new AppLocalization(_locale, this);
    QWidget::setLocale(_locale);
    loadToolkitTexts();
    _desktopWindow = std::make_unique<DesktopWindow>(messenger);

    _ownsController = true;
    _controller = controller ? std::move(controller) : std::make_unique<PlatformController>(messenger);
    connect(_controller.get(), &PlatformController::changed, this, [this] { _screenChoice.schedule(); });

    _screens = new QWidget(this);
    _screens->setObjectName(QStringLiteral("lumora-screens"));
    auto *screensLayout = new QVBoxLayout(_screens);
    screensLayout->setContentsMargins(0, 0, 0, 0);
    screensLayout->setSpacing(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A controller passed in is used even when the build has no self-update. With neither, the
    // overlay stays null and the screens sit directly in the layout.
    if (!updateController && config::selfUpdateEnabled)
        updateController = std::make_unique<WindowsUpdateController>();
    if (updateController) {
        _windowsUpdateController = std::move(updateController);
        _ownsWindowsUpdateController = true;
        _updateOverlay = new WindowsUpdateOverlay(_windowsUpdateController.get(), _locale, _screens, this);
        layout->addWidget(_updateOverlay);
    } else {
        layout->addWidget(_screens);
    }

    // The first frame shows the splash while the stored session is restored.
    _chooseScreen();
    // A controller passed in that has already finished initializing is not started again;
    // _chooseScreen has then gone straight to the login screen or the shell.
    if (_controller->initializing())
        _controller->initialize();
}

LumoraAppState::~LumoraAppState() {
    // Screens go first: they listen to the controller.
    delete _screens;
    _screens = nullptr;
    delete _updateOverlay;
    _updateOverlay = nullptr;
    // The unique_ptr members free the controllers only after this body, so dispose() still runs on
    // whole objects.
    if (_ownsController && _controller)
        _controller->dispose();
    if (_ownsWindowsUpdateController && _windowsUpdateController)
        _windowsUpdateController->dispose();
}

QLocale LumoraAppState::_resolveSystemLocale() {
    return AppStrings::resolveSystemLocale(QLocale::system());
}

// Both arguments are taken by value so that they live in the coroutine frame across the await.
// Being static, it touches no widget state and may finish after the widget is gone.
QCoro::Task<void> LumoraAppState::_persistLocale(LumoraApp::PersistLocale persist, QLocale locale) {
    if (!persist)
        co_return;
    try {
        co_await persist(locale);
    } catch (...) {
        // The new language stays in effect for this session; it is only not remembered.
    }
}

void LumoraAppState::_changeLocale(const QLocale &locale) {
    const QLocale resolved = AppStrings::resolveSystemLocale(locale);
    // Choosing the language already in effect skips only the switching of texts. The choice is
    // still stored, which matters when the current one came from the system and nothing was saved
    // yet.
    if (resolved != _locale) {
        // Set before loadToolkitTexts, which reads _locale.
        _locale = resolved;
        QWidget::setLocale(resolved);
        loadToolkitTexts();
        _localization->setLocale(resolved);
        if (_updateOverlay)
            _updateOverlay->setLocale(resolved);
    }
    if (_controller->isAuthenticated())
        _controller->updatePreferredLanguage(AppStrings::languageSubtagOf(resolved));
    _persistLocale(_app.onPersistLocale, resolved);
}

void LumoraAppState::loadToolkitTexts() {
    // The old translator goes even if no file is found for the new language, so the toolkit falls
    // back to its source texts instead of staying in the previous language.
    if (_toolkitTexts) {
        QCoreApplication::removeTranslator(_toolkitTexts);
        delete _toolkitTexts;
        _toolkitTexts = nullptr;
    }
    auto *translator = new QTranslator(this);
    if (translator->load(_locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        _toolkitTexts = translator;
    } else {
        delete translator;
    }
}

void LumoraAppState::_chooseScreen() {
    const bool authenticated = _controller->isAuthenticated();
    if (_wasAuthenticated && !authenticated) {
        // Nothing said to the old session may linger over the login screen.
        QTimer::singleShot(0, this, [this] { NoticeHost::clearAll(this); });
    }
    // Worked out before _wasAuthenticated is overwritten: a step from false to true gives true,
    // the next call gives false, so the notice below comes at most once per sign-in.
    const bool signedInNow = authenticated && !_wasAuthenticated;
    _wasAuthenticated = authenticated;
    // Initializing outranks the sign-in state, so the splash stays until the restore is over.
    if (_controller->initializing())
        showScreen(Screen::splash);
    else if (authenticated)
        showScreen(Screen::shell);
    else
        showScreen(Screen::login);
    if (signedInNow && _controller->sessionKeptForThisRunOnly()) {
        // Said once, as the shell appears: the next start will ask for a code again.
        NoticeHost::of(this)->showPlain(AppStrings(_locale).t(QStringLiteral("sessionNotRemembered")));
    }
}

void LumoraAppState::showScreen(Screen screen) {
    // _screen starts as splash before any screen exists; without the test of _current the first
    // splash would be taken as already shown.
    if (_current && screen == _screen)
        return;
    const auto onLocaleChanged = [this](const QLocale &locale) { _changeLocale(locale); };
    QWidget *next = nullptr;
    switch (screen) {
    case Screen::splash:
        next = new SessionSplash(_screens);
        break;
    case Screen::login:
        next = new LoginPage(_controller.get(), _locale, onLocaleChanged, _desktopWindow.get(), _screens);
        break;
    case Screen::shell:
        next = new AppShell(_controller.get(), _locale, onLocaleChanged, _desktopWindow.get(), _screens);
        break;
    }
    // Hidden at once, since the old screen stays in the layout until the event loop deletes it and
    // would share the space with the new one.
    if (_current) {
        // Deleted later: the old screen may be the sender of the signal that led here.
        _current->hide();
        _current->deleteLater();
    }
    _screens->layout()->addWidget(next);
    // Updated before the signal, so that its receivers read the new screen from screen() and
    // currentScreen().
    _current = next;
    _screen = screen;
    next->show();
    if (screen != Screen::splash)
        next->setFocus();
    Q_EMIT screenShown(screen);
}

} // namespace quorvel
