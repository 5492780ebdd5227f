/*
 * Maps a notification's raw type to an icon and a colour by searching it for known words, each
 * function with its own ordered rules and its own fallback.
 */
#include "features/messages/notification_look.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <utility>

namespace quorvel {

namespace {

// Rules are tried in order and the first hit wins, so their order matters. A type
// "DELIVER_COMPLETED" gets the cloud icon, as DELIVER leads the icon rules, but the success
// colour, as COMPLETED comes before DELIVER there.
template <typename T, std::size_t N>
T firstContained(const QString &type, const std::pair<const char *, T> (&rules)[N], const T &otherwise) {
    for (const auto &[word, value] : rules)
        if (type.contains(QLatin1String(word), Qt::CaseSensitive))
            return value;
    return otherwise;
}

} // namespace

QString notificationIcon(const QString &type) {
    static const std::pair<const char *, QString> rules[] = {
        {"DELIVER", QLatin1String(icons::cloudDone)}, {"COMPLETED", QLatin1String(icons::verified)},
        {"ACCEPT", QLatin1String(icons::verified)},   {"DISPUTE", QLatin1String(icons::gavel)},
        {"TEAM", QLatin1String(icons::group)},
    };
    return firstContained(type, rules, QString(QLatin1String(icons::bell)));
}

QColor notificationColor(const QString &type) {
    const AppTheme &theme = AppTheme::current();
    // Holds roles rather than colours, so each call resolves the result against the current theme.
    const std::pair<const char *, ColorRole> rules[] = {
        {"COMPLETED", ColorRole::success}, {"ACCEPT", ColorRole::success},  {"REWORK", ColorRole::error},
        {"DISPUTE", ColorRole::error},     {"DELIVER", ColorRole::warning},
    };
    return theme.color(firstContained(type, rules, ColorRole::accent));
}

} // namespace quorvel
