/*
 * Builds the member's profile screen from its panels and runs the actions they ask for. The
 * PlatformController's changed signal leads to sync, which reads the controller's state and passes
 * it down; panel signals start coroutines that call the controller and report failures as notices.
 * The member coroutines take a lifetime watch and a QPointer to the controller before they
 * suspend, because page or controller may be gone when they resume. Without a controller the page
 * still shows its panels, with empty data, and the actions that need one do nothing.
 */
#include "features/profile/profile_page.h"

#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/notice_host.h"
#include "core/components/page_header.h"
#include "core/components/split_layout.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/dialog_host.h"
#include "core/screen_kit/first_frame.h"
#include "core/screen_kit/pull_to_refresh.h"
#include "core/screen_kit/screen_notices.h"
#include "core/screen_kit/screen_scroll.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/platform_controller.h"
#include "features/profile/devices_panel.h"
#include "features/profile/identity_panel.h"
#include "features/profile/language_panel.h"
#include "features/profile/notification_preferences_panel.h"
#include "features/profile/payment_account_dialog.h"
#include "features/profile/payment_destination_panel.h"
#include "features/profile/payment_qr_dialog.h"
#include "features/profile/payment_qr_viewer.h"
#include "features/profile/qualification_panel.h"
#include "features/profile/wallet_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The section whose loading state sync asks for; the failure handler in the constructor compares
// with the same word.
const QString profileSectionName = QStringLiteral("profile");

// The first stored destination of a kind ("ACCOUNT" or "QR"), which its dialog starts from.
std::optional<PaymentCollectionMethod> firstMethod(const QList<PaymentCollectionMethod> &methods,
                                                   const QString &destinationType) {
    // The kind alone decides, not the status, and the list's order settles which of several is
    // taken. No match gives an empty result, and the dialog then starts from its defaults.
    for (const PaymentCollectionMethod &method : methods)
        if (method.destinationType == destinationType)
            return method;
    return std::nullopt;
}

} // namespace

