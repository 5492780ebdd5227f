#include "features/shell/title_bar_parts.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/shell/icon_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {

namespace {
const QColor closeHover(0xE8, 0x11, 0x23);
const QColor neutralHover(0xEE, 0xF0, 0xF4);
constexpr int hoverMs = 120;

// The sparkle on a small rounded accent square.
class MarkTile : public QWidget {
public:
    explicit MarkTile(QWidget *parent) : QWidget(parent) {
        setFixedSize(30, 30);
        auto *icon = new IconView(icons::sparkle, Qt::white, 18, this);
        icon->move(6, 6);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::light().color(ColorRole::accent));
        painter.drawRoundedRect(rect(), 9, 9);
    }
};
} // namespace

ProductMark::ProductMark(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("product-mark"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new MarkTile(this));
    _name = new QLabel(this);
    _name->setObjectName(QStringLiteral("product-name"));
    AppTheme::light().applyTextStyle(_name, TextRole::titleMedium);
    layout->addWidget(_name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProductMark::setName(const QString &name) {
    _name->setText(name);
}

QString ProductMark::name() const {
    return _name->text();
}

WindowDragArea::WindowDragArea(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("title-drag-area"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void WindowDragArea::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        _pressed = true;
        _dragging = false;
        _pressPosition = event->position().toPoint();
    }
    event->accept();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent *event) {
    if (_pressed && !_dragging && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - _pressPosition).manhattanLength() >=
            QApplication::startDragDistance()) {
        _dragging = true;
        Q_EMIT dragStarted();
    }
    event->accept();
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent *event) {
    _pressed = false;
    _dragging = false;
    event->accept();
}

void WindowDragArea::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        _pressed = false;
        Q_EMIT doubleClicked();
    }
    event->accept();
}

WindowButton::WindowButton(Kind kind, QWidget *parent) : QAbstractButton(parent), _kind(kind) {
    static const char *const names[] = {"window-minimize", "window-maximize", "window-close"};
    setObjectName(QString::fromLatin1(names[static_cast<int>(kind)]));
    setFixedSize(buttonWidth, buttonHeight);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    switch (kind) {
    case Kind::minimize:
        _iconName = icons::windowMinimize;
        break;
    case Kind::maximize:
        _iconName = icons::windowMaximize;
        break;
    case Kind::close:
        _iconName = icons::close;
        break;
    }
    _background = QColor(hoverBackground().red(), hoverBackground().green(), hoverBackground().blue(), 0);
    _fade.setDuration(hoverMs);
    connect(&_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _background = value.value<QColor>();
        update();
    });
}

QColor WindowButton::hoverBackground() const {
    return _kind == Kind::close ? closeHover : neutralHover;
}

void WindowButton::setIconName(const QString &name) {
    if (name == _iconName)
        return;
    _iconName = name;
    update();
}

void WindowButton::animateTo(const QColor &target) {
    _fade.stop();
    _fade.setStartValue(_background);
    _fade.setEndValue(target);
    _fade.start();
}

void WindowButton::enterEvent(QEnterEvent *event) {
    _hovered = true;
    animateTo(hoverBackground());
    QAbstractButton::enterEvent(event);
}

void WindowButton::leaveEvent(QEvent *event) {
    _hovered = false;
    QColor clear = hoverBackground();
    clear.setAlpha(0);
    animateTo(clear);
    QAbstractButton::leaveEvent(event);
}

void WindowButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), _background);
    const AppTheme theme = AppTheme::light();
    QColor iconColor = theme.color(ColorRole::text);
    if (_kind == Kind::close && _hovered)
        iconColor = Qt::white;
    constexpr int iconSize = 18;
    const QPixmap pixmap = AppIcons::pixmap(_iconName, iconColor, iconSize, devicePixelRatioF());
    painter.drawPixmap((width() - iconSize) / 2, (height() - iconSize) / 2, pixmap);
}

} // namespace quorvel
