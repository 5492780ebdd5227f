#pragma once

#include "core/screen_kit/list_screen.h"
#include "data/models/trade_models.h"
#include "features/platform/lifetime.h"
#include "features/tasks/my_task_card.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>

namespace quorvel {

class BusyButton;
class ChoiceChips;
class ContentSwitch;
class EmptyStatePanel;
class PlatformController;

// The tasks the member published, filtered by status: the header with refresh, seven status chips
// and one card per task of the chosen status, in the service's order, with "load more" at the end
// while the service holds further pages. A draft can be published, a published task cancelled
// (after a confirmation). It shows what the controller holds; it keeps only the status filter.
class MyTasksPage : public ListScreen {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1180;
    using Clock = std::function<QDateTime()>;

    explicit MyTasksPage(PlatformController *controller, QWidget *parent = nullptr);
    ~MyTasksPage() override;

    // The clock the deadline labels read (tests fix it); the system clock by default.
    void setClock(Clock clock);

    // Screen operations.
    QCoro::Task<void> _refresh();
    QCoro::Task<void> _publish(TaskItem task);
    QCoro::Task<void> _cancel(TaskItem task);
    QCoro::Task<void> _loadMore();
    void _showSuccess(const QString &text);
    void _showError(std::exception_ptr error);

    void sync() override;

    // The seven filter codes in chip order, "ALL" first.
    static QStringList filterCodes();
    QString statusFilter() const { return _filter; }
    void setStatusFilter(const QString &status);
    BusyButton *refreshButton() const { return _refreshButton; }
    ChoiceChips *statusChips() const { return _chips; }
    EmptyStatePanel *emptyTasks() const { return _empty; }
    BusyButton *loadMoreButton() const { return _loadMoreButton; }
    // The task cards that exist now (those in and near the view), in order.
    QList<MyTaskCard *> visibleTaskCards() const;
    // The card of a shown task, scrolled into view (null for a task the filter leaves out).
    MyTaskCard *taskCard(qint64 taskId);
    // The number of tasks the filter lets through.
    int visibleTaskCount() const { return _cards->count(); }
    // The ids of the tasks listed, in order (cards exist only for those in and near the view).
    QList<qint64> listedTaskIds() const { return _cards->keys(); }

private:
    void syncCards();

    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    Clock _clock;
    QString _filter = QStringLiteral("ALL");

    BusyButton *_refreshButton;
    ChoiceChips *_chips;
    ContentSwitch *_listSwitch;
    EmptyStatePanel *_empty;
    BusyButton *_loadMoreButton;
    VirtualKeyedList<MyTaskCard::View, MyTaskCard> *_cards;
};

} // namespace quorvel
