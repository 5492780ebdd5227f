#pragma once

#include "core/screen_kit/coalesced_call.h"
#include "core/screen_kit/keyed_list.h"
#include "core/screen_kit/virtual_keyed_list.h"
#include "features/skills/skill_card.h"
#include "data/models/social_models.h"
#include "features/platform/lifetime.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>

class QLabel;

namespace quorvel {

class AppPanel;
class BusyButton;
class ChoiceChips;
class ContentSwitch;
class EmptyStatePanel;
class ExecutionRow;
class PageHeader;
class PlatformController;
class PullToRefresh;
class ScreenScroll;

// The skill store: the published skills by category in a grid, the member's runs in progress with
// the button that completes each, and the run button of every skill. It loads the skills section
// once its first frame is drawn (and again from its refresh button and pull-to-refresh); all it
// shows comes from the controller. Its only own state is the selected category ("ALL" at first).
//
// The grid has 3 columns from 920 wide, 2 from 600, else 1, 14 apart; the column is at most 1180
// wide, centred.
class SkillStorePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1180;
    static constexpr int gridGap = 14;

    explicit SkillStorePage(PlatformController *controller, QWidget *parent = nullptr);
    ~SkillStorePage() override;

    // Screen operations; each reports its own failure as an error notice.
    QCoro::Task<void> load();
    QCoro::Task<void> run(SkillItem skill);
    QCoro::Task<void> complete(SkillExecution execution);

    // Brings every part in step with the controller (once per event-loop turn after changes).
    void sync();

    QString selectedCategory() const { return _category; }
    void selectCategory(const QString &category);

    PageHeader *header() const { return _header; }
    BusyButton *refreshButton() const { return _refresh; }
    AppPanel *runningPanel() const { return _running; }
    ChoiceChips *categoryChips() const { return _chips; }
    ContentSwitch *skillArea() const { return _area; }
    EmptyStatePanel *emptyPanel() const { return _empty; }
    // The skill grid and its columns at its present width.
    QWidget *skillGrid() const { return _cards; }
    int gridColumns() const;
    ScreenScroll *scrollArea() const { return _scroll; }
    PullToRefresh *pullToRefresh() const { return _pull; }
    // The skill cards shown, in order; one by skill id (shown or not).
    // The skill cards that exist now (those in and near the view), in order.
    QList<SkillCard *> visibleSkillCards() const;
    // The card of a shown skill, scrolled into view (null for a skill the category leaves out).
    SkillCard *skillCard(qint64 skillId);
    QList<ExecutionRow *> executionRows() const;

private:
    void retranslate();
    void showError(std::exception_ptr error);

    // Ended first thing in the destructor: an operation resuming while the page goes away sees it.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    QString _category;
    QString _language;

    ScreenScroll *_scroll;
    PullToRefresh *_pull;
    PageHeader *_header;
    BusyButton *_refresh;
    AppPanel *_running;
    QLabel *_runningTitle;
    ChoiceChips *_chips;
    QStringList _categories;
    ContentSwitch *_area;
    EmptyStatePanel *_empty;
    VirtualKeyedList<SkillCard::View, SkillCard> *_cards;
    std::unique_ptr<KeyedList<SkillExecution, ExecutionRow>> _rows;
    CoalescedCall _sync{this, [this] { sync(); }};
};

} // namespace quorvel
