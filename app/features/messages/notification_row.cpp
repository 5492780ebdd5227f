#include "features/messages/notification_row.h"

#include "core/components/app_badge.h"
#include "core/components/clamped_label.h"
#include "core/components/flow_layout.h"
#include "core/components/icon_tile.h"
#include "core/components/painted_text.h"
#include "core/components/tinted_label.h"
#include "core/components/wrapped_text.h"
#include "core/format/text_excerpt.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"
#include "features/messages/notification_look.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int dotSize = 8;

// The small round mark after an unread title.
class UnreadDot : public QWidget {
public:
    UnreadDot() {
        setFixedSize(dotSize, dotSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::current().color(ColorRole::accent));
        painter.drawEllipse(QRectF(rect()));
    }
};

QColor accentAt(qreal opacity) {
    QColor color = AppTheme::current().color(ColorRole::accent);
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

NotificationRow::NotificationRow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notification-row"));
    setAttribute(Qt::WA_Hover);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 16, 20, 16);
    row->setSpacing(14);
    _tile = new IconTile(QString(), QColor(), tileSize);
    _tile->setTintOpacity(0.10);
    row->addWidget(_tile, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    _title = new ClampedLabel(3);
    _title->setObjectName(QStringLiteral("notification-title"));
    _title->setTextStyle(TextRole::labelLarge);
    titleLine->addWidget(_title, 0);
    _dot = new UnreadDot;
    _dot->setObjectName(QStringLiteral("notification-unread-dot"));
    titleLine->addWidget(_dot, 0, Qt::AlignVCenter);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    _content = new WrappedText;
    _content->setObjectName(QStringLiteral("notification-content"));
    _content->setTextStyle(TextRole::bodySmall);
    texts->addWidget(_content);
    auto *badges = new QWidget;
    auto *flow = new FlowLayout(badges, 6, 6);
    _type = new AppBadge;
    _type->setObjectName(QStringLiteral("notification-type"));
    _business = new AppBadge;
    _business->setObjectName(QStringLiteral("notification-business"));
    setElidesText(_type);
    setElidesText(_business);
    flow->addWidget(_type);
    flow->addWidget(_business);
    texts->addSpacing(2);
    texts->addWidget(badges);
    row->addLayout(texts, 1);
}

QColor NotificationRow::background() const {
    return isUnread() ? accentAt(0.035) : QColor(Qt::transparent);
}

void NotificationRow::sync(const View &view) {
    if (_synced && view == _view)
        return;
    const bool contentChanged = !_synced || view.notification != _view.notification;
    const bool clickableChanged = !_synced || view.clickable != _view.clickable;
    _view = view;
    _synced = true;
    const NotificationItem &item = _view.notification;
    if (contentChanged) {
        setObjectName(QStringLiteral("notification-row-") + QString::number(item.id));
        _tile->setIcon(notificationIcon(item.type), notificationColor(item.type));
        _title->setText(item.title);
        QFont font = AppTheme::current().font(TextRole::labelLarge);
        font.setWeight(item.read ? QFont::Medium : QFont::Bold);
        if (font != _title->font())
            _title->setFont(font);
        setShown(_dot, !item.read);
        _content->setText(item.content);
        setShown(_content, !item.content.isEmpty());
        _type->setText(excerpt(item.type, badgeTextLength));
        setPlainToolTip(_type, _type->text());
        setShown(_type, !item.type.isEmpty());
        if (item.businessType) {
            _business->setText(excerpt(*item.businessType + QStringLiteral(" #") +
                                           item.businessId.value_or(QStringLiteral("-")),
                                       badgeTextLength));
            setPlainToolTip(_business, _business->text());
        }
        setShown(_business, item.businessType.has_value());
        setAccessibleName(excerpt(item.title, 200));
        setAccessibleDescription(excerpt(item.content, 600));
    }
    if (clickableChanged) {
        setCursor(_view.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(_view.clickable ? Qt::StrongFocus : Qt::NoFocus);
    }
    update();
}

void NotificationRow::activate() {
    if (_view.clickable)
        Q_EMIT activated(_view.notification);
}

void NotificationRow::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QWidget::mouseReleaseEvent(event);
}

void NotificationRow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        activate();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NotificationRow::enterEvent(QEnterEvent *event) {
    _hovered = true;
    update();
    QWidget::enterEvent(event);
}

void NotificationRow::leaveEvent(QEvent *event) {
    _hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void NotificationRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill keeps inside the panel's rounded corners at the top and bottom of the list.
    const QRectF box = rect();
    const qreal top = _view.first ? cornerRadius : 0;
    const qreal bottom = _view.last ? cornerRadius : 0;
    QPainterPath shape;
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
    if (_view.clickable && (_hovered || hasFocus()))
        painter.fillPath(shape, accentAt(0.04));
    if (!_view.first)
        painter.fillRect(QRect(0, 0, width(), 1), AppTheme::current().color(ColorRole::border));
}

} // namespace quorvel
