/*
 * Builds one panel per tile, with an icon beside a label above a value, and puts the panels into a
 * column grid. The constructor leaves the texts empty, and setTile fills them in by index. Tile
 * order is fixed at construction, so an index means the same tile throughout.
 */
#include "core/components/stat_tiles.h"

#include "core/components/app_panel.h"
#include "core/components/clamped_label.h"
#include "core/components/icon_tile.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/screen_kit/label_text.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

StatTiles::StatTiles(const QList<Tile> &tiles, const QList<ColumnBreakpoint> &breakpoints,
                     int fallbackColumns, QWidget *parent)
    : QWidget(parent) {
    _grid = new ColumnGridLayout(breakpoints, fallbackColumns, this);
    _grid->setSpacing(12);
    for (const Tile &tile : tiles) {
        auto *panel = new AppPanel(nullptr, 18);
        panel->setObjectName(tile.name);
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(new IconTile(tile.icon, tile.accent, 42), 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto *label = new TextLabel(TextRole::bodySmall);
        label->setObjectName(tile.name + QStringLiteral("-label"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto *value = new ClampedLabel(1);
        value->setObjectName(tile.name + QStringLiteral("-value"));
        value->setFont(themeFont(24, 700));
        value->setColor(AppTheme::current().color(ColorRole::text));
        texts->addWidget(label);
        texts->addWidget(value);
        row->addLayout(texts, 1);
        panel->contentLayout()->addLayout(row);
        _grid->addWidget(panel);
        // The three lists grow together, so one index finds a tile's panel, label and value.
        _panels.append(panel);
        _labels.append(label);
        _values.append(value);
    }
}

// An index outside the tiles is ignored: with three tiles, 0 to 2 are written and 3 returns early.
void StatTiles::setTile(int index, const QString &label, const QString &value) {
    if (index < 0 || index >= _panels.size())
        return;
    setTextIfChanged(_labels.at(index), label);
    _values.at(index)->setText(value);
    // The panel is named with both texts, such as "Ongoing 3", so the figure is announced with its
    // meaning.
    _panels.at(index)->setAccessibleName(label + QLatin1Char(' ') + value);
}

// Unlike setTile, this does not check the index, which must be from 0 to count() - 1.
QString StatTiles::labelText(int index) const {
    return _labels.at(index)->text();
}

QString StatTiles::valueText(int index) const {
    return _values.at(index)->text();
}

} // namespace quorvel
