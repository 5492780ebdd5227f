#include "core/format/rate_format.h"

namespace quorvel {

QString formatBasisPointsAsPercent(qint64 basisPoints) {
    // Work on the magnitude as unsigned: the most negative value has no positive twin.
    const bool negative = basisPoints < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(basisPoints) : quint64(basisPoints);
    const quint64 whole = magnitude / 100;
    const quint64 hundredths = magnitude % 100;
    QString fraction = QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
    if (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(whole) + QLatin1Char('.') +
           fraction;
}

} // namespace quorvel
