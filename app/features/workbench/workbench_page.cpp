/*
 * Turns the controller's trades into trade cards, and what a member presses on a card into dialogs
 * followed by a controller call. A change in the controller schedules sync(), which sets the
 * page's texts and ends in syncCards(), where trades are filtered by role and handed to the list
 * as views. Between syncs a timer moves only what depends on the clock. The action coroutines wait
 * on dialogs and requests during which the page or the controller may go, so they check a lifetime
 * watch before touching the page again.
 */
#include "features/workbench/workbench_page.h"

#include "core/components/app_badge.h"
#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/confirm_dialog.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/page_header.h"
#include "core/components/section_heading.h"
#include "core/components/split_layout.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/dialog_host.h"
#include "core/screen_kit/screen_notices.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/platform_controller.h"
#include "features/workbench/delivery_dialog.h"
#include "features/workbench/payment_code_dialog.h"
#include "features/workbench/reason_dialog.h"
#include "features/workbench/receipt_amount_dialog.h"
#include "features/workbench/receipt_second_confirmation.h"
#include "features/workbench/trade_card.h"
#include "features/workbench/workbench_stats.h"

#include <QVBoxLayout>

namespace quorvel {

namespace {

// Both the chips' ids and the values of _role, so what a chip reports goes straight into
// setRoleFilter().
const QString roleAll = QStringLiteral("all");
const QString roleBuyer = QStringLiteral("buyer");
const QString roleSeller = QStringLiteral("seller");
// Where the role chips move under the timeline heading.
constexpr int timelineRowWidth = 560;
// A tick lands this long after the whole second it shows, so it never reads the second before.
constexpr int tickSlackMs = 15;

// Builds the key of an action on one trade: "accept:" and 42 give "accept:42". syncCards()
// compares it whole with the controller's busy action, so the spelling must match exactly.
QString idKey(const char *prefix, qint64 id) {
    return QLatin1String(prefix) + QString::number(id);
}

} // namespace

WorkbenchPage::WorkbenchPage(PlatformController *controller, QWidget *parent)
    : ListScreen({QStringLiteral("workbench"), maxContentWidth, [this] { return _refresh(); }}, parent),
      _controller(controller), _clock([] { return QDateTime::currentDateTimeUtc(); }) {
    QVBoxLayout *column = this->column();

    _refreshButton = addHeaderRefresh();
    _stats = new WorkbenchStats;
    column->addWidget(_stats);

    auto *timeline = new AppPanel(nullptr, 20);
    timeline->setObjectName(QStringLiteral("workbench-timeline"));
    auto *timelineRow = new QWidget;
    _timelineRow = new SplitLayout(timelineRowWidth, timelineRow);
    _timelineRow->setRowAlignment(Qt::AlignVCenter);
    _timelineRow->setRowSpacing(16);
    _timelineRow->setStackSpacing(12);
    _timelineRow->setSecondStackedAlignment(Qt::AlignLeft);
    _heading = new SectionHeading(QString(), QString());
    _heading->setObjectName(QStringLiteral("timeline-heading"));
    _chips = new ChoiceChips(ChipLook::accent, ChoiceChips::Arrangement::wrap);
    _chips->setObjectName(QStringLiteral("role-chips"));
    _timelineRow->addWidget(_heading);
    _timelineRow->addWidget(_chips);
    timeline->contentLayout()->addWidget(timelineRow);
    column->addWidget(timeline);

    _trades = makeList<TradeCard::View, TradeCard>(
        QStringLiteral("trade-list"), 14, [](const TradeCard::View &view) { return view.trade.id; },
        [this] {
            auto *card = new TradeCard;
            // Connected once, when the card is made, since the list later updates the same card
            // through sync(). The coroutines take the trade by value: the signal's reference need
            // not outlast the emission, while a dialog stays open much longer.
            connect(card, &TradeCard::deliverRequested, this,
                    [this](const TradeOrder &trade) { startDetached(_deliver(trade)); });
            connect(card, &TradeCard::acceptRequested, this,
                    [this](const TradeOrder &trade) { startDetached(_accept(trade)); });
            connect(card, &TradeCard::reworkRequested, this,
                    [this](const TradeOrder &trade) { startDetached(_rework(trade)); });
            connect(card, &TradeCard::disputeRequested, this,
                    [this](const TradeOrder &trade) { startDetached(_dispute(trade)); });
            connect(card, &TradeCard::confirmReceiptRequested, this,
                    [this](const TradeOrder &trade) { startDetached(_confirmPaymentReceipt(trade)); });
            connect(card, &TradeCard::paymentCodeRequested, this,
                    [this](const TradeOrder &trade) { startDetached(_showPaymentCode(trade)); });
            return card;
        },
        [this](TradeCard *card, const TradeCard::View &view) {
            // Reads the clock at binding, so a card made late by scrolling starts from the present
            // time and not from that of the last syncCards().
            card->sync(AppStrings::of(), view, _clock());
        });
    _empty = new EmptyStatePanel(QLatin1String(icons::handshake));
    _empty->setObjectName(QStringLiteral("empty-trades"));
    _listSwitch = new ContentSwitch(_trades, _empty);
    column->addWidget(_listSwitch);
    column->addStretch(1);

    _tick = new QTimer(this);
    // A coarse timer may be off by 5%, about 50 ms in a second, which is more than the slack that
    // keeps a tick behind its second.
    _tick->setTimerType(Qt::PreciseTimer);
    _tick->setInterval(tickMs);
    connect(_tick, &QTimer::timeout, this, [this] {
        // After an aligning first shot the ticks go on once a second.
        if (_tick->interval() != tickMs)
            _tick->start(tickMs);
        tick();
    });
    _tick->start();

    connect(_chips, &ChoiceChips::chosen, this, &WorkbenchPage::setRoleFilter);
    if (_controller)
        connect(_controller, &PlatformController::changed, this, &ListScreen::scheduleSync);
    // Comes last because it fills the widgets made above and may realign the timer through
    // alignTick().
    sync();
}

WorkbenchPage::~WorkbenchPage() {
    // Ends first, so that a coroutine resumed after this finds its watch false and leaves the
    // page's members alone.
    _lifetime.end();
    _tick->stop();
}

void WorkbenchPage::setClock(Clock clock) {
    _clock = std::move(clock);
    // Forgets the alignment, because the same countdown stands at another fraction of a second on
    // the new clock.
    _alignedTo = QDateTime();
    syncCards();
}

void WorkbenchPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The constructor starts the timer, so this catches up only after hideEvent() has stopped it.
    if (!_tick->isActive()) {
        tick();
        // alignTick() may have recorded a countdown while hidden without starting the timer, so
        // the record is cleared. The timer must run before syncCards(), as alignTick() leaves a
        // stopped one alone.
        _alignedTo = QDateTime();
        _tick->start(tickMs);
        syncCards();
    }
}

