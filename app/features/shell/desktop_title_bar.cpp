#include "features/shell/desktop_title_bar.h"

#include "core/components/app_locale_menu.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "features/platform/platform_controller.h"
#include "features/shell/busy_spinner.h"
#include "features/shell/detached_call.h"
#include "features/shell/title_bar_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace quorvel {

DesktopTitleBar::DesktopTitleBar(PlatformController *controller, const QLocale &locale, DesktopWindow *window,
                                 QWidget *parent)
    : QWidget(parent), _controller(controller), _window(window) {
    setObjectName(QStringLiteral("desktop-title-bar"));
    setFixedHeight(barHeight);
    const AppTheme theme = AppTheme::light();

    _mark = new ProductMark(this);
    _dragArea = new WindowDragArea(this);

    _refresh = new QPushButton(this);
    _refresh->setObjectName(QStringLiteral("title-refresh"));
    _refresh->setProperty("variant", QStringLiteral("icon"));
    _refresh->setIcon(
        AppIcons::icon(icons::refresh, theme.color(ColorRole::text), theme.color(ColorRole::hint)));
    _refresh->setIconSize(QSize(20, 20));
    _refresh->setFixedSize(36, 36);
    _refresh->setCursor(Qt::PointingHandCursor);
    _spinner = new BusySpinner(18, _refresh);
    _spinner->move(9, 9);
    _spinner->hide();

    _localeMenu = new AppLocaleMenu(locale, true, this);
    _minimize = new WindowButton(WindowButton::Kind::minimize, this);
    _maximize = new WindowButton(WindowButton::Kind::maximize, this);
    _close = new WindowButton(WindowButton::Kind::close, this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 0, 0, 1);
    layout->setSpacing(0);
    layout->addWidget(_mark);
    layout->addWidget(_dragArea, 1);
    layout->addWidget(_refresh, 0, Qt::AlignVCenter);
    layout->addSpacing(6);
    layout->addWidget(_localeMenu, 0, Qt::AlignVCenter);
    layout->addSpacing(8);
    layout->addWidget(_minimize);
    layout->addWidget(_maximize);
    layout->addWidget(_close);

    connect(_refresh, &QPushButton::clicked, this, [this] {
        // A failed refresh is not reported here; the screens that show the data report their own.
        if (_controller)
            startIgnoringFailure(_controller->refresh());
    });
    connect(_localeMenu, &AppLocaleMenu::selected, this, &DesktopTitleBar::localeSelected);
    connect(_dragArea, &WindowDragArea::dragStarted, this,
            [this] { startIgnoringFailure(_window->startDrag()); });
    connect(_dragArea, &WindowDragArea::doubleClicked, this, [this] { _toggleMaximize(); });
    connect(_minimize, &QAbstractButton::clicked, this,
            [this] { startIgnoringFailure(_window->minimize()); });
    connect(_maximize, &QAbstractButton::clicked, this, [this] { _toggleMaximize(); });
    connect(_close, &QAbstractButton::clicked, this, [this] { startIgnoringFailure(_window->close()); });
}

QCoro::Task<void> DesktopTitleBar::_toggleMaximize() {
    QPointer<DesktopTitleBar> self(this);
    bool maximized = false;
    try {
        maximized = co_await _window->toggleMaximize();
    } catch (...) {
        co_return;
    }
    if (!self)
        co_return;
    _maximized = maximized;
    _maximize->setIconName(maximized ? icons::windowRestore : icons::windowMaximize);
    _maximize->setAccessibleName(maximized ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
}

void DesktopTitleBar::sync(const AppStrings &strings) {
    _mark->setName(strings.t(QStringLiteral("appName")));
    const QString refreshText = strings.t(QStringLiteral("refresh"));
    _refresh->setToolTip(refreshText + QStringLiteral(" (F5)"));
    _refresh->setAccessibleName(refreshText);
    const bool refreshing = _controller && _controller->refreshing();
    _refresh->setEnabled(!refreshing);
    _spinner->setVisible(refreshing);
    _refresh->setIcon(refreshing ? QIcon()
                                 : AppIcons::icon(icons::refresh, AppTheme::light().color(ColorRole::text)));
    _localeMenu->setLocale(strings.locale());
    _localeMenu->setAccessibleName(strings.t(QStringLiteral("language")));
    _minimize->setAccessibleName(QStringLiteral("Minimize"));
    _maximize->setAccessibleName(_maximized ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
    _close->setAccessibleName(strings.t(QStringLiteral("close")));
}

void DesktopTitleBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const AppTheme theme = AppTheme::light();
    painter.fillRect(rect(), theme.color(ColorRole::surface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.color(ColorRole::border));
}

} // namespace quorvel
