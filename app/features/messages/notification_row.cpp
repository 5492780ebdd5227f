/*
 * Draws one notification as a single widget without children and reports clicks and keys on it.
 * sync() takes in a view and derives the icon, colours, excerpts and title weight from it;
 * layoutFor() then works out, for a given width, where each part goes. Painting, size hints,
 * tooltips and the painted-text report all read that same cached layout, so they agree on
 * positions. Whatever changes a text, a font or the direction must therefore call forgetLayouts(),
 * or the row keeps measuring and drawing by the old geometry. Mouse and keyboard both end in
 * activate(), which emits only for a clickable row.
 */
#include "features/messages/notification_row.h"

#include "core/components/app_badge.h"
#include "core/components/icon_tile.h"
#include "core/components/part_tool_tip.h"
#include "core/format/text_excerpt.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"
#include "features/messages/notification_look.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr int dotSize = 8;
constexpr int marginLeft = 20;
constexpr int marginTop = 16;
constexpr int marginRight = 20;
constexpr int marginBottom = 16;
constexpr int tileGap = 14;   // between the tile and the texts
constexpr int dotGap = 8;     // between the title and its unread dot
constexpr int textGap = 6;    // between the title and the content
constexpr int badgesGap = 8;  // above the badges
constexpr int badgeSpacing = 6;
// A longer title wraps at this width even when the row has more room.
constexpr int titleNaturalLimit = 480;
constexpr int titleFlags = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int badgeFlags = Qt::AlignLeft | Qt::AlignVCenter;

QColor accentAt(qreal opacity) {
    QColor color = AppTheme::current().color(ColorRole::accent);
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

// The fonts and the title and content colours are read from the theme once, here; the accent,
// border and badge colours are looked up again at each paint.
NotificationRow::NotificationRow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notification-row"));
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const AppTheme &theme = AppTheme::current();
    const TextStyle title = theme.textStyle(TextRole::labelLarge);
    _titleFont = theme.font(TextRole::labelLarge);
    _titleColor = theme.color(title.color);
    _titleLineHeight = title.lineHeight;
    const TextStyle content = theme.textStyle(TextRole::bodySmall);
    _content.setStyle(theme.font(TextRole::bodySmall), content.lineHeight);
    _contentColor = theme.color(content.color);
    _content.setDirection(layoutDirection());
    _badgeFont = theme.font(TextRole::badge);
}

QColor NotificationRow::background() const {
    return isUnread() ? accentAt(0.035) : QColor(Qt::transparent);
}

