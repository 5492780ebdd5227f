#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// Money amounts are signed 64-bit integers in minor units. "VND" has no minor
// unit (one unit is one dong); every other currency code counts hundredths.
// The comparison with "VND" is exact and case-sensitive.
bool currencyHasCents(const QString &currency);

// "VND 200,000", "CNY 1,234.50", "CNY -1,234.50": the code, a space, the integer
// part grouped in threes with ",", and for hundredths "." and two digits.
QString formatMoney(qint64 amountMinor, const QString &currency);

// The amount as an input field is pre-filled: "100000" for VND, "1000.00" for
// the others; no grouping. parseAmountMinor reads it back unchanged.
QString formatAmountInput(qint64 amountMinor, const QString &currency);

// Reads an amount typed by the member: surrounding white space and every ","
// are ignored; VND takes ASCII digits only, other currencies digits with an
// optional "." and at most two decimals ("12." is 1200). Gives nothing for any
// other text (signs included) and for a value outside the signed 64-bit range.
std::optional<qint64> parseAmountMinor(const QString &text, const QString &currency);

} // namespace quorvel
