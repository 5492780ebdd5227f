#include "features/workbench/receipt_confirmation_card.h"

#include "core/components/icon_view.h"
#include "core/components/tabular_figures.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/format/countdown_format.h"
#include "core/format/money_format.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

struct StateLook {
    QColor color;
    const char *icon;
    const char *title;
    const char *description;
};

StateLook lookOf(ReceiptState state) {
    switch (state) {
    case ReceiptState::confirmed:
        return {QColor(0xFF17A673), icons::verified, "receiptConfirmed", "receiptConfirmedDescription"};
    case ReceiptState::overdue:
        return {QColor(0xFFE5484D), icons::error, "receiptConfirmationOverdue", "receiptOverdueDescription"};
    case ReceiptState::waiting:
        break;
    }
    return {QColor(0xFFF79009), icons::payments, "merchantMarkedPaid", "verifyReceiptAmountDescription"};
}

void setLabelColor(QLabel *label, const QColor &color) {
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

ReceiptConfirmationCard::ReceiptConfirmationCard(QWidget *parent)
    : TintedBox(QColor(0xFFF79009), 0.08, 0.45, 16, parent), _strings(QStringLiteral("en")) {
    setObjectName(QStringLiteral("receipt-confirmation"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *content = contentLayout();
    content->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    _icon = new IconView(QString(), QColor(), 20);
    _icon->setObjectName(QStringLiteral("receipt-state-icon"));
    header->addWidget(_icon, 0, Qt::AlignVCenter);
    _title = tintedLabel(nullptr, 14, 700, QColor());
    _title->setObjectName(QStringLiteral("receipt-state-title"));
    _title->setWordWrap(true);
    _title->setTextFormat(Qt::PlainText);
    header->addWidget(_title, 1, Qt::AlignVCenter);
    _countdown = new TabularFigures;
    _countdown->setObjectName(QStringLiteral("receipt-countdown"));
    _countdown->setTextFont(themeFont(24, 700));
    header->addWidget(_countdown, 0, Qt::AlignVCenter);
    content->addLayout(header);

    _amount = tintedLabel(nullptr, 22, 700, theme.color(ColorRole::text));
    _amount->setObjectName(QStringLiteral("receipt-amount"));
    content->addWidget(_amount);
    _description = new TextLabel;
    _description->setObjectName(QStringLiteral("receipt-description"));
    _description->setWordWrap(true);
    _description->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_description, TextRole::bodySmall);
    content->addWidget(_description);
}

void ReceiptConfirmationCard::sync(const AppStrings &s, const View &view, qint64 remainingSeconds) {
    if (!_synced || view != _view) {
        _strings = s;
        _view = view;
        _synced = true;
        _amount->setText(formatMoney(_view.payment.amountMinor, _view.payment.currency));
        _remaining = -1; // the state and its texts follow below
    }
    setRemaining(remainingSeconds);
}

void ReceiptConfirmationCard::setRemaining(qint64 remainingSeconds) {
    if (remainingSeconds == _remaining)
        return;
    const ReceiptState state = receiptState(_view.payment, remainingSeconds);
    const bool restyle = _remaining < 0 || state != _state;
    _remaining = remainingSeconds;
    _state = state;
    if (restyle)
        applyState();
    const bool counting = receiptCountdownShown(_view.payment, remainingSeconds);
    if (counting)
        _countdown->setText(formatCountdown(remainingSeconds));
    setShown(_countdown, counting);
}

void ReceiptConfirmationCard::applyState() {
    const StateLook look = lookOf(_state);
    setTint(look.color, 0.08, 0.45);
    _icon->setIcon(QLatin1String(look.icon));
    _icon->setColor(look.color);
    _title->setText(_strings.t(QLatin1String(look.title)));
    setLabelColor(_title, look.color);
    _countdown->setColor(look.color);
    _description->setText(_strings.t(QLatin1String(look.description)));
    setAccessibleName(_title->text());
}

} // namespace quorvel