void NotificationRow::sync(const View &view) {
    // The _synced flag matters for the first call: a view equal to the default one would otherwise
    // be skipped, leaving the name, icon and texts unset.
    if (_synced && view == _view)
        return;
    // These flags compare the old view with the new one, so they must be worked out before _view
    // is overwritten.
    const bool contentChanged = !_synced || view.notification != _view.notification;
    const bool clickableChanged = !_synced || view.clickable != _view.clickable;
    // Clickability shows only as the hover and focus tint: a busy action that makes every unread
    // row unclickable repaints none of the rows the member is not pointing at.
    const bool looksChanged = contentChanged || view.first != _view.first || view.last != _view.last ||
                              (clickableChanged && (_hovered || hasFocus()));
    _view = view;
    _synced = true;
    const NotificationItem &item = _view.notification;
    if (contentChanged) {
        setObjectName(QStringLiteral("notification-row-") + QString::number(item.id));
        _icon = notificationIcon(item.type);
        _iconColor = notificationColor(item.type);
        // Bold and medium text differ in width, so a notification turning read needs a new layout
        // even when its words stay the same.
        _titleFont.setWeight(item.read ? QFont::Medium : QFont::Bold);
        _content.setText(item.content);
        _typeText = excerpt(item.type, badgeTextLength);
        _businessText = item.businessType ? excerpt(*item.businessType + QStringLiteral(" #") +
                                                        item.businessId.value_or(QStringLiteral("-")),
                                                    badgeTextLength)
                                          : QString();
        setAccessibleName(excerpt(item.title, 200));
        setAccessibleDescription(excerpt(item.content, 600));
        // Comes after the texts and the weight are set, since updateGeometry() leads the parent
        // layout to ask for the height again. A change of only first, last or clickable moves
        // nothing and keeps the cached layouts.
        forgetLayouts();
        updateGeometry();
    }
    if (clickableChanged) {
        // A row that is not clickable also drops out of the Tab order.
        setCursor(_view.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(_view.clickable ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (looksChanged)
        update();
}

// A reset entry has width -1, which matches no real widget width, so the next request computes
// afresh.
void NotificationRow::forgetLayouts() {
    for (Layout &cached : _layouts)
        cached = Layout();
}

// Looks for the width among the cached entries and otherwise replaces them in turn: after 600 and
// 480, a request for 700 overwrites the entry for 600. The returned reference points into that
// cache, so it must not be kept across requests for other widths.
const NotificationRow::Layout &NotificationRow::layoutFor(int width) const {
    for (const Layout &cached : _layouts)
        if (cached.width == width)
            return cached;
    Layout &entry = _layouts[_nextSlot];
    _nextSlot = (_nextSlot + 1) % cachedWidths;
    entry = Layout();
    entry.width = width;
    const NotificationItem &item = _view.notification;
    const bool unread = !item.read;

    entry.tile = QRect(marginLeft, marginTop, tileSize, tileSize);
    // At width 600 the texts start at 20 + 42 + 14 = 76 and the column is 600 - 76 - 20 = 504
    // wide. A very narrow row gives a column of 0 rather than a negative one.
    const int left = marginLeft + tileSize + tileGap;
    const int column = std::max(0, width - left - marginRight);
    int y = marginTop;

    // The title takes its natural width, up to a comfortable limit, leaving room for the dot.
    const QString &title = item.title;
    // Only the first 200 characters are measured, which bounds the cost of a very long title.
    // Rounding up keeps a fractional width from being cut short.
    const int natural = std::min(
        int(std::ceil(QFontMetricsF(_titleFont).horizontalAdvance(title.left(200)))), titleNaturalLimit);
    // An unread row reserves 16 for the gap and the dot: a column of 504 leaves 488, so the limit
    // of 480 still decides, while a column of 300 leaves 284.
    const int titleWidth = std::min(natural, std::max(0, column - (unread ? dotGap + dotSize : 0)));
    const int baseLine = clampedLineHeight(_titleFont, _titleLineHeight);
    entry.titleLines = clampLines(title, _titleFont, titleWidth, titleMaxLines, baseLine);
    entry.titleLineHeight = std::max(baseLine, entry.titleLines.lineHeight);
    // An empty title still takes the height of one line.
    const int titleHeight = int(std::max<qsizetype>(1, entry.titleLines.lines.size())) * entry.titleLineHeight;
    entry.title = QRect(left, y, titleWidth, titleHeight);
    // The dot is centred on the whole title, not on its first line: with three lines of 20 it
    // starts (60 - 8) / 2 = 26 below the top.
    const int titleLine = std::max(titleHeight, unread ? dotSize : 0);
    if (unread)
        entry.dot = QRect(left + titleWidth + dotGap, y + (titleLine - dotSize) / 2, dotSize, dotSize);
    y += titleLine;

    // Without content the rectangle stays empty, which is how painting and paintedTexts() know to
    // skip it, and no gap is added.
    if (!_content.text().isEmpty()) {
        y += textGap;
        entry.content = QRect(left, y, column, _content.heightForWidth(column));
        y += entry.content.height();
    }

    // The badges flow from left to right and wrap under the tallest of the line before.
    y += badgesGap;
    int x = left;
    int lineTop = y;
    int lineHeight = 0;
    bool firstBadge = true;
    // Puts one badge at the pen position and moves the pen on. With the column from 76 to 580, a
    // first badge 300 wide ends at 376; a second of 198 ends exactly at 580 and stays on the line,
    // while one of 250 would reach 632 and wraps. The first badge never wraps, and a badge wider
    // than the column is narrowed to it.
    const auto place = [&](const QString &text, QRect &box) {
        const QSize hint = AppBadge::sizeFor(_badgeFont, text);
        const int badgeWidth = std::min(hint.width(), column);
        if (!firstBadge) {
            if (x + badgeSpacing + badgeWidth > left + column) {
                lineTop += lineHeight + badgeSpacing;
                x = left;
                lineHeight = 0;
            } else {
                x += badgeSpacing;
            }
        }
        firstBadge = false;
        box = QRect(x, lineTop, badgeWidth, hint.height());
        x += badgeWidth;
        lineHeight = std::max(lineHeight, hint.height());
    };
    if (!item.type.isEmpty())
        place(_typeText, entry.type);
    if (item.businessType)
        place(_businessText, entry.business);
    // With no badge lineHeight is still 0, so only the gap above the badges has been added.
    y = lineTop + lineHeight;

    // The row is never lower than its tile with both margins, 16 + 42 + 16 = 74.
    entry.height = std::max(y, marginTop + tileSize) + marginBottom;
    return entry;
}

// Shared by painting and paintedTexts() so both place a line alike: with the title at 16 and lines
// of 20, index 2 starts at 56.
QRect NotificationRow::titleLineBox(const Layout &layout, int index) const {
    return QRect(layout.title.left(), layout.title.top() + index * layout.titleLineHeight, layout.title.width(),
                 layout.titleLineHeight);
}

int NotificationRow::heightForWidth(int width) const {
    return layoutFor(width).height;
}

QSize NotificationRow::sizeHint() const {
    // Before the row has been given a useful width, the height is estimated for 480.
    const int width = std::max(this->width(), 480);
    return {width, heightForWidth(width)};
}

// Room for the tile and the margins only, 96 by 74; the text column is 0 wide at that size.
QSize NotificationRow::minimumSizeHint() const {
    return {marginLeft + tileSize + tileGap + marginRight, marginTop + tileSize + marginBottom};
}

// Must list the same texts in the same boxes as paintEvent() draws, so a part added to one belongs
// in the other too.
QList<PaintedText> NotificationRow::paintedTexts() const {
    const Layout &at = layout();
    QList<PaintedText> texts;
    for (qsizetype i = 0; i < at.titleLines.lines.size(); ++i)
        texts.append({at.titleLines.lines.at(i), _titleFont, titleLineBox(at, int(i)), titleFlags, true});
    if (!at.content.isEmpty())
        texts.append(_content.paintedTexts(at.content.width(), at.content.topLeft()));
    if (!at.type.isEmpty())
        texts.append({_typeText, _badgeFont, AppBadge::textRectIn(at.type), badgeFlags, true});
    if (!at.business.isEmpty())
        texts.append({_businessText, _badgeFont, AppBadge::textRectIn(at.business), badgeFlags, true});
    return texts;
}

bool NotificationRow::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        // The title and the badges show their whole texts on hover, always as plain text.
        const Layout &at = layout();
        showPartToolTip(this, static_cast<QHelpEvent *>(event),
                        {{at.title, _view.notification.title}, {at.type, _typeText}, {at.business, _businessText}});
        return true;
    }
    return QWidget::event(event);
}

// The one check of clickability for mouse and keyboard. The signal passes a reference into _view,
// which a later sync() overwrites, so a receiver that works on after the call needs its own copy.
void NotificationRow::activate() {
    if (_view.clickable)
        Q_EMIT activated(_view.notification);
}

void NotificationRow::mouseReleaseEvent(QMouseEvent *event) {
    // Acts on release and only inside the row, so dragging off before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QWidget::mouseReleaseEvent(event);
}

void NotificationRow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        activate();
        // The key counts as handled even when the row is not clickable, so it does not travel on
        // to the parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NotificationRow::enterEvent(QEnterEvent *event) {
    // Also read by sync(), which repaints for a change of clickability only while the row is
    // hovered or focused.
    _hovered = true;
    update();
    QWidget::enterEvent(event);
}

