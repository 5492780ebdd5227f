/*
 * Lists the member's tasks, filtered by status, and starts the actions that can be taken on them.
 * Data flows one way: the controller signals a change, a scheduled sync refreshes the labels, and
 * syncCards turns the tasks that pass the filter into views for the list, which builds or updates
 * the cards. In the other direction, card signals and the load button start coroutines that call
 * the controller, and whatever those change comes back through the same signal. The coroutines can
 * outlive the page, so they check a lifetime watch before touching it again. Filter and clock are
 * the page's own state, and changing either reruns syncCards alone.
 */
#include "features/tasks/my_tasks_page.h"

#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/confirm_dialog.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/page_header.h"
#include "core/format/deadline_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/dialog_host.h"
#include "core/screen_kit/screen_notices.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/platform_controller.h"
#include "features/tasks/my_task_card.h"

#include <QVBoxLayout>

namespace quorvel {

namespace {

// Not a task status: it switches the filter off, and syncCards compares against it before looking
// at a task.
const QString allStatuses = QStringLiteral("ALL");

// Builds keys such as "cancel-task:7". They are compared with the controller's busy action as
// whole strings, so the prefixes must match its spelling exactly.
QString idKey(const char *prefix, qint64 id) {
    return QLatin1String(prefix) + QString::number(id);
}

} // namespace

// Gives both the order of the chips and the set of values that setStatusFilter accepts.
QStringList MyTasksPage::filterCodes() {
    return {allStatuses,
            QStringLiteral("DRAFT"),
            QStringLiteral("PUBLISHED"),
            QStringLiteral("CLAIMED"),
            QStringLiteral("COMPLETED"),
            QStringLiteral("CANCELLED"),
            QStringLiteral("CLOSED")};
}

// The refresh function captures the page before its members exist, so the base class may store it
// but must not call it during its own construction.
MyTasksPage::MyTasksPage(PlatformController *controller, QWidget *parent)
    : ListScreen({QStringLiteral("my-tasks"), maxContentWidth, [this] { return _refresh(); }}, parent),
      _controller(controller), _clock([] { return QDateTime::currentDateTimeUtc(); }) {
    QVBoxLayout *column = this->column();

    _refreshButton = addHeaderRefresh();
    _chips = new ChoiceChips(ChipLook::accent, ChoiceChips::Arrangement::wrap);
    _chips->setObjectName(QStringLiteral("status-chips"));
    column->addWidget(_chips);

    // Cards are matched to tasks by id, so a task keeps its identity in the list when its other
    // fields change.
    _cards = makeList<MyTaskCard::View, MyTaskCard>(
        QStringLiteral("my-task-list"), 12, [](const MyTaskCard::View &view) { return view.task.id; },
        [this] {
            auto *card = new MyTaskCard;
            connect(card, &MyTaskCard::publishRequested, this,
                    [this](const TaskItem &task) { startDetached(_publish(task)); });
            connect(card, &MyTaskCard::cancelRequested, this,
                    [this](const TaskItem &task) { startDetached(_cancel(task)); });
            return card;
        },
        [](MyTaskCard *card, const MyTaskCard::View &view) { card->sync(AppStrings::of(), view); });
    _empty = new EmptyStatePanel(QLatin1String(icons::assignment));
    _empty->setObjectName(QStringLiteral("empty-my-tasks"));
    _listSwitch = new ContentSwitch(_cards, _empty);
    column->addWidget(_listSwitch);
    _loadMoreButton = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::arrowDown));
    _loadMoreButton->setObjectName(QStringLiteral("my-tasks-load-more"));
    _loadMoreButton->hide();
    column->addWidget(_loadMoreButton, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(_loadMoreButton, &QPushButton::clicked, this, [this] { startDetached(_loadMore()); });
    connect(_chips, &ChoiceChips::chosen, this, &MyTasksPage::setStatusFilter);
    // The page also works without a controller: it then shows the empty panel and offers no
    // further pages.
    if (_controller)
        connect(_controller, &PlatformController::changed, this, &ListScreen::scheduleSync);
    // Comes last because it fills the header, chips, list and buttons created above.
    sync();
}

// Ends the lifetime before the members and child widgets are destroyed, so a coroutine that
// resumes later finds its watch false and leaves the page alone.
MyTasksPage::~MyTasksPage() {
    _lifetime.end();
}

// Rebuilds the views at once, so the deadline labels follow the new clock without waiting for a
// controller change.
void MyTasksPage::setClock(Clock clock) {
    _clock = std::move(clock);
    syncCards();
}

// A code outside filterCodes falls back to showing everything; the match is exact, so "draft" in
// lower case does too. The chips are set as well, because callers other than the chips can come
// here.
void MyTasksPage::setStatusFilter(const QString &status) {
    _filter = filterCodes().contains(status) ? status : allStatuses;
    _chips->setSelected(_filter);
    syncCards();
}

QList<MyTaskCard *> MyTasksPage::visibleTaskCards() const {
    return _cards->cards();
}

// The list knows only the tasks syncCards last gave it, so a task left out by the filter has no
// card to reveal.
MyTaskCard *MyTasksPage::taskCard(qint64 taskId) {
    return _cards->reveal(taskId);
}