void WorkbenchPage::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Nothing to follow while nobody sees it; showing it again catches up at once.
    _tick->stop();
}

void WorkbenchPage::setRoleFilter(const QString &role) {
    // Any string other than the two roles, an empty one included, selects all trades.
    _role = role == roleBuyer || role == roleSeller ? role : roleAll;
    _chips->setSelected(_role);
    syncCards();
}

// Holds the cards made so far, which can be fewer than the trades the filter lets through.
QList<TradeCard *> WorkbenchPage::visibleTradeCards() const {
    return _trades->cards();
}

TradeCard *WorkbenchPage::tradeCard(qint64 tradeId) {
    return _trades->reveal(tradeId);
}

QString WorkbenchPage::_titleFor(const TradeOrder &trade) const {
    if (_controller) {
        const QList<TaskItem> tasks = _controller->myTasks();
        for (const TaskItem &task : tasks)
            if (task.id == trade.taskId)
                return task.title;
    }
    return AppStrings::of().t(QStringLiteral("taskNumber")) + QStringLiteral(" #") +
           QString::number(trade.taskId);
}

// Without a member id the buyer and seller filters hide every trade, while the unfiltered list
// still shows them.
bool WorkbenchPage::shownFor(const TradeOrder &trade, std::optional<qint64> memberId) const {
    if (_role == roleBuyer)
        return memberId && trade.buyerAccountId == *memberId;
    if (_role == roleSeller)
        return memberId && trade.sellerAccountId == *memberId;
    return true;
}