// Works in a fixed order: build the widgets, connect them, fill them with a first sync, then leave
// the loading until a frame was painted. The connections and sync use the panels, so these have to
// exist first.
ProfilePage::ProfilePage(PlatformController *controller, const QLocale &locale,
                         LocaleCallback onLocaleChanged, QWidget *parent)
    : QWidget(parent), _controller(controller), _locale(locale),
      _onLocaleChanged(std::move(onLocaleChanged)) {
    setObjectName(QStringLiteral("profile-page"));
    AppTheme::setSurface(this, QStringLiteral("page"));

    _scroll = new ScreenScroll(maxContentWidth, this, 24);
    _scroll->setObjectName(QStringLiteral("profile-scroll"));
    QVBoxLayout *column = _scroll->column();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scroll);

    _logout = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::logout));
    _logout->setObjectName(QStringLiteral("profile-logout"));
    _header = new PageHeader(QString(), QString(), QString(), _logout);
    column->addWidget(_header);

    _progressArea = new QWidget;
    _progressArea->setObjectName(QStringLiteral("profile-progress"));
    auto *progressRow = new QHBoxLayout(_progressArea);
    progressRow->setContentsMargins(0, 48, 0, 48);
    _progress = new BusySpinner(36);
    progressRow->addWidget(_progress, 0, Qt::AlignCenter);
    column->addWidget(_progressArea);

    _panels = new QWidget;
    _panels->setObjectName(QStringLiteral("profile-panels"));
    auto *panels = new QVBoxLayout(_panels);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(panelGap);
    _identity = new IdentityPanel;
    panels->addWidget(_identity);
    _payment = new PaymentDestinationPanel;
    panels->addWidget(_payment);
    // The two score panels get a container of their own inside the column. Its row and stack
    // spacing equal the column's, so the gaps match whether they stand side by side or one above
    // the other.
    auto *scores = new QWidget;
    scores->setObjectName(QStringLiteral("profile-score-row"));
    _scoreRow = new SplitLayout(walletBesideWidth, scores);
    _scoreRow->setEqualWidths(true);
    _scoreRow->setEqualRowHeights(true);
    _scoreRow->setRowSpacing(panelGap);
    _scoreRow->setStackSpacing(panelGap);
    _qualification = new QualificationPanel;
    _wallet = new WalletPanel;
    _scoreRow->addWidget(_qualification);
    _scoreRow->addWidget(_wallet);
    panels->addWidget(scores);
    _devices = new DevicesPanel;
    panels->addWidget(_devices);
    _language = new LanguagePanel(locale);
    panels->addWidget(_language);
    _notifications = new NotificationPreferencesPanel;
    panels->addWidget(_notifications);
    column->addWidget(_panels);
    column->addStretch(1);

    // The captures live in the lambda object and not in the coroutine's frame, so they are read
    // before the co_await and not after it.
    _pull = new PullToRefresh(_scroll, [this, alive = _lifetime.watch()]() -> QCoro::Task<void> {
        if (alive)
            co_await load();
    });

    // The operations report their own failures; each runs on by itself once started.
    connect(_logout, &QPushButton::clicked, this, [this] {
        if (_controller) [[maybe_unused]]
            QCoro::Task<void> running = _controller->logout();
    });
    // The returned task is dropped on purpose, here and in the handlers below: a QCoro task goes
    // on running without its handle, and the coroutine catches what the controller throws.
    connect(_payment, &PaymentDestinationPanel::configureQrRequested, this,
            [this] { [[maybe_unused]] QCoro::Task<void> running = configurePaymentQr(); });
    connect(_payment, &PaymentDestinationPanel::configureAccountRequested, this,
            [this] { [[maybe_unused]] QCoro::Task<void> running = configurePaymentAccount(); });
    connect(_payment, &PaymentDestinationPanel::viewQrRequested, this, &ProfilePage::viewPaymentQr);
    connect(_devices, &DevicesPanel::registerRequested, this,
            [this] { [[maybe_unused]] QCoro::Task<void> running = registerDevice(); });
    connect(_devices, &DevicesPanel::heartbeatRequested, this, [this](const MemberDevice &device) {
        [[maybe_unused]] QCoro::Task<void> running = heartbeat(device);
    });
    connect(_notifications, &NotificationPreferencesPanel::masterRequested, this, [this](bool on) {
        [[maybe_unused]] QCoro::Task<void> running = setEmailNotificationsEnabled(on);
    });
    connect(_notifications, &NotificationPreferencesPanel::typeRequested, this,
            [this](const QString &type, bool on) {
                [[maybe_unused]] QCoro::Task<void> running = setEmailNotificationTypeEnabled(type, on);
            });
    // The choice is only handed on. The page's own texts change when localeChanged comes back, not
    // here.
    connect(_language, &LanguagePanel::localeChosen, this, [this](const QLocale &chosen) {
        if (_onLocaleChanged)
            _onLocaleChanged(chosen);
    });

    if (_controller)
        connect(_controller, &PlatformController::changed, this, [this] { _sync.schedule(); });
    // The reload after an action failed: told as this screen's own failed loads are.
    if (_controller)
        connect(_controller, &PlatformController::sectionLoadFailed, this,
                [this](const QString &section, std::exception_ptr error) {
                    if (section == QLatin1String("profile"))
                        showError(error);
                });
    // Without a localization scope the page keeps the locale it was given.
    if (AppLocalization *scope = AppLocalization::current()) {
        connect(scope, &AppLocalization::localeChanged, this, [this](const QLocale &changed) {
            // Stored before sync, which passes _locale to the language panel.
            _locale = changed;
            sync();
        });
    }
    // Gives the header its texts and the panels whatever the controller already holds, before any
    // load has begun.
    sync();
    // The header's first paint is the page's first frame: the page itself lies under its scroll
    // area and need not be painted at all.
    runAfterFirstFrame(_header, [this] { [[maybe_unused]] QCoro::Task<void> running = load(); });
}

