#pragma once

#include "data/models/platform_models.h"
#include "data/network/api_exception.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/platform/lifetime.h"
#include "features/platform/load_sequence.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace quorvel {

class BinaryMessenger;

// Raised by an operation whose controller was destroyed before its next step.
class ControllerGone : public std::runtime_error {
public:
    ControllerGone() : std::runtime_error("the platform controller was destroyed") {}
};

// createAndPublish created the task but the service refused to submit it: the task stays with the
// service as a draft in the member's own tasks, which were reloaded before this was raised. The
// service's refusal is carried unchanged, so messageFor shows it as usual.
class TaskLeftAsDraft : public ApiException {
public:
    TaskLeftAsDraft(const ApiException &refusal, qint64 taskId) : ApiException(refusal), taskId(taskId) {}

    qint64 taskId;
};

// The single source of truth of the application: the member's session, every
// record and list the screens show, and the flags that say what is running.
// Screens read the getters, call the operations and rebuild on changed(); they
// never write a field. Lists are replaced whole, never edited in place.
//
// Every operation reports failure by throwing (ApiException, FormatError or the
// channel's PlatformException); the controller keeps no error state. Screens
// show messageFor() of the error.
class PlatformController : public QObject {
    Q_OBJECT
public:
    // The configured service and the host's secure-session channel on `messenger`.
    explicit PlatformController(BinaryMessenger *messenger, QObject *parent = nullptr);
    // With the given endpoint catalogue and session store (tests, benchmarks).
    PlatformController(std::unique_ptr<PlatformApi> api, std::unique_ptr<SecureSessionStore> sessionStore,
                       QObject *parent = nullptr);
    ~PlatformController() override;

    // --- State -------------------------------------------------------------
    bool initializing() const { return _initializing; }
    bool authenticating() const { return _authenticating; }
    bool refreshing() const { return _refreshing; }
    std::optional<QString> busyAction() const { return _busyAction; }
    std::optional<LoginSession> session() const { return _session; }
    std::optional<AccountInfo> account() const { return _account; }
    std::optional<FundAccount> fundAccount() const { return _fundAccount; }
    std::optional<AutoClaimSettings> autoClaimSettings() const { return _autoClaimSettings; }
    QList<TaskItem> taskPool() const { return _taskPool; }
    QList<TaskItem> myTasks() const { return _myTasks; }
    // More of the member's tasks wait beyond those in myTasks() (loadMoreMyTasks fetches them).
    bool myTasksHasMore() const { return _myTasksNextCursor.has_value(); }
    // The next page of the member's tasks is being fetched.
    bool loadingMoreMyTasks() const { return sectionLoading(moreMyTasksSection); }
    QList<TradeOrder> buyerTrades() const { return _buyerTrades; }
    QList<TradeOrder> sellerTrades() const { return _sellerTrades; }
    QList<SkillItem> skills() const { return _skills; }
    QList<SkillExecution> skillExecutions() const { return _skillExecutions; }
    QList<CommunityPost> communityPosts() const { return _communityPosts; }
    QList<NotificationItem> notifications() const { return _notifications; }
    std::optional<NotificationEmailPreferences> notificationPreferences() const {
        return _notificationPreferences;
    }
    QList<MemberDevice> devices() const { return _devices; }
    QList<PaymentCollectionMethod> paymentCollectionMethods() const { return _paymentCollectionMethods; }
    bool paymentMethodsLoaded() const { return _paymentMethodsLoaded; }
    QList<LeaderboardEntry> leaderboard() const { return _leaderboard; }
    std::optional<MemberProfile> memberProfile() const { return _memberProfile; }
    std::optional<SellerQualification> sellerQualification() const { return _sellerQualification; }
    std::optional<SocialProfile> socialProfile() const { return _socialProfile; }
    std::optional<InviteInfo> inviteInfo() const { return _inviteInfo; }
    qint64 unreadNotificationCount() const { return _unreadNotificationCount; }

    // The signed-in session could not be stored because this computer offers no
    // protected storage (no keyring): it lasts for this run only, and the next
    // start shows the login screen. False while signed out.
    bool sessionKeptForThisRunOnly() const { return _sessionKeptForThisRunOnly; }
    // A session and the member record are both present.
    bool isAuthenticated() const { return _session.has_value() && _account.has_value(); }
    // The named section ("profile", "community", "skills", "notifications") is loading.
    bool sectionLoading(const QString &section) const { return _loadingSections.contains(section); }
    // Buyer and seller trades, one entry per trade id (the seller-side record
    // wins), largest id first.
    QList<TradeOrder> allTrades() const;
    // At least one active QR destination with an uploaded image.
    bool hasActivePaymentQr() const;
    // "WINDOWS-<accountId or 0>-<service base URL>": the same member on the same
    // service always registers the same device.
    QString deviceFingerprint() const;

    // Display text of an error: an ApiException's message, with its trace id
    // in full-width parentheses when there is one; the generic failure text
    // for anything else.
    static QString messageFor(const std::exception &error);
    static QString messageFor(std::exception_ptr error);

