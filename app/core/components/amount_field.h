#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>

class QLabel;

namespace quorvel {

// A text field for a money amount in one currency: a decimal keyboard hint, the currency code
// shown at its end, and the shared formatting rules to read and fill it (money_format.h). The
// text is never rewritten while the member types; it is judged when the form is validated, in the
// currency selected at that moment.
//
//     auto *amount = new AmountField("VND");
//     amount->setText("200000");
//     amount->setCurrency("CNY");               // same text, now 20000000 minor units
//     std::optional<qint64> minor = amount->amountMinor();
class AmountField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int maxTextLength = 40;

    explicit AmountField(const QString &currency = QStringLiteral("VND"), QWidget *parent = nullptr);

    void setCurrency(const QString &currency);
    QString currency() const { return _currency; }
    // The typed amount in minor units, or nothing when the text is not a valid amount.
    std::optional<qint64> amountMinor() const;
    // Fills the field with an amount as a plain input text ("100000", "1000.00").
    void setAmountMinor(qint64 amountMinor);
    QLabel *currencyLabel() const { return _suffix; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSuffix();

    QString _currency;
    QLabel *_suffix;
};

} // namespace quorvel
