#pragma once

#include "features/marketplace/marketplace_figures.h"

#include <QList>
#include <QWidget>

namespace quorvel {

class AppStrings;
class ClampedLabel;
class ColumnGridLayout;
class IconTile;

// The four key figures of the marketplace: open tasks, trades in progress, completed trades and
// the frozen balance, each a tile with an icon in a tinted square, a small grey label and a large
// value (both cut to one line). Four tiles per row from 840 wide, two below; gaps of 12.
class MetricsGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int fourColumnWidth = 840;

    explicit MetricsGrid(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const MarketMetrics &metrics);
    int columns() const;
    // Tile i (0..3): its label and value as shown.
    QString labelText(int tile) const;
    QString valueText(int tile) const;
    QWidget *tile(int index) const { return _tiles.at(index); }

private:
    ColumnGridLayout *_grid;
    QList<QWidget *> _tiles;
    QList<ClampedLabel *> _labels;
    QList<ClampedLabel *> _values;
};

} // namespace quorvel