// Turns every watch false while the members still exist, so a coroutine that resumes later neither
// shows a notice nor touches the page.
ProfilePage::~ProfilePage() {
    _lifetime.end();
}

bool ProfilePage::walletBesideQualification() const {
    return _scoreRow->isSideBySide();
}

// Reads everything anew from the controller and the current strings, so it needs no knowledge of
// what changed and can run after any change of data or language. The header comes first because it
// is also visible while the panels are hidden.
void ProfilePage::sync() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("profile")));
    _header->setTitle(s.t(QStringLiteral("profileTitle")));
    _header->setSubtitle(s.t(QStringLiteral("profileSubtitle")));
    _logout->setLabel(s.t(QStringLiteral("logout")));

    const PlatformController *controller = _controller;
    const std::optional<MemberProfile> profile = controller ? controller->memberProfile() : std::nullopt;
    // The spinner stands only for a load without a profile to show. A reload with a profile
    // present keeps the panels in view, and a first load that ended without one shows them too,
    // with empty values.
    const bool waiting = controller && controller->sectionLoading(profileSectionName) && !profile;
    setShown(_progressArea, waiting);
    setShown(_panels, !waiting);
    // The hidden panels are not filled; the next sync that finds the wait over does that.
    if (waiting)
        return;

    // One busy action is read once and shared by the payment, device and notification panels, so
    // they agree within one pass.
    const std::optional<QString> busy = controller ? controller->busyAction() : std::nullopt;
    const std::optional<AccountInfo> account = controller ? controller->account() : std::nullopt;
    _identity->sync(s, account, profile);
    _payment->sync(s, controller ? controller->paymentCollectionMethods() : QList<PaymentCollectionMethod>(),
                   controller && controller->hasActivePaymentQr(), busy);
    _qualification->sync(s, controller ? controller->sellerQualification() : std::nullopt);
    _wallet->sync(s, controller ? controller->fundAccount() : std::nullopt);
    _devices->sync(s, controller ? controller->devices() : QList<MemberDevice>(), busy);
    _language->sync(s, _locale);
    _notifications->sync(s, controller ? controller->notificationPreferences() : std::nullopt, busy);
}

void ProfilePage::showSuccess(const QString &text) {
    // The standard colours: the profile's confirmations are not the trading screens' green.
    if (isMounted(this))
        NoticeHost::of(this)->showSuccess(text);
}

// Both ways a failure arrives, caught in a coroutine or sent by sectionLoadFailed, end here, so
// the same error reads the same.
void ProfilePage::showError(std::exception_ptr error) {
    showErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
}

