/*
 * Arranges two children side by side or stacked, depending on whether the width inside the margins
 * passes the threshold test. setGeometry settles the mode, shows or hides the managed child, has
 * the base class place the items and then reports a change of mode. The arrange method works out
 * the height for both modes and moves the items only when asked to apply. Setters invalidate the
 * layout, so a new value takes effect at the next layout pass.
 */
#include "core/components/split_layout.h"

#include "core/components/layout_item_height.h"

#include <QWidget>

namespace quorvel {

SplitLayout::SplitLayout(int threshold, QWidget *parent) : ArrangedLayout(parent), _threshold(threshold) {}

void SplitLayout::setThreshold(int threshold) {
    _threshold = threshold;
    invalidate();
}

void SplitLayout::setRowSpacing(int spacing) {
    _rowSpacing = spacing;
    invalidate();
}

void SplitLayout::setStackSpacing(int spacing) {
    _stackSpacing = spacing;
    invalidate();
}

void SplitLayout::setSecondWidth(int width) {
    _secondWidth = width;
    invalidate();
}

void SplitLayout::setEqualWidths(bool equal) {
    _equalWidths = equal;
    invalidate();
}

void SplitLayout::setFirstWidth(int width) {
    _firstWidth = width;
    invalidate();
}

void SplitLayout::setEqualRowHeights(bool equal) {
    _equalRowHeights = equal;
    invalidate();
}

void SplitLayout::setRowAlignment(Qt::Alignment alignment) {
    _rowAlignment = alignment;
    invalidate();
}

void SplitLayout::setSecondStackedAlignment(Qt::Alignment alignment) {
    _secondStackedAlignment = alignment;
    invalidate();
}

void SplitLayout::setSecondAboveWhenStacked(bool above) {
    _secondAbove = above;
    invalidate();
}

void SplitLayout::setHiddenWhenStacked(int index) {
    _hiddenWhenStacked = index;
    invalidate();
}

QSize SplitLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (int i = 0; i < std::min<int>(2, count()); ++i) {
        const QSize hint = itemAt(i)->sizeHint();
        int itemWidth = hint.width();
        // A fixed width of 0 or more replaces the child's own hint; a negative value means none is
        // set.
        if (i == 0 && _firstWidth >= 0)
            itemWidth = _firstWidth;
        else if (i == 1 && _secondWidth >= 0)
            itemWidth = _secondWidth;
        width += itemWidth + (i == 1 ? _rowSpacing : 0);
        height = std::max(height, hint.height());
    }
    // Asks for at least the threshold: children of 300 and 200 with a spacing of 16 need 516, but
    // a threshold of 600 raises the hint to 600.
    return withMargins(QSize(std::max(width, _threshold), height));
}

void SplitLayout::setGeometry(const QRect &rect) {
    const bool wasSideBySide = _sideBySide;
    _sideBySide = sideBySideAt(rect.marginsRemoved(contentsMargins()).width(), _threshold);
    // Must come before the placing, because Qt's widget items ignore a geometry while their widget
    // is hidden. The signal below comes last, so receivers find the children already arranged.
    if (QWidget *managed = hiddenWhenStackedWidget())
        managed->setVisible(_sideBySide);
    ArrangedLayout::setGeometry(rect);
    if (wasSideBySide != _sideBySide)
        Q_EMIT arrangementChanged(_sideBySide);
}

QWidget *SplitLayout::hiddenWhenStackedWidget() const {
    // An index outside the two places or beyond the present children means that nothing is
    // managed. A nested layout at that index also yields null, having no widget of its own.
    if (_hiddenWhenStacked < 0 || _hiddenWhenStacked > 1 || _hiddenWhenStacked >= count())
        return nullptr;
    return itemAt(_hiddenWhenStacked)->widget();
}

// Measuring and placing share this one calculation, so the returned height matches the geometry
// that is set when apply is true.
int SplitLayout::arrange(const QRect &area, bool apply) const {
    const bool row = sideBySideAt(area.width(), _threshold);
    QLayoutItem *first = itemAt(0);
    QLayoutItem *second = itemAt(1);
    // A child hidden by the caller takes no room; the one this layout hides
    // while stacked takes part side by side whatever its current visibility.
    const QWidget *managed = hiddenWhenStackedWidget();
    const auto present = [&](QLayoutItem *item) {
        if (!item)
            return false;
        // Decided by the mode and not by visibility, since a height may be asked for at a row
        // width while the widget is still hidden from the stacked mode.
        if (managed && item->widget() == managed)
            return row;
        return !item->isEmpty();
    };
    const bool hasFirst = present(first);
    const bool hasSecond = present(second);

    if (row && hasFirst && hasSecond) {
        int secondWidth;
        // Equal widths win over a fixed first width, which wins over a fixed second width; the
        // natural width comes last. With 801 pixels and a spacing of 20, equal widths give 390 to
        // the second child and the remaining 391 to the first.
        if (_equalWidths)
            secondWidth = (area.width() - _rowSpacing) / 2;
        else if (_firstWidth >= 0)
            secondWidth = std::max(0, area.width() - _rowSpacing - std::min(_firstWidth, area.width()));
        else if (_secondWidth >= 0)
            secondWidth = std::min(_secondWidth, area.width());
        else
            secondWidth = layoutItemNaturalWidth(second, area.width());
        const int firstWidth = std::max(0, area.width() - _rowSpacing - secondWidth);
        // Heights are taken at the final widths, as wrapped text grows taller when it gets
        // narrower.
        int firstHeight = layoutItemHeight(first, firstWidth);
        int secondHeight = layoutItemHeight(second, secondWidth);
        const int height = std::max(firstHeight, secondHeight);
        if (_equalRowHeights)
            firstHeight = secondHeight = height;
        if (apply) {
            // In a row 100 high, a child of 40 starts 60 down when aligned to the bottom and 30
            // down when centred.
            const auto top = [&](int itemHeight) {
                if (_rowAlignment & Qt::AlignBottom)
                    return area.top() + height - itemHeight;
                if (_rowAlignment & Qt::AlignVCenter)
                    return area.top() + (height - itemHeight) / 2;
                return area.top();
            };
            first->setGeometry(QRect(area.left(), top(firstHeight), firstWidth, firstHeight));
            second->setGeometry(
                QRect(area.left() + firstWidth + _rowSpacing, top(secondHeight), secondWidth, secondHeight));
        }
        return height;
    }

    // Stacked (or only one child present).
    QList<QLayoutItem *> order;
    if (hasFirst)
        order.append(first);
    if (hasSecond) {
        if (_secondAbove && !row)
            order.prepend(second);
        else
            order.append(second);
    }
    int y = area.top();
    for (QLayoutItem *item : order) {
        // Spacing goes between children only, so a single child adds none.
        if (item != order.first())
            y += _stackSpacing;
        int width = area.width();
        int left = area.left();
        if (item == second && (_secondStackedAlignment & Qt::AlignHorizontal_Mask)) {
            width = layoutItemNaturalWidth(item, area.width());
            // QRect::right() is the last pixel inside, hence the added 1: in an area from 0 with
            // width 300, a child of 100 starts at 200.
            if (_secondStackedAlignment & Qt::AlignRight)
                left = area.right() + 1 - width;
            else if (_secondStackedAlignment & Qt::AlignHCenter)
                left = area.left() + (area.width() - width) / 2;
        }
        const int height = layoutItemHeight(item, width);
        if (apply)
            item->setGeometry(QRect(left, y, width, height));
        y += height;
    }
    // With no child present, y has not moved and the height is 0.
    return y - area.top();
}

} // namespace quorvel
