/*
 * Keeps a column centred by widening the side margins of its own vertical layout on each resize,
 * so the children need no knowledge of the limit.
 */
#include "core/components/centred_column.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace quorvel {

CentredColumn::CentredColumn(int maxWidth, const QMargins &margins, QWidget *parent)
    : QWidget(parent), _maxWidth(maxWidth), _margins(margins), _layout(new QVBoxLayout(this)) {
    _layout->setContentsMargins(margins);
    _layout->setSpacing(20);
}

void CentredColumn::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeColumn(event->size().width());
}

void CentredColumn::placeColumn(int width) {
    // Beyond the widest column the free room is shared out on both sides.
    const int spare = std::max(0, width - _margins.left() - _margins.right() - _maxWidth);
    // The right side takes the odd pixel: at width 1665 with side margins of 32 and a limit of
    // 1500, spare is 101, the margins become 82 and 83, and the column stays 1500.
    const QMargins margins(_margins.left() + spare / 2, _margins.top(), _margins.right() + spare - spare / 2,
                           _margins.bottom());
    if (_layout->contentsMargins() != margins)
        _layout->setContentsMargins(margins);
}

} // namespace quorvel