// Runs after the first frame and on each pull to refresh. It hands no data on itself: the panels
// are filled by sync, and only a failure is told from here.
QCoro::Task<void> ProfilePage::load() {
    const Lifetime::Watch alive = _lifetime.watch();
    // A local pointer in the coroutine's frame: it becomes null with the controller and stays
    // readable even when the page is gone.
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->loadProfile();
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// The pattern of the actions below: watch and pointer first, then the awaited call, then a notice
// if the page still lives. The call itself goes on to its end when the member leaves the page.
QCoro::Task<void> ProfilePage::registerDevice() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->registerCurrentDevice();
        // The watch is asked again after each co_await, since the page may have been destroyed in
        // between.
        if (alive)
            showSuccess(AppStrings::of().t(QStringLiteral("deviceRegistered")));
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// The device is taken by value because a coroutine outlives the signal that started it; a
// reference to the signal's argument could dangle after the first suspension.
QCoro::Task<void> ProfilePage::heartbeat(MemberDevice device) {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->heartbeatDevice(device);
        if (alive)
            showSuccess(AppStrings::of().t(QStringLiteral("deviceUpdated")));
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// Changes the master switch alone. The controller saves switch and types together, so the current
// types are sent along unchanged. No notice follows a success, only a failure.
QCoro::Task<void> ProfilePage::setEmailNotificationsEnabled(bool enabled) {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const std::optional<NotificationEmailPreferences> current =
        controller ? controller->notificationPreferences() : std::nullopt;
    // Until the preferences are there nothing is sent, as there would be no types to send with the
    // switch.
    if (!current)
        co_return;
    try {
        co_await controller->saveNotificationPreferences(enabled, current->typeEnabled);
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// The counterpart for a single type: the master switch is sent along as it stands.
QCoro::Task<void> ProfilePage::setEmailNotificationTypeEnabled(QString type, bool enabled) {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const std::optional<NotificationEmailPreferences> current =
        controller ? controller->notificationPreferences() : std::nullopt;
    if (!current)
        co_return;
    QMap<QString, bool> typeEnabled = current->typeEnabled;
    // Overwrites the type's entry or adds one; the others keep their values. With A on and B on,
    // turning B off sends A on and B off. The change is made in a copy, so a failed save leaves
    // the loaded preferences as they were.
    typeEnabled.insert(type, enabled);
    try {
        co_await controller->saveNotificationPreferences(current->emailEnabled, typeEnabled);
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// Two waits follow one another, first for the dialog and then for the save, and the dialog can
// stay open for any length of time. It starts from the first stored account, if there is one.
QCoro::Task<void> ProfilePage::configurePaymentAccount() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    const std::optional<PaymentAccountInput> input = co_await showDialog<PaymentAccountInput>(
        this, new PaymentAccountDialog(AppStrings::of(), firstMethod(controller->paymentCollectionMethods(),
                                                                     QStringLiteral("ACCOUNT"))));
    // No input means the dialog was left without saving. The other two checks cover a page or a
    // controller that went away while it was open.
    if (!input || !alive || !controller)
        co_return;
    try {
        co_await controller->savePaymentAccount(input->holder, input->number, input->bank, input->currency,
                                                input->channel);
        if (alive)
            showSuccess(AppStrings::of().t(QStringLiteral("paymentDestinationSaved")));
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// The same course as for the account, with the first stored QR as the start. The dialog returns
// the stored image's id, a new image, or both.
QCoro::Task<void> ProfilePage::configurePaymentQr() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    const std::optional<PaymentQrInput> input = co_await showDialog<PaymentQrInput>(
        this, new PaymentQrDialog(AppStrings::of(),
                                  firstMethod(controller->paymentCollectionMethods(), QStringLiteral("QR"))));
    if (!input || !alive || !controller)
        co_return;
    // Plain locals, not conditional temporaries inside the awaited call: g++ 12 destroys such
    // temporaries of a co_await's arguments at the wrong time.
    std::optional<QByteArray> bytes;
    QString contentType;
    QString fileName;
    // Without a new image bytes stays empty, not an empty array, and the two strings stay blank;
    // the save then rests on the stored image's id.
    if (input->selection) {
        bytes = input->selection->bytes;
        contentType = input->selection->contentType;
        fileName = input->selection->fileName;
    }
    try {
        // The locals are moved because they are not needed again. The id goes along whenever a
        // code was stored, also beside new bytes.
        co_await controller->savePaymentQr(std::move(bytes), std::move(contentType), input->currency,
                                           input->qrAssetId, std::move(fileName), input->channel);
        if (alive)
            showSuccess(AppStrings::of().t(QStringLiteral("paymentQrSaved")));
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// Opens the viewer for one row's code. No coroutine is needed here, because the viewer awaits the
// download and shows its failure itself.
void ProfilePage::viewPaymentQr(const PaymentCollectionMethod &method) {
    // The row hides its button when there is no image, but the id is dereferenced below, so it is
    // checked here as well.
    if (!_controller || !method.qrAssetId)
        return;
    // The download is requested anew at every opening and its task is handed to the viewer, which
    // may be closed before it ends.
    DialogHost::of(this)->open(
        new PaymentQrViewer(AppStrings::of(), _controller->paymentCollectionQr(*method.qrAssetId)), this);
}

} // namespace quorvel
