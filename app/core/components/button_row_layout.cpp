/*
 * Measures and places the items that are not empty, either as one right-aligned row or as a
 * full-width stack in reverse order. The hint always describes the row; arrange() chooses between
 * the two from the width it really gets.
 */
#include "core/components/button_row_layout.h"

#include <QWidget>

namespace quorvel {

ButtonRowLayout::ButtonRowLayout(QWidget *parent, int spacing) : ArrangedLayout(parent), _spacing(spacing) {}

void ButtonRowLayout::setSpacing(int spacing) {
    _spacing = spacing;
    invalidate();
}

QSize ButtonRowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    return withMargins(QSize(width + std::max(0, shown - 1) * _spacing, height));
}

// Returns the height used within the area's width. With apply false it only measures: neither the
// items nor the remembered row state change.
int ButtonRowLayout::arrange(const QRect &area, bool apply) const {
    QList<QLayoutItem *> shown;
    int rowWidth = 0;
    int rowHeight = 0;
    for (QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        shown.append(item);
        rowWidth += item->sizeHint().width();
        rowHeight = std::max(rowHeight, item->sizeHint().height());
    }
    if (shown.isEmpty())
        return 0;
    rowWidth += int(shown.size() - 1) * _spacing;
    const bool row = rowWidth <= area.width();
    if (apply)
        _row = row;
    if (row) {
        if (apply) {
            // QRect::right() is left + width - 1, hence the + 1. In an area from 0, 300 wide,
            // buttons of 80 and 100 with spacing 10 start at 110 and 200 and end at 300.
            int x = area.right() + 1 - rowWidth;
            for (QLayoutItem *item : shown) {
                const int width = item->sizeHint().width();
                item->setGeometry(QRect(x, area.top(), width, rowHeight));
                x += width + _spacing;
            }
        }
        return rowHeight;
    }
    int y = area.top();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        QLayoutItem *item = *it;
        const int height =
            item->hasHeightForWidth() ? item->heightForWidth(area.width()) : item->sizeHint().height();
        if (apply)
            item->setGeometry(QRect(area.left(), y, area.width(), height));
        y += height + _spacing;
    }
    // The loop adds a gap after the last item too, which is taken off here: two 40-high buttons
    // with spacing 10 give 90.
    return y - _spacing - area.top();
}

} // namespace quorvel
