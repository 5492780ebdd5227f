/*
 * Shows where the member's payments arrive and offers the two ways to change it. Data flows down:
 * PaymentDestinationPanel::sync takes the strings, the stored methods, whether a QR is active and
 * the running action, and updates the reminder, the buttons and one PaymentMethodRow per method.
 * Clicks flow up as signals; nothing here loads, saves or opens a dialog. The constructors leave
 * the translated texts out, so sync has to run before the widgets can be read, and it may run
 * again with a longer, shorter or empty list.
 */
#include "features/profile/payment_destination_panel.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/flow_layout.h"
#include "core/components/icon_tile.h"
#include "core/components/icon_view.h"
#include "core/components/panel_heading.h"
#include "core/components/text_label.h"
#include "core/components/tinted_box.h"
#include "core/components/tinted_label.h"
#include "core/format/masked_account.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// sync hands this key and the next to ActionState::of beside the busy action, so each button takes
// its state from its own kind of save.
const QString saveQrKey = QStringLiteral("save-payment-qr");
const QString saveAccountKey = QStringLiteral("save-payment-account");
// Fixed rather than read from the theme; the tint, the border and the icon of the reminder follow
// the warning colour, its two texts do not.
const QColor amberText(0x7A, 0x4B, 0x00);

} // namespace

PaymentQrProfileReminder::PaymentQrProfileReminder(QWidget *parent)
    : TintedBox(AppTheme::current().color(ColorRole::warning), 0.09, 0.45, 14, parent) {
    setObjectName(QStringLiteral("payment-qr-profile-reminder"));
    contentLayout()->setContentsMargins(16, 14, 16, 14);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    contentLayout()->addLayout(row);
    row->addWidget(
        new IconView(QLatin1String(icons::warning), AppTheme::current().color(ColorRole::warning), 22), 0,
        Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(3);
    // No text is given here: sync sets it, and has to do so before the reminder is shown.
    _title = tintedLabel(this, 14, 700, amberText);
    _title->setObjectName(QStringLiteral("payment-qr-profile-reminder-title"));
    _title->setWordWrap(true);
    // Plain text keeps the label from guessing: by default a QLabel renders a string that looks
    // like HTML as rich text.
    _title->setTextFormat(Qt::PlainText);
    _description = tintedLabel(this, 13, 400, amberText);
    _description->setObjectName(QStringLiteral("payment-qr-profile-reminder-description"));
    _description->setWordWrap(true);
    _description->setTextFormat(Qt::PlainText);
    texts->addWidget(_title);
    texts->addWidget(_description);
    // The stretch gives the texts all the width the icon leaves, so they wrap beside it.
    row->addLayout(texts, 1);
}

void PaymentQrProfileReminder::sync(const AppStrings &s) {
    setTextIfChanged(_title, s.t(QStringLiteral("paymentQrMissingTitle")));
    setTextIfChanged(_description, s.t(QStringLiteral("paymentQrMissingDescription")));
    // Read back from the label, so it has to come after the title was set; a screen reader then
    // gets the title in the current language.
    setAccessibleName(_title->text());
}

PaymentMethodRow::PaymentMethodRow(QWidget *parent) : QWidget(parent) {
    const AppTheme &theme = AppTheme::current();
    _icon = new IconTile(QLatin1String(icons::card), theme.color(ColorRole::info), 40, this);
    _title = wrappedPlainLabel(QStringLiteral("payment-method-title"), TextRole::labelLarge);
    _subtitle = wrappedPlainLabel(QStringLiteral("payment-method-subtitle"), TextRole::bodySmall);
    _view = new QPushButton(this);
    _view->setObjectName(QStringLiteral("view-payment-qr"));
    _view->setProperty("variant", QStringLiteral("text"));
    _view->setCursor(Qt::PointingHandCursor);
    _status = new AppBadge;
    _status->setObjectName(QStringLiteral("payment-method-status"));

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_icon, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(_view, 0, Qt::AlignVCenter);
    row->addWidget(_status, 0, Qt::AlignVCenter);
    // The lambda reads _method when the click comes, so the signal carries the record of the
    // latest sync, not the one the row began with.
    connect(_view, &QPushButton::clicked, this, [this] { Q_EMIT viewRequested(_method); });
}

// Fills the row from one record and can be called again with a different one, since the panel
// reuses rows. Everything that depends on the kind of destination is set both ways, so nothing of
// the former record stays behind.
void PaymentMethodRow::sync(const AppStrings &s, const PaymentCollectionMethod &method) {
    _method = method;
    // Any type other than "QR" is drawn as an account, with the card icon and the masked number.
    const bool qr = method.destinationType == QLatin1String("QR");
    _icon->setIcon(QLatin1String(qr ? icons::qrCode : icons::card),
                   AppTheme::current().color(ColorRole::info));
    // WECHAT_PAY and CNY, for example, give "WECHAT_PAY · CNY".
    setTextIfChanged(_title, method.paymentChannel + QStringLiteral(" \u00B7 ") + method.currency);
    // A missing bank or holder counts as an empty string; the account number goes through
    // maskedAccount before it reaches the label.
    setTextIfChanged(_subtitle, qr ? s.t(QStringLiteral("personalQrCode"))
                                   : method.bankName.value_or(QString()) + QLatin1Char(' ') +
                                         method.accountHolder.value_or(QString()) +
                                         QStringLiteral(" \u00B7 ") + maskedAccount(method.accountNumber));
    const QString view = s.t(QStringLiteral("viewPaymentCode"));
    if (_view->text() != view) {
        _view->setText(view);
        _view->setAccessibleName(view);
    }
    // A QR record without an asset id has no image to fetch, so the button needs both conditions.
    setShown(_view, qr && method.qrAssetId.has_value());
    _status->setText(method.status);
}

PaymentDestinationPanel::PaymentDestinationPanel(QWidget *parent)
    : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("payment-destination-panel"));
    _heading = new PanelHeading(QLatin1String(icons::bank), AppTheme::current().color(ColorRole::info));
    _reminder = new PaymentQrProfileReminder;
    // Hidden until a sync finds that no QR is active; showing it earlier would present a box
    // without texts.
    _reminder->hide();

    auto *buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("payment-destination-buttons"));
    auto *flow = new FlowLayout(buttons, 10, 10);
    _uploadQr = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::qrCode));
    _uploadQr->setObjectName(QStringLiteral("upload-payment-qr"));
    _configureAccount = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::bank));
    _configureAccount->setObjectName(QStringLiteral("configure-payment-account"));
    flow->addWidget(_uploadQr);
    flow->addWidget(_configureAccount);

    _empty = wrappedPlainLabel(QStringLiteral("no-payment-destination"), TextRole::bodyMedium);
    _list = new QWidget;
    _list->setObjectName(QStringLiteral("payment-method-list"));
    auto *rows = new QVBoxLayout(_list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(14);

    QVBoxLayout *column = contentLayout();
    column->setSpacing(16);
    column->addWidget(_heading);
    column->addWidget(_reminder);
    column->addWidget(buttons);
    column->addWidget(_empty);
    column->addWidget(_list);

    // Both clicks are passed on as the panel's own signals; whoever listens decides what to open.
    connect(_uploadQr, &QPushButton::clicked, this, &PaymentDestinationPanel::configureQrRequested);
    connect(_configureAccount, &QPushButton::clicked, this,
            &PaymentDestinationPanel::configureAccountRequested);
}

