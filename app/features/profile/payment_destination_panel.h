#pragma once

#include "core/components/app_panel.h"
#include "core/components/tinted_box.h"
#include "data/models/member_models.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;

namespace quorvel {

class AppBadge;
class AppStrings;
class BusyButton;
class IconTile;
class PanelHeading;

// The amber reminder inside the payment panel while the member has no active payment QR code:
// a warning icon, the bold title and the description, on an amber tint with an amber border.
class PaymentQrProfileReminder : public TintedBox {
    Q_OBJECT
public:
    explicit PaymentQrProfileReminder(QWidget *parent = nullptr);
    void sync(const AppStrings &strings);
    QLabel *titleLabel() const { return _title; }
    QLabel *descriptionLabel() const { return _description; }

private:
    QLabel *_title;
    QLabel *_description;
};

// One stored payment destination: a QR or card icon, "<channel> · <currency>", then "personal QR
// code" for a QR or "<bank> <holder> · <masked number>" for an account (never the whole number),
// and at the right the button that shows a QR's image (only when it has one) and the status badge.
class PaymentMethodRow : public QWidget {
    Q_OBJECT
public:
    explicit PaymentMethodRow(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const PaymentCollectionMethod &method);

    PaymentCollectionMethod method() const { return _method; }
    QLabel *titleLabel() const { return _title; }
    QLabel *subtitleLabel() const { return _subtitle; }
    IconTile *icon() const { return _icon; }
    QPushButton *viewButton() const { return _view; }
    AppBadge *statusBadge() const { return _status; }

Q_SIGNALS:
    void viewRequested(const PaymentCollectionMethod &method);

private:
    PaymentCollectionMethod _method;
    IconTile *_icon;
    QLabel *_title;
    QLabel *_subtitle;
    QPushButton *_view;
    AppBadge *_status;
};

// Where the member is paid: the heading, the reminder while no active QR exists, the two buttons
// that open the QR and account dialogs (wrapping when narrow; both wait for a free controller),
// and the stored destinations in the service's order, or a grey line when there are none.
class PaymentDestinationPanel : public AppPanel {
    Q_OBJECT
public:
    explicit PaymentDestinationPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const QList<PaymentCollectionMethod> &methods, bool hasActiveQr,
              const std::optional<QString> &busyAction);

    PaymentQrProfileReminder *reminder() const { return _reminder; }
    BusyButton *uploadQrButton() const { return _uploadQr; }
    BusyButton *configureAccountButton() const { return _configureAccount; }
    QLabel *emptyLabel() const { return _empty; }
    QList<PaymentMethodRow *> rows() const { return _rows; }

Q_SIGNALS:
    void configureQrRequested();
    void configureAccountRequested();
    void viewQrRequested(const PaymentCollectionMethod &method);

private:
    PanelHeading *_heading;
    PaymentQrProfileReminder *_reminder;
    BusyButton *_uploadQr;
    BusyButton *_configureAccount;
    QLabel *_empty;
    QWidget *_list;
    QList<PaymentMethodRow *> _rows;
};

} // namespace quorvel
