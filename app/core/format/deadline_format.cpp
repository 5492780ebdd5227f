#include "core/format/deadline_format.h"

#include <QElapsedTimer>
#include <QHash>

namespace quorvel {

namespace {

// A past deadline shows its local date. Each conversion to local time has the C library look the
// zone up again (it checks the zone file on disk), and a list of hundreds of past deadlines paid
// that on every sync. The dates are kept per instant and forgotten when TZ changes, and after a
// minute, so a changed system zone shows within that.
QString localDate(const QDateTime &deadline) {
    struct Cache {
        QHash<qint64, QString> dates;
        QByteArray zone;
        QElapsedTimer age;
    };
    constexpr qsizetype maxDates = 4096;
    constexpr qint64 maxAgeMs = 60 * 1000;
    thread_local Cache cache;
    const QByteArray zone = qgetenv("TZ");
    if (!cache.age.isValid() || cache.age.hasExpired(maxAgeMs) || zone != cache.zone ||
        cache.dates.size() >= maxDates) {
        cache.dates.clear();
        cache.zone = zone;
        cache.age.start();
    }
    const qint64 instant = deadline.toMSecsSinceEpoch();
    const auto found = cache.dates.constFind(instant);
    if (found != cache.dates.constEnd())
        return *found;
    const QString date = deadline.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    cache.dates.insert(instant, date);
    return date;
}

} // namespace

QString deadlineLabel(const std::optional<QDateTime> &deadline, const QDateTime &now) {
    if (!deadline || !deadline->isValid())
        return QStringLiteral("-");
    // Integer division truncates toward zero: 2 days 23 hours count as 2.
    const qint64 days = now.msecsTo(*deadline) / (24 * 60 * 60 * 1000);
    if (days > 0)
        return QString::number(days) + QStringLiteral(" d");
    return localDate(*deadline);
}

} // namespace quorvel