    // --- Session lifecycle -------------------------------------------------
    // Restores the stored session; called once at start. Clears `initializing`
    // and notifies once at the end, whatever happens.
    QCoro::Task<void> initialize();
    // Signs in; ignored while a sign-in runs. Any failure leaves nothing behind
    // (no token, no stored session) and propagates. A computer without
    // protected storage is not a failure: the member is signed in for this run
    // only (sessionKeptForThisRunOnly), so the spent one-time code is not wasted.
    QCoro::Task<void> login(QString identifier, QString code);
    QCoro::Task<void> sendEmailOtp(QString email, QString language);
    // Reloads the core data; ignored while signed out or already refreshing.
    QCoro::Task<void> refresh();
    // Signs out locally even when the service cannot be reached.
    QCoro::Task<void> logout();
    // Detaches from the service client and closes it; no notification after this.
    void dispose();

    // The core data load behind refresh(), sign-in, restore and the reload
    // after actions. Public for benchmarks and tests only: screens call refresh().
    // Never notifies by itself.
    QCoro::Task<void> _refreshData();

    // --- Actions (one at a time; key in busyAction) -------------------------
    QCoro::Task<TradeOrder> claim(qint64 taskId);
    QCoro::Task<AutoClaimSettings> saveAutoClaimSettings(QString currency, bool enabled,
                                                         qint64 maxAmountMinor, qint64 maxConcurrentOrders,
                                                         qint64 minAmountMinor, QStringList taskTypes);
    // When the task is created but its submission fails, the member's tasks are reloaded (the new
    // draft is listed there) and the failure is raised as TaskLeftAsDraft.
    QCoro::Task<FundedTask> createAndPublish(CreateTaskInput input);
    QCoro::Task<void> publishDraft(qint64 taskId);
    QCoro::Task<void> cancelTask(qint64 taskId);
    QCoro::Task<TradeOrder> deliver(qint64 tradeId, QString workUrl, QString notes);
    QCoro::Task<TradeOrder> accept(qint64 tradeId);
    QCoro::Task<TradeOrder> requestRework(qint64 tradeId, QString reason);
    QCoro::Task<TradeOrder> dispute(qint64 tradeId, QString reason);
    QCoro::Task<TradeOrder> confirmPaymentReceipt(qint64 tradeId, qint64 confirmedAmountMinor);
    QCoro::Task<FundAccount> creditDemo();
    QCoro::Task<SkillExecution> startSkill(qint64 skillId);
    QCoro::Task<SkillExecution> completeSkill(qint64 executionId);
    QCoro::Task<void> likeCommunityPost(qint64 postId);
    QCoro::Task<CommunityPost> createCommunityPost(QString category, QString title, QString content);
    QCoro::Task<CommunityComment> createCommunityComment(qint64 postId, QString content);
    QCoro::Task<void> markNotificationRead(qint64 notificationId);
    QCoro::Task<NotificationEmailPreferences> saveNotificationPreferences(bool emailEnabled,
                                                                          QMap<QString, bool> typeEnabled);
    QCoro::Task<MemberDevice> registerCurrentDevice();
    QCoro::Task<MemberDevice> heartbeatDevice(MemberDevice device);
    // Uploads `imageBytes` when given, else uses `qrAssetId`; with neither it
    // fails with an error that is not an ApiException.
    QCoro::Task<PaymentCollectionMethod> savePaymentQr(std::optional<QByteArray> imageBytes,
                                                       QString contentType, QString currency,
                                                       std::optional<qint64> qrAssetId, QString fileName,
                                                       QString paymentChannel);
    QCoro::Task<PaymentCollectionMethod> savePaymentAccount(QString accountHolder, QString accountNumber,
                                                            std::optional<QString> bankName, QString currency,
                                                            QString paymentChannel);

    // --- Section loads (one at a time per section) --------------------------
    // A second call while the section loads returns at once: the running load delivers the data.
    // Two things make the running load go once more when it ends, so that what it leaves is up
    // to date: an action's follow-up load (the action changed the data after the running load
    // was sent) and a change of the notifications filter (the last choice wins).
    QCoro::Task<void> loadProfile();
    QCoro::Task<void> loadCommunity();
    QCoro::Task<void> loadSkills();
    QCoro::Task<void> loadNotifications(bool unreadOnly = false);
    // The filter of the notifications list: that of the last loadNotifications call. The reload
    // after markNotificationRead keeps it.
    bool notificationsUnreadOnly() const { return _notificationsUnreadOnly; }
    // Appends the next page of the member's tasks to myTasks() (section "my-tasks-more"); does
    // nothing when there is none. A core reload that lands meanwhile wins: the page is dropped.
    // Later core reloads fetch as many pages again (up to maxMyTaskPages), so what the member
    // opened stays in view after an action.
    QCoro::Task<void> loadMoreMyTasks();
    static constexpr int maxMyTaskPages = 10;
    static inline const QString moreMyTasksSection = QStringLiteral("my-tasks-more");