void NotificationRow::leaveEvent(QEvent *event) {
    _hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void NotificationRow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The content layout holds its own copy of the direction, so it has to be told before
        // anything is laid out again.
        _content.setDirection(layoutDirection());
        forgetLayouts();
    }
    QWidget::changeEvent(event);
}

void NotificationRow::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill keeps inside the panel's rounded corners at the top and bottom of the list.
    const QRectF box = rect();
    const qreal top = _view.first ? cornerRadius : 0;
    const qreal bottom = _view.last ? cornerRadius : 0;
    QPainterPath shape;
    // The outline runs clockwise from below the top left corner; a radius of 0 makes that corner's
    // arc empty and leaves it square. A first but not last row of 600 by 74 goes from (0, 13) to
    // (13, 0), (587, 0), (600, 13), (600, 74) and (0, 74).
    shape.moveTo(box.left(), box.top() + top);
    shape.arcTo(QRectF(box.left(), box.top(), 2 * top, 2 * top), 180, -90);
    shape.lineTo(box.right() - top, box.top());
    shape.arcTo(QRectF(box.right() - 2 * top, box.top(), 2 * top, 2 * top), 90, -90);
    shape.lineTo(box.right(), box.bottom() - bottom);
    shape.arcTo(QRectF(box.right() - 2 * bottom, box.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    shape.lineTo(box.left() + bottom, box.bottom());
    shape.arcTo(QRectF(box.left(), box.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    shape.closeSubpath();
    painter.fillPath(shape, background());
    // Laid over the background, so an unread row under the pointer shows both tints.
    if (_view.clickable && (_hovered || hasFocus()))
        painter.fillPath(shape, accentAt(0.04));
    // Each divider belongs to the row below it and is drawn after the fills so that they do not
    // tint it.
    if (!_view.first)
        painter.fillRect(QRect(0, 0, width(), 1), AppTheme::current().color(ColorRole::border));

    const Layout &at = layout();
    const qreal ratio = devicePixelRatioF();
    IconTile::paint(painter, at.tile, _icon, _iconColor, tileTint, ratio);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(_titleColor);
    painter.setFont(_titleFont);
    for (qsizetype i = 0; i < at.titleLines.lines.size(); ++i)
        drawCentredLine(painter, titleLineBox(at, int(i)), Qt::AlignLeft, at.titleLines.lines.at(i));

    // Smoothing is switched on for the round dot alone, and the pen, brush and hint are put back
    // in a state fit for the texts that follow.
    if (!at.dot.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::current().color(ColorRole::accent));
        painter.drawEllipse(QRectF(at.dot));
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (!at.content.isEmpty()) {
        painter.setPen(_contentColor);
        _content.draw(painter, at.content.width(), at.content.topLeft(), event->rect());
    }

    // Both badges use the same accent colours; the colour chosen for the type appears only on the
    // tile.
    const QColor badgeText = AppTheme::current().color(ColorRole::accent);
    const QColor badgeFill = AppTheme::current().color(ColorRole::accentSoft);
    if (!at.type.isEmpty())
        AppBadge::paint(painter, at.type, _badgeFont, _typeText, badgeText, badgeFill, QString(), ratio);
    if (!at.business.isEmpty())
        AppBadge::paint(painter, at.business, _badgeFont, _businessText, badgeText, badgeFill, QString(), ratio);
}

} // namespace quorvel
