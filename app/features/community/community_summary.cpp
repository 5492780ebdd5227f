/*
 * Shows level, points and invite code as three tiles in a grid that changes column count with
 * width. The constructor builds the widgets once with no texts; sync() fills them in and returns
 * early when neither the values nor the language changed. A click on the copy button puts the
 * stored code on the clipboard and then emits inviteCodeCopied().
 */
#include "features/community/community_summary.h"

#include "core/components/app_panel.h"
#include "core/components/column_grid_layout.h"
#include "core/components/icon_tile.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QLabel *valueLabel(const QString &name) {
    auto *label = new TextLabel;
    label->setObjectName(name);
    // Plain text makes a value containing markup characters appear literally instead of being read
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The member copies a value by selecting it (with the mouse or the keyboard).
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setCursor(Qt::IBeamCursor);
    AppTheme::current().applyTextStyle(label, TextRole::headlineSmall);
    return label;
}

} // namespace

CommunitySummary::CommunitySummary(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("community-summary"));
    _grid = new ColumnGridLayout({{sideBySideWidth, 3}}, 1, this);
    _grid->setSpacing(gap);

    _copy = new QPushButton;
    _copy->setObjectName(QStringLiteral("copy-invite-code"));
    _copy->setProperty("variant", QStringLiteral("icon"));
    _copy->setCursor(Qt::PointingHandCursor);
    // Two stacked squares: the usual picture of "copy".
    _copy->setIcon(
        AppIcons::icon(QLatin1String(icons::windowRestore), AppTheme::current().color(ColorRole::accent)));

    // The label members hold no valid pointer until tile() assigns them, so all three calls must
    // come before the first sync().
    _grid->addWidget(
        tile(QStringLiteral("summary-level"), QLatin1String(icons::verified), _level, _levelLabel));
    _grid->addWidget(
        tile(QStringLiteral("summary-points"), QLatin1String(icons::bolt), _points, _pointsLabel));
    _grid->addWidget(
        tile(QStringLiteral("summary-invite"), QLatin1String(icons::groups), _invite, _inviteLabel, _copy));

    connect(_copy, &QPushButton::clicked, this, [this] {
        if (!_values.hasInviteCode)
            return;
        // The code comes from the values stored by the last sync(), not from the label. The
        // clipboard is set before the signal goes out, so a slot called directly already finds the
        // code there.
        QApplication::clipboard()->setText(_values.inviteCode);
        Q_EMIT inviteCodeCopied();
    });
}

// Hands the two labels back through the reference parameters and returns the panel for the grid.
// Object names derive from `name`: "summary-level" gives "summary-level-value" and
// "summary-level-label". A null `action` leaves the row without a button.
QWidget *CommunitySummary::tile(const QString &name, const QString &icon, QLabel *&value, QLabel *&label,
                                QPushButton *action) {
    auto *panel = new AppPanel(nullptr, 18);
    panel->setObjectName(name);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(new IconTile(icon, AppTheme::current().color(ColorRole::info), 44), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    value = valueLabel(name + QStringLiteral("-value"));
    texts->addWidget(value);
    label = new TextLabel;
    label->setObjectName(name + QStringLiteral("-label"));
    label->setWordWrap(true);
    AppTheme::current().applyTextStyle(label, TextRole::bodySmall);
    texts->addWidget(label);
    row->addLayout(texts, 1);
    if (action)
        row->addWidget(action, 0, Qt::AlignTop);
    panel->contentLayout()->addLayout(row);
    return panel;
}

void CommunitySummary::sync(const AppStrings &s, const CommunitySummaryValues &values) {
    // _synced forces the first call through even if the incoming values equal the default ones;
    // without it the labels could stay blank. The language is compared too, because the same
    // values need new captions after a language switch.
    if (_synced && values == _values && s.languageSubtag() == _language)
        return;
    _synced = true;
    _values = values;
    _language = s.languageSubtag();
    _level->setText(values.level);
    _points->setText(values.points);
    _invite->setText(values.inviteCode);
    _levelLabel->setText(s.t(QStringLiteral("communityLevel")));
    _pointsLabel->setText(s.t(QStringLiteral("rewardPoints")));
    _inviteLabel->setText(s.t(QStringLiteral("inviteCode")));
    _copy->setToolTip(s.t(QStringLiteral("copyInviteCode")));
    _copy->setAccessibleName(s.t(QStringLiteral("copyInviteCode")));
    // Both conditions count: a code flagged as present but empty would leave nothing to copy, so
    // the button is hidden then too.
    setShown(_copy, values.hasInviteCode && !values.inviteCode.isEmpty());
}

} // namespace quorvel
