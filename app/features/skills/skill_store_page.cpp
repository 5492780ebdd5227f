/*
 * Shows the skill store as a scrolling page and keeps it in step with the platform controller.
 * Loads and actions are asked of the controller; its changed signal schedules a sync, which
 * derives fresh views from the controller's lists and hands them to the keyed rows and cards.
 * Clicks travel back as signals that start the coroutines run and complete. Those can still be
 * waiting when the page is destroyed, so they take a lifetime watch first and touch the page
 * afterwards only if it still holds.
 */
#include "features/skills/skill_store_page.h"

#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/column_grid_layout.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/page_header.h"
#include "core/components/text_label.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/first_frame.h"
#include "core/screen_kit/pull_to_refresh.h"
#include "core/screen_kit/screen_notices.h"
#include "core/screen_kit/screen_scroll.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/platform_controller.h"
#include "features/skills/execution_row.h"
#include "features/skills/skill_card.h"
#include "features/skills/skill_catalogue.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Three columns from 920, two from 600, else one.
const QList<ColumnBreakpoint> gridBreakpoints{{920, 3}, {600, 2}};

const QString skillsSection = QStringLiteral("skills");
// The id is appended, so skill 7 gives "start-skill:7". sync passes the result to ActionState::of
// along with the controller's busy action, so the spelling has to agree with the controller's.
const QString startKey = QStringLiteral("start-skill:");
const QString completeKey = QStringLiteral("complete-skill:");

} // namespace

SkillStorePage::SkillStorePage(PlatformController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _category(allSkillCategories) {
    setObjectName(QStringLiteral("skill-store-page"));
    AppTheme::setSurface(this, QStringLiteral("page"));
    const AppTheme &theme = AppTheme::current();

    _scroll = new ScreenScroll(maxContentWidth, this);
    _scroll->setObjectName(QStringLiteral("skill-store-scroll"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scroll);
    QVBoxLayout *column = _scroll->column();

    _refresh = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::refresh));
    _refresh->setObjectName(QStringLiteral("skills-refresh"));
    _header = new PageHeader(QString(), QString(), QString(), _refresh);
    column->addWidget(_header);

    _running = new AppPanel(nullptr, 20);
    _running->setObjectName(QStringLiteral("running-executions"));
    _running->contentLayout()->setSpacing(16);
    _runningTitle = new TextLabel;
    _runningTitle->setObjectName(QStringLiteral("running-executions-title"));
    _runningTitle->setWordWrap(true);
    theme.applyTextStyle(_runningTitle, TextRole::titleMedium);
    _running->contentLayout()->addWidget(_runningTitle);
    auto *rows = new QWidget;
    auto *rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(18);
    _running->contentLayout()->addWidget(rows);
    // Hidden until sync finds a run in progress.
    _running->hide();
    column->addWidget(_running);

    _chips = new ChoiceChips(ChipLook::dark, ChoiceChips::Arrangement::wrap);
    _chips->setObjectName(QStringLiteral("skill-category-chips"));
    column->addWidget(_chips);

    _cards = new VirtualKeyedList<SkillCard::View, SkillCard>(
        _scroll, [](const SkillCard::View &view) { return view.skill.id; },
        [this] {
            auto *card = new SkillCard;
            // Connected once, when the card is created. The signal carries the skill of the card's
            // latest view, so the connection stays right whatever the card is synced to later.
            connect(card, &SkillCard::runRequested, this, [this](const SkillItem &skill) { run(skill); });
            return card;
        },
        [](SkillCard *card, const SkillCard::View &view) { card->sync(AppStrings::of(), view); });
    _cards->setObjectName(QStringLiteral("skill-grid"));
    _cards->setColumns([](int width) { return ColumnGridLayout::columnsFor(width, gridBreakpoints, 1); },
                       gridGap);
    // Cards keep room above their box for the hover lift; the boxes stand 14 apart.
    _cards->setSpacing(gridGap - HoverCard::lift);
    _empty = new EmptyStatePanel(QLatin1String(icons::extension));
    _empty->setObjectName(QStringLiteral("skills-empty"));
    _area = new ContentSwitch(_cards, _empty);
    _area->setObjectName(QStringLiteral("skill-area"));
    column->addWidget(_area);
    column->addStretch(1);

    // The update callback is empty because an execution alone does not give a row its skill name,
    // button state or language. sync fills the rows itself once this list has matched them to ids.
    _rows = std::make_unique<KeyedList<SkillExecution, ExecutionRow>>(
        rowColumn, [](const SkillExecution &execution) { return execution.id; },
        [this](const SkillExecution &) {
            auto *row = new ExecutionRow;
            connect(row, &ExecutionRow::completeRequested, this,
                    [this](const SkillExecution &execution) { complete(execution); });
            return row;
        },
        [](ExecutionRow *, const SkillExecution &) {});

    // The watch is captured by value, so the callback can tell whether the page still exists
    // before calling its load. Awaiting the load keeps the returned task unfinished until the load
    // has ended.
    _pull = new PullToRefresh(_scroll, [this, alive = _lifetime.watch()]() -> QCoro::Task<void> {
        if (alive)
            co_await load();
    });
    connect(_refresh, &QPushButton::clicked, this, [this] { load(); });
    connect(_chips, &ChoiceChips::chosen, this, &SkillStorePage::selectCategory);
    if (_controller)
        connect(_controller, &PlatformController::changed, this, [this] { _sync.schedule(); });
    // The reload after an action failed: told as this screen's own failed loads are.
    if (_controller)
        connect(_controller, &PlatformController::sectionLoadFailed, this,
                [this](const QString &section, std::exception_ptr error) {
                    // The signal names the section that failed, and failures of other sections are
                    // not this page's to report.
                    if (section == skillsSection)
                        showError(error);
                });
    if (AppLocalization *scope = AppLocalization::current())
        connect(scope, &AppLocalization::localeChanged, this, &SkillStorePage::sync);
    // This first sync shows what the controller already holds, so the page has its texts and state
    // before the load begins.
    sync();
    runAfterFirstFrame(this, [this] { load(); });
}