// Reads the strings anew on each call, so the texts follow the language in use. Without a
// controller the page still gets its texts and shows the empty state.
void WorkbenchPage::sync() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("workbench")) + QStringLiteral("  \u00B7  ") +
                        s.t(QStringLiteral("liveData")));
    _header->setTitle(s.t(QStringLiteral("workbenchTitle")));
    _header->setSubtitle(s.t(QStringLiteral("workbenchSubtitle")));
    _refreshButton->setLabel(s.t(QStringLiteral("refresh")));
    _refreshButton->setBusy(_controller && _controller->refreshing());
    _chips->setOptions({{roleAll, s.t(QStringLiteral("all"))},
                        {roleBuyer, s.t(QStringLiteral("buyer"))},
                        {roleSeller, s.t(QStringLiteral("seller"))}});
    _chips->setSelected(_role);
    _heading->setTitle(s.t(QStringLiteral("taskTimeline")));
    _empty->setText(s.t(QStringLiteral("noTrades")));
    syncCards();
}

// Also called alone when the filter, the clock or the page's visibility changes, as the header and
// chip texts don't depend on these.
void WorkbenchPage::syncCards() {
    const AppStrings s = AppStrings::of();
    const QList<TradeOrder> trades = _controller ? _controller->allTrades() : QList<TradeOrder>();
    const std::optional<AccountInfo> account = _controller ? _controller->account() : std::nullopt;
    const std::optional<qint64> memberId = account ? std::optional<qint64>(account->accountId) : std::nullopt;
    const std::optional<QString> busy = _controller ? _controller->busyAction() : std::nullopt;
    const QString language = s.languageSubtag();
    const QDateTime now = _clock();

    // Counts all trades before the filter, so choosing a role changes the list but not these
    // figures.
    _stats->sync(s, workbenchCounts(trades));

    // The titles of the member's own tasks, the first of each id.
    QHash<qint64, QString> titles;
    // Built once per sync so that each trade needs one lookup: 200 trades against 50 tasks would
    // otherwise take up to 10,000 comparisons.
    if (_controller) {
        const QList<TaskItem> tasks = _controller->myTasks();
        titles.reserve(tasks.size());
        for (const TaskItem &task : tasks)
            if (!titles.contains(task.id))
                titles.insert(task.id, task.title);
    }
    const QString taskWord = s.t(QStringLiteral("taskNumber")) + QStringLiteral(" #");

    // One view per trade the filter lets through; the list updates the shown cards whose view
    // changed and makes the others when they scroll into reach.
    QList<TradeCard::View> views;
    views.reserve(trades.size());
    // Counted anew for the filtered trades only; at zero, tick() has nothing to do.
    _clockTrades = 0;
    std::optional<QDateTime> firstCountdown;
    for (const TradeOrder &trade : trades) {
        if (!shownFor(trade, memberId))
            continue;
        TradeCard::View view;
        view.trade = trade;
        const auto title = titles.constFind(trade.taskId);
        view.title = title != titles.constEnd() ? *title : taskWord + QString::number(trade.taskId);
        view.memberAccountId = memberId;
        // Set on every card, whichever trade is busy. With "deliver:7" running all cards wait, but
        // only trade 7 gets deliverRunning; a busy action matching none of the three keys sets
        // this flag alone.
        view.actionRunning = busy.has_value();
        if (busy) {
            view.acceptRunning = *busy == idKey("accept:", trade.id);
            view.deliverRunning = *busy == idKey("deliver:", trade.id);
            view.confirmRunning = *busy == idKey("confirm-receipt:", trade.id);
        }
        view.language = language;
        // The payment is read below without a check, so tradeFollowsClock() must hold only for
        // trades that have a checkoutPayment.
        if (tradeFollowsClock(trade, memberId)) {
            ++_clockTrades;
            // One timer can match the sub-second offset of one countdown. The first in list order
            // gets it; one with another offset changes at the next tick, less than about a second
            // late.
            if (!firstCountdown)
                firstCountdown = trade.checkoutPayment->receivedAt;
        }
        views.append(std::move(view));
    }
    _trades->sync(views);
    // Cards bound earlier follow the clock as it is now.
    for (TradeCard *card : _trades->cards())
        card->syncClock(now);
    const int visible = int(views.size());
    // Realigned only for a different countdown: restarting the timer on every sync would put off
    // its next shot each time, and frequent syncs could keep it from firing.
    if (firstCountdown && *firstCountdown != _alignedTo)
        alignTick(*firstCountdown);

    _heading->setSubtitle(QString::number(visible) + QLatin1Char(' ') + s.t(QStringLiteral("tradeNumber")));
    // Counts what the filter let through, so the empty state also shows when trades exist but none
    // match the chosen role.
    _listSwitch->setState(ContentSwitch::stateFor(false, visible == 0));
}

