#include "features/workbench/payment_instruction_card.h"

#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/icon_view.h"
#include "core/components/selectable_text.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QColor infoBlue(0xFF3385FF);
const QString separator = QStringLiteral(": ");

ClampedLabel *line(const char *name, int lines = 2) {
    auto *label = new ClampedLabel(lines);
    label->setObjectName(QLatin1String(name));
    label->setTextStyle(TextRole::bodyMedium, AppTheme::current().color(ColorRole::text));
    return label;
}

} // namespace

PaymentInstructionCard::PaymentInstructionCard(QWidget *parent)
    : TintedBox(infoBlue, 0.07, 0.22, 16, parent) {
    setObjectName(QStringLiteral("payment-instruction"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *content = contentLayout();
    content->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new IconView(QLatin1String(icons::payments), infoBlue, 18), 0, Qt::AlignVCenter);
    _title = tintedLabel(nullptr, 14, 700, theme.color(ColorRole::text));
    _title->setObjectName(QStringLiteral("payment-instruction-title"));
    _title->setWordWrap(true);
    header->addWidget(_title, 1);
    _amount = tintedLabel(nullptr, 15, 700, theme.color(ColorRole::text));
    _amount->setObjectName(QStringLiteral("payment-instruction-amount"));
    header->addWidget(_amount, 0, Qt::AlignVCenter);
    content->addLayout(header);
    content->addSpacing(2);

    _channel = line("payment-instruction-channel");
    content->addWidget(_channel);
    _bank = line("payment-instruction-bank");
    content->addWidget(_bank);
    _holder = line("payment-instruction-holder");
    content->addWidget(_holder);

    _numberRow = new QWidget;
    auto *numberRow = new QHBoxLayout(_numberRow);
    numberRow->setContentsMargins(0, 0, 0, 0);
    numberRow->setSpacing(0);
    _numberLabel = new QLabel;
    _numberLabel->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_numberLabel, TextRole::bodyMedium, QStringLiteral("text"));
    numberRow->addWidget(_numberLabel, 0, Qt::AlignTop);
    _number = new SelectableText(2);
    _number->setObjectName(QStringLiteral("payment-instruction-account-number"));
    _number->setTextFont(themeFont(14, 700));
    _number->setTextColor(theme.color(ColorRole::text));
    numberRow->addWidget(_number, 1);
    content->addWidget(_numberRow);

    _viewCode = new BusyButton(QStringLiteral("text"), QLatin1String(icons::qrCode));
    _viewCode->setObjectName(QStringLiteral("payment-instruction-view-code"));
    content->addWidget(_viewCode, 0, Qt::AlignLeft);

    _divider = new QFrame;
    _divider->setProperty("role", QStringLiteral("divider"));
    content->addSpacing(4);
    content->addWidget(_divider);
    _deposit = new ClampedLabel(3);
    _deposit->setObjectName(QStringLiteral("payment-instruction-deposit"));
    _deposit->setTextStyle(TextRole::bodySmall);
    content->addWidget(_deposit);

    connect(_viewCode, &QPushButton::clicked, this, &PaymentInstructionCard::viewCodeRequested);
}

void PaymentInstructionCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    _view = view;
    _synced = true;
    const PaymentInstruction &instruction = _view.instruction;

    _title->setText(s.t(QStringLiteral("directPaymentInstruction")));
    _amount->setText(formatMoney(instruction.amountMinor, instruction.currency));
    _channel->setText(s.t(QStringLiteral("paymentChannel")) + separator + instruction.paymentChannel);

    const bool account = instruction.destinationType == QLatin1String("ACCOUNT");
    const QString bank = instruction.bankName.value_or(QString());
    _bank->setText(s.t(QStringLiteral("bankName")) + separator + bank);
    setShown(_bank, account && !bank.isEmpty());
    _holder->setText(s.t(QStringLiteral("accountHolder")) + separator +
                     instruction.accountHolder.value_or(QString()));
    setShown(_holder, account);
    _numberLabel->setText(s.t(QStringLiteral("accountNumber")) + separator);
    _number->setPlainTextIfChanged(instruction.accountNumber.value_or(QString()));
    setShown(_numberRow, account);
    _viewCode->setLabel(s.t(QStringLiteral("viewPaymentCode")));
    setShown(_viewCode, !account);

    const bool deposit = _view.claimDepositAmountMinor.has_value();
    if (deposit)
        _deposit->setText(s.t(QStringLiteral("claimDeposit")) + separator +
                          formatMoney(*_view.claimDepositAmountMinor, instruction.currency) +
                          QStringLiteral(" \u00B7 ") + s.t(QStringLiteral("depositHeldByPlatform")));
    setShown(_divider, deposit);
    setShown(_deposit, deposit);
}

} // namespace quorvel
