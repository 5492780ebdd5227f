#include "core/screen_kit/screen_scroll.h"

#include "core/components/centred_column.h"
#include "core/theme/app_theme.h"

#include <QVBoxLayout>

namespace quorvel {

ScreenScroll::ScreenScroll(int maxWidth, QWidget *parent, int spacing) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The centred column places the column in whole pixels, at most maxWidth wide.
    auto *content = new CentredColumn(maxWidth, QMargins(sideMargin, topMargin, sideMargin, bottomMargin));
    content->setObjectName(QStringLiteral("screen-content"));
    AppTheme::setSurface(content, QStringLiteral("page"));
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
