/*
 * Lays out the application's main screen and keeps its navigation in step with the selected
 * section and the controller. The sidebar, bottom bar, reminder and Ctrl shortcuts all lead to
 * selectSection, which records the index, gives the fader a newly built page and calls sync.
 * Controller changes schedule a sync, while a locale change stores the locale and syncs at once.
 * The width decides separately which of the two navigations is shown.
 */
#include "features/shell/app_shell.h"

#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/detached_call.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"
#include "features/community/community_page.h"
#include "features/marketplace/marketplace_page.h"
#include "features/messages/messages_page.h"
#include "features/platform/platform_controller.h"
#include "features/profile/profile_page.h"
#include "features/shell/bottom_navigation.h"
#include "features/shell/desktop_sidebar.h"
#include "features/shell/desktop_title_bar.h"
#include "features/shell/navigation_items.h"
#include "features/shell/payment_qr_reminder.h"
#include "features/shell/section_fader.h"
#include "features/shell/section_page.h"
#include "features/skills/skill_store_page.h"
#include "features/tasks/my_tasks_page.h"
#include "features/workbench/workbench_page.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace quorvel {

AppShell::AppShell(PlatformController *controller, const QLocale &locale, LocaleCallback onLocaleChanged,
                   DesktopWindow *window, QWidget *parent)
    : QWidget(parent), _controller(controller), _locale(locale),
      _onLocaleChanged(std::move(onLocaleChanged)) {
    setObjectName(QStringLiteral("app-shell"));
    AppTheme::setSurface(this, QStringLiteral("page"));

    _titleBar = new DesktopTitleBar(controller, locale, window, this);
    _reminder = new PaymentQrReminder(this);
    // Hidden from the start; sync shows it once the controller's state calls for it.
    _reminder->hide();

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("shell-body"));
    _sidebar = new DesktopSidebar(body);
    auto *main = new QWidget(body);
    _fader = new SectionFader(main);
    _bottomNavigation = new BottomNavigation(main);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    // The fader takes all the height that the bottom bar leaves, and all of it when that bar is
    // hidden.
    mainLayout->addWidget(_fader, 1);
    mainLayout->addWidget(_bottomNavigation);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(_sidebar);
    bodyLayout->addWidget(main, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_titleBar);
    layout->addWidget(_reminder);
    layout->addWidget(body, 1);

    // The choice is only passed on to the callback. The shell's own locale changes when
    // AppLocalization reports it, further down.
    connect(_titleBar, &DesktopTitleBar::localeSelected, this, [this](const QLocale &chosen) {
        if (_onLocaleChanged)
            _onLocaleChanged(chosen);
    });
    connect(_sidebar, &DesktopSidebar::sectionSelected, this, &AppShell::selectSection);
    // The bar reports a position among its own destinations, which the table turns into a section
    // index. The position is used unchecked, so it must lie within the table.
    connect(_bottomNavigation, &BottomNavigation::destinationChosen, this,
            [this](int destination) { selectSection(bottomNavigationSections[destination]); });
    connect(_reminder, &PaymentQrReminder::activated, this, [this] { selectSection(profileSection); });

    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refresh, &QShortcut::activated, this, [this] {
        // F5 does nothing while a refresh is running, so holding the key down does not pile up
        // refreshes.
        if (_controller && !_controller->refreshing())
            startIgnoringFailure(_controller->refresh());
    });
    // Section 0 gets Ctrl+1, section 1 Ctrl+2 and so on. This relies on Qt's digit keys being
    // consecutive, which holds for up to nine sections.
    for (int section = 0; section < sectionCount; ++section) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + section)), this);
        connect(shortcut, &QShortcut::activated, this, [this, section] { selectSection(section); });
    }

    // Scheduled instead of run directly, so the signal's sender does not wait for the widgets to
    // be updated.
    if (_controller)
        connect(_controller, &PlatformController::changed, this, [this] { _sync.schedule(); });
    if (AppLocalization *scope = AppLocalization::current()) {
        connect(scope, &AppLocalization::localeChanged, this, [this](const QLocale &changed) {
            // Stored before sync, because strings() builds the texts from this member.
            _locale = changed;
            sync();
        });
    }

    // The first page is set with false where selectSection passes true. The layout is then chosen
    // from the current width without waiting for a resize event, and sync fills in the texts.
    _fader->setPage(_pageFor(_selectedIndex), false);
    updateLayoutForWidth(width());
    sync();
}

