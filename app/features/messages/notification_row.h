#pragma once

#include "core/components/clamped_lines.h"
#include "core/components/painted_text.h"
#include "core/components/wrapped_text_layout.h"
#include "data/models/social_models.h"

#include <QWidget>

namespace quorvel {

// One notification of the message centre: the type's icon on a tile of its colour, the title
// (bold with an accent dot while unread, medium once read), the whole content in small grey type,
// and badges with the raw type and, when the notification is about something, its kind and number
// ("TRADE #77", "TRADE #-" without a number). An unread notification has a faint accent
// background. The row reacts to a click (or Enter / Space) only while it is clickable.
//
// The row holds no child widgets: it lays its parts out once per notification and width and
// draws them itself, so a page of rows costs little to build. Its texts are reported to layout
// checks as painted texts, and tests read what it draws through the accessors below.
class NotificationRow : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int tileSize = 42;
    static constexpr qreal tileTint = 0.10;
    static constexpr int titleMaxLines = 3;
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

    // What the row draws, where, at its current width.
    QString tileIcon() const { return _icon; }
    QColor tileColor() const { return _iconColor; }
    QRect tileRect() const { return layout().tile; }
    QString titleText() const { return _view.notification.title; }
    QFont titleFont() const { return _titleFont; }
    QStringList titleLines() const { return layout().titleLines.lines; }
    bool isTitleCut() const { return layout().titleLines.cut; }
    QRect titleRect() const { return layout().title; }
    bool showsUnreadDot() const { return !layout().dot.isEmpty(); }
    QRect unreadDotRect() const { return layout().dot; }
    QString contentText() const { return _content.text(); }
    int contentLineCount() const { return _content.lineCount(layout().content.width()); }
    QRect contentRect() const { return layout().content; }
    QString typeBadgeText() const { return _typeText; }
    QRect typeBadgeRect() const { return layout().type; }
    QString businessBadgeText() const { return _businessText; }
    QRect businessBadgeRect() const { return layout().business; }
    // The background drawn behind an unread row (transparent once read).
    QColor background() const;

    QList<PaintedText> paintedTexts() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void activated(const NotificationItem &notification);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where each part goes at one width; empty rectangles for parts not shown.
    struct Layout {
        int width = -1;
        int height = 0;
        QRect tile;
        QRect title;
        ClampedLines titleLines;
        int titleLineHeight = 0;
        QRect dot;
        QRect content;
        QRect type;
        QRect business;
    };
    const Layout &layoutFor(int width) const;
    const Layout &layout() const { return layoutFor(width()); }
    void forgetLayouts();
    QRect titleLineBox(const Layout &layout, int index) const;
    void activate();

    View _view;
    bool _synced = false;
    bool _hovered = false;
    QString _icon;
    QColor _iconColor;
    QFont _titleFont;
    QColor _titleColor;
    qreal _titleLineHeight = 0;
    WrappedTextLayout _content;
    QColor _contentColor;
    QFont _badgeFont;
    QString _typeText;
    QString _businessText;
    // Layouts ask for a few widths in turn (hint, actual): each keeps its own.
    static constexpr int cachedWidths = 2;
    mutable Layout _layouts[cachedWidths];
    mutable int _nextSlot = 0;
};

} // namespace quorvel
