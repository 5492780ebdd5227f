#pragma once

#include "core/components/arranged_layout.h"

namespace quorvel {

// One width threshold of a column grid: `columns` columns from `minWidth` up.
struct ColumnBreakpoint {
    int minWidth;
    int columns;
};

// Children in rows of equal-width columns. The column count follows the width
// available to the grid: the first breakpoint (widest first) whose minWidth it
// reaches, else `fallbackColumns`. Each cell is (width − (columns − 1) × gap)
// ÷ columns wide, so a row fills the width exactly (a remainder pixel goes to
// the cells from the left); rows are `verticalSpacing` apart. Cells of a row
// share the row's height unless setEqualRowHeights(false).
//
//     auto *grid = new ColumnGridLayout({{920, 3}, {600, 2}}, 1, container);
//     grid->setSpacing(14);
class ColumnGridLayout : public ArrangedLayout {
    Q_OBJECT
public:
    ColumnGridLayout(QList<ColumnBreakpoint> breakpoints, int fallbackColumns, QWidget *parent = nullptr);

    static int columnsFor(int width, const QList<ColumnBreakpoint> &breakpoints, int fallbackColumns);
    // The left edge and width of column `column` of `columns` in `width` with `gap`.
    static QPair<int, int> cellSpan(int width, int columns, int gap, int column);

    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    // Sets both gaps.
    void setSpacing(int spacing) override;
    void setEqualRowHeights(bool equal);
    // The column count chosen at the last geometry.
    int columns() const { return _columns; }

    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

Q_SIGNALS:
    void columnsChanged(int columns);

protected:
    int arrange(const QRect &area, bool apply) const override;

private:
    QList<ColumnBreakpoint> _breakpoints;
    int _fallbackColumns;
    int _horizontalSpacing = 12;
    int _verticalSpacing = 12;
    bool _equalRowHeights = true;
    int _columns = 0;
};

} // namespace quorvel