    // --- Pass-through queries (no state change) -----------------------------
    QCoro::Task<ClaimRequirement> claimRequirement(qint64 taskId);
    QCoro::Task<CursorPage<CommunityComment>> communityComments(qint64 postId);
    QCoro::Task<QByteArray> paymentCode(qint64 tradeId);
    QCoro::Task<QByteArray> paymentCollectionQr(qint64 assetId);

    // Sends the interface language to the service when signed in; failures
    // are swallowed.
    QCoro::Task<void> updatePreferredLanguage(QString languageCode);

Q_SIGNALS:
    // The one change notification: something a screen may show has changed.
    void changed();
    // The load of `section` that follows an action failed. The action itself reports success
    // (its change is stored); the section keeps its previous data, and the screen showing the
    // section tells the member as it tells of its own failed loads. Sent after the action ended.
    void sectionLoadFailed(const QString &section, std::exception_ptr error);

private:
    void notify();
    void _wire();

    // Fails at once while another action runs; otherwise sets busyAction to
    // `key`, awaits the operation and clears busyAction on every exit path.
    template <typename T, typename Operation> QCoro::Task<T> _runAction(QString key, Operation operation);
    // Returns at once while the section is loading; otherwise marks it as
    // loading for the duration of the loader.
    template <typename Loader> QCoro::Task<void> _runSection(QString section, Loader loader);
    // Reloads the core data after a successful action; a failure is swallowed.
    QCoro::Task<void> _refreshAfterAction();
    // Reloads a section after a successful action with `load`; never fails. A load of the section
    // already running is asked to go once more instead. A failure is reported by
    // sectionLoadFailed once the action has ended.
    QCoro::Task<void> _reloadSection(QString section, std::function<QCoro::Task<void>()> load);
    // Asks the running load of `section`, if any, to go once more when it ends; false when none runs.
    bool _loadSectionAgain(const QString &section);
    // Awaits a service call, then the follow-up (a reload, which never fails) unless the
    // controller is gone; yields the call's value.
    template <typename T> QCoro::Task<T> _then(QCoro::Task<T> call, std::function<QCoro::Task<void>()> next);
    QCoro::Task<void> _handleUnauthorized(ApiException error);
    // Adds a further page of the member's tasks (ids already listed are skipped).
    void _appendMyTasks(CursorPage<TaskItem> page);
    // Starts the member's task list anew from its first page.
    void _resetMyTasks(CursorPage<TaskItem> firstPage);
    QCoro::Task<void> _clearLocalSession();

    // Results may be applied only while the session they were fetched for is
    // still the current one: every sign-out starts a new epoch.
    bool _sameSession(quint64 epoch) const { return epoch == _sessionEpoch; }

    Lifetime _lifetime;
    std::unique_ptr<PlatformApi> _api;
    std::unique_ptr<SecureSessionStore> _sessionStore;

    bool _initializing = true;
    bool _authenticating = false;
    bool _refreshing = false;
    std::optional<QString> _busyAction;
    std::optional<LoginSession> _session;
    std::optional<AccountInfo> _account;
    std::optional<FundAccount> _fundAccount;
    std::optional<AutoClaimSettings> _autoClaimSettings;
    QList<TaskItem> _taskPool;
    QList<TaskItem> _myTasks;
    std::optional<QString> _myTasksNextCursor;
    int _myTasksPages = 0;
    // Changes whenever myTasks starts anew, so a page fetched for an older list is dropped.
    quint64 _myTasksGeneration = 0;
    QList<TradeOrder> _buyerTrades;
    QList<TradeOrder> _sellerTrades;
    QList<SkillItem> _skills;
    QList<SkillExecution> _skillExecutions;
    QList<CommunityPost> _communityPosts;
    QList<NotificationItem> _notifications;
    std::optional<NotificationEmailPreferences> _notificationPreferences;
    QList<MemberDevice> _devices;
    QList<PaymentCollectionMethod> _paymentCollectionMethods;
    bool _paymentMethodsLoaded = false;
    QList<LeaderboardEntry> _leaderboard;
    std::optional<MemberProfile> _memberProfile;
    std::optional<SellerQualification> _sellerQualification;
    std::optional<SocialProfile> _socialProfile;
    std::optional<InviteInfo> _inviteInfo;
    qint64 _unreadNotificationCount = 0;
    bool _notificationsUnreadOnly = false;
    // Order of the answers of data that more than one load (or a save) writes.
    LoadSequence _coreListsOrder; // task pool, the member's tasks, both trade lists
    LoadSequence _fundOrder;
    LoadSequence _autoClaimOrder;
    LoadSequence _paymentMethodsOrder;
    LoadSequence _unreadCountOrder;
    LoadSequence _memberProfileOrder;
    LoadSequence _preferencesOrder;
    struct SectionRun {
        quint64 load = 0;   // number of the load that holds the name
        bool again = false; // go once more when this round ends
    };
    QHash<QString, SectionRun> _loadingSections;
    quint64 _nextSectionLoad = 1;
    bool _handlingUnauthorized = false;
    bool _sessionKeptForThisRunOnly = false;
    quint64 _sessionEpoch = 0;
    bool _disposed = false;
};

} // namespace quorvel
