#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// A rate in basis points (hundredths of a percent) as a percentage number: at least one digit
// after the point and no trailing zeros beyond it. 1000 gives "10.0", 250 "2.5", 1234 "12.34",
// 5 "0.05", 0 "0.0", -250 "-2.5". Integer arithmetic, so every 64-bit value formats exactly.
QString formatBasisPointsAsPercent(qint64 basisPoints);

} // namespace quorvel
