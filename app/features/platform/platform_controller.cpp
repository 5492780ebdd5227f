/*
 * Keeps the signed-in member's session and data in memory, loads them through the service client
 * and emits `changed` when the screens should look again. Actions run one at a time through
 * `_runAction`, many of them ending with a reload of what they touched, while section loads run
 * through `_runSection`, one at a time per name. The object or the session may end while a
 * coroutine waits, so loads check the lifetime watch and the session epoch before they write. Load
 * tickets then settle which of several overlapping answers stays. `initialize` and `login` fill
 * this state, and `_clearLocalSession` empties it.
 */
#include "features/platform/platform_controller.h"

#include "config/build_config.h"
#include "features/platform/all_succeeded.h"
#include "features/platform/scope_guard.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

// Shown when an error carries no message from the service, see `messageFor`.
const QString genericFailure = QStringLiteral("操作失败，请稍后重试");
// The section names are the keys of `_loadingSections`. A loader and the actions that reload it
// must use the same name, otherwise `_loadSectionAgain` does not find the running load and a
// second one starts beside it.
const QString profileSection = QStringLiteral("profile");
const QString communitySection = QStringLiteral("community");
const QString skillsSection = QStringLiteral("skills");
const QString notificationsSection = QStringLiteral("notifications");

// Builds the busy key of an action on one item, so `idKey("claim:", 42)` gives "claim:42". The
// prefix is read as Latin-1.
QString idKey(const char *prefix, qint64 id) {
    return QLatin1String(prefix) + QString::number(id);
}

// Either sign is enough: the HTTP status or the service's own code in the answer. `initialize`
// uses it to tell a rejected session, which is cleared, from other service failures, which keep
// the session.
bool isUnauthorized(const ApiException &error) {
    return error.statusCode == 401 || error.code == qint64(40100);
}

} // namespace

// --- Construction and teardown ---------------------------------------------

PlatformController::PlatformController(BinaryMessenger *messenger, QObject *parent)
    : PlatformController(std::make_unique<PlatformApi>(QString::fromUtf8(config::serviceBaseUrl)),
                         std::make_unique<SecureSessionStore>(messenger), parent) {}

// Takes ownership of both parts. `api` must not be null, because `_wire` uses its client at once.
PlatformController::PlatformController(std::unique_ptr<PlatformApi> api,
                                       std::unique_ptr<SecureSessionStore> sessionStore, QObject *parent)
    : QObject(parent), _api(std::move(api)), _sessionStore(std::move(sessionStore)) {
    _wire();
}

PlatformController::~PlatformController() {
    // First, so that work resumed while the members go away leaves them alone.
    _lifetime.end();
    // Does nothing when `dispose` was already called by hand. Otherwise it closes the client while
    // the members still exist, and a coroutine that resumes because of it already sees the
    // lifetime as ended.
    dispose();
}

// The handler captures a bare `this`, so it must not outlive the controller; `dispose` takes it
// out again.
void PlatformController::_wire() {
    _api->client().onUnauthorized = [this](ApiException error) {
        return _handleUnauthorized(std::move(error));
    };
}

// May be called more than once and before destruction. It leaves the lifetime running, so a
// coroutine that resumes between `dispose` and the destructor still writes its results into the
// members, but `notify` no longer tells anyone.
void PlatformController::dispose() {
    if (_disposed)
        return;
    _disposed = true;
    disconnect(this, &PlatformController::changed, nullptr, nullptr);
    // Removed before the client is closed, so that a request ending because of the close cannot
    // start a sign-out.
    _api->client().onUnauthorized = nullptr;
    _api->close();
}

void PlatformController::notify() {
    if (!_disposed)
        Q_EMIT changed();
}

// --- Runners ----------------------------------------------------------------

template <typename T, typename Operation>
QCoro::Task<T> PlatformController::_runAction(QString key, Operation operation) {
    // One action at a time, whatever its key: while "claim:1" runs, "claim:2" and "publish" are
    // refused as well. This is a coroutine, so the refusal reaches the caller through the returned
    // task like any other failure.
    if (_busyAction)
        throw ApiException(_redactServiceAddress(QStringLiteral("另一项操作正在处理中")));
    _busyAction = key;
    notify();
    // Created only after the busy check and after the key is set, so a refused call cannot clear
    // the key of the action that is running. It runs on success and on failure alike, before the
    // caller gets the result, so the caller may start the next action straight away.
    const ScopeGuard done([this, alive = _lifetime.watch()] {
        if (!alive)
            return;
        _busyAction.reset();
        notify();
    });
    // `operation` lives in this frame, so its captures outlive its coroutine.
    co_return co_await operation();
}

