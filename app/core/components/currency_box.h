#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace quorvel {

// The currency drop-down of the forms: "VND", "CNY" and "USD". A stored currency outside the three
// is shown as an extra last item and selected, so opening a form never changes it by itself; it
// is kept unless the member picks another.
//
//     auto *currency = new CurrencyBox(existing ? existing->currency : "VND");
//     connect(currency, &CurrencyBox::currencyChanged, this, [this](const QString &code) { ... });
class CurrencyBox : public QComboBox {
    Q_OBJECT
public:
    static QStringList offeredCurrencies();

    explicit CurrencyBox(const QString &current, QWidget *parent = nullptr);

    QString currency() const;
    void setCurrency(const QString &code);

Q_SIGNALS:
    void currencyChanged(const QString &code);
};

} // namespace quorvel
