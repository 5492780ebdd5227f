/*
 * Supplies the pieces of a custom title bar and the frame that lays them out and ties them to the
 * window. The drag area turns mouse events into drag and double click signals, the buttons paint
 * their own hover fade, and the frame answers their signals by calling the window. Maximizing goes
 * through the virtual toggleMaximize for both the button and the double click, so a subclass can
 * replace it in one place. The window must exist whenever these signals arrive, as _window is used
 * without a check.
 */
#include "features/shell/title_bar_parts.h"

#include "core/components/icon_view.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/detached_call.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"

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
        // (30 - 18) / 2 = 6 on both axes centres the icon on the tile.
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
    _name = new TextLabel(this);
    _name->setObjectName(QStringLiteral("product-name"));
    AppTheme::light().applyTextStyle(_name, TextRole::titleMedium);
    layout->addWidget(_name);
    // Mouse events pass by the mark and its children and go to the widget beneath.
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

// Emits dragStarted once per press, as _dragging blocks it until the button is released or pressed
// again. The distance is |dx| + |dy|: with a start distance of 10, a move by (6, 4) is enough,
// while smaller jitters leave a click or double click intact.
void WindowDragArea::mouseMoveEvent(QMouseEvent *event) {
    // The held button is tested as well because _pressed stays set if a release never arrives
    // here.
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

// Qt delivers the second press of a double click here rather than to mousePressEvent, so moving
// with the button still held starts no drag.
void WindowDragArea::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        _pressed = false;
        Q_EMIT doubleClicked();
    }
    event->accept();
}

WindowButton::WindowButton(Kind kind, QWidget *parent) : QAbstractButton(parent), _kind(kind) {
    // Indexed by the value of kind, so the names must stand in the order in which Kind declares
    // its members.
    static const char *const names[] = {"window-minimize", "window-maximize", "window-close"};
    setObjectName(QString::fromLatin1(names[static_cast<int>(kind)]));
    setFixedSize(buttonWidth, buttonHeight);
    // Clicking a window button leaves the keyboard focus where it was.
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
    // Starts as the hover colour with zero alpha, not as Qt::transparent, which is transparent
    // black: the first fade then changes only the alpha and shows no dark tones on the way.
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

// Starts from the colour now showing, so a change of direction midway does not jump. If the
// pointer leaves 60 ms into the 120 ms fade in, alpha is about 127, and the way back starts there
// and takes 120 ms again.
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
    // The icon turns white at once with _hovered, while the background behind it is still fading.
    if (_kind == Kind::close && _hovered)
        iconColor = Qt::white;
    constexpr int iconSize = 18;
    const QPixmap pixmap = AppIcons::pixmap(_iconName, iconColor, iconSize, devicePixelRatioF());
    painter.drawPixmap((width() - iconSize) / 2, (height() - iconSize) / 2, pixmap);
}

TitleBarFrame::TitleBarFrame(DesktopWindow *window, QWidget *parent) : QWidget(parent), _window(window) {
    setFixedHeight(barHeight);
    _mark = new ProductMark(this);
    _dragArea = new WindowDragArea(this);
    _minimize = new WindowButton(WindowButton::Kind::minimize, this);
    _maximize = new WindowButton(WindowButton::Kind::maximize, this);
    _close = new WindowButton(WindowButton::Kind::close, this);

    _layout = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the children off the border row that paintEvent draws; the
    // right margin of 0 lets the close button reach the edge.
    _layout->setContentsMargins(18, 0, 0, 1);
    _layout->setSpacing(0);
    _layout->addWidget(_mark);
    _layout->addWidget(_dragArea, 1);
    _layout->addSpacing(8);
    _layout->addWidget(_minimize);
    _layout->addWidget(_maximize);
    _layout->addWidget(_close);

    connect(_dragArea, &WindowDragArea::dragStarted, this,
            [this] { startIgnoringFailure(_window->startDrag()); });
    // The virtual call is made when the signal arrives, not during construction, so it reaches a
    // subclass's override.
    connect(_dragArea, &WindowDragArea::doubleClicked, this, [this] { toggleMaximize(); });
    connect(_minimize, &QAbstractButton::clicked, this,
            [this] { startIgnoringFailure(_window->minimize()); });
    connect(_maximize, &QAbstractButton::clicked, this, [this] { toggleMaximize(); });
    connect(_close, &QAbstractButton::clicked, this, [this] { startIgnoringFailure(_window->close()); });
}

void TitleBarFrame::addControls(const QList<QWidget *> &controls, int gap) {
    // After the mark and the drag area, before the spacing that precedes the window buttons.
    int at = 2;
    // With two controls, the first goes in at 2, the gap at 3 and the second at 4, pushing the
    // spacing and window buttons to 5 and beyond. Another call would start at 2 again and place
    // its controls before the earlier ones.
    for (QWidget *control : controls) {
        if (at > 2)
            _layout->insertSpacing(at++, gap);
        _layout->insertWidget(at++, control, 0, Qt::AlignVCenter);
    }
}

// Has to be called when the maximized state changes too, since the accessible name of the maximize
// button follows the flag; its icon is not touched here.
void TitleBarFrame::retranslateFrame(const AppStrings &strings, bool maximized) {
    _mark->setName(strings.t(QStringLiteral("appName")));
    // The catalogue has no texts for these two; screen readers get the platform's usual names.
    _minimize->setAccessibleName(QStringLiteral("Minimize"));
    _maximize->setAccessibleName(maximized ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
    _close->setAccessibleName(strings.t(QStringLiteral("close")));
}

// Wraps the window's call in a task without a result, so its answer is dropped. The window is a
// parameter, not a capture, because the coroutine can outlive the temporary lambda, while
// parameters are copied into its frame.
void TitleBarFrame::toggleMaximize() {
    startIgnoringFailure(
        [](DesktopWindow *window) -> QCoro::Task<void> { co_await window->toggleMaximize(); }(_window));
}

void TitleBarFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const AppTheme theme = AppTheme::light();
    painter.fillRect(rect(), theme.color(ColorRole::surface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.color(ColorRole::border));
}

} // namespace quorvel