void PaymentDestinationPanel::sync(const AppStrings &s, const QList<PaymentCollectionMethod> &methods,
                                   bool hasActiveQr, const std::optional<QString> &busyAction) {
    _heading->setTexts(s.t(QStringLiteral("paymentDestination")),
                       s.t(QStringLiteral("paymentDestinationDescription")));
    // The texts are set before the reminder is shown. While it is hidden they may be out of date,
    // which does no harm because each sync that shows it sets them again.
    if (!hasActiveQr)
        _reminder->sync(s);
    setShown(_reminder, !hasActiveQr);
    _uploadQr->setLabel(s.t(QStringLiteral("uploadPaymentQr")));
    _configureAccount->setLabel(s.t(QStringLiteral("configurePaymentAccount")));
    applyActionState(_uploadQr, ActionState::of(busyAction, saveQrKey));
    applyActionState(_configureAccount, ActionState::of(busyAction, saveAccountKey));
    setTextIfChanged(_empty, s.t(QStringLiteral("noPaymentDestination")));
    // This condition and the next are opposites, so the grey line and the list are never shown
    // together.
    setShown(_empty, methods.isEmpty());
    setShown(_list, !methods.isEmpty());

    // The records carry no id to tell destinations apart, so rows are kept by position.
    while (_rows.size() > methods.size())
        delete _rows.takeLast();
    // Rows are added and removed at the end, so _rows, the layout and the methods keep one order.
    // With three rows and one method the last two are deleted; with no rows and two methods two
    // are made.
    while (_rows.size() < methods.size()) {
        auto *row = new PaymentMethodRow;
        connect(row, &PaymentMethodRow::viewRequested, this, &PaymentDestinationPanel::viewQrRequested);
        _list->layout()->addWidget(row);
        _rows.append(row);
    }
    // Every row is filled again, the kept ones too, because a position may now hold another
    // record.
    for (qsizetype i = 0; i < methods.size(); ++i)
        _rows.at(i)->sync(s, methods.at(i));
}

} // namespace quorvel
