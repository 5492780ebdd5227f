/*
 * Lays out a panel's head row: an optional icon tile, a column with title and description, and an
 * optional control at the end. The tile is fixed at construction; setTexts() and setTrailing() may
 * be called repeatedly, and setTexts() realigns the title according to whether there is a tile and
 * a description.
 */
#include "core/components/panel_heading.h"
#include "core/components/text_label.h"

#include "core/components/icon_tile.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

PanelHeading::PanelHeading(const QString &icon, const QColor &iconColor, QWidget *parent)
    : QWidget(parent), _title(new TextLabel(this)), _description(new TextLabel(this)),
      _row(new QHBoxLayout(this)) {
    const AppTheme &theme = AppTheme::current();
    _title->setObjectName(QStringLiteral("panel-heading-title"));
    _title->setWordWrap(true);
    _title->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_title, TextRole::titleMedium);
    _description->setObjectName(QStringLiteral("panel-heading-description"));
    _description->setWordWrap(true);
    _description->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_description, TextRole::bodyMedium);
    // Hidden until setTexts() brings a description, so an empty label takes no room or spacing.
    _description->hide();

    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(14);
    if (!icon.isEmpty()) {
        _tile = new IconTile(icon, iconColor.isValid() ? iconColor : theme.color(ColorRole::accent),
                             iconTileSize, this);
        _row->addWidget(_tile, 0, Qt::AlignTop);
    }
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(3);
    texts->addWidget(_title);
    texts->addWidget(_description);
    // Without a description the title stands level with the middle of the icon tile.
    texts->addStretch(1);
    _row->addLayout(texts, 1);
}

void PanelHeading::setTexts(const QString &title, const QString &description) {
    if (_title->text() != title)
        _title->setText(title);
    if (_description->text() != description)
        _description->setText(description);
    setShown(_description, !description.isEmpty());
    // With a tile and no description, the title is made at least 40 high, like the tile, and
    // centred in that height. Otherwise both settings are reset, so a description added later sits
    // directly under the title.
    _title->setMinimumHeight(_tile && description.isEmpty() ? iconTileSize : 0);
    _title->setAlignment(Qt::AlignLeft | (_tile && description.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop));
}

// Passing the current control again must return early, or it would be deleted and then used.
// Deleting a widget also takes it out of the row, and deleting null does nothing.
void PanelHeading::setTrailing(QWidget *control) {
    if (control == _trailing)
        return;
    delete _trailing;
    _trailing = control;
    if (_trailing)
        _row->addWidget(_trailing, 0, Qt::AlignVCenter);
}

} // namespace quorvel
