/*
 * Builds the marketplace widgets once and from then on pushes the controller's state into them.
 * sync updates every part and ends with syncTasks, which filters the pool again and also runs
 * alone when the search text or the category changes. Member actions run as detached coroutines
 * that call the controller and show a notice, while changed data comes back through the
 * controller's changed signal and a scheduled sync. The page can disappear while a coroutine is
 * suspended, so each one takes a lifetime watch at the start and tests it before it touches the
 * page again.
 */
#include "features/marketplace/marketplace_page.h"

#include "config/build_config.h"
#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/hover_card.h"
#include "core/components/page_header.h"
#include "core/components/section_heading.h"
#include "core/components/split_layout.h"
#include "core/format/deadline_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/dialog_host.h"
#include "core/screen_kit/screen_notices.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/marketplace/auto_claim_dialog.h"
#include "features/marketplace/auto_claim_panel.h"
#include "features/marketplace/claim_dialog.h"
#include "features/marketplace/create_task_dialog.h"
#include "features/marketplace/marketplace_figures.h"
#include "features/marketplace/marketplace_side.h"
#include "features/marketplace/metrics_grid.h"
#include "features/marketplace/search_bar.h"
#include "features/marketplace/task_card.h"
#include "features/marketplace/wallet_card.h"
#include "features/platform/platform_controller.h"

#include <QDateTime>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Compared with the controller's busyAction to decide which control shows as busy. The claim key
// ends in the task id, so task 42 is busy only while the action is "claim:42" and the other cards
// are not.
const QString claimKeyPrefix = QStringLiteral("claim:");
const QString autoClaimKey = QStringLiteral("auto-claim-settings");
const QString publishKey = QStringLiteral("publish");

} // namespace

// Takes the test-funds choice from the build configuration; the other constructor lets the caller
// decide.
MarketplacePage::MarketplacePage(PlatformController *controller, QWidget *parent)
    : MarketplacePage(controller, config::devTools, parent) {}

// The refresh lambda captures this while the base is being built and _controller is not yet set,
// so it must not run before construction is over.
MarketplacePage::MarketplacePage(PlatformController *controller, bool offerTestFunds, QWidget *parent)
    : ListScreen({QStringLiteral("marketplace"), maxContentWidth, [this] { return _refresh(); }}, parent),
      _controller(controller) {
    QVBoxLayout *column = this->column();

    _newTask = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::add));
    _newTask->setObjectName(QStringLiteral("new-task"));
    _header->setAction(_newTask);
    _metrics = new MetricsGrid;
    column->addWidget(_metrics);
    _autoClaim = new AutoClaimPanel;
    column->addWidget(_autoClaim);
    auto *filters = new QVBoxLayout;
    filters->setSpacing(12);
    _search = new SearchBar;
    filters->addWidget(_search);
    _chips = new ChoiceChips(ChipLook::dark, ChoiceChips::Arrangement::scrollRow);
    _chips->setObjectName(QStringLiteral("category-chips"));
    filters->addWidget(_chips);
    column->addLayout(filters);

    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("marketplace-area"));
    _area = new SplitLayout(sideBySideWidth, area);
    _area->setSecondWidth(MarketplaceSide::columnWidth);
    _area->setRowSpacing(20);
    _area->setStackSpacing(12);
    auto *tasks = new QWidget;
    tasks->setObjectName(QStringLiteral("task-area"));
    auto *taskColumn = new QVBoxLayout(tasks);
    taskColumn->setContentsMargins(0, 0, 0, 0);
    taskColumn->setSpacing(12);
    _heading = new SectionHeading(QString(), QString());
    _heading->setObjectName(QStringLiteral("task-heading"));
    taskColumn->addWidget(_heading);
    // Cards keep 2 pixels above their box for the hover lift: 10 + 2 makes the 12 between boxes.
    _cards = makeList<TaskCard::View, TaskCard>(
        QStringLiteral("task-list"), 12 - HoverCard::lift,
        [](const TaskCard::View &view) { return view.task.id; },
        [this] {
            auto *card = new TaskCard;
            connect(card, &TaskCard::claimRequested, this,
                    [this](const TaskItem &task) { startDetached(_claim(task)); });
            return card;
        },
        [](TaskCard *card, const TaskCard::View &view) { card->sync(AppStrings::of(), view); });
    _empty = new EmptyStatePanel(QLatin1String(icons::inbox), QLatin1String(icons::refresh));
    _empty->setObjectName(QStringLiteral("empty-tasks"));
    // Holds the cards and the empty panel in one place; syncTasks picks which of them shows.
    _listSwitch = new ContentSwitch(_cards, _empty);
    taskColumn->addWidget(_listSwitch);
    // Takes up the spare height when the side column is taller, so the heading and cards stay at
    // the top.
    taskColumn->addStretch(1);
    _side = new MarketplaceSide(offerTestFunds);
    _area->addWidget(tasks);
    _area->addWidget(_side);
    column->addWidget(area);
    column->addStretch(1);

    // Nothing awaits these coroutines, so they turn the controller's failures into notices
    // themselves.
    connect(_newTask, &QPushButton::clicked, this, [this] { startDetached(_createTask()); });
    connect(_autoClaim, &AutoClaimPanel::configureRequested, this,
            [this] { startDetached(_configureAutoClaim()); });
    connect(_search, &SearchBar::refreshRequested, this, [this] { startDetached(_refresh()); });
    connect(_empty->action(), &QPushButton::clicked, this, [this] { startDetached(_refresh()); });
    // Typing and choosing a chip only filter the pool already held, so syncTasks is enough and
    // nothing is reloaded.
    connect(_search, &SearchBar::textChanged, this, [this] { syncTasks(); });
    connect(_chips, &ChoiceChips::chosen, this, [this](const QString &value) {
        // The value is a task type, or empty for the chip that shows all. It must be stored before
        // syncTasks, which reads it.
        _category = value;
        syncTasks();
    });
    connect(_side->wallet(), &WalletCard::testFundsRequested, this, [this] { startDetached(_creditDemo()); });
    // The controller is optional: without one the page is still built and shows empty lists and
    // default figures.
    if (_controller)
        connect(_controller, &PlatformController::changed, this, &ListScreen::scheduleSync);
    // Fills the page at once instead of waiting for the first change. Every widget above must
    // exist by now, because sync uses them without a null test.
    sync();
}

