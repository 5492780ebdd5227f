/*
 * Wraps a content widget in a padded box that it paints itself, while a separate SoftShadow object
 * handles the shadow. The widget's own painting goes through the static paint(), so other callers
 * get the same box, and the shadow's opaque flag is derived from the background's alpha.
 */
#include "core/components/app_panel.h"

#include "core/components/rounded_box.h"
#include "core/components/soft_shadow.h"
#include "core/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvel {

AppPanel::AppPanel(QWidget *content, int padding, const QColor &background, QWidget *parent)
    : QWidget(parent), _layout(new QVBoxLayout(this)), _padding(std::max(0, padding)),
      _background(background.isValid() ? background : AppTheme::current().color(ColorRole::surface)),
      _shadow(new SoftShadow(this, ShadowSpec::panel())) {
    _layout->setContentsMargins(_padding, _padding, _padding, _padding);
    _layout->setSpacing(0);
    // An opaque panel hides the middle of its shadow: that part is not drawn.
    _shadow->setBoxOpaque(_background.alpha() == 255);
    setContent(content);
}

void AppPanel::setContent(QWidget *content) {
    if (content == _content)
        return;
    // Destroying the old widget also takes it out of the layout. The check above matters here:
    // without it, passing the current content again would delete the widget that is about to be
    // added.
    delete _content;
    _content = content;
    if (_content)
        _layout->addWidget(_content);
}

void AppPanel::setPadding(int padding) {
    _padding = std::max(0, padding);
    _layout->setContentsMargins(_padding, _padding, _padding, _padding);
}

void AppPanel::setBackground(const QColor &background) {
    _background = background;
    // A translucent fill lets the middle of the shadow show through, so the flag must follow each
    // colour change.
    _shadow->setBoxOpaque(_background.alpha() == 255);
    update();
}

void AppPanel::paint(QPainter &painter, const QRectF &area, const QColor &background) {
    const AppTheme &theme = AppTheme::current();
    // The border's centre line runs half a pixel inside the edge, so a panel radius of 14 becomes
    // 13.5 below.
    const qreal radius = theme.shapes().panelRadius;
    QColor border = theme.color(ColorRole::border);
    border.setAlphaF(0.85f);

    // The 1-pixel border sits on the half-pixel grid inside the box.
    paintRoundedBox(painter, area, radius - 0.5, background, border);
}

void AppPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, rect(), _background);
}

} // namespace quorvel
