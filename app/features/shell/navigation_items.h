#pragma once

#include <QList>
#include <QString>

#include <array>

namespace quorvel {

class AppStrings;

// One section of the shell: its label, its outlined icon and its filled (selected) icon.
struct NavigationItem {
    QString label;
    QString icon;
    QString selectedIcon;
};

// The seven sections in their fixed order; the index is the section number everywhere.
enum ShellSection {
    marketplaceSection = 0,
    workbenchSection = 1,
    myTasksSection = 2,
    skillStoreSection = 3,
    communitySection = 4,
    messagesSection = 5,
    profileSection = 6,
};
inline constexpr int sectionCount = 7;

// The sections the bottom navigation offers, in its order.
inline constexpr std::array<int, 5> bottomNavigationSections = {
    marketplaceSection, workbenchSection, myTasksSection, messagesSection, profileSection};

// The catalogue key of a section's label.
QString sectionLabelKey(int section);
// The sections with their labels in the given language.
QList<NavigationItem> navigationItems(const AppStrings &strings);
// The bottom destination to highlight for a selected section: its own, or the first when the
// section has none there (skill store, community).
int bottomDestinationFor(int section);

} // namespace quorvel
