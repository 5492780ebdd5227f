#pragma once

#include "core/components/column_grid_layout.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace quorvel {

class ClampedLabel;
class TextLabel;

// A row of key-figure tiles: each a panel with an icon in a square tinted with its accent, a small
// grey label (wrapped onto a second line where a language needs it, never cut) and a large value
// (cut to one line), in equal columns 12 apart whose count follows the width (ColumnGridLayout's
// breakpoints).
//
//     auto *stats = new StatTiles({{"stat-ongoing", icons::work, QColor(0xFF5B5CE2)}, ...},
//                                 {{651, 3}}, 1);
//     stats->setTile(0, s.t("ongoing"), QString::number(ongoing));
class StatTiles : public QWidget {
    Q_OBJECT
public:
    struct Tile {
        QString name; // the tile panel's objectName
        QString icon; // a name from app_icons.h
        QColor accent;
    };

    StatTiles(const QList<Tile> &tiles, const QList<ColumnBreakpoint> &breakpoints, int fallbackColumns,
              QWidget *parent = nullptr);

    void setTile(int index, const QString &label, const QString &value);
    int count() const { return int(_panels.size()); }
    int columns() const { return _grid->columns(); }
    QWidget *tile(int index) const { return _panels.at(index); }
    QString labelText(int index) const;
    QString valueText(int index) const;

private:
    ColumnGridLayout *_grid;
    QList<QWidget *> _panels;
    QList<TextLabel *> _labels;
    QList<ClampedLabel *> _values;
};

} // namespace quorvel
