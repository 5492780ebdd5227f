/*
 * Builds a column of a heading with the master switch, a divider, a grid of type switches and a
 * notice, and fills it from the stored preferences. The rows are created once from
 * knownNotificationTypes() and stay parallel to that list, which sync relies on when it pairs them
 * by index. Presses go out as signals carrying the requested position, and the owner's next sync
 * call sets what the switches show.
 */
#include "features/profile/notification_preferences_panel.h"

#include "core/components/column_grid_layout.h"
#include "core/components/panel_heading.h"
#include "core/components/text_label.h"
#include "core/components/toggle_switch.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/profile/notification_type_labels.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The busyAction value that stands for a running preference save; other actions leave the switches
// usable.
const QString preferencesKey = QStringLiteral("notification-preferences");

// Touches the switch only where its state differs, so repeated sync calls with the same data cause
// no setter calls.
void place(ToggleSwitch *toggle, bool checked, bool enabled) {
    if (toggle->isChecked() != checked)
        toggle->setChecked(checked);
    if (toggle->isEnabled() != enabled)
        toggle->setEnabled(enabled);
}

} // namespace

NotificationPreferencesPanel::NotificationPreferencesPanel(QWidget *parent)
    : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("notification-preferences-panel"));
    const AppTheme &theme = AppTheme::current();
    _heading = new PanelHeading(QLatin1String(icons::bell), theme.color(ColorRole::accent));
    _master = new ToggleSwitch;
    _master->setObjectName(QStringLiteral("email-notifications-master"));
    _master->setFollowsClicks(false);
    _heading->setTrailing(_master);
    connect(_master, &ToggleSwitch::toggleRequested, this, &NotificationPreferencesPanel::masterRequested);

    auto *divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    divider->setFixedHeight(1);

    auto *grid = new QWidget;
    grid->setObjectName(QStringLiteral("email-notification-types"));
    auto *columns = new ColumnGridLayout({{twoColumnWidth, 2}}, 1, grid);
    columns->setHorizontalSpacing(28);
    columns->setVerticalSpacing(2);
    columns->setEqualRowHeights(true);
    for (const NotificationTypeLabel &known : knownNotificationTypes()) {
        auto *row = new SwitchRow;
        row->setObjectName(QStringLiteral("email-notification-row-") + known.type);
        theme.applyTextStyle(row->titleLabel(), TextRole::bodyMedium, QStringLiteral("text"));
        ToggleSwitch *toggle = row->toggle();
        toggle->setObjectName(QStringLiteral("email-notification-") + known.type);
        toggle->setFollowsClicks(false);
        // The lambda keeps its own copy of the type, so each switch reports the type of its own
        // row.
        const QString type = known.type;
        connect(toggle, &ToggleSwitch::toggleRequested, this,
                [this, type](bool on) { Q_EMIT typeRequested(type, on); });
        columns->addWidget(row);
        _rows.append(row);
    }

    _notice = new TextLabel;
    _notice->setObjectName(QStringLiteral("email-notification-security-notice"));
    _notice->setWordWrap(true);
    _notice->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_notice, TextRole::bodySmall);

    QVBoxLayout *column = contentLayout();
    column->setSpacing(14);
    column->addWidget(_heading);
    column->addWidget(divider);
    column->addWidget(grid);
    column->addWidget(_notice);
}

// Finds the row by the object name given in the constructor, so the prefix must stay the same in
// both places. An unknown type gives nullptr.
ToggleSwitch *NotificationPreferencesPanel::typeSwitch(const QString &type) const {
    for (SwitchRow *row : _rows)
        if (row->toggle()->objectName() == QStringLiteral("email-notification-") + type)
            return row->toggle();
    return nullptr;
}

void NotificationPreferencesPanel::sync(const AppStrings &s,
                                        const std::optional<NotificationEmailPreferences> &preferences,
                                        const std::optional<QString> &busyAction) {
    _heading->setTexts(s.t(QStringLiteral("emailNotificationSettings")),
                       s.t(QStringLiteral("emailNotificationDescription")));
    _master->setAccessibleName(s.t(QStringLiteral("emailNotificationSettings")));
    // An empty busyAction compares unequal to the key, so with preferences loaded the switches are
    // enabled when nothing runs or when another action does.
    const bool masterEnabled = preferences.has_value() && busyAction != preferencesKey;
    place(_master, preferences && preferences->emailEnabled, masterEnabled);
    const QList<NotificationTypeLabel> &types = knownNotificationTypes();
    for (qsizetype i = 0; i < types.size(); ++i) {
        SwitchRow *row = _rows.at(i);
        row->setTexts(s.t(types.at(i).labelKey));
        // A type absent from the stored map counts as on, as does every type while there are no
        // preferences. With a map holding only TASK_EXPIRED = false, that one row shows off and
        // the others on.
        const bool on = !preferences || preferences->typeEnabled.value(types.at(i).type, true);
        // masterEnabled is false without preferences, and the && then stops before the optional is
        // dereferenced; keep this order.
        place(row->toggle(), on, masterEnabled && preferences->emailEnabled);
    }
    const QString notice = s.t(QStringLiteral("emailNotificationSecurityNotice"));
    if (_notice->text() != notice)
        _notice->setText(notice);
}

} // namespace quorvel