// Times the next tick to just after the countdown's next whole second. With a tickMs of 1000 and
// 12,340 ms elapsed, 340 ms are into the second, so the shot comes after 1000 - 340 + 15 = 675 ms,
// at 13,015.
void WorkbenchPage::alignTick(const QDateTime &receivedAt) {
    _alignedTo = receivedAt;
    if (!_tick->isActive())
        return; // hidden: showing the page aligns again
    const qint64 elapsed = receivedAt.msecsTo(_clock());
    // In C++ the remainder keeps the sign of a negative elapsed time, when receivedAt lies ahead
    // of the clock. Adding tickMs and reducing again brings it into range: -300 becomes 700, not
    // -300.
    const qint64 intoSecond = ((elapsed % tickMs) + tickMs) % tickMs;
    _tick->start(int(tickMs - intoSecond) + tickSlackMs);
}

void WorkbenchPage::tick() {
    if (_clockTrades == 0)
        return;
    // Only the cards that exist follow the clock; the others read it when they are bound.
    const QDateTime now = _clock();
    for (TradeCard *card : _trades->cards())
        card->syncClock(now);
}

void WorkbenchPage::_showSuccess(const QString &text) {
    showSuccessNotice(QPointer<QWidget>(this), text);
}

void WorkbenchPage::_showError(std::exception_ptr error) {
    showErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
}

QCoro::Task<void> WorkbenchPage::_refresh() {
    // A local copy, so nothing of the page is read after the wait and no lifetime watch is needed.
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->refresh();
    } catch (...) {
        // Not reported here: the controller keeps the data it had, which the screen goes on showing.
    }
}