// Runs `loader` unless a load with the same name is under way; in that case the call ends at once
// without an error and without waiting for the other load. The loader may run several times,
// because `_loadSectionAgain` can ask for another round while one is waiting.
template <typename Loader> QCoro::Task<void> PlatformController::_runSection(QString section, Loader loader) {
    if (_loadingSections.contains(section))
        co_return;
    const auto alive = _lifetime.watch();
    // Each run gets its own number, because the name alone cannot tell two runs apart. Say run 3
    // of "profile" is waiting when a sign-out empties the set, and run 4 then starts under the
    // same name: run 3 finds number 4 there and knows the entry is no longer its own.
    const quint64 load = _nextSectionLoad++;
    _loadingSections.insert(section, SectionRun{load, false});
    notify();
    // A sign-out empties the set; a load started after it owns the name now.
    const auto ours = [this, section, load] {
        const auto run = _loadingSections.constFind(section);
        return run != _loadingSections.constEnd() && run->load == load;
    };
    // Removes the entry only while it belongs to this run. Without the check, a run left over from
    // an earlier session would remove the newer run's entry, and a third load could then start
    // beside it.
    const ScopeGuard done([this, alive, section, ours] {
        if (!alive)
            return;
        if (ours())
            _loadingSections.remove(section);
        notify();
    });
    for (;;) {
        // Kept instead of rethrown at once, since a failed round does not matter when another one
        // was asked for. If that next round succeeds, the load as a whole succeeds.
        std::exception_ptr failure;
        try {
            co_await loader();
        } catch (...) {
            failure = std::current_exception();
        }
        // Asked to go again meanwhile: this round's outcome is superseded by the next one's.
        const bool again = alive && ours() && std::exchange(_loadingSections[section].again, false);
        // The request for another round was cleared as it was read, so one request gives one more
        // round, and several requests made during the same round also give just one. A run that
        // lost its entry to a sign-out stops here too.
        if (!again) {
            if (failure)
                std::rethrow_exception(failure);
            co_return;
        }
    }
}

// Asks the running load of a section for one more round and returns false when none is running.
// The caller then has to start a load itself if it wants one.
bool PlatformController::_loadSectionAgain(const QString &section) {
    const auto run = _loadingSections.find(section);
    if (run == _loadingSections.end())
        return false;
    run->again = true;
    return true;
}

// Reloads a section after an action changed it. A load already running may have read the service
// before the change, so its answer alone is not enough; it is asked for another round and the
// action does not wait for it. Otherwise `load` runs here and the action waits until it is done.
QCoro::Task<void> PlatformController::_reloadSection(QString section,
                                                     std::function<QCoro::Task<void>()> load) {
    if (_loadSectionAgain(section))
        co_return;
    const auto alive = _lifetime.watch();
    try {
        co_await load();
    } catch (...) {
        // The action's own call succeeded and reports so. The screen hears of the failed load
        // after the action has ended, so its own result comes first.
        if (alive)
            QMetaObject::invokeMethod(
                this,
                [this, section, error = std::current_exception()] {
                    Q_EMIT sectionLoadFailed(section, error);
                },
                Qt::QueuedConnection);
    }
}

// Swallows every failure of the refresh, so an action that went through is not reported as failed
// because a later read did not work.
QCoro::Task<void> PlatformController::_refreshAfterAction() {
    try {
        co_await _refreshData();
    } catch (...) {
        // The action itself succeeded; the screens keep the previous data
        // until the next refresh.
    }
}

// Waits for `call`, then runs `next`, and returns the value of `call`. When `call` throws, `next`
// is skipped and the error goes to the caller. When the controller has gone in the meantime,
// `next` is skipped as well, since its captures point into it, but the value is still returned.
template <typename T>
QCoro::Task<T> PlatformController::_then(QCoro::Task<T> call, std::function<QCoro::Task<void>()> next) {
    // Taken before the wait, because afterwards `this` may no longer be there to ask. Both
    // parameters live in this coroutine's frame, so `next` is still valid when the call is done.
    const auto alive = _lifetime.watch();
    T value = co_await call;
    if (alive)
        co_await next();
    co_return value;
}

// --- Session lifecycle --------------------------------------------------------

QCoro::Task<void> PlatformController::initialize() {
    const auto alive = _lifetime.watch();
    // Ends the initializing state on every way out, including the early return without a stored
    // session and an exception from reading the store.
    const ScopeGuard done([this, alive] {
        if (!alive)
            return;
        _initializing = false;
        notify();
    });

    const std::optional<LoginSession> stored = co_await _sessionStore->read();
    if (!alive || !stored)
        co_return;
    // The session is applied before `me` is called, since that request is made on its behalf.
    // `_account` stays empty until the answer arrives, and so long `_handleUnauthorized` does
    // nothing; a rejected session is dealt with at the end of this method instead.
    _session = stored;
    _api->applySession(*stored);

    // Only noted in the handler, because `co_await` is not allowed inside a `catch` block and
    // clearing the session has to wait for the store. Exceptions other than `ApiException` are not
    // caught here and reach the caller.
    bool unauthorized = false;
    try {
        AccountInfo account = co_await _api->me();
        if (!alive)
            co_return;
        _account = std::move(account);
        co_await _refreshData();
    } catch (const ApiException &error) {
        // Any other service failure (for example no network) keeps the
        // session for the next start.
        unauthorized = isUnauthorized(error);
    }
    if (alive && unauthorized)
        co_await _clearLocalSession();
}