MarketplacePage::~MarketplacePage() {
    _lifetime.end();
}

QString MarketplacePage::searchText() const {
    return _search->field()->text();
}

QList<TaskCard *> MarketplacePage::visibleTaskCards() const {
    return _cards->cards();
}

TaskCard *MarketplacePage::taskCard(qint64 taskId) {
    return _cards->reveal(taskId);
}

bool MarketplacePage::sideBesideList() const {
    return _area->isSideBySide();
}

void MarketplacePage::sync() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("greeting")) + QStringLiteral("  \u00B7  ") +
                        s.t(QStringLiteral("liveData")));
    _header->setTitle(s.t(QStringLiteral("discoverTitle")));
    _header->setSubtitle(s.t(QStringLiteral("discoverSubtitle")));
    _newTask->setLabel(s.t(QStringLiteral("newTask")));

    // The key of the action now running, shared by all parts of the page. When it is empty,
    // comparing it with a key gives false, so the comparisons below need no separate test.
    const std::optional<QString> busy = _controller ? _controller->busyAction() : std::nullopt;
    applyActionState(_newTask, ActionState::of(busy, publishKey));

    const QList<TradeOrder> trades = _controller ? _controller->allTrades() : QList<TradeOrder>();
    const std::optional<FundAccount> fund = _controller ? _controller->fundAccount() : std::nullopt;
    _metrics->sync(s, marketMetrics(_controller ? _controller->taskPool() : QList<TaskItem>(), trades, fund));
    _autoClaim->sync(s, _controller ? _controller->autoClaimSettings() : std::nullopt, busy == autoClaimKey);
    _search->sync(s, _controller && _controller->refreshing());
    // Set again at every sync so that the labels follow the language. The first value of each pair
    // is what the filter compares with a task's type, so it must not be translated.
    _chips->setOptions({{QString(), s.t(QStringLiteral("all"))},
                        {QStringLiteral("AI_VIDEO"), s.t(QStringLiteral("videoProduction"))},
                        {QStringLiteral("DOUYIN_PROMOTION"), s.t(QStringLiteral("promotion"))},
                        {QStringLiteral("COMBINED"), s.t(QStringLiteral("combined"))}});
    // Applies the page's own choice again once the options have been replaced.
    _chips->setSelected(_category);
    _empty->setText(s.t(QStringLiteral("noOpenTasks")));
    _empty->action()->setLabel(s.t(QStringLiteral("refresh")));
    _side->sync(s, trades, fund, _controller ? _controller->account() : std::nullopt, busy);
    syncTasks();
}

// Builds the list from the pool, the search text and the category. It reads all its input afresh,
// so the search and chip signals can call it without a full sync.
void MarketplacePage::syncTasks() {
    const AppStrings s = AppStrings::of();
    const QList<TaskItem> pool = _controller ? _controller->taskPool() : QList<TaskItem>();
    const std::optional<QString> busy = _controller ? _controller->busyAction() : std::nullopt;
    const std::optional<AccountInfo> account = _controller ? _controller->account() : std::nullopt;
    const std::optional<qint64> memberId = account ? std::optional<qint64>(account->accountId) : std::nullopt;
    // Prepared once before the loop, as taskMatches expects a query already trimmed and in lower
    // case: "  Video " becomes "video".
    const QString query = normalizedQuery(searchText());
    const QString language = s.languageSubtag();
    // One moment serves the whole pass, so all deadline labels are measured from the same time.
    // They are computed again only when syncTasks next runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();

    // One view per task that passes the filter; the list updates the shown cards whose view
    // changed and makes the others when they scroll into reach.
    QList<TaskCard::View> views;
    views.reserve(pool.size());
    for (const TaskItem &task : pool)
        if (taskMatches(task, query, _category))
            views.append({task, memberId, busy == claimKeyPrefix + QString::number(task.id),
                          deadlineLabel(task.deadlineAt, now), language});
    _cards->sync(views);
    const int visible = int(views.size());
    _heading->setTitle(s.t(QStringLiteral("recommended")));
    _heading->setSubtitle(QString::number(visible) + QLatin1Char(' ') + s.t(QStringLiteral("matching")));
    // The empty panel takes the list's place both when the pool is empty and when the filter
    // leaves nothing.
    _listSwitch->setState(ContentSwitch::stateFor(false, visible == 0));
}

