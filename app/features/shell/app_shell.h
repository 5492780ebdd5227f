#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "core/screen_kit/coalesced_call.h"

namespace quorvel {

class AppStrings;
class BottomNavigation;
class DesktopSidebar;
class DesktopTitleBar;
class DesktopWindow;
class PaymentQrReminder;
class PlatformController;
class SectionFader;

// The frame shown while a member is signed in: its own title bar, the payment-QR reminder when
// needed, and below them the navigation and the selected section's screen. From 900 logical pixels
// wide the navigation is the sidebar on the left; narrower, a bottom bar with five destinations.
// The selected section is the shell's only state; everything else comes from the controller.
//
// Keyboard: F5 refreshes, Ctrl+1 .. Ctrl+7 select the sections.
class AppShell : public QWidget {
    Q_OBJECT
public:
    using LocaleCallback = std::function<void(const QLocale &)>;

    static constexpr int wideLayoutWidth = 900;

    AppShell(PlatformController *controller, const QLocale &locale, LocaleCallback onLocaleChanged,
             DesktopWindow *window, QWidget *parent = nullptr);
    ~AppShell() override;

    int selectedIndex() const { return _selectedIndex; }
    // Selects a section: a new section's screen is created afresh and cross-faded in; selecting
    // the current one keeps its screen.
    void selectSection(int index);
    // The screen of a section (any index outside 0..5 gives the profile).
    QWidget *_pageFor(int index);

    QWidget *currentPage() const;
    DesktopTitleBar *titleBar() const { return _titleBar; }
    PaymentQrReminder *reminder() const { return _reminder; }
    DesktopSidebar *sidebar() const { return _sidebar; }
    BottomNavigation *bottomNavigation() const { return _bottomNavigation; }
    bool reminderShown() const;
    bool sidebarShown() const;
    bool bottomNavigationShown() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AppStrings strings() const;
    void sync();
    void updateLayoutForWidth(int width);

    QPointer<PlatformController> _controller;
    QLocale _locale;
    LocaleCallback _onLocaleChanged;
    int _selectedIndex = 0;

    DesktopTitleBar *_titleBar;
    PaymentQrReminder *_reminder;
    DesktopSidebar *_sidebar;
    SectionFader *_fader;
    BottomNavigation *_bottomNavigation;
    CoalescedCall _sync{this, [this] { sync(); }};
};

} // namespace quorvel
