/*
 * Turns a snapshot of the member's devices into widgets and turns clicks back into signals.
 * DevicesPanel::sync() takes the device list together with the key of the running action, brings
 * the set of rows in line with the list, then fills each row through DeviceRow::sync(). A row
 * keeps a copy of its record and emits that copy when its button is clicked; the panel passes it
 * on as its own signal, so no service call starts here. The constructors set no translated texts,
 * so sync() has to run before the panel shows any.
 */
#include "features/profile/devices_panel.h"

#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/icon_tile.h"
#include "core/components/panel_heading.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// These keys are matched against the text of the running action, so they have to stay equal to the
// keys that action is started under. The prefix is completed with the device id: device 7 gives
// "heartbeat-device:7", which keeps one row's report apart from another's.
const QString registerKey = QStringLiteral("register-device");
const QString heartbeatKeyPrefix = QStringLiteral("heartbeat-device:");

} // namespace

DeviceRow::DeviceRow(QWidget *parent) : QWidget(parent) {
    const AppTheme &theme = AppTheme::current();
    _icon = new IconTile(QLatin1String(icons::desktop), theme.color(ColorRole::info), 40, this);
    _title = wrappedPlainLabel(QStringLiteral("device-title"), TextRole::labelLarge);
    _subtitle = wrappedPlainLabel(QStringLiteral("device-subtitle"), TextRole::bodySmall);
    _heartbeat = new QPushButton(this);
    _heartbeat->setProperty("variant", QStringLiteral("icon"));
    _heartbeat->setCursor(Qt::PointingHandCursor);
    _heartbeat->setIcon(AppIcons::icon(QLatin1String(icons::heartMonitor), theme.color(ColorRole::info)));
    _heartbeat->setFixedSize(40, 40);
    _spinner = new BusySpinner(18, _heartbeat);
    // No layout manages the spinner inside the button, so it is centred by hand; the 40 has to
    // follow the button's fixed size. A size hint 18 wide puts it at x = (40 - 18) / 2 = 11.
    _spinner->move((40 - _spinner->sizeHint().width()) / 2, (40 - _spinner->sizeHint().height()) / 2);
    _spinner->hide();

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(_icon, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(_heartbeat, 0, Qt::AlignVCenter);
    // The lambda reads _device at the moment of the click, so the signal carries the record of the
    // latest sync() and not the one present at construction.
    connect(_heartbeat, &QPushButton::clicked, this, [this] { Q_EMIT heartbeatRequested(_device); });
}

bool DeviceRow::isBusy() const {
    // Asks for the explicit hidden flag because isVisible() would also be false whenever a parent
    // is off screen, and a running report would then look idle.
    return !_spinner->isHidden();
}

void DeviceRow::sync(const AppStrings &s, const MemberDevice &device, bool enabled, bool busy) {
    _device = device;
    // The comparison is exact and case-sensitive; every other type text gets the desktop icon.
    const bool phone = device.deviceType == QLatin1String("ANDROID");
    _icon->setIcon(QLatin1String(phone ? icons::phone : icons::desktop),
                   AppTheme::current().color(ColorRole::info));
    setTextIfChanged(_title, device.deviceType + QStringLiteral(" \u00B7 ") + device.osName);
    // With 8 cores, 16384 MB and a score of 97 this reads "8 CPU · 16384 MB · ", then the
    // translated stability word and " 97".
    setTextIfChanged(_subtitle, QString::number(device.cpuCores) + QStringLiteral(" CPU \u00B7 ") +
                                    QString::number(device.memoryMb) + QStringLiteral(" MB \u00B7 ") +
                                    s.t(QStringLiteral("stability")) + QLatin1Char(' ') +
                                    QString::number(device.stabilityScore));
    const QString tip = s.t(QStringLiteral("heartbeat"));
    _heartbeat->setToolTip(tip);
    // Built from the title label, so it has to come after the title is set; otherwise a screen
    // reader would announce the previous device text.
    _heartbeat->setAccessibleName(tip + QStringLiteral(": ") + _title->text());
    _heartbeat->setObjectName(QStringLiteral("device-heartbeat-") + QString::number(device.id));
    _heartbeat->setEnabled(enabled && !busy);
    // While its own report runs the spinner takes the icon's place.
    if (busy == _spinner->isHidden()) {
        // The condition holds just when the spinner is out of step: busy while hidden, or idle
        // while shown. Repeated calls with the same state leave the icon untouched.
        _spinner->setVisible(busy);
        _heartbeat->setIcon(busy ? QIcon()
                                 : AppIcons::icon(QLatin1String(icons::heartMonitor),
                                                  AppTheme::current().color(ColorRole::info)));
    }
}

DevicesPanel::DevicesPanel(QWidget *parent) : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("profile-devices-panel"));
    _heading = new PanelHeading(QLatin1String(icons::desktop), AppTheme::current().color(ColorRole::info));
    _register = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::add));
    _register->setObjectName(QStringLiteral("register-device"));
    _heading->setTrailing(_register);
    _empty = wrappedPlainLabel(QStringLiteral("no-devices"), TextRole::bodyMedium);
    _list = new QWidget;
    _list->setObjectName(QStringLiteral("device-list"));
    auto *rows = new QVBoxLayout(_list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(14);

    QVBoxLayout *column = contentLayout();
    column->setSpacing(16);
    column->addWidget(_heading);
    column->addWidget(_empty);
    column->addWidget(_list);

    // Rows are keyed by device id. The last callback is empty because a row also needs the strings
    // and the action state, which the callback does not receive; DevicesPanel::sync() fills the
    // rows itself.
    _rows = std::make_unique<KeyedList<MemberDevice, DeviceRow>>(
        rows, [](const MemberDevice &device) { return device.id; },
        [this](const MemberDevice &) {
            auto *row = new DeviceRow;
            connect(row, &DeviceRow::heartbeatRequested, this, &DevicesPanel::heartbeatRequested);
            return row;
        },
        [](DeviceRow *, const MemberDevice &) {});
    connect(_register, &QPushButton::clicked, this, &DevicesPanel::registerRequested);
}

DevicesPanel::~DevicesPanel() = default;

void DevicesPanel::sync(const AppStrings &s, const QList<MemberDevice> &devices,
                        const std::optional<QString> &busyAction) {
    _heading->setTexts(s.t(QStringLiteral("devices")));
    _register->setLabel(s.t(QStringLiteral("registerDevice")));
    applyActionState(_register, ActionState::of(busyAction, registerKey));
    setTextIfChanged(_empty, s.t(QStringLiteral("noDevices")));
    setShown(_empty, devices.isEmpty());
    setShown(_list, !devices.isEmpty());
    // Has to run before the loop below, which looks rows up by id and would not find those of
    // newly added devices.
    _rows->sync(devices);
    QSet<qint64> synced; // a repeated id keeps the card of its first record
    for (const MemberDevice &device : devices) {
        // For ids 5, 8, 5 the third record is skipped; without this check it would overwrite what
        // the first one put in row 5.
        if (synced.contains(device.id))
            continue;
        synced.insert(device.id);
        if (DeviceRow *row = _rows->card(device.id)) {
            const ActionState state =
                ActionState::of(busyAction, heartbeatKeyPrefix + QString::number(device.id));
            row->sync(s, device, state.enabled, state.busy);
        }
    }
}

} // namespace quorvel
