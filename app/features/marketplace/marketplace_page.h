#pragma once

#include "core/screen_kit/list_screen.h"
#include "data/models/trade_models.h"
#include "features/marketplace/task_card.h"
#include "features/platform/lifetime.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>

namespace quorvel {

class AutoClaimPanel;
class BusyButton;
class ChoiceChips;
class ContentSwitch;
class EmptyStatePanel;
class MarketplaceSide;
class MetricsGrid;
class PlatformController;
class SearchBar;
class SectionHeading;
class SplitLayout;

// The member's start page: the header with the new-task button, the four key figures, the
// automatic-claiming panel, the search with its refresh button, the category chips, the open tasks
// of the pool (filtered as the member types) and the side column with the active trade, the
// wallet and the account. It shows what the controller holds (loaded at sign-in) and reloads only
// through refresh (its buttons, pull-to-refresh, F5) and the actions. It keeps only the search
// text and the selected category.
//
// From 1060 wide (the area of list and side column) the side column (310) stands beside the list,
// 20 apart; narrower, under it, 12 apart. The column is at most 1500 wide, centred.
class MarketplacePage : public ListScreen {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1500;
    static constexpr int sideBySideWidth = 1060;

    // `offerTestFunds`: the wallet offers the test-funds credit (development builds).
    explicit MarketplacePage(PlatformController *controller, QWidget *parent = nullptr);
    MarketplacePage(PlatformController *controller, bool offerTestFunds, QWidget *parent = nullptr);
    ~MarketplacePage() override;

    // Screen operations.
    QCoro::Task<void> _refresh();
    QCoro::Task<void> _claim(TaskItem task);
    QCoro::Task<void> _configureAutoClaim();
    QCoro::Task<void> _createTask();
    QCoro::Task<void> _creditDemo();
    // Notices, shown only while the screen is mounted.
    void _showSuccess(const QString &text);
    void _showError(std::exception_ptr error);

    // Brings every part in step with the controller (runs once per event-loop turn after changes).
    void sync() override;

    QString searchText() const;
    QString selectedCategory() const { return _category; }
    BusyButton *newTaskButton() const { return _newTask; }
    MetricsGrid *metrics() const { return _metrics; }
    AutoClaimPanel *autoClaimPanel() const { return _autoClaim; }
    SearchBar *searchBar() const { return _search; }
    ChoiceChips *categoryChips() const { return _chips; }
    SectionHeading *taskHeading() const { return _heading; }
    EmptyStatePanel *emptyTasks() const { return _empty; }
    MarketplaceSide *side() const { return _side; }
    // The task cards that exist now (those in and near the view), in order.
    QList<TaskCard *> visibleTaskCards() const;
    // The card of a shown task, scrolled into view (null for a task the filter leaves out).
    TaskCard *taskCard(qint64 taskId);
    // The number of tasks that pass the search and the category.
    int visibleTaskCount() const { return _cards->count(); }
    VirtualKeyedList<TaskCard::View, TaskCard> *taskList() const { return _cards; }
    bool sideBesideList() const;

private:
    void syncTasks();

    // Ended first thing in the destructor: an operation resumed while the page goes away (a
    // dialog closing with it, a late reply) sees it gone even where a QPointer would not yet.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    QString _category;
    bool _claimFlowOpen = false;

    BusyButton *_newTask;
    MetricsGrid *_metrics;
    AutoClaimPanel *_autoClaim;
    SearchBar *_search;
    ChoiceChips *_chips;
    SplitLayout *_area;
    SectionHeading *_heading;
    ContentSwitch *_listSwitch;
    EmptyStatePanel *_empty;
    MarketplaceSide *_side;
    VirtualKeyedList<TaskCard::View, TaskCard> *_cards;
};

} // namespace quorvel