SkillStorePage::~SkillStorePage() {
    // Coroutines still waiting on the controller find their watch ended when they resume, and skip
    // their notices instead of using a destroyed page.
    _lifetime.end();
}

QList<SkillCard *> SkillStorePage::visibleSkillCards() const {
    return _cards->cards();
}

SkillCard *SkillStorePage::skillCard(qint64 skillId) {
    // A card that exists now is returned as it is; otherwise the list is asked to scroll to the
    // skill, so this call can move the page.
    if (SkillCard *card = _cards->card(skillId))
        return card;
    return _cards->scrollTo(skillId);
}

int SkillStorePage::gridColumns() const {
    return ColumnGridLayout::columnsFor(_cards->width(), gridBreakpoints, 1);
}

QList<ExecutionRow *> SkillStorePage::executionRows() const {
    return _rows->cards();
}

void SkillStorePage::selectCategory(const QString &category) {
    _category = category;
    // The filter is applied to the lists the controller already holds; choosing a category loads
    // nothing.
    sync();
}

void SkillStorePage::retranslate() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("skillStore")));
    _header->setTitle(s.t(QStringLiteral("skillStoreTitle")));
    _header->setSubtitle(s.t(QStringLiteral("skillStoreSubtitle")));
    _refresh->setLabel(s.t(QStringLiteral("refresh")));
    _runningTitle->setText(s.t(QStringLiteral("runningExecutions")));
    _empty->setText(s.t(QStringLiteral("noSkills")));
}

