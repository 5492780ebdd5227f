#include "features/auth/login_title_bar.h"

#include "core/components/app_locale_menu.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "features/shell/detached_call.h"
#include "features/shell/title_bar_parts.h"

#include <QHBoxLayout>
#include <QPainter>

namespace quorvel {

LoginTitleBar::LoginTitleBar(const QLocale &locale, DesktopWindow *window, QWidget *parent)
    : QWidget(parent), _window(window) {
    setObjectName(QStringLiteral("login-title-bar"));
    setFixedHeight(barHeight);

    _mark = new ProductMark(this);
    _dragArea = new WindowDragArea(this);
    _localeMenu = new AppLocaleMenu(locale, false, this);
    _minimize = new WindowButton(WindowButton::Kind::minimize, this);
    _maximize = new WindowButton(WindowButton::Kind::maximize, this);
    _close = new WindowButton(WindowButton::Kind::close, this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_mark);
    layout->addWidget(_dragArea, 1);
    layout->addWidget(_localeMenu, 0, Qt::AlignVCenter);
    layout->addSpacing(8);
    layout->addWidget(_minimize);
    layout->addWidget(_maximize);
    layout->addWidget(_close);

    connect(_localeMenu, &AppLocaleMenu::selected, this, &LoginTitleBar::localeSelected);
    connect(_dragArea, &WindowDragArea::dragStarted, this,
            [this] { startIgnoringFailure(_window->startDrag()); });
    connect(_dragArea, &WindowDragArea::doubleClicked, this, [this] {
        startIgnoringFailure(
            [](DesktopWindow *window) -> QCoro::Task<void> { co_await window->toggleMaximize(); }(_window));
    });
    connect(_minimize, &QAbstractButton::clicked, this,
            [this] { startIgnoringFailure(_window->minimize()); });
    connect(_maximize, &QAbstractButton::clicked, this, [this] {
        startIgnoringFailure(
            [](DesktopWindow *window) -> QCoro::Task<void> { co_await window->toggleMaximize(); }(_window));
    });
    connect(_close, &QAbstractButton::clicked, this, [this] { startIgnoringFailure(_window->close()); });
}

void LoginTitleBar::retranslate(const AppStrings &strings) {
    _mark->setName(strings.t(QStringLiteral("appName")));
    _localeMenu->setLocale(strings.locale());
    _localeMenu->setAccessibleName(strings.t(QStringLiteral("language")));
    _minimize->setAccessibleName(QStringLiteral("Minimize"));
    _maximize->setAccessibleName(QStringLiteral("Maximize"));
    _close->setAccessibleName(strings.t(QStringLiteral("close")));
}

void LoginTitleBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const AppTheme theme = AppTheme::light();
    painter.fillRect(rect(), theme.color(ColorRole::surface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.color(ColorRole::border));
}

} // namespace quorvel
