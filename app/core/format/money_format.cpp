/*
 * Converts between amounts in a currency's minor units and text: formatMoney for display,
 * formatAmountInput for an editable field and parseAmountMinor for reading input back. All three
 * ask currencyHasCents whether the last two digits are a fraction.
 */
#include "core/format/money_format.h"

#include <QRegularExpression>

#include <limits>

namespace quorvel {

namespace {

// The magnitude of an amount without overflow (the lowest value has no positive twin).
quint64 magnitude(qint64 amount) {
    // Unsigned subtraction wraps, so -5 becomes 5 and the lowest value becomes
    // 9223372036854775808, which only quint64 can hold.
    return amount < 0 ? quint64(0) - quint64(amount) : quint64(amount);
}

QString groupedDigits(quint64 value) {
    const QString digits = QString::number(value);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains, but not in front: 1234567 gets
        // one before the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return grouped;
}

QString twoDigits(quint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool currencyHasCents(const QString &currency) {
    return currency != QLatin1String("VND");
}

QString formatMoney(qint64 amountMinor, const QString &currency) {
    const quint64 absolute = magnitude(amountMinor);
    // The sign is kept apart because the whole part can be 0: -5 in USD gives "USD -0.05".
    const QString sign = amountMinor < 0 ? QStringLiteral("-") : QString();
    if (!currencyHasCents(currency))
        return currency + QLatin1Char(' ') + sign + groupedDigits(absolute);
    return currency + QLatin1Char(' ') + sign + groupedDigits(absolute / 100) + QLatin1Char('.') +
           twoDigits(absolute % 100);
}

QString formatAmountInput(qint64 amountMinor, const QString &currency) {
    if (!currencyHasCents(currency))
        return QString::number(amountMinor);
    const quint64 absolute = magnitude(amountMinor);
    const QString sign = amountMinor < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(absolute / 100) + QLatin1Char('.') + twoDigits(absolute % 100);
}

std::optional<qint64> parseAmountMinor(const QString &text, const QString &currency) {
    // [0-9] rather than \d: \d would also accept other scripts' digits. The whole text must match
    // ("$" alone would also match before a final line break).
    static const QRegularExpression wholeUnits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    // Accepts "12", "12." and "12.5", but not ".5" or a sign, so negative amounts are refused.
    static const QRegularExpression withCents(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]{0,2})?")));

    QString cleaned = text.trimmed();
    // Commas are dropped wherever they stand, so "1,2,3" reads as 123.
    cleaned.remove(QLatin1Char(','));
    const bool cents = currencyHasCents(currency);
    if (!(cents ? withCents : wholeUnits).match(cleaned).hasMatch())
        return std::nullopt;

    const qsizetype point = cleaned.indexOf(QLatin1Char('.'));
    const QString integerText = point < 0 ? cleaned : cleaned.left(point);
    bool ok = false;
    // The pattern sets no limit on length; digits beyond the range of qint64 fail here.
    const qint64 integer = integerText.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    if (!cents)
        return integer;

    QString fraction = point < 0 ? QString() : cleaned.mid(point + 1);
    // Padding on the right makes "5" mean 50 hundredths, so "12.5" gives 1250; an empty fraction
    // becomes "00".
    fraction = fraction.leftJustified(2, QLatin1Char('0'));
    const qint64 hundredths = fraction.toLongLong();
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Tested before multiplying, as signed overflow is undefined: 92233720368547758.07 just fits,
    // while .08 is refused.
    if (integer > (largest - hundredths) / 100)
        return std::nullopt;
    return integer * 100 + hundredths;
}

} // namespace quorvel
