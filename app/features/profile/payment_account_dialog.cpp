/*
 * Builds the form for a payment-collection account and turns it into a PaymentAccountInput. The
 * constructor fills the fields from the stored account or from defaults and wires both buttons.
 * Save trims the texts, marks the errors and closes the dialog with the result only when no judged
 * field has one; Cancel rejects without reading the fields.
 */
#include "features/profile/payment_account_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/currency_box.h"
#include "core/components/form_field.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QLineEdit *textField(const QString &name, const QString &text) {
    auto *field = new QLineEdit(text);
    field->setObjectName(name);
    field->setClearButtonEnabled(false);
    return field;
}

} // namespace

PaymentAccountDialog::PaymentAccountDialog(const AppStrings &s,
                                           const std::optional<PaymentCollectionMethod> &existing,
                                           QWidget *parent)
    : AppDialog(dialogWidth, parent), _requiredText(s.t(QStringLiteral("requiredField"))),
      _numberText(s.t(QStringLiteral("accountNumber"))) {
    setObjectName(QStringLiteral("payment-account-dialog"));
    setTitle(s.t(QStringLiteral("configurePaymentAccount")));

    _channel = textField(QStringLiteral("payment-account-channel"),
                         existing ? existing->paymentChannel : QStringLiteral("BANK_TRANSFER"));
    _currency = new CurrencyBox(existing ? existing->currency : QStringLiteral("VND"));
    _currency->setObjectName(QStringLiteral("payment-account-currency"));
    _holder = textField(QStringLiteral("payment-account-holder"),
                        existing ? existing->accountHolder.value_or(QString()) : QString());
    _number = textField(QStringLiteral("payment-account-number"),
                        existing ? existing->accountNumber.value_or(QString()) : QString());
    _bank = textField(QStringLiteral("payment-account-bank"),
                      existing ? existing->bankName.value_or(QString()) : QString());

    // The channel, holder and number fields are members because save() sets errors on them.
    // Currency and bank are not judged, so their form fields stay local.
    _channelField = new FormField(_channel);
    _channelField->setLabel(s.t(QStringLiteral("paymentChannel")));
    auto *currencyField = new FormField(_currency);
    currencyField->setLabel(s.t(QStringLiteral("currency")));
    _holderField = new FormField(_holder);
    _holderField->setLabel(s.t(QStringLiteral("accountHolder")));
    _numberField = new FormField(_number);
    _numberField->setLabel(s.t(QStringLiteral("accountNumber")));
    auto *bankField = new FormField(_bank);
    bankField->setLabel(s.t(QStringLiteral("bankName")));
    for (FormField *field : {_channelField, currencyField, _holderField, _numberField, bankField})
        bodyLayout()->addWidget(field);

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("payment-account-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _save = addButton(QStringLiteral("filled"), QLatin1String(icons::save));
    _save->setObjectName(QStringLiteral("payment-account-save"));
    _save->setLabel(s.t(QStringLiteral("save")));
    setCancelButton(cancel);
    setDefaultButton(_save);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_save, &QPushButton::clicked, this, [this] { save(); });
}

void PaymentAccountDialog::save() {
    const QString channel = _channel->text().trimmed();
    const QString holder = _holder->text().trimmed();
    const QString number = _number->text().trimmed();
    const QString bank = _bank->text().trimmed();
    // All three errors are set before any is tested, so one press shows every problem, and passing
    // an empty string clears an error left by an earlier press.
    _channelField->setError(channel.isEmpty() ? _requiredText : QString());
    _holderField->setError(holder.isEmpty() ? _requiredText : QString());
    // The length is taken after trimming, and inner spaces count: " 123 " has 3 characters and
    // fails, "12 3" has 4 and passes.
    _numberField->setError(number.size() < minimumNumberLength ? _numberText : QString());
    if (_channelField->hasError() || _holderField->hasError() || _numberField->hasError())
        return;
    // The result holds the trimmed texts, so "bank_transfer " becomes "BANK_TRANSFER", and a bank
    // of blanks becomes nullopt rather than an empty string.
    accept(PaymentAccountInput{channel.toUpper(), _currency->currency(), holder, number,
                               bank.isEmpty() ? std::nullopt : std::optional<QString>(bank)});
}

} // namespace quorvel
