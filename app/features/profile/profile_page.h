#pragma once

#include "core/screen_kit/coalesced_call.h"
#include "core/screen_kit/screen_scroll.h"
#include "data/models/member_models.h"
#include "features/platform/lifetime.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

class QScrollArea;

namespace quorvel {

class BusyButton;
class BusySpinner;
class DevicesPanel;
class IdentityPanel;
class LanguagePanel;
class NotificationPreferencesPanel;
class PageHeader;
class PaymentDestinationPanel;
class PlatformController;
class PullToRefresh;
class QualificationPanel;
class SplitLayout;
class WalletPanel;

// The member's account and settings: the header with the sign-out button; then, once the profile
// section has loaded (a spinner alone until the first profile arrives), the identity, where the
// member is paid, the seller scores beside the funds account (from 760 wide; stacked below),
// the devices, the interface language and the e-mail notification switches, in a column at most
// 1100 wide, centred, with pull-to-refresh. The profile section loads once the first frame is
// drawn. The screen keeps nothing of its own: every panel shows what the controller holds.
class ProfilePage : public QWidget {
    Q_OBJECT
public:
    using LocaleCallback = std::function<void(const QLocale &)>;
    static constexpr int maxContentWidth = 1100;
    static constexpr int panelGap = 14;
    static constexpr int walletBesideWidth = 760;

    ProfilePage(PlatformController *controller, const QLocale &locale, LocaleCallback onLocaleChanged,
                QWidget *parent = nullptr);
    ~ProfilePage() override;

    // Screen operations; each reports its failure as an error notice while the screen is shown.
    QCoro::Task<void> load();
    QCoro::Task<void> registerDevice();
    QCoro::Task<void> heartbeat(MemberDevice device);
    QCoro::Task<void> setEmailNotificationsEnabled(bool enabled);
    QCoro::Task<void> setEmailNotificationTypeEnabled(QString type, bool enabled);
    QCoro::Task<void> configurePaymentAccount();
    QCoro::Task<void> configurePaymentQr();
    void viewPaymentQr(const PaymentCollectionMethod &method);

    // Brings every panel in step with the controller (once per event-loop turn after changes).
    void sync();

    PageHeader *header() const { return _header; }
    BusyButton *logoutButton() const { return _logout; }
    BusySpinner *progress() const { return _progress; }
    QWidget *panels() const { return _panels; }
    IdentityPanel *identityPanel() const { return _identity; }
    PaymentDestinationPanel *paymentPanel() const { return _payment; }
    QualificationPanel *qualificationPanel() const { return _qualification; }
    WalletPanel *walletPanel() const { return _wallet; }
    DevicesPanel *devicesPanel() const { return _devices; }
    LanguagePanel *languagePanel() const { return _language; }
    NotificationPreferencesPanel *notificationPanel() const { return _notifications; }
    QScrollArea *scrollArea() const { return _scroll; }
    PullToRefresh *pullToRefresh() const { return _pull; }
    bool walletBesideQualification() const;

private:
    void showSuccess(const QString &text);
    void showError(std::exception_ptr error);

    // Ended first thing in the destructor: an operation resumed while the page goes away sees it.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    QLocale _locale;
    LocaleCallback _onLocaleChanged;

    ScreenScroll *_scroll;
    PullToRefresh *_pull;
    PageHeader *_header;
    BusyButton *_logout;
    BusySpinner *_progress;
    QWidget *_progressArea;
    QWidget *_panels;
    IdentityPanel *_identity;
    PaymentDestinationPanel *_payment;
    SplitLayout *_scoreRow;
    QualificationPanel *_qualification;
    WalletPanel *_wallet;
    DevicesPanel *_devices;
    LanguagePanel *_language;
    NotificationPreferencesPanel *_notifications;
    CoalescedCall _sync{this, [this] { sync(); }};
};

} // namespace quorvel
