#include "core/components/app_panel.h"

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
    setContent(content);
}

void AppPanel::setContent(QWidget *content) {
    if (content == _content)
        return;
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
    update();
}

void AppPanel::paint(QPainter &painter, const QRectF &area, const QColor &background) {
    const AppTheme &theme = AppTheme::current();
    const qreal radius = theme.shapes().panelRadius;
    QColor border = theme.color(ColorRole::border);
    border.setAlphaF(0.85f);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill reaches the middle of the 1-pixel border; the border is the ring between the box's
    // outline and the same outline 1 pixel inside, filled rather than stroked (a stroke of a
    // rounded outline costs the raster engine several times a fill).
    QPainterPath face;
    face.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    painter.fillPath(face, background);
    QPainterPath ring;
    ring.addRoundedRect(area, radius, radius);
    ring.addRoundedRect(area.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.fillPath(ring, border);
    painter.restore();
}

void AppPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, rect(), _background);
}

} // namespace quorvel