void MarketplacePage::_showSuccess(const QString &text) {
    showSuccessNotice(QPointer<QWidget>(this), text);
}

// Takes an exception_ptr so that callers can pass std::current_exception() from a catch-all, where
// the type is unknown. They must test their watch first, since this uses the page.
void MarketplacePage::_showError(std::exception_ptr error) {
    showErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
}

QCoro::Task<void> MarketplacePage::_refresh() {
    const Lifetime::Watch alive = _lifetime.watch();
    // A local copy lives in the coroutine's frame, so it can still be tested after a suspension,
    // when reading the member could touch a destroyed page.
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->refresh();
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

// Loads the requirement, asks the member to confirm and then claims. The task is taken by value so
// that the coroutine owns it across suspensions, whatever happens to the card that sent it.
// _claimFlowOpen covers loading and dialog: with the dialog for task 5 open, a press on task 7
// returns at once.
QCoro::Task<void> MarketplacePage::_claim(TaskItem task) {
    // One claim flow at a time: a second press while the requirement loads opens no second dialog.
    if (_claimFlowOpen || !_controller)
        co_return;
    _claimFlowOpen = true;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    std::optional<ClaimRequirement> requirement;
    try {
        requirement = co_await controller->claimRequirement(task.id);
    } catch (...) {
        if (alive) {
            // Without this a failed load would block every later claim on this page. It is a
            // member, so it is written only while the page lives.
            _claimFlowOpen = false;
            _showError(std::current_exception());
        }
        co_return;
    }
    if (!alive)
        co_return;
    // The requirement has a value here, because a failed load has already returned.
    const std::optional<bool> confirmed =
        co_await showDialog<bool>(this, new ClaimDialog(AppStrings::of(), *requirement));
    if (!alive)
        co_return;
    // Cleared before the answer is looked at, so declining or dismissing the dialog also lets the
    // next claim start. It comes after the watch test because it writes to the page.
    _claimFlowOpen = false;
    // Only an explicit true goes on: both a missing result and false end the flow. The controller
    // is tested again because it may have gone while the dialog was open.
    if (!confirmed || !*confirmed || !controller)
        co_return;
    try {
        co_await controller->claim(task.id);
        if (alive)
            _showSuccess(AppStrings::of().t(QStringLiteral("operationSuccess")));
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

// Opens the dialog with the settings the controller holds at that moment and saves what comes
// back.
QCoro::Task<void> MarketplacePage::_configureAutoClaim() {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const std::optional<AutoClaimInput> input = co_await showDialog<AutoClaimInput>(
        this, new AutoClaimDialog(AppStrings::of(), controller->autoClaimSettings()));
    // Without input nothing is saved and no notice appears. The page and the controller are tested
    // as well, since either may have gone while the dialog was open.
    if (!input || !alive || !controller)
        co_return;
    try {
        // The arguments go by position: the maximum amount comes before the minimum, with the
        // limit on concurrent orders between them.
        co_await controller->saveAutoClaimSettings(input->currency, input->enabled, input->maxAmountMinor,
                                                   input->maxConcurrentOrders, input->minAmountMinor,
                                                   input->taskTypes);
        if (alive)
            _showSuccess(AppStrings::of().t(QStringLiteral("autoClaimSaved")));
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

// Passes on the dialog's input without checking it again, as the dialog closes with a result only
// when its fields are valid. A task that was created but not submitted gets the error text and a
// second line saying that it was kept as a draft.
QCoro::Task<void> MarketplacePage::_createTask() {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const std::optional<CreateTaskInput> input =
        co_await showDialog<CreateTaskInput>(this, new CreateTaskDialog(AppStrings::of()));
    if (!input || !alive || !controller)
        co_return;
    try {
        co_await controller->createAndPublish(*input);
        if (alive)
            _showSuccess(AppStrings::of().t(QStringLiteral("publishSuccess")));
    } catch (const TaskLeftAsDraft &refusal) {
        // The task exists unsubmitted: the member finishes it in "my tasks" rather than again here.
        if (alive)
            showErrorNotice(QPointer<QWidget>(this),
                            PlatformController::messageFor(refusal) + QLatin1Char('\n') +
                                AppStrings::of().t(QStringLiteral("taskKeptAsDraft")));
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

// There is no dialog here, so the request is the only suspension. The controller is not used after
// it, and only the page has to be tested again.
QCoro::Task<void> MarketplacePage::_creditDemo() {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    try {
        co_await controller->creditDemo();
        if (alive)
            _showSuccess(AppStrings::of().t(QStringLiteral("creditSuccess")));
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

} // namespace quorvel