QCoro::Task<void> PlatformController::login(QString identifier, QString code) {
    // A second call during a sign-in returns without an error and does not touch the first one,
    // whose guard is the only one to reset the flag.
    if (_authenticating)
        co_return;
    const auto alive = _lifetime.watch();
    _authenticating = true;
    notify();
    const ScopeGuard done([this, alive] {
        if (!alive)
            return;
        _authenticating = false;
        notify();
    });

    // Holds the first error while the cleanup below waits for the store, which cannot be done
    // inside the handler.
    std::exception_ptr failure;
    try {
        LoginSession session = co_await _api->login(identifier.trimmed(), code.trimmed());
        // Thrown rather than returned, so the caller does not take a sign-in cut short by the end
        // of the controller for a successful one. It passes through the handler below, which skips
        // the cleanup because `alive` is false.
        if (!alive)
            throw ControllerGone();
        _session = session;
        _api->applySession(session);
        // Only unavailable protected storage is tolerated: the member is signed in, but the
        // session lasts for this run. Any other failure to write ends the sign-in and clears what
        // was set up so far.
        bool stored = true;
        try {
            co_await _sessionStore->write(session);
        } catch (const ProtectedStorageUnavailable &) {
            // Nothing was written anywhere; never a plain copy instead.
            stored = false;
        }
        if (!alive)
            throw ControllerGone();
        _sessionKeptForThisRunOnly = !stored;
        AccountInfo account = co_await _api->me();
        if (!alive)
            throw ControllerGone();
        // From here on a session and an account are both set, so `_handleUnauthorized` acts on a
        // rejected request. A failure of the refresh that follows still undoes the whole sign-in.
        _account = std::move(account);
        co_await _refreshData();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (alive) {
        // A half-finished sign-in leaves nothing behind, not even the stored
        // session; the original error is the one the member sees.
        try {
            co_await _clearLocalSession();
        } catch (...) {
        }
    }
    std::rethrow_exception(failure);
}

QCoro::Task<void> PlatformController::sendEmailOtp(QString email, QString language) {
    return _api->sendEmailOtp(email.trimmed(), std::move(language));
}

QCoro::Task<void> PlatformController::refresh() {
    // Without a complete sign-in there is nothing to refresh, and a second call during a refresh
    // ends at once. A failure of `_refreshData` is passed on to the caller.
    if (!_session || !_account || _refreshing)
        co_return;
    _refreshing = true;
    notify();
    const ScopeGuard done([this, alive = _lifetime.watch()] {
        if (!alive)
            return;
        _refreshing = false;
        notify();
    });
    co_await _refreshData();
}

QCoro::Task<void> PlatformController::logout() {
    const auto alive = _lifetime.watch();
    // The member is signed out locally whatever happens, so the screens must
    // hear about it even when deleting the stored session fails.
    const ScopeGuard done([this, alive] {
        if (alive)
            notify();
    });
    // The service is told first, while the client still holds the session. Its failure is ignored,
    // so a member without a network connection can sign out as well.
    if (_session) {
        try {
            co_await _api->logout();
        } catch (...) {
        }
        if (!alive)
            co_return;
    }
    co_await _clearLocalSession();
}

QCoro::Task<void> PlatformController::_handleUnauthorized(ApiException) {
    // Several requests in flight can be refused for the same expired session, and the first one
    // does the work. The flag is needed because `_session` is reset only after the store has
    // answered; later calls then stop at the empty session. Without an account a sign-in or start
    // is still under way, and `login` or `initialize` cleans up itself.
    if (_handlingUnauthorized || !_session || !_account)
        co_return;
    _handlingUnauthorized = true;
    const ScopeGuard done([this, alive = _lifetime.watch()] {
        if (!alive)
            return;
        _handlingUnauthorized = false;
        notify();
    });
    co_await _clearLocalSession();
}

QCoro::Task<void> PlatformController::_clearLocalSession() {
    const auto alive = _lifetime.watch();
    // The client loses the session and the epoch moves on before the first wait. An answer
    // arriving while the store is still deleting then finds a different epoch and is dropped, so
    // it cannot refill data that is about to be emptied.
    _api->clearSession();
    // Results of requests made for the ending session are dropped from now on.
    ++_sessionEpoch;

    std::exception_ptr failure;
    try {
        co_await _sessionStore->clear();
    } catch (...) {
        // Held back until the members below are empty: a store that cannot delete must not leave
        // the old member's data on the screens. The error is rethrown at the end.
        failure = std::current_exception();
    }
    if (!alive)
        co_return;

    _session.reset();
    _sessionKeptForThisRunOnly = false;
    _account.reset();
    _fundAccount.reset();
    _autoClaimSettings.reset();
    _notificationPreferences.reset();
    _memberProfile.reset();
    _sellerQualification.reset();
    _socialProfile.reset();
    _inviteInfo.reset();
    _taskPool = {};
    // Also raises the list generation, so a further page still on its way is not added to the
    // emptied list.
    _resetMyTasks({});
    // Must follow `_resetMyTasks`, which counts an empty first page as one loaded page.
    _myTasksPages = 0;
    _buyerTrades = {};
    _sellerTrades = {};
    _skills = {};
    _skillExecutions = {};
    _communityPosts = {};
    _notifications = {};
    _devices = {};
    _paymentCollectionMethods = {};
    _leaderboard = {};
    _paymentMethodsLoaded = false;
    _unreadNotificationCount = 0;
    _notificationsUnreadOnly = false;
    // Frees the names, so the next session can load at once without waiting for old runs. Those
    // runs notice by their number that the entry is no longer theirs.
    _loadingSections.clear();

    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> PlatformController::_refreshData() {
    const auto alive = _lifetime.watch();
    const quint64 epoch = _sessionEpoch;
    // Read before the requests, because `_resetMyTasks` sets the count back to 1. With three pages
    // open this keeps 3, and the loop at the end fetches pages two and three again. After a
    // sign-out the count is 0 and the clamp makes it 1, so no further page is fetched.
    const int myTaskPages = std::clamp(_myTasksPages, 1, maxMyTaskPages);
    // Tickets are taken when the requests are sent, not when they are answered. If refresh A holds
    // ticket 1 and refresh B ticket 2, and B answers first, then 2 is the newest applied one and
    // A's lists are refused because 1 is below 2.
    const quint64 listsTicket = _coreListsOrder.ticket();
    const quint64 fundTicket = _fundOrder.ticket();
    const quint64 autoClaimTicket = _autoClaimOrder.ticket();

    // The six core requests are in flight together; nothing is applied unless
    // all of them succeed. Each part is applied only when no load sent later has been.
    auto [pool, mine, buyer, seller, fund, autoClaim] = co_await allSucceeded(
        std::tuple{_api->taskPool(), _api->myTasks(), _api->myTrades(QStringLiteral("buyer")),
                   _api->myTrades(QStringLiteral("seller")), _api->fundAccount(), _api->autoClaimSettings()});
    if (!alive || !_sameSession(epoch))
        co_return;
    // The four lists share one ticket, so they are replaced together and come from the same load.
    // The balance and the auto-claim settings have their own orders, because actions also write
    // them: a setting saved during this load stays while the lists are still replaced.
    const bool listsApplied = _coreListsOrder.admit(listsTicket);
    if (listsApplied) {
        _taskPool = std::move(pool.items);
        _resetMyTasks(std::move(mine));
        _buyerTrades = std::move(buyer.items);
        _sellerTrades = std::move(seller.items);
    }
    if (_fundOrder.admit(fundTicket))
        _fundAccount = std::move(fund);
    if (_autoClaimOrder.admit(autoClaimTicket))
        _autoClaimSettings = std::move(autoClaim);

    // Then the payment destinations and the unread count, one after the
    // other; each keeps its previous value when its request fails.
    std::optional<QList<PaymentCollectionMethod>> methods;
    // Taken just before this request rather than with the ones above, so it ranks as newer than a
    // profile load that was sent while the core requests were running.
    const quint64 methodsTicket = _paymentMethodsOrder.ticket();
    try {
        methods = co_await _api->paymentCollectionMethods();
    } catch (...) {
    }
    if (!alive || !_sameSession(epoch))
        co_return;
    if (methods && _paymentMethodsOrder.admit(methodsTicket)) {
        _paymentCollectionMethods = std::move(*methods);
        _paymentMethodsLoaded = true;
    }

    std::optional<qint64> unread;
    const quint64 unreadTicket = _unreadCountOrder.ticket();
    try {
        unread = co_await _api->unreadNotificationCount();
    } catch (...) {
    }
    if (!alive || !_sameSession(epoch))
        co_return;
    if (unread && _unreadCountOrder.admit(unreadTicket))
        _unreadNotificationCount = *unread;
    if (!listsApplied)
        co_return; // a newer list is shown; its own load fetched its further pages

    // The further pages of the member's tasks that were open before, so a reload after an action
    // keeps them in view. A failure ends the list where it got to; "load more" continues it.
    const quint64 generation = _myTasksGeneration;
    // Stops at the earlier number of pages or when the service has no further page, whichever
    // comes first. Each `_appendMyTasks` raises the count and moves the cursor, so the loop comes
    // to an end.
    while (_myTasksPages < myTaskPages && _myTasksNextCursor) {
        std::optional<CursorPage<TaskItem>> page;
        try {
            page = co_await _api->myTasks(*_myTasksNextCursor);
        } catch (...) {
        }
        // A changed generation means that another load has replaced the list meanwhile. This page
        // follows the old list's cursor and does not belong behind the new one.
        if (!page || !alive || !_sameSession(epoch) || generation != _myTasksGeneration)
            co_return;
        _appendMyTasks(std::move(*page));
    }
}

// Replaces the list with a first page. An empty cursor means there is nothing more to load, and
// the new generation tells the waits in `_refreshData` and `loadMoreMyTasks` that their page
// belongs to an older list.
void PlatformController::_resetMyTasks(CursorPage<TaskItem> firstPage) {
    _myTasks = std::move(firstPage.items);
    _myTasksNextCursor = firstPage.canContinue() ? firstPage.nextCursor : std::nullopt;
    _myTasksPages = 1;
    ++_myTasksGeneration;
}

// Adds a page behind the list and skips ids already there, since items can move between pages
// while the member reads. With 9, 8, 7 listed and a page of 7, 6 the result is 9, 8, 7, 6, and the
// 7 already shown is kept as it was. The generation stays the same, because the list continues and
// is not replaced.
void PlatformController::_appendMyTasks(CursorPage<TaskItem> page) {
    QSet<qint64> listed;
    listed.reserve(_myTasks.size());
    for (const TaskItem &task : std::as_const(_myTasks))
        listed.insert(task.id);
    QList<TaskItem> tasks = _myTasks;
    for (TaskItem &task : page.items)
        if (!listed.contains(task.id)) {
            // Recorded at once, so an id that occurs twice within the page is added only once.
            listed.insert(task.id);
            tasks.append(std::move(task));
        }
    _myTasks = std::move(tasks);
    _myTasksNextCursor = page.canContinue() ? page.nextCursor : std::nullopt;
    ++_myTasksPages;
}

// --- Derived values -----------------------------------------------------------

QList<TradeOrder> PlatformController::allTrades() const {
    QList<TradeOrder> trades;
    // Maps a trade id to its index in `trades`, so a trade found in both lists appears once.
    // Indexes stay valid while the list grows, and sorting happens only after the last lookup.
    QHash<qint64, qsizetype> positions;
    const auto add = [&](const QList<TradeOrder> &list) {
        for (const TradeOrder &trade : list) {
            const auto found = positions.constFind(trade.id);
            if (found != positions.constEnd()) {
                // The later list wins but the position stays. Buyer trades 5, 3 and seller trades
                // 5, 8 give 5, 3, 8 with the seller's copy of 5, and 8, 5, 3 after sorting.
                trades[*found] = trade;
            } else {
                positions.insert(trade.id, trades.size());
                trades.append(trade);
            }
        }
    };
    add(_buyerTrades);
    add(_sellerTrades);
    // Highest id first.
    std::stable_sort(trades.begin(), trades.end(),
                     [](const TradeOrder &a, const TradeOrder &b) { return a.id > b.id; });
    return trades;
}

bool PlatformController::hasActivePaymentQr() const {
    // One and the same method must meet all three conditions; an active bank account next to an
    // inactive QR code does not count. With no methods loaded the answer is false.
    return std::any_of(_paymentCollectionMethods.cbegin(), _paymentCollectionMethods.cend(),
                       [](const PaymentCollectionMethod &method) {
                           return method.destinationType == QLatin1String("QR") &&
                                  method.status == QLatin1String("ACTIVE") && method.qrAssetId.has_value();
                       });
}

QString PlatformController::deviceFingerprint() const {
    // Account 42 gives "WINDOWS-42-" followed by the base address of the service, and 0 stands in
    // when nobody is signed in. The value changes with the account or the service, so call it only
    // once the account is known.
    const qint64 accountId = _account ? _account->accountId : 0;
    return QStringLiteral("WINDOWS-") + QString::number(accountId) + QLatin1Char('-') +
           _api->client().baseUrl();
}

QString PlatformController::messageFor(const std::exception &error) {
    // Only an `ApiException` carries text meant for the member. The text of other exceptions, such
    // as the English one in `savePaymentQr`, is replaced by the general message.
    const auto *apiError = dynamic_cast<const ApiException *>(&error);
    if (apiError == nullptr)
        return genericFailure;
    if (!apiError->traceId)
        return apiError->message;
    return apiError->message + QStringLiteral("（追踪号 ") + *apiError->traceId + QStringLiteral("）");
}

QString PlatformController::messageFor(std::exception_ptr error) {
    if (!error)
        return genericFailure;
    // Rethrowing is the way to get at the type behind an `exception_ptr`. Something thrown that is
    // not a `std::exception` falls through to the general message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return messageFor(caught);
    } catch (...) {
    }
    return genericFailure;
}

// --- Actions ------------------------------------------------------------------

QCoro::Task<TradeOrder> PlatformController::claim(qint64 taskId) {
    // The pattern of the simple actions: `_then` waits for the call and then refreshes, all inside
    // `_runAction`. The action therefore stays busy until the new lists are in, and the caller
    // gets the trade afterwards. A refused claim skips the refresh and reaches the caller as its
    // error.
    return _runAction<TradeOrder>(idKey("claim:", taskId), [this, taskId] {
        return _then(_api->claimTask(taskId), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<AutoClaimSettings> PlatformController::saveAutoClaimSettings(QString currency, bool enabled,
                                                                         qint64 maxAmountMinor,
                                                                         qint64 maxConcurrentOrders,
                                                                         qint64 minAmountMinor,
                                                                         QStringList taskTypes) {
    return _runAction<AutoClaimSettings>(
        QStringLiteral("auto-claim-settings"),
        [this, currency, enabled, maxAmountMinor, maxConcurrentOrders, minAmountMinor,
         taskTypes]() -> QCoro::Task<AutoClaimSettings> {
            const auto alive = _lifetime.watch();
            const quint64 epoch = _sessionEpoch;
            AutoClaimSettings settings = co_await _api->updateAutoClaimSettings(
                currency, enabled, maxAmountMinor, maxConcurrentOrders, minAmountMinor, taskTypes);
            // After a sign-out or a change of member the answer is still returned to the caller
            // but no longer stored.
            if (alive && _sameSession(epoch)) {
                // Marks the saved settings as newer than every load already sent. If a refresh
                // holds ticket 1, this takes 2 and counts it as applied, so the refresh's older
                // settings are refused when they arrive.
                _autoClaimOrder.supersede();
                _autoClaimSettings = settings;
            }
            co_return settings;
        });
}

QCoro::Task<FundedTask> PlatformController::createAndPublish(CreateTaskInput input) {
    return _runAction<FundedTask>(QStringLiteral("publish"), [this, input]() -> QCoro::Task<FundedTask> {
        const auto alive = _lifetime.watch();
        // When this fails nothing was created, and the error goes to the caller unchanged, unlike
        // a failure to publish.
        const TaskItem created = co_await _api->createTask(input);
        if (!alive)
            throw ControllerGone();
        std::optional<FundedTask> funded;
        std::exception_ptr failure;
        try {
            funded = co_await _api->publishTask(created.id);
        } catch (...) {
            // Not passed on yet, because the task exists by now and the lists have to be refreshed
            // first, which needs a wait outside the handler.
            failure = std::current_exception();
        }
        if (!alive)
            throw ControllerGone();
        // Published or not, the service now holds the new task: the member's lists show it.
        // Unsubmitted, it is a draft in "my tasks", to be published or cancelled from there,
        // so pressing publish again must not create it a second time.
        if (isAuthenticated())
            co_await _refreshAfterAction();
        if (funded)
            co_return std::move(*funded);
        // Reached only when publishing threw, so `failure` is set. A refusal by the service
        // becomes `TaskLeftAsDraft` with the id of the new task, which `publishDraft` or
        // `cancelTask` can take; other exceptions leave unchanged.
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException &refusal) {
            throw TaskLeftAsDraft(refusal, created.id);
        }
    });
}

QCoro::Task<void> PlatformController::publishDraft(qint64 taskId) {
    return _runAction<void>(idKey("publish-draft:", taskId), [this, taskId]() -> QCoro::Task<void> {
        // The answer of the call is dropped. The caller learns only whether it succeeded, and the
        // refreshed lists show the result.
        co_await _then(_api->publishTask(taskId), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<void> PlatformController::cancelTask(qint64 taskId) {
    return _runAction<void>(idKey("cancel-task:", taskId), [this, taskId]() -> QCoro::Task<void> {
        co_await _then(_api->cancelTask(taskId), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<TradeOrder> PlatformController::deliver(qint64 tradeId, QString workUrl, QString notes) {
    return _runAction<TradeOrder>(idKey("deliver:", tradeId), [this, tradeId, workUrl, notes] {
        return _then(_api->deliver(tradeId, workUrl, notes), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<TradeOrder> PlatformController::accept(qint64 tradeId) {
    return _runAction<TradeOrder>(idKey("accept:", tradeId), [this, tradeId] {
        return _then(_api->accept(tradeId), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<TradeOrder> PlatformController::requestRework(qint64 tradeId, QString reason) {
    return _runAction<TradeOrder>(idKey("rework:", tradeId), [this, tradeId, reason] {
        return _then(_api->requestRework(tradeId, reason), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<TradeOrder> PlatformController::dispute(qint64 tradeId, QString reason) {
    return _runAction<TradeOrder>(idKey("dispute:", tradeId), [this, tradeId, reason] {
        return _then(_api->dispute(tradeId, reason), [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<TradeOrder> PlatformController::confirmPaymentReceipt(qint64 tradeId,
                                                                  qint64 confirmedAmountMinor) {
    return _runAction<TradeOrder>(idKey("confirm-receipt:", tradeId), [this, tradeId, confirmedAmountMinor] {
        return _then(_api->confirmPaymentReceipt(tradeId, confirmedAmountMinor),
                     [this] { return _refreshAfterAction(); });
    });
}

QCoro::Task<FundAccount> PlatformController::creditDemo() {
    return _runAction<FundAccount>(QStringLiteral("credit"), [this]() -> QCoro::Task<FundAccount> {
        const auto alive = _lifetime.watch();
        const quint64 epoch = _sessionEpoch;
        FundAccount fund = co_await _api->creditDemo();
        // The credit itself went through, so the value is returned rather than `ControllerGone`
        // thrown; only the follow-up request is left out.
        if (!alive)
            co_return fund;
        if (_sameSession(epoch)) {
            // A refresh sent before the credit may still bring the old balance; this makes its
            // ticket too old to be applied.
            _fundOrder.supersede();
            _fundAccount = fund;
        }
        // A failure here fails the action, with the new balance already shown.
        const quint64 ticket = _autoClaimOrder.ticket();
        AutoClaimSettings settings = co_await _api->autoClaimSettings();
        // An ordinary ticket, because these settings were read and not saved: a refresh sent after
        // this request and already applied keeps its newer answer.
        if (alive && _sameSession(epoch) && _autoClaimOrder.admit(ticket))
            _autoClaimSettings = std::move(settings);
        co_return fund;
    });
}

QCoro::Task<SkillExecution> PlatformController::startSkill(qint64 skillId) {
    return _runAction<SkillExecution>(idKey("start-skill:", skillId), [this, skillId] {
        // Starting a skill changes the skills section only, so that section is reloaded instead of
        // the core lists. A failed reload is reported through `sectionLoadFailed` and does not
        // fail the action.
        return _then(_api->startSkill(skillId),
                     [this] { return _reloadSection(skillsSection, [this] { return loadSkills(); }); });
    });
}

QCoro::Task<SkillExecution> PlatformController::completeSkill(qint64 executionId) {
    return _runAction<SkillExecution>(
        idKey("complete-skill:", executionId), [this, executionId]() -> QCoro::Task<SkillExecution> {
            const auto alive = _lifetime.watch();
            // Sent and awaited before the finish request. When it fails, the execution is not
            // finished and the error ends the action.
            co_await _api->heartbeatSkill(executionId);
            if (!alive)
                throw ControllerGone();
            co_return co_await _then(_api->finishSkill(executionId), [this] {
                return _reloadSection(skillsSection, [this] { return loadSkills(); });
            });
        });
}

QCoro::Task<void> PlatformController::likeCommunityPost(qint64 postId) {
    return _runAction<void>(idKey("like-post:", postId), [this, postId]() -> QCoro::Task<void> {
        co_await _then(_api->likeCommunityPost(postId), [this] {
            return _reloadSection(communitySection, [this] { return loadCommunity(); });
        });
    });
}

QCoro::Task<CommunityPost> PlatformController::createCommunityPost(QString category, QString title,
                                                                   QString content) {
    return _runAction<CommunityPost>(QStringLiteral("create-post"), [this, category, title, content] {
        return _then(_api->createCommunityPost(category, title, content),
                     [this] { return _reloadSection(communitySection, [this] { return loadCommunity(); }); });
    });
}

QCoro::Task<CommunityComment> PlatformController::createCommunityComment(qint64 postId, QString content) {
    return _runAction<CommunityComment>(idKey("comment-post:", postId), [this, postId, content] {
        return _then(_api->createCommunityComment(postId, content),
                     [this] { return _reloadSection(communitySection, [this] { return loadCommunity(); }); });
    });
}

QCoro::Task<void> PlatformController::markNotificationRead(qint64 notificationId) {
    return _runAction<void>(
        idKey("read-notification:", notificationId), [this, notificationId]() -> QCoro::Task<void> {
            // The filter is read when the reload starts, not when the action did, so a choice the
            // member made in between is kept and `loadNotifications` sees no change of filter.
            co_await _then(_api->markNotificationRead(notificationId), [this] {
                return _reloadSection(notificationsSection,
                                      [this] { return loadNotifications(_notificationsUnreadOnly); });
            });
        });
}

QCoro::Task<NotificationEmailPreferences>
PlatformController::saveNotificationPreferences(bool emailEnabled, QMap<QString, bool> typeEnabled) {
    return _runAction<NotificationEmailPreferences>(
        QStringLiteral("notification-preferences"),
        [this, emailEnabled, typeEnabled]() -> QCoro::Task<NotificationEmailPreferences> {
            const auto alive = _lifetime.watch();
            const quint64 epoch = _sessionEpoch;
            NotificationEmailPreferences preferences =
                co_await _api->updateNotificationPreferences(emailEnabled, typeEnabled);
            if (alive && _sameSession(epoch)) {
                // Works as in `saveAutoClaimSettings`: a profile load sent before the save cannot
                // bring the old preferences back.
                _preferencesOrder.supersede();
                _notificationPreferences = preferences;
            }
            co_return preferences;
        });
}

QCoro::Task<MemberDevice> PlatformController::registerCurrentDevice() {
    return _runAction<MemberDevice>(QStringLiteral("register-device"), [this] {
        // The fingerprint is built from the current account as the action starts.
        return _then(
            _api->registerDevice(QStringLiteral("WINDOWS"), deviceFingerprint(), QStringLiteral("windows")),
            [this] { return _reloadSection(profileSection, [this] { return loadProfile(); }); });
    });
}

QCoro::Task<MemberDevice> PlatformController::heartbeatDevice(MemberDevice device) {
    return _runAction<MemberDevice>(idKey("heartbeat-device:", device.id), [this, device] {
        return _then(_api->heartbeatDevice(device.id, device.cpuCores, device.memoryMb),
                     [this] { return _reloadSection(profileSection, [this] { return loadProfile(); }); });
    });
}

QCoro::Task<PaymentCollectionMethod>
PlatformController::savePaymentQr(std::optional<QByteArray> imageBytes, QString contentType, QString currency,
                                  std::optional<qint64> qrAssetId, QString fileName, QString paymentChannel) {
    return _runAction<PaymentCollectionMethod>(
        QStringLiteral("save-payment-qr"),
        [this, imageBytes, contentType, currency, qrAssetId, fileName,
         paymentChannel]() -> QCoro::Task<PaymentCollectionMethod> {
            const auto alive = _lifetime.watch();
            std::optional<qint64> assetId = qrAssetId;
            // New image bytes take precedence: the id from the upload replaces a `qrAssetId`
            // passed along with them. Without bytes the given id is used again and nothing is
            // uploaded.
            if (imageBytes) {
                assetId = co_await _api->uploadMedia(*imageBytes, contentType, fileName);
                if (!alive)
                    throw ControllerGone();
            }
            // Neither an image nor an earlier id was given. The action ends before a save request
            // is sent.
            if (!assetId)
                throw std::invalid_argument("A QR image is required.");
            co_return co_await _then(_api->savePaymentQr(currency, paymentChannel, *assetId), [this] {
                return _reloadSection(profileSection, [this] { return loadProfile(); });
            });
        });
}

QCoro::Task<PaymentCollectionMethod> PlatformController::savePaymentAccount(QString accountHolder,
                                                                            QString accountNumber,
                                                                            std::optional<QString> bankName,
                                                                            QString currency,
                                                                            QString paymentChannel) {
    return _runAction<PaymentCollectionMethod>(
        QStringLiteral("save-payment-account"),
        [this, accountHolder, accountNumber, bankName, currency, paymentChannel] {
            return _then(
                _api->savePaymentAccount(accountHolder, accountNumber, bankName, currency, paymentChannel),
                [this] { return _reloadSection(profileSection, [this] { return loadProfile(); }); });
        });
}

// --- Section loads --------------------------------------------------------------

QCoro::Task<void> PlatformController::loadProfile() {
    return _runSection(profileSection, [this]() -> QCoro::Task<void> {
        const auto alive = _lifetime.watch();
        const quint64 epoch = _sessionEpoch;
        // Only the three parts that other code also writes need tickets: `updatePreferredLanguage`
        // writes the profile, `_refreshData` the payment methods, and
        // `saveNotificationPreferences` the preferences. Devices and qualification are filled here
        // alone, and `_runSection` keeps two profile loads of one session from overlapping.
        const quint64 profileTicket = _memberProfileOrder.ticket();
        const quint64 methodsTicket = _paymentMethodsOrder.ticket();
        const quint64 preferencesTicket = _preferencesOrder.ticket();
        // All five answers or none: if one request fails, the section keeps its previous data and
        // the error goes to the caller.
        auto [profile, devices, qualification, methods, preferences] = co_await allSucceeded(
            std::tuple{_api->memberProfile(), _api->devices(), _api->sellerQualification(),
                       _api->paymentCollectionMethods(), _api->notificationPreferences()});
        if (!alive || !_sameSession(epoch))
            co_return;
        // What a save or another load answered after these requests were sent stays.
        if (_memberProfileOrder.admit(profileTicket))
            _memberProfile = std::move(profile);
        _devices = std::move(devices);
        _sellerQualification = std::move(qualification);
        // Decided separately from the profile, so a refresh that brought newer payment methods
        // does not hold back the other parts.
        if (_paymentMethodsOrder.admit(methodsTicket)) {
            _paymentCollectionMethods = std::move(methods);
            _paymentMethodsLoaded = true;
        }
        if (_preferencesOrder.admit(preferencesTicket))
            _notificationPreferences = std::move(preferences);
    });
}

QCoro::Task<void> PlatformController::loadCommunity() {
    return _runSection(communitySection, [this]() -> QCoro::Task<void> {
        const auto alive = _lifetime.watch();
        const quint64 epoch = _sessionEpoch;
        // No tickets here, because only this loader fills these four members and it runs once at a
        // time. The epoch check is enough to drop an answer that belongs to an earlier session.
        auto [posts, social, invite, leaderboard] = co_await allSucceeded(std::tuple{
            _api->communityPosts(), _api->socialProfile(), _api->inviteInfo(), _api->leaderboard()});
        if (!alive || !_sameSession(epoch))
            co_return;
        _communityPosts = std::move(posts.items);
        _socialProfile = std::move(social);
        _inviteInfo = std::move(invite);
        _leaderboard = std::move(leaderboard);
    });
}

QCoro::Task<void> PlatformController::loadSkills() {
    return _runSection(skillsSection, [this]() -> QCoro::Task<void> {
        const auto alive = _lifetime.watch();
        const quint64 epoch = _sessionEpoch;
        auto [skills, executions] =
            co_await allSucceeded(std::tuple{_api->skills(), _api->skillExecutions()});
        // A run can outlast a sign-out, and its skills would then appear in the next member's
        // session.
        if (!alive || !_sameSession(epoch))
            co_return;
        _skills = std::move(skills.items);
        _skillExecutions = std::move(executions.items);
    });
}

// Not a coroutine itself, so the filter is changed before anything waits. If a load is running,
// `_runSection` returns at once and that load brings the new list in its next round, so the
// returned task may be done before the list has arrived.
QCoro::Task<void> PlatformController::loadNotifications(bool unreadOnly) {
    // The last choice wins: a load running for the other filter goes once more for this one.
    if (unreadOnly != _notificationsUnreadOnly) {
        _notificationsUnreadOnly = unreadOnly;
        _loadSectionAgain(notificationsSection);
    }
    return _runSection(notificationsSection, [this]() -> QCoro::Task<void> {
        const auto alive = _lifetime.watch();
        const quint64 epoch = _sessionEpoch;
        // Read anew in each round instead of captured from the call. Say a round for all
        // notifications is waiting when the member picks unread only: its answer no longer matches
        // the filter and is dropped, and the next round reads true here.
        const bool filter = _notificationsUnreadOnly;
        const quint64 countTicket = _unreadCountOrder.ticket();
        auto [list, count] =
            co_await allSucceeded(std::tuple{_api->notifications(filter), _api->unreadNotificationCount()});
        // A list for a filter no longer chosen is not shown; the next round loads the chosen one.
        if (!alive || !_sameSession(epoch) || filter != _notificationsUnreadOnly)
            co_return;
        _notifications = std::move(list.items);
        // `_refreshData` fetches the unread count too, so the ticket keeps the newer of the two
        // answers.
        if (_unreadCountOrder.admit(countTicket))
            _unreadNotificationCount = count;
    });
}

QCoro::Task<void> PlatformController::loadMoreMyTasks() {
    return _runSection(moreMyTasksSection, [this]() -> QCoro::Task<void> {
        // Checked inside the loader, so a call without a sign-in or after the last page ends
        // quietly without sending a request.
        if (!isAuthenticated() || !_myTasksNextCursor)
            co_return;
        const auto alive = _lifetime.watch();
        const quint64 epoch = _sessionEpoch;
        const quint64 generation = _myTasksGeneration;
        CursorPage<TaskItem> page = co_await _api->myTasks(*_myTasksNextCursor);
        // A refresh may have replaced the list while this page was on its way. The page is then
        // dropped, and the next call continues from the new cursor.
        if (!alive || !_sameSession(epoch) || generation != _myTasksGeneration)
            co_return;
        _appendMyTasks(std::move(page));
    });
}

// --- Pass-through queries and language ----------------------------------------------

QCoro::Task<ClaimRequirement> PlatformController::claimRequirement(qint64 taskId) {
    // This and the next three queries hand the client's task straight to the caller. They keep
    // nothing here, set no busy key and may run beside an action; their errors reach the caller as
    // they are.
    return _api->claimRequirement(taskId);
}

QCoro::Task<CursorPage<CommunityComment>> PlatformController::communityComments(qint64 postId) {
    return _api->communityComments(postId);
}

QCoro::Task<QByteArray> PlatformController::paymentCode(qint64 tradeId) {
    return _api->paymentCode(tradeId);
}

QCoro::Task<QByteArray> PlatformController::paymentCollectionQr(qint64 assetId) {
    return _api->paymentCollectionQr(assetId);
}

QCoro::Task<void> PlatformController::updatePreferredLanguage(QString languageCode) {
    if (!isAuthenticated())
        co_return;
    const auto alive = _lifetime.watch();
    const quint64 epoch = _sessionEpoch;
    std::optional<MemberProfile> profile;
    try {
        profile = co_await _api->updatePreferredLanguage(languageCode);
    } catch (...) {
        // The interface language changes regardless.
    }
    // A failed request and an answer for an earlier session both leave the shown profile as it is,
    // without an error for the caller.
    if (!profile || !alive || !_sameSession(epoch))
        co_return;
    // The answer holds the profile after the change, so it outranks a profile load sent earlier,
    // which could still carry the old language.
    _memberProfileOrder.supersede();
    _memberProfile = std::move(profile);
    notify();
}

} // namespace quorvel
