/*
 * Paints a single icon pixmap that fills a widget of fixed size; the setters repaint only when the
 * value really changes.
 */
#include "core/components/icon_view.h"

#include "core/theme/app_icons.h"

#include <QPainter>

namespace quorvel {

IconView::IconView(const QString &name, const QColor &color, int size, QWidget *parent)
    : QWidget(parent), _name(name), _color(color), _size(size) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconView::setIcon(const QString &name) {
    if (name == _name)
        return;
    _name = name;
    update();
}

void IconView::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    update();
}

void IconView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The pixmap is requested for the current device pixel ratio at each paint, so it follows a
    // move to another screen.
    painter.drawPixmap(0, 0, AppIcons::pixmap(_name, _color, _size, devicePixelRatioF()));
}

} // namespace quorvel
