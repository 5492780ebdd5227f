#include "core/screen_kit/screen_scroll.h"

#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

ScreenScroll::ScreenScroll(int maxWidth, QWidget *parent, int spacing) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("screen-content"));
    AppTheme::setSurface(content, QStringLiteral("page"));
    auto *centred = new QHBoxLayout(content);
    centred->setContentsMargins(sideMargin, topMargin, sideMargin, bottomMargin);
    centred->setSpacing(0);
    _columnWidget = new QWidget;
    _columnWidget->setObjectName(QStringLiteral("screen-column"));
    _columnWidget->setMaximumWidth(maxWidth);
    // The stretches share what the column leaves; the column takes all it may.
    centred->addStretch(1);
    centred->addWidget(_columnWidget, 1000);
    centred->addStretch(1);
    _column = new QVBoxLayout(_columnWidget);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(spacing);
    setWidget(content);
}

} // namespace quorvel
