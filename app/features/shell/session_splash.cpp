/*
 * Builds a page with an icon above a spinner, held in the middle at whatever height by equal
 * stretches above and below.
 */
#include "features/shell/session_splash.h"

#include "core/components/busy_spinner.h"
#include "core/components/icon_view.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QVBoxLayout>

namespace quorvel {

SessionSplash::SessionSplash(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("session-splash"));
    // Keeps keyboard focus from landing on the splash by a click or the Tab key.
    setFocusPolicy(Qt::NoFocus);
    const AppTheme theme = AppTheme::light();
    AppTheme::setSurface(this, QStringLiteral("card"));

    auto *icon = new IconView(icons::sparkle, theme.color(ColorRole::accent), 44, this);
    icon->setObjectName(QStringLiteral("session-splash-icon"));

    _spinner = new BusySpinner(22, this);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(_spinner, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // This covers the child widgets too: mouse events go to whatever widget lies beneath, as if
    // the splash were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace quorvel
