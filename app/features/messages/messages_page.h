#pragma once

#include "core/screen_kit/list_screen.h"
#include "data/models/social_models.h"
#include "features/messages/notification_row.h"
#include "features/platform/lifetime.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

class QLabel;

namespace quorvel {

class AppPanel;
class ContentSwitch;
class PlatformController;
class SegmentedControl;

// The message centre: the member's notifications in one white panel, newest as the service orders
// them, with a switch between all and unread ones. Clicking an unread notification marks it read
// (while no other action runs). It loads the notifications once its first frame is drawn, on
// pull-to-refresh and whenever the switch is changed; its only own state is that switch. The
// unread count lives in the controller and shows on the shell's navigation, not here.
//
// Load failures show a plain notice on the error colour, mark-read failures a plain notice in the
// standard colours, both on the window's bottom edge. The column is at most 1050 wide, centred.
class MessagesPage : public ListScreen {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1050;

    explicit MessagesPage(PlatformController *controller, QWidget *parent = nullptr);
    ~MessagesPage() override;

    // Screen operations; each reports its own failure.
    QCoro::Task<void> load();
    QCoro::Task<void> markRead(NotificationItem notification);
    // Sets the switch (as choosing a part does) and loads.
    void setUnreadOnly(bool unreadOnly);
    bool unreadOnly() const { return _unreadOnly; }

    // Brings every part in step with the controller (once per event-loop turn after changes).
    void sync() override;

    SegmentedControl *filter() const { return _filter; }
    AppPanel *panel() const { return _panel; }
    ContentSwitch *listArea() const { return _area; }
    QLabel *emptyLabel() const { return _empty; }
    // The rows that exist now (those in and near the view), in order.
    QList<NotificationRow *> rows() const;
    // The row of a listed notification, scrolled into view (null for one not in the list).
    NotificationRow *row(qint64 notificationId);
    // The ids of the notifications listed, in order.
    QList<qint64> listedIds() const { return _rows->keys(); }

private:
    void retranslate();

    // Ended first thing in the destructor: an operation resuming while the page goes away sees it.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    bool _unreadOnly = false;
    QString _language;

    SegmentedControl *_filter;
    AppPanel *_panel;
    ContentSwitch *_area;
    QLabel *_empty;
    VirtualKeyedList<NotificationRow::View, NotificationRow> *_rows;
};

} // namespace quorvel
