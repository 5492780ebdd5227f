/*
 * Fills a combo box with currency codes, each stored as both label and item data, and reads and
 * selects by that data.
 */
#include "core/components/currency_box.h"

namespace quorvel {

QStringList CurrencyBox::offeredCurrencies() {
    return {QStringLiteral("VND"), QStringLiteral("CNY"), QStringLiteral("USD")};
}

CurrencyBox::CurrencyBox(const QString &current, QWidget *parent) : QComboBox(parent) {
    for (const QString &code : offeredCurrencies())
        addItem(code, code);
    setCurrency(current);
    // Connected after the initial selection, so construction itself emits no currencyChanged.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT currencyChanged(currency()); });
}

QString CurrencyBox::currency() const {
    return currentData().toString();
}

void CurrencyBox::setCurrency(const QString &code) {
    // An unknown code is added once; selecting it again finds the existing item.
    if (findData(code) < 0)
        addItem(code, code);
    setCurrentIndex(findData(code));
}

} // namespace quorvel
