/*
 * Builds the shared skeleton of a screen: one scroll column filling the widget, with the header
 * added first so that what a subclass adds lands below it. The refresh operation is held twice, by
 * the pull gesture and by the screen itself for the header button. A language change runs sync()
 * directly, not through scheduleSync().
 */
#include "core/screen_kit/list_screen.h"

#include "core/components/busy_button.h"
#include "core/components/page_header.h"
#include "core/localization/app_localization.h"
#include "core/screen_kit/pull_to_refresh.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QVBoxLayout>

namespace quorvel {

// The pull copies frame.refresh before the last initialiser moves it away; members initialise in
// declaration order, so _refresh must stay declared after _pull.
ListScreen::ListScreen(Frame frame, QWidget *parent)
    : QWidget(parent), _scroll(new ScreenScroll(frame.maxContentWidth, this)),
      _header(new PageHeader(QString(), QString(), QString(), nullptr)),
      _pull(new PullToRefresh(_scroll, frame.refresh)), _name(frame.name),
      _refresh(std::move(frame.refresh)) {
    setObjectName(_name + QStringLiteral("-page"));
    AppTheme::setSurface(this, QStringLiteral("page"));
    _scroll->setObjectName(_name + QStringLiteral("-scroll"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scroll);
    column()->addWidget(_header);
    if (AppLocalization *scope = AppLocalization::current())
        connect(scope, &AppLocalization::localeChanged, this, [this] { sync(); });
}

ListScreen::~ListScreen() = default;

QVBoxLayout *ListScreen::column() const {
    return _scroll->column();
}

BusyButton *ListScreen::addHeaderRefresh() {
    auto *button = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::refresh));
    button->setObjectName(_name + QStringLiteral("-refresh"));
    _header->setAction(button);
    // Bypasses the pull, so a click neither shows its indicator nor changes isRefreshing().
    connect(button, &QPushButton::clicked, this, [this] { startDetached(_refresh()); });
    return button;
}

} // namespace quorvel
