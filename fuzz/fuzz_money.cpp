// Money typed by a member and shown back. The first byte picks the currency (VND, CNY, USD, or a
// code from the input), the rest is the typed text. Properties: parsing never gives a negative
// amount; an amount that parses is shown and pre-filled in forms that parse back to the same
// amount; eight bytes of the input read as an amount round-trip the same way when not negative.
#include "core/format/money_format.h"
#include "fuzz_support.h"

using namespace quorvel;
using namespace quorvel::fuzz;

namespace {

void checkRoundTrip(qint64 amount, const QString &currency) {
    const QString input = formatAmountInput(amount, currency);
    require(parseAmountMinor(input, currency) == amount, "a pre-filled amount reads back",
            show(input) + " in " + show(currency));
    // What formatMoney shows after the code and the space, as a member might paste it.
    const QString shown = formatMoney(amount, currency);
    require(shown.startsWith(currency + QLatin1Char(' ')), "the code leads the amount", show(shown));
    require(parseAmountMinor(shown.mid(currency.size() + 1), currency) == amount, "a shown amount reads back",
            show(shown));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    QString currency;
    switch (input.byte() % 4) {
    case 0:
        currency = QStringLiteral("VND");
        break;
    case 1:
        currency = QStringLiteral("CNY");
        break;
    case 2:
        currency = QStringLiteral("USD");
        break;
    default:
        currency = QString::fromUtf8(input.piece());
        break;
    }
    const qint64 amount = input.int64();
    // Negative amounts are shown but never typed; formatting them must still not fail.
    formatMoney(amount, currency);
    formatAmountInput(amount, currency);
    if (amount >= 0)
        checkRoundTrip(amount, currency);

    const QString typed = QString::fromUtf8(input.rest());
    if (const std::optional<qint64> parsed = parseAmountMinor(typed, currency)) {
        require(*parsed >= 0, "a typed amount is never negative", show(typed));
        checkRoundTrip(*parsed, currency);
    }
    return 0;
}