// Waits for a controller call and turns its outcome into one notice. The returned trade is
// dropped, as the cards are updated through the controller's changed signal. If the page goes
// meanwhile, the outcome passes silently.
QCoro::Task<void> WorkbenchPage::_report(QCoro::Task<TradeOrder> action, QString success) {
    const Lifetime::Watch alive = _lifetime.watch();
    try {
        co_await std::move(action);
        if (alive)
            _showSuccess(success);
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

QCoro::Task<void> WorkbenchPage::_deliver(TradeOrder trade) {
    if (!_controller)
        co_return;
    // Taken before the dialog opens, because afterwards the page may be gone and _controller could
    // no longer be read through it.
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const AppStrings s = AppStrings::of();
    const std::optional<DeliveryInput> input =
        co_await showDialog<DeliveryInput>(this, new DeliveryDialog(s));
    // Besides the input, both the page and the controller must still be there: _report() is a
    // member of one, and the call goes to the other.
    if (!input || !alive || !controller)
        co_return;
    co_await _report(controller->deliver(trade.id, input->workUrl, input->notes),
                     s.t(QStringLiteral("deliverySuccess")));
}

QCoro::Task<void> WorkbenchPage::_accept(TradeOrder trade) {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const AppStrings s = AppStrings::of();
    auto *dialog = new ConfirmDialog(s.t(QStringLiteral("acceptAndSettle")),
                                     s.t(QStringLiteral("confirmSettlement")), s.t(QStringLiteral("cancel")),
                                     s.t(QStringLiteral("acceptAndSettle")), QLatin1String(icons::verified));
    dialog->setObjectName(QStringLiteral("accept-dialog"));
    dialog->setDismissibleByTappingOutside(true);
    const std::optional<bool> confirmed = co_await showDialog<bool>(this, dialog);
    // A missing answer and an answer of false both stop here; testing the optional alone would
    // take false for consent.
    if (!confirmed || !*confirmed || !alive || !controller)
        co_return;
    co_await _report(controller->accept(trade.id), s.t(QStringLiteral("settlementSuccess")));
}

QCoro::Task<void> WorkbenchPage::_rework(TradeOrder trade) {
    // Not a coroutine itself: it passes on the task of _withReason(), whose by-value parameters
    // stay alive in that coroutine after this returns.
    return _withReason(
        std::move(trade), QStringLiteral("requestRework"), QStringLiteral("reworkReason"),
        [](PlatformController &c, qint64 id, QString reason) {
            return c.requestRework(id, std::move(reason));
        },
        QStringLiteral("operationSuccess"));
}

QCoro::Task<void> WorkbenchPage::_dispute(TradeOrder trade) {
    return _withReason(
        std::move(trade), QStringLiteral("raiseDispute"), QStringLiteral("disputeReason"),
        [](PlatformController &c, qint64 id, QString reason) { return c.dispute(id, std::move(reason)); },
        QStringLiteral("disputeCreated"));
}

QCoro::Task<void> WorkbenchPage::_withReason(TradeOrder trade, QString titleKey, QString hintKey,
                                             ReasonAction action, QString successKey) {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const AppStrings s = AppStrings::of();
    const std::optional<QString> reason =
        co_await showDialog<QString>(this, new ReasonDialog(s, titleKey, hintKey));
    // Tests whether there is an answer, not its text, so an empty reason returned by the dialog
    // would go on to the action.
    if (!reason || !alive || !controller)
        co_return;
    // The action receives the controller only now, after the check, and so needs to capture
    // nothing while the dialog is open.
    co_await _report(action(*controller, trade.id, *reason), s.t(successKey));
}

QCoro::Task<void> WorkbenchPage::_confirmPaymentReceipt(TradeOrder trade) {
    // Both dialogs need the payment, so a trade without one ends here with nothing shown.
    if (!_controller || !trade.checkoutPayment)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const AppStrings s = AppStrings::of();
    const CheckoutPayment payment = *trade.checkoutPayment;
    const std::optional<qint64> amount =
        co_await showDialog<qint64>(this, new ReceiptAmountDialog(s, payment));
    // An amount of 0 still counts as an answer. The controller is not checked yet, because it is
    // first used after the second dialog.
    if (!amount || !alive)
        co_return;
    const std::optional<bool> confirmed =
        co_await showDialog<bool>(this, new ReceiptSecondConfirmation(s, *amount, payment.currency));
    // Both steps must agree; going back, or leaving the screen, sends nothing.
    if (!confirmed || !*confirmed || !alive || !controller)
        co_return;
    co_await _report(controller->confirmPaymentReceipt(trade.id, *amount),
                     s.t(QStringLiteral("receiptConfirmedSuccess")));
}

QCoro::Task<void> WorkbenchPage::_showPaymentCode(TradeOrder trade) {
    // One fetch at a time: a second press while the code loads opens no second dialog.
    if (!_controller || _paymentCodeOpen)
        co_return;
    // Stays set until the dialog closes, not just during the fetch. Each way out with the page
    // alive must clear it, or later presses would do nothing; once the page is gone the flag is
    // gone too and must not be touched.
    _paymentCodeOpen = true;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    QByteArray bytes;
    try {
        // Used without another check because nothing has suspended since the test at the top.
        bytes = co_await controller->paymentCode(trade.id);
    } catch (...) {
        if (alive) {
            _paymentCodeOpen = false;
            _showError(std::current_exception());
        }
        co_return;
    }
    if (!alive)
        co_return;
    // The page can exist without being mounted by the time the code arrives; the bytes are then
    // dropped and no dialog opens.
    if (!isMounted(this)) {
        _paymentCodeOpen = false;
        co_return;
    }
    // The pixel ratio is read after the fetch, so it fits the screen the page is on when the
    // dialog opens.
    co_await showDialog<bool>(this, new PaymentCodeDialog(AppStrings::of(), bytes, devicePixelRatioF()));
    if (alive)
        _paymentCodeOpen = false;
}

} // namespace quorvel
