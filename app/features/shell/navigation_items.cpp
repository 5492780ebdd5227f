/*
 * Turns section numbers into catalogue labels, icon pairs and bottom bar positions, using two
 * tables indexed by section number whose rows must stay in the ShellSection order.
 */
#include "features/shell/navigation_items.h"

#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"

namespace quorvel {

namespace {
const char *const labelKeys[sectionCount] = {"marketplace", "workbench", "myTasks", "skillStore",
                                             "community",   "messages",  "profile"};
const char *const iconNames[sectionCount] = {icons::storefront,    icons::dashboard, icons::assignment,
                                             icons::extension,     icons::groups,    icons::bell,
                                             icons::manageAccounts};
} // namespace

QString sectionLabelKey(int section) {
    // A number out of range is clamped instead of reading past the table: -1 gives "marketplace"
    // and 9 gives "profile".
    return QString::fromLatin1(labelKeys[qBound(0, section, sectionCount - 1)]);
}

QList<NavigationItem> navigationItems(const AppStrings &strings) {
    QList<NavigationItem> items;
    for (int i = 0; i < sectionCount; ++i) {
        const QString icon = QString::fromLatin1(iconNames[i]);
        items.append({strings.t(QString::fromLatin1(labelKeys[i])), icon, icons::filled(icon)});
    }
    return items;
}

int bottomDestinationFor(int section) {
    // The result is a position in the bottom list, not a section number: messages is section 5 but
    // sits at index 3.
    for (int i = 0; i < int(bottomNavigationSections.size()); ++i)
        if (bottomNavigationSections[i] == section)
            return i;
    return 0;
}

} // namespace quorvel