AppShell::~AppShell() = default;

// Builds a new page on each call and keeps no reference to it; both callers hand the result
// straight to the fader. An earlier page is never reused, so whatever a section must remember
// between visits has to live outside its page.
QWidget *AppShell::_pageFor(int index) {
    // Each section's own screen replaces its header-only page as it is built.
    QWidget *page = nullptr;
    switch (index) {
    case marketplaceSection:
        page = new MarketplacePage(_controller);
        break;
    case workbenchSection:
        page = new WorkbenchPage(_controller);
        break;
    case myTasksSection:
        page = new MyTasksPage(_controller);
        break;
    case skillStoreSection:
        page = new SkillStorePage(_controller);
        break;
    case communitySection:
        page = new CommunityPage(_controller);
        break;
    case messagesSection:
        page = new MessagesPage(_controller);
        break;
    default:
        // Any index without a case of its own ends up here and is rewritten, so the property set
        // below still names the section really shown.
        index = profileSection;
        page = new ProfilePage(_controller, _locale, _onLocaleChanged);
        break;
    }
    // Which section a page shows, whatever its class (tests and the section fader's callers).
    page->setProperty("section", index);
    return page;
}

// Ignores an index out of range, and also the current one: choosing the open section again would
// otherwise replace its page with a new one. The index is stored before sync, which passes it to
// both navigations.
void AppShell::selectSection(int index) {
    if (index < 0 || index >= sectionCount || index == _selectedIndex)
        return;
    _selectedIndex = index;
    _fader->setPage(_pageFor(index), true);
    sync();
}

QWidget *AppShell::currentPage() const {
    return _fader->page();
}

// isHidden() reports the widget's own hidden state, so the answer does not depend on whether the
// shell itself is on screen, as isVisible() would. The two methods below work the same way.
bool AppShell::reminderShown() const {
    return !_reminder->isHidden();
}

bool AppShell::sidebarShown() const {
    return !_sidebar->isHidden();
}

bool AppShell::bottomNavigationShown() const {
    return !_bottomNavigation->isHidden();
}

AppStrings AppShell::strings() const {
    return AppStrings(_locale);
}

void AppShell::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateLayoutForWidth(event->size().width());
}

// Shows exactly one of the two navigations; a width equal to wideLayoutWidth already gets the
// sidebar.
void AppShell::updateLayoutForWidth(int width) {
    const bool wide = width >= wideLayoutWidth;
    setShown(_sidebar, wide);
    setShown(_bottomNavigation, !wide);
}

// Brings the title bar, reminder and both navigations up to date from the stored locale, the
// selected index and the controller. The page itself is not touched.
void AppShell::sync() {
    const AppStrings s = strings();
    _titleBar->sync(s);
    // Waits until the payment methods are loaded, since before that a missing QR code would not
    // yet mean that the member has none.
    const bool remind =
        _controller && _controller->paymentMethodsLoaded() && !_controller->hasActivePaymentQr();
    // The texts are set before the reminder is shown, so it appears in the current language; while
    // it stays hidden they are not updated.
    if (remind)
        _reminder->retranslate(s);
    setShown(_reminder, remind);
    // Without a controller the sidebar gets 0 unread notifications and no account.
    _sidebar->sync(s, _selectedIndex, _controller ? _controller->unreadNotificationCount() : 0,
                   _controller ? _controller->account() : std::nullopt);
    _bottomNavigation->sync(s, _selectedIndex);
}

} // namespace quorvel
