#pragma once

#include "core/components/app_panel.h"
#include "core/screen_kit/keyed_list.h"
#include "data/models/member_models.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace quorvel {

class AppStrings;
class BusyButton;
class BusySpinner;
class IconTile;
class PanelHeading;

// One registered device: a phone icon for "ANDROID", a desktop for any other type; the type and
// system; the reported processor cores, memory and stability score; and the button that reports
// the device's status (a spinner in its place while that report runs).
class DeviceRow : public QWidget {
    Q_OBJECT
public:
    explicit DeviceRow(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const MemberDevice &device, bool enabled, bool busy);

    MemberDevice device() const { return _device; }
    IconTile *icon() const { return _icon; }
    QLabel *titleLabel() const { return _title; }
    QLabel *subtitleLabel() const { return _subtitle; }
    QPushButton *heartbeatButton() const { return _heartbeat; }
    bool isBusy() const;

Q_SIGNALS:
    void heartbeatRequested(const MemberDevice &device);

private:
    MemberDevice _device;
    IconTile *_icon;
    QLabel *_title;
    QLabel *_subtitle;
    QPushButton *_heartbeat;
    BusySpinner *_spinner;
};

// The member's devices: the heading with the button that registers this computer, then one row per
// device in the service's order, or a grey line when there are none. Both kinds of button wait
// for a free controller; the one whose action runs shows it.
class DevicesPanel : public AppPanel {
    Q_OBJECT
public:
    explicit DevicesPanel(QWidget *parent = nullptr);
    ~DevicesPanel() override;

    void sync(const AppStrings &strings, const QList<MemberDevice> &devices,
              const std::optional<QString> &busyAction);

    BusyButton *registerButton() const { return _register; }
    QLabel *emptyLabel() const { return _empty; }
    QList<DeviceRow *> rows() const { return _rows->cards(); }
    DeviceRow *row(qint64 deviceId) const { return _rows->card(deviceId); }

Q_SIGNALS:
    void registerRequested();
    void heartbeatRequested(const MemberDevice &device);

private:
    PanelHeading *_heading;
    BusyButton *_register;
    QLabel *_empty;
    QWidget *_list;
    std::unique_ptr<KeyedList<MemberDevice, DeviceRow>> _rows;
};

} // namespace quorvel
