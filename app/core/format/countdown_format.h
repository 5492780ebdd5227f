#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// A countdown as minutes and seconds, each with at least two digits: 125 gives "02:05", 7 gives
// "00:07", 7500 gives "125:00". Negative values count as 0.
QString formatCountdown(qint64 seconds);

} // namespace quorvel
