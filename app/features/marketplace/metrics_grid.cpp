/*
 * Shows four key figures as tiles built from one table. The constructor makes a panel with icon,
 * label and value for each table row and keeps them in lists of the same order. sync then writes
 * the texts by position, so the widgets themselves are made only once.
 */
#include "features/marketplace/metrics_grid.h"

#include "core/components/app_panel.h"
#include "core/components/clamped_label.h"
#include "core/components/column_grid_layout.h"
#include "core/components/icon_tile.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace {

struct TileSpec {
    const char *name;
    const char *labelKey;
    const char *icon;
    // Includes alpha in the top byte, which QColor::fromRgba keeps; QColor's constructor from a
    // QRgb would ignore it.
    QRgb accent;
};

// The order is shared with the values in sync: index 0 is the open tasks, index 3 the frozen
// balance. A further row also needs a value at its index and a higher loop bound there.
const TileSpec tileSpecs[] = {
    {"metric-open-tasks", "openTasks", icons::storefront, 0xFF5B5CE2},
    {"metric-in-progress", "inProgress", icons::schedule, 0xFF3385FF},
    {"metric-completed", "completedWeek", icons::taskAlt, 0xFF17A673},
    {"metric-frozen", "frozenBalance", icons::lock, 0xFFF79009},
};

} // namespace

MetricsGrid::MetricsGrid(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("metrics-grid"));
    _grid = new ColumnGridLayout({{fourColumnWidth, 4}}, 2, this);
    _grid->setSpacing(12);
    for (const TileSpec &spec : tileSpecs) {
        auto *panel = new AppPanel(nullptr, 18);
        panel->setObjectName(QString::fromLatin1(spec.name));
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(new IconTile(QLatin1String(spec.icon), QColor::fromRgba(spec.accent), 42), 0,
                       Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto *label = new ClampedLabel(1);
        label->setObjectName(QStringLiteral("metric-label"));
        label->setTextStyle(TextRole::bodySmall);
        auto *value = new ClampedLabel(1);
        value->setObjectName(QStringLiteral("metric-value"));
        value->setFont(themeFont(22, 700));
        value->setColor(AppTheme::current().color(ColorRole::text));
        texts->addWidget(label);
        texts->addWidget(value);
        // The stretch gives the texts the width that the icon leaves.
        row->addLayout(texts, 1);
        panel->contentLayout()->addLayout(row);
        _grid->addWidget(panel);
        _tiles.append(panel);
        _labels.append(label);
        _values.append(value);
    }
}

void MetricsGrid::sync(const AppStrings &strings, const MarketMetrics &metrics) {
    // Must follow the order of tileSpecs. The counts are plain numbers, while the frozen amount is
    // in minor units and is formatted with its currency.
    const QString values[] = {QString::number(metrics.openTasks), QString::number(metrics.inProgress),
                              QString::number(metrics.completed),
                              formatMoney(metrics.frozenMinor, metrics.frozenCurrency)};
    for (int i = 0; i < 4; ++i) {
        // Looked up at every sync so that the label follows the language.
        _labels.at(i)->setText(strings.t(QLatin1String(tileSpecs[i].labelKey)));
        _values.at(i)->setText(values[i]);
    }
}

int MetricsGrid::columns() const {
    return _grid->columns();
}

// The tile index runs from 0 to 3 in the order of tileSpecs; at() has no fallback for an index
// outside that range.
QString MetricsGrid::labelText(int tile) const {
    return _labels.at(tile)->text();
}

QString MetricsGrid::valueText(int tile) const {
    return _values.at(tile)->text();
}

} // namespace quorvel
