#pragma once

#include "data/models/social_models.h"

#include <QWidget>

namespace quorvel {

class AppBadge;
class ClampedLabel;
class IconTile;
class WrappedText;

// One notification of the message centre: the type's icon on a tile of its colour, the title
// (bold with an accent dot while unread, medium once read), the whole content in small grey type,
// and badges with the raw type and, when the notification is about something, its kind and number
// ("TRADE #77", "TRADE #-" without a number). An unread notification has a faint accent
// background. The row reacts to a click (or Enter / Space) only while it is clickable.
class NotificationRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int tileSize = 42;
    static constexpr int badgeTextLength = 80;
    // The rounding of the panel's inner corners that the first and last rows follow.
    static constexpr int cornerRadius = 13;

    struct View {
        NotificationItem notification;
        bool clickable = false;
        bool first = true; // no divider above it; its top corners follow the panel's
        bool last = true;  // its bottom corners follow the panel's
        bool operator==(const View &) const = default;
    };

    explicit NotificationRow(QWidget *parent = nullptr);

    void sync(const View &view);
    qint64 notificationId() const { return _view.notification.id; }
    bool isClickable() const { return _view.clickable; }
    bool isUnread() const { return !_view.notification.read; }

    IconTile *tile() const { return _tile; }
    ClampedLabel *titleLabel() const { return _title; }
    QWidget *unreadDot() const { return _dot; }
    WrappedText *contentText() const { return _content; }
    AppBadge *typeBadge() const { return _type; }
    AppBadge *businessBadge() const { return _business; }
    // The background drawn behind an unread row (transparent once read).
    QColor background() const;

Q_SIGNALS:
    void activated(const NotificationItem &notification);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void activate();

    View _view;
    bool _synced = false;
    bool _hovered = false;
    IconTile *_tile;
    ClampedLabel *_title;
    QWidget *_dot;
    WrappedText *_content;
    AppBadge *_type;
    AppBadge *_business;
};

} // namespace quorvel
