/*
 * Shows the notifications held by the platform controller as a keyed list of rows, with a switch
 * between all and unread ones. The controller owns the data: its changed signal schedules sync(),
 * which turns the current notifications into row views and picks what the panel shows. The other
 * way, a choice on the switch goes through setUnreadOnly() to load(), and an activated row goes to
 * markRead(). Both are coroutines that ask the controller for the work and take a lifetime watch
 * before suspending, so a failure arriving after the page has gone is not shown.
 */
#include "features/messages/messages_page.h"

#include "core/components/app_panel.h"
#include "core/components/content_switch.h"
#include "core/components/icon_view.h"
#include "core/components/page_header.h"
#include "core/components/segmented_control.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/first_frame.h"
#include "core/screen_kit/screen_notices.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/messages/notification_row.h"
#include "features/platform/platform_controller.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The controller's name for this section. It selects the failures the page reports and the loading
// state it reads, so it has to match the controller's spelling.
const QString notificationsSection = QStringLiteral("notifications");
// Segment values, not shown texts: retranslate() registers them, sync() selects one and the chosen
// handler compares against them.
const QString allValue = QStringLiteral("all");
const QString unreadValue = QStringLiteral("unread");

} // namespace

MessagesPage::MessagesPage(PlatformController *controller, QWidget *parent)
    : ListScreen({QStringLiteral("messages"), maxContentWidth, [this] { return load(); }}, parent),
      _controller(controller) {
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *column = this->column();

    _filter = new SegmentedControl;
    _filter->setObjectName(QStringLiteral("messages-filter"));
    _header->setAction(_filter);

    // One panel holds the list, its empty state or its progress indicator; rows run to its edges.
    _panel = new AppPanel(nullptr, 1);
    _panel->setObjectName(QStringLiteral("messages-panel"));
    // The list tells rows apart by notification id, so sync() must hand it each id once.
    _rows = makeList<NotificationRow::View, NotificationRow>(
        QStringLiteral("notification-list"), 0,
        [](const NotificationRow::View &view) { return view.notification.id; },
        [this] {
            auto *row = new NotificationRow;
            // The task markRead() returns is dropped on purpose: a QCoro task starts at once and
            // runs on without its handle, and it catches its own failure.
            connect(row, &NotificationRow::activated, this,
                    [this](const NotificationItem &item) { markRead(item); });
            return row;
        },
        [](NotificationRow *row, const NotificationRow::View &view) { row->sync(view); });
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("messages-empty"));
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(32, 40, 32, 40);
    emptyColumn->setSpacing(12);
    emptyColumn->addWidget(new IconView(QLatin1String(icons::bell), theme.color(ColorRole::mutedText), 44), 0,
                           Qt::AlignHCenter);
    _empty = new TextLabel;
    _empty->setObjectName(QStringLiteral("messages-empty-text"));
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setWordWrap(true);
    theme.applyTextStyle(_empty, TextRole::bodyMedium);
    emptyColumn->addWidget(_empty);
    _area = new ContentSwitch(_rows, empty);
    _area->setObjectName(QStringLiteral("messages-area"));
    _panel->setContent(_area);
    column->addWidget(_panel);
    column->addStretch(1);

    connect(_filter, &SegmentedControl::chosen, this,
            [this](const QString &value) { setUnreadOnly(value == unreadValue); });
    if (_controller)
        connect(_controller, &PlatformController::changed, this, &ListScreen::scheduleSync);
    // The reload after an action failed: told as this screen's own failed loads are.
    if (_controller)
        connect(_controller, &PlatformController::sectionLoadFailed, this,
                [this](const QString &section, std::exception_ptr error) {
                    // The signal names its section, and failures of other sections are ignored
                    // here.
                    if (section == notificationsSection)
                        showPlainErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
                });
    // Draws from what the controller already holds, so the first frame has its texts and rows
    // before the request starts.
    sync();
    runAfterFirstFrame(this, [this] { load(); });
}

MessagesPage::~MessagesPage() {
    _lifetime.end();
}

QList<NotificationRow *> MessagesPage::rows() const {
    return _rows->cards();
}

NotificationRow *MessagesPage::row(qint64 notificationId) {
    return _rows->reveal(notificationId);
}

// The field is set first because both calls read it: sync() moves the switch at once and load()
// passes it to the controller. Setting the same value again still reloads.
void MessagesPage::setUnreadOnly(bool unreadOnly) {
    _unreadOnly = unreadOnly;
    sync();
    load();
}

void MessagesPage::retranslate() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("messages")));
    _header->setTitle(s.t(QStringLiteral("messagesTitle")));
    _header->setSubtitle(s.t(QStringLiteral("messagesSubtitle")));
    _filter->setSegments(
        {{allValue, s.t(QStringLiteral("allMessages"))}, {unreadValue, s.t(QStringLiteral("unread"))}});
    _empty->setText(s.t(QStringLiteral("noMessages")));
}

void MessagesPage::sync() {
    const AppStrings s = AppStrings::of();
    // Texts are set again only when the language differs from the last one seen. This comes before
    // the selection below, so the segments are in place when one of them is selected.
    if (s.languageSubtag() != _language) {
        _language = s.languageSubtag();
        retranslate();
    }
    _filter->setSelected(_unreadOnly ? unreadValue : allValue);
    const QList<NotificationItem> notifications =
        _controller ? _controller->notifications() : QList<NotificationItem>();
    // While the controller runs an action no row is clickable; its next change signal brings
    // sync() back to restore them.
    const bool idle = !(_controller && _controller->busyAction());
    // One row per id (the first entry of an id shows); dividers go between the rows.
    QList<NotificationRow::View> views;
    views.reserve(notifications.size());
    QSet<qint64> seen;
    seen.reserve(notifications.size());
    // Ids 7, 7, 9 give two views: 7 with first set and 9 with last set. A single notification is
    // both first and last.
    for (const NotificationItem &item : notifications) {
        if (seen.contains(item.id))
            continue;
        seen.insert(item.id);
        views.append({item, !item.read && idle, views.isEmpty(), false});
    }
    if (!views.isEmpty())
        views.last().last = true;
    _rows->sync(views);
    const bool loading = _controller && _controller->sectionLoading(notificationsSection);
    // Testing the raw list equals testing the views, since the first entry is never dropped as a
    // duplicate.
    _area->setState(ContentSwitch::stateFor(loading, notifications.isEmpty()));
}

// Nothing follows the await on success: new rows arrive through the controller's changed signal.
// After the await the page may be destroyed, so the watch is checked before this is used.
QCoro::Task<void> MessagesPage::load() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->loadNotifications(_unreadOnly);
    } catch (...) {
        if (alive)
            showPlainErrorNotice(QPointer<QWidget>(this),
                                 PlatformController::messageFor(std::current_exception()));
    }
}

// Takes the item by value so the coroutine frame owns a copy, whatever happens to the row that
// emitted it. An item already read sends no request, which also covers callers other than the
// rows.
QCoro::Task<void> MessagesPage::markRead(NotificationItem notification) {
    if (notification.read || !_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    try {
        co_await controller->markNotificationRead(notification.id);
    } catch (...) {
        if (alive)
            showPlainNotice(QPointer<QWidget>(this),
                            PlatformController::messageFor(std::current_exception()));
    }
}

} // namespace quorvel