// Derives the whole page from the controller's current state, so it can be called after any
// change. Repeated calls stay cheap for rows and cards, which ignore a view equal to their last
// one. Without a controller the lists are empty and nothing counts as loading.
void SkillStorePage::sync() {
    const AppStrings s = AppStrings::of();
    if (s.languageSubtag() != _language) {
        // Stored before the views are built below: each view carries this subtag, and that
        // difference is what makes rows and cards translate their buttons again.
        _language = s.languageSubtag();
        _categories.clear(); // relabel the "ALL" chip
        retranslate();
    }
    const QList<SkillItem> skills = _controller ? _controller->skills() : QList<SkillItem>();
    const QList<SkillExecution> executions =
        _controller ? _controller->skillExecutions() : QList<SkillExecution>();
    const std::optional<QString> busy = _controller ? _controller->busyAction() : std::nullopt;
    const bool loading = _controller && _controller->sectionLoading(skillsSection);

    // The refresh button waits only for its own section.
    _refresh->setActionState(true, loading);

    const QList<SkillExecution> running = runningExecutions(executions);
    // Must run before the loop, which looks up each run's row by id and uses it without a null
    // check.
    _rows->sync(running);
    QSet<qint64> seenRuns;
    for (const SkillExecution &execution : running) {
        // Rows are found by id, so a repeated run would overwrite the first one's view. Of runs 5,
        // 8, 5 the last is passed over.
        if (seenRuns.contains(execution.id))
            continue;
        seenRuns.insert(execution.id);
        const ActionState state = ActionState::of(busy, completeKey + QString::number(execution.id));
        _rows->card(execution.id)
            ->sync(s, {execution, executionSkillName(skills, execution.skillId), state.enabled, state.busy,
                       _language});
    }
    setShown(_running, !running.isEmpty());

    const QStringList categories = skillCategories(skills);
    // The chips are set up again only when the list differs, not each time a button's state
    // changes. skillCategories returns at least "ALL", so the list cleared on a language change
    // never compares equal and the chips get their new labels.
    if (categories != _categories) {
        _categories = categories;
        QList<ChoiceChips::Option> options;
        for (const QString &category : categories)
            options.append(
                {category, category == allSkillCategories ? s.t(QStringLiteral("allSkills")) : category});
        _chips->setOptions(options);
        // Category names come from the service: one too long for its row is cut with an ellipsis.
        for (ChipButton *chip : _chips->chips())
            setElidesText(chip);
    }
    // Comes after any new options, so that the selection applies to the chips now shown.
    _chips->setSelected(_category);

    QList<SkillCard::View> views;
    views.reserve(skills.size());
    for (const SkillItem &skill : skills) {
        if (!skillInCategory(skill, _category))
            continue;
        const ActionState state = ActionState::of(busy, startKey + QString::number(skill.id));
        views.append({skill, state.enabled, state.busy, _language});
    }
    _cards->sync(views);
    // The count is read after the cards have synced, so it reflects the filter: no skills at all
    // and none in the chosen category both count as empty.
    _area->setState(ContentSwitch::stateFor(loading, _cards->count() == 0));
}

void SkillStorePage::showError(std::exception_ptr error) {
    showErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
}

QCoro::Task<void> SkillStorePage::load() {
    // Taken before the first suspension, while the page is known to exist. After co_await the page
    // may be gone, so the watch is tested before any use of it, and a failure that arrives too
    // late is dropped.
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->loadSkills();
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// The skill is taken by value because the signal passes a reference into the card's view, which a
// sync may replace while this coroutine is suspended.
QCoro::Task<void> SkillStorePage::run(SkillItem skill) {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->startSkill(skill.id);
        // Only the notice is given here; the lists on the page follow when the controller emits
        // changed.
        if (alive)
            showStandardNotice(QPointer<QWidget>(this), AppStrings::of().t(QStringLiteral("skillStarted")));
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

// Takes a copy for the same reason as run: the row that sent the signal may be synced or removed
// while the call is pending, for instance once its run is no longer in progress.
QCoro::Task<void> SkillStorePage::complete(SkillExecution execution) {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->completeSkill(execution.id);
        if (alive)
            showStandardNotice(QPointer<QWidget>(this), AppStrings::of().t(QStringLiteral("skillCompleted")));
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

} // namespace quorvel
