#include "core/screen_kit/screen_scroll.h"

#include "core/components/centred_column.h"
#include "core/theme/app_theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The scroll content paints the page background itself and says it is opaque: the viewport
// and the page beneath it then paint nothing under it, and a scroll moves what is already drawn
// and paints only the strip that comes into view.
class PageContent : public CentredColumn {
public:
    PageContent(int maxWidth, const QMargins &margins) : CentredColumn(maxWidth, margins) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        for (const QRect &area : event->region())
            painter.fillRect(area, AppTheme::current().color(ColorRole::pageBackground));
    }
};

} // namespace

ScreenScroll::ScreenScroll(int maxWidth, QWidget *parent, int spacing) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The centred column places the column in whole pixels, at most maxWidth wide.
    auto *content = new PageContent(maxWidth, QMargins(sideMargin, topMargin, sideMargin, bottomMargin));
    content->setObjectName(QStringLiteral("screen-content"));
    content->columnLayout()->setSpacing(0);
    _columnWidget = new QWidget;
    _columnWidget->setObjectName(QStringLiteral("screen-column"));
    content->columnLayout()->addWidget(_columnWidget);
    _column = new QVBoxLayout(_columnWidget);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(spacing);
    // The page's background is one flat colour: a column that grows or shrinks (a list after a
    // sync) repaints only what it uncovers, not the whole screen.
    content->setAttribute(Qt::WA_StaticContents);
    _columnWidget->setAttribute(Qt::WA_StaticContents);
    setWidget(content);
}

} // namespace quorvel