void MyTasksPage::sync() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("myTasks")));
    _header->setTitle(s.t(QStringLiteral("myTasksTitle")));
    _header->setSubtitle(s.t(QStringLiteral("myTasksSubtitle")));
    _refreshButton->setLabel(s.t(QStringLiteral("refresh")));
    // Disabled while a refresh runs, without a spinner.
    _refreshButton->setEnabled(!(_controller && _controller->refreshing()));
    // The options are rebuilt on each sync because their labels depend on the language; the
    // selection is then applied again to the new options.
    QList<ChoiceChips::Option> options;
    for (const QString &code : filterCodes())
        options.append({code, taskStatusLabel(s, code)});
    _chips->setOptions(options);
    _chips->setSelected(_filter);
    _empty->setText(s.t(QStringLiteral("noMyTasks")));
    _loadMoreButton->setLabel(s.t(QStringLiteral("loadMore")));
    syncCards();
}

void MyTasksPage::syncCards() {
    const AppStrings s = AppStrings::of();
    const QList<TaskItem> tasks = _controller ? _controller->myTasks() : QList<TaskItem>();
    const std::optional<QString> busy = _controller ? _controller->busyAction() : std::nullopt;
    const QString language = s.languageSubtag();
    // Read once, so all deadlines in one pass are judged against the same moment.
    const QDateTime now = _clock();

    // One view per task the filter lets through; the list updates the shown cards whose view
    // changed and makes the others when they scroll into reach.
    QList<MyTaskCard::View> views;
    views.reserve(tasks.size());
    for (const TaskItem &task : tasks) {
        if (_filter != allStatuses && task.status != _filter)
            continue;
        MyTaskCard::View view;
        view.task = task;
        view.deadline = deadlineLabel(task.deadlineAt, now);
        // If the busy action is "publish-draft:7", the buttons of all cards wait, but only task 7
        // gets publishRunning.
        view.actionRunning = busy.has_value();
        if (busy) {
            view.publishRunning = *busy == idKey("publish-draft:", task.id);
            view.cancelRunning = *busy == idKey("cancel-task:", task.id);
        }
        // Carried in the view so that a language change makes it differ from the previous one;
        // otherwise the card would skip the update and keep its old labels.
        view.language = language;
        views.append(std::move(view));
    }
    _cards->sync(views);
    // Counts what passed the filter, so the empty panel also appears when the member has tasks but
    // none with the chosen status.
    const int visible = int(views.size());
    _listSwitch->setState(ContentSwitch::stateFor(false, visible == 0));

    // Further pages of the member's tasks wait on the service: offer them at the end of the list.
    const bool more = _controller && _controller->myTasksHasMore();
    setShown(_loadMoreButton, more);
    _loadMoreButton->setBusy(_controller && _controller->loadingMoreMyTasks());
}

void MyTasksPage::_showSuccess(const QString &text) {
    showSuccessNotice(QPointer<QWidget>(this), text);
}

void MyTasksPage::_showError(std::exception_ptr error) {
    showErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
}

// Uses no member after the await, only the local pointer, so it needs no lifetime watch.
QCoro::Task<void> MyTasksPage::_refresh() {
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->refresh();
    } catch (...) {
        // Not reported here: the controller keeps the data it had, which the screen goes on showing.
    }
}

// Takes the task by value: the signal passes a reference, while the coroutine needs its own copy
// after its first suspension.
QCoro::Task<void> MyTasksPage::_publish(TaskItem task) {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    try {
        co_await controller->publishDraft(task.id);
        // The page may have been destroyed during the await; without this check the notice would
        // be raised on a dead object.
        if (alive)
            _showSuccess(AppStrings::of().t(QStringLiteral("publishSuccess")));
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

// Asks first and calls the controller only after a clear yes.
QCoro::Task<void> MyTasksPage::_cancel(TaskItem task) {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    const AppStrings s = AppStrings::of();
    auto *dialog =
        new ConfirmDialog(s.t(QStringLiteral("cancelTask")), s.t(QStringLiteral("confirmCancelTask")),
                          s.t(QStringLiteral("cancel")), s.t(QStringLiteral("confirm")));
    dialog->setObjectName(QStringLiteral("cancel-task-dialog"));
    dialog->setDismissibleByTappingOutside(true);
    const std::optional<bool> confirmed = co_await showDialog<bool>(this, dialog);
    // No answer counts as a no. Page and controller are both checked again, since either can go
    // away while the dialog is open.
    if (!confirmed || !*confirmed || !alive || !controller)
        co_return;
    try {
        co_await controller->cancelTask(task.id);
        if (alive)
            _showSuccess(s.t(QStringLiteral("operationSuccess")));
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

// Success gives no notice, as the added tasks show up in the list through the controller's change
// signal.
QCoro::Task<void> MyTasksPage::_loadMore() {
    if (!_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    try {
        co_await controller->loadMoreMyTasks();
    } catch (...) {
        if (alive)
            _showError(std::current_exception());
    }
}

} // namespace quorvel
