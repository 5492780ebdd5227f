/*
 * Fills the window's title bar with a refresh button, which has a spinner laid over it, and a
 * language menu. Clicks go outwards, to the controller's refresh() or as localeSelected, and the
 * visible state comes back through sync(), which must be called again whenever the strings or the
 * controller's refreshing state change. Maximizing is asynchronous and updates its button once the
 * window has answered.
 */
#include "features/shell/desktop_title_bar.h"

#include "core/components/app_locale_menu.h"
#include "core/components/busy_spinner.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/detached_call.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "features/platform/platform_controller.h"

#include <QPushButton>

namespace quorvel {

namespace {
QIcon refreshIcon() {
    const AppTheme theme = AppTheme::light();
    return AppIcons::icon(icons::refresh, theme.color(ColorRole::text), theme.color(ColorRole::hint));
}
} // namespace

DesktopTitleBar::DesktopTitleBar(PlatformController *controller, const QLocale &locale, DesktopWindow *window,
                                 QWidget *parent)
    : TitleBarFrame(window, parent), _controller(controller) {
    setObjectName(QStringLiteral("desktop-title-bar"));

    _refresh = new QPushButton(this);
    _refresh->setObjectName(QStringLiteral("title-refresh"));
    _refresh->setProperty("variant", QStringLiteral("icon"));
    _refresh->setIcon(refreshIcon());
    _refresh->setIconSize(QSize(20, 20));
    _refresh->setFixedSize(36, 36);
    _refresh->setCursor(Qt::PointingHandCursor);
    _spinner = new BusySpinner(18, _refresh);
    // Centres the spinner of 18 in the fixed button of 36: (36 - 18) / 2 = 9.
    _spinner->move(9, 9);
    _spinner->hide();
    _localeMenu = new AppLocaleMenu(locale, true, this);
    addControls({_refresh, _localeMenu}, 6);

    connect(_refresh, &QPushButton::clicked, this, [this] {
        // A failed refresh is not reported here; the screens that show the data report their own.
        if (_controller)
            startIgnoringFailure(_controller->refresh());
    });
    connect(_localeMenu, &AppLocaleMenu::selected, this, &DesktopTitleBar::localeSelected);
}

QCoro::Task<void> DesktopTitleBar::_toggleMaximize() {
    // The bar may be destroyed while the window's answer is awaited, so this guard is checked
    // before any member is touched again.
    QPointer<DesktopTitleBar> self(this);
    bool maximized = false;
    try {
        maximized = co_await _window->toggleMaximize();
    } catch (...) {
        // On failure the button and _maximized keep their previous state.
        co_return;
    }
    if (!self)
        co_return;
    // Remembered because sync() passes it to retranslateFrame() when the texts are renewed.
    _maximized = maximized;
    maximizeButton()->setIconName(maximized ? icons::windowRestore : icons::windowMaximize);
    maximizeButton()->setAccessibleName(maximized ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
}

void DesktopTitleBar::sync(const AppStrings &strings) {
    retranslateFrame(strings, _maximized);
    const QString refreshText = strings.t(QStringLiteral("refresh"));
    _refresh->setToolTip(refreshText + QStringLiteral(" (F5)"));
    _refresh->setAccessibleName(refreshText);
    const bool refreshing = _controller && _controller->refreshing();
    // Acts only when the state flips, so repeated syncs leave the button alone. While refreshing,
    // the button is disabled against a second click and its icon is emptied to make room for the
    // spinner.
    if (refreshing != _showsRefreshing) {
        _showsRefreshing = refreshing;
        _refresh->setEnabled(!refreshing);
        _spinner->setVisible(refreshing);
        _refresh->setIcon(refreshing ? QIcon() : refreshIcon());
    }
    _localeMenu->setLocale(strings.locale());
    _localeMenu->setAccessibleName(strings.t(QStringLiteral("language")));
}

} // namespace quorvel
