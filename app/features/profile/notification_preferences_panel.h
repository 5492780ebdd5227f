#pragma once

#include "core/components/app_panel.h"
#include "data/models/social_models.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;

namespace quorvel {

class AppStrings;
class PanelHeading;
class SwitchRow;
class ToggleSwitch;

// The e-mail notification switches: the master switch beside the heading, then one compact line
// per known notification type (two columns when the panel is wide enough), then a note that
// security e-mails are not affected.
//
// The switches show what the service stored and never move on their own: a press asks for the
// other position (masterRequested, typeRequested), and the switch moves when the answer has
// replaced the preferences. Without preferences the master switch shows off and every type on,
// all disabled; while a preference save runs every switch is disabled; the type switches are also
// disabled while e-mail notifications are off as a whole, keeping their positions.
class NotificationPreferencesPanel : public AppPanel {
    Q_OBJECT
public:
    static constexpr int twoColumnWidth = 620;

    explicit NotificationPreferencesPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<NotificationEmailPreferences> &preferences,
              const std::optional<QString> &busyAction);

    ToggleSwitch *masterSwitch() const { return _master; }
    ToggleSwitch *typeSwitch(const QString &type) const;
    QList<SwitchRow *> typeRows() const { return _rows; }
    QLabel *securityNotice() const { return _notice; }

Q_SIGNALS:
    void masterRequested(bool on);
    void typeRequested(const QString &type, bool on);

private:
    PanelHeading *_heading;
    ToggleSwitch *_master;
    QList<SwitchRow *> _rows;
    QLabel *_notice;
};

} // namespace quorvel
