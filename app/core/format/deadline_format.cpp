#include "core/format/deadline_format.h"

namespace quorvel {

QString deadlineLabel(const std::optional<QDateTime> &deadline, const QDateTime &now) {
    if (!deadline || !deadline->isValid())
        return QStringLiteral("-");
    // Integer division truncates toward zero: 2 days 23 hours count as 2.
    const qint64 days = now.msecsTo(*deadline) / (24 * 60 * 60 * 1000);
    if (days > 0)
        return QString::number(days) + QStringLiteral(" d");
    return deadline->toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace quorvel
