#pragma once

#include "core/components/arranged_layout.h"

namespace quorvel {

// Two children side by side when the width available to them (inside the
// layout's margins) is at least `threshold`, stacked below it.
//
// Side by side: the first child fills the width left by the second, whose
// width is fixed (setSecondWidth) or its size hint; or the second fills the
// width left by a first of fixed width (setFirstWidth); or both take half
// (setEqualWidths). The children align to the row's top by default
// (setRowAlignment), or both take the row's height (setEqualRowHeights).
// Stacked: each child takes the full width (or its hint width,
// setSecondStackedAlignment), the first above the second unless
// setSecondAboveWhenStacked; setHiddenWhenStacked drops one of them instead.
// A hidden child takes no room and no gap.
//
//     auto *split = new SplitLayout(1060, container);
//     split->addWidget(taskList);
//     split->addWidget(sideColumn);
//     split->setSecondWidth(310);
//     split->setRowSpacing(20);
//     split->setStackSpacing(12);
class SplitLayout : public ArrangedLayout {
    Q_OBJECT
public:
    explicit SplitLayout(int threshold, QWidget *parent = nullptr);

    static bool sideBySideAt(qreal width, int threshold) { return width >= threshold; }

    void setThreshold(int threshold);
    int threshold() const { return _threshold; }
    void setRowSpacing(int spacing);
    void setStackSpacing(int spacing);
    // -1: the second child's size hint; otherwise a fixed width side by side.
    void setSecondWidth(int width);
    void setEqualWidths(bool equal);
    // -1 (the default): as above; otherwise the first child is this wide side by side and the
    // second fills the rest (an avatar before its texts).
    void setFirstWidth(int width);
    // Side by side, both children take the height of the taller one (panels of one row).
    void setEqualRowHeights(bool equal);
    void setRowAlignment(Qt::Alignment alignment);
    // 0 (the default) stretches the second child across the width when stacked;
    // Qt::AlignLeft / AlignRight / AlignHCenter keep its hint width there.
    void setSecondStackedAlignment(Qt::Alignment alignment);
    void setSecondAboveWhenStacked(bool above);
    // Hides child 0 or 1 while stacked (and shows it side by side); -1 for none.
    void setHiddenWhenStacked(int index);

    // The arrangement chosen at the last geometry.
    bool isSideBySide() const { return _sideBySide; }

    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

Q_SIGNALS:
    // Emitted when a new geometry switches between the two arrangements.
    void arrangementChanged(bool sideBySide);

protected:
    int arrange(const QRect &area, bool apply) const override;

private:
    QWidget *hiddenWhenStackedWidget() const;

    int _threshold;
    int _rowSpacing = 16;
    int _stackSpacing = 16;
    int _secondWidth = -1;
    bool _equalWidths = false;
    int _firstWidth = -1;
    bool _equalRowHeights = false;
    Qt::Alignment _rowAlignment = Qt::AlignTop;
    Qt::Alignment _secondStackedAlignment = {};
    bool _secondAbove = false;
    int _hiddenWhenStacked = -1;
    bool _sideBySide = false;
};

} // namespace quorvel
