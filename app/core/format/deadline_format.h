#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvel {

// "-" without a deadline; "N d" while at least one whole day remains (days
// truncated toward zero); otherwise the deadline's local date as "yyyy-MM-dd".
// `now` is injectable for tests; an invalid date-time counts as no deadline.
QString deadlineLabel(const std::optional<QDateTime> &deadline,
                      const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace quorvel
