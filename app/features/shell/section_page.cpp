/*
 * Builds a section's header and its action, then keeps their texts and states in step with the
 * controller and the language. createAction makes the control once, chosen by section number, and
 * sync updates whatever can change afterwards. Controller changes reach sync through _sync, while
 * locale changes call it directly. Clicks start their work through runFromAction, which turns a
 * failure into an error notice. createAction and sync switch over the same sections and must agree
 * on which kind of button _primary is.
 */
#include "features/shell/section_page.h"

#include "core/components/busy_button.h"
#include "core/components/notice_host.h"
#include "core/components/page_header.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/platform/platform_controller.h"
#include "features/shell/navigation_items.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Holds catalogue keys rather than texts, so sync can look them up again when the language
// changes.
struct HeaderTexts {
    const char *eyebrow;
    bool liveData; // the eyebrow is followed by "  ·  " and the live-data text
    const char *title;
    const char *subtitle;
};

// Indexed by section number, so the rows must follow the ShellSection order.
const HeaderTexts headerTexts[sectionCount] = {
    {"greeting", true, "discoverTitle", "discoverSubtitle"},
    {"workbench", true, "workbenchTitle", "workbenchSubtitle"},
    {"myTasks", false, "myTasksTitle", "myTasksSubtitle"},
    {"skillStore", false, "skillStoreTitle", "skillStoreSubtitle"},
    {"community", false, "communityTitle", "communitySubtitle"},
    {"messages", false, "messagesTitle", "messagesSubtitle"},
    {"profile", false, "profileTitle", "profileSubtitle"},
};

QString key(const char *text) {
    return QString::fromLatin1(text);
}

} // namespace

// The number is clamped before anything uses it, which keeps headerTexts[_section] in range: 7
// becomes 6, the profile. sync comes last because it needs both the header and the buttons that
// createAction leaves behind.
SectionPage::SectionPage(int section, PlatformController *controller, QWidget *parent)
    : QWidget(parent), _section(qBound(0, section, sectionCount - 1)), _controller(controller) {
    setObjectName(QStringLiteral("section-page-%1").arg(_section));
    AppTheme::setSurface(this, QStringLiteral("page"));

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(32, 30, 32, 32);
    _header = new PageHeader(QString(), QString(), QString(), createAction(), content);
    column->addWidget(_header);
    // The stretch takes the spare height, so the header stays at the top.
    column->addStretch(1);
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    if (_controller)
        connect(_controller, &PlatformController::changed, this, [this] { _sync.schedule(); });
    // The scope is looked up only once: a page built while there is none does not follow later
    // locale changes.
    if (AppLocalization *scope = AppLocalization::current())
        connect(scope, &AppLocalization::localeChanged, this, &SectionPage::sync);
    sync();
}

// Builds the control for _section and leaves its buttons in _primary and _secondary for sync. The
// messages section returns a container with two filter buttons; the others return a single button
// named section-action.
QWidget *SectionPage::createAction() {
    switch (_section) {
    case marketplaceSection:
    case communitySection: {
        // These open the section's own dialogs, which come with the section's screen.
        auto *button = new BusyButton(QStringLiteral("filled"), icons::add);
        button->setEnabled(false);
        _primary = button;
        break;
    }
    case workbenchSection:
    case myTasksSection:
        _primary = new BusyButton(QStringLiteral("outlined"), icons::refresh);
        connect(_primary, &QPushButton::clicked, this, [this] {
            // The operation carries its own copy of the guarded pointer, so it can test for a
            // deleted controller without reaching through the page, which may be gone by then.
            runFromAction([controller = _controller]() -> QCoro::Task<void> {
                if (controller)
                    co_await controller->refresh();
            });
        });
        break;
    case skillStoreSection:
        _primary = new BusyButton(QStringLiteral("outlined"), icons::refresh);
        connect(_primary, &QPushButton::clicked, this, [this] {
            runFromAction([controller = _controller]() -> QCoro::Task<void> {
                if (controller)
                    co_await controller->loadSkills();
            });
        });
        break;
    case messagesSection: {
        auto *segments = new QWidget;
        auto *row = new QHBoxLayout(segments);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        // A button group is exclusive by default, so checking one filter unchecks the other.
        auto *group = new QButtonGroup(segments);
        _primary = new QPushButton(segments);
        _secondary = new QPushButton(segments);
        for (QPushButton *part : {_primary, _secondary}) {
            part->setCheckable(true);
            part->setCursor(Qt::PointingHandCursor);
            group->addButton(part);
            row->addWidget(part);
        }
        _primary->setObjectName(QStringLiteral("messages-filter-all"));
        _secondary->setObjectName(QStringLiteral("messages-filter-unread"));
        _primary->setChecked(true);
        connect(group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *part) {
            // buttonClicked reports clicks, not setChecked calls, so the setChecked calls in sync
            // do not start another load.
            _unreadOnly = part == _secondary;
            sync();
            // unreadOnly is copied at the click, so a later click cannot change what this load
            // asks for.
            runFromAction([controller = _controller, unreadOnly = _unreadOnly]() -> QCoro::Task<void> {
                if (controller)
                    co_await controller->loadNotifications(unreadOnly);
            });
        });
        // Returns early so that _primary keeps its filter name and the header receives the
        // container, not one of its buttons.
        return segments;
    }
    case profileSection:
    default:
        _primary = new BusyButton(QStringLiteral("outlined"), icons::logout);
        connect(_primary, &QPushButton::clicked, this, [this] {
            runFromAction([controller = _controller]() -> QCoro::Task<void> {
                if (controller)
                    co_await controller->logout();
            });
        });
        break;
    }
    _primary->setObjectName(QStringLiteral("section-action"));
    return _primary;
}

// Runs an operation without making the click handler wait. The task is dropped and a QCoro task
// carries on regardless, so exceptions have to be caught inside, where no caller awaits them.
void SectionPage::runFromAction(std::function<QCoro::Task<void>()> operation) {
    // The operation is moved into a parameter and so lives in the coroutine frame. That matters
    // because a lambda coroutine reads its captures from the lambda object, which must outlast
    // each suspension.
    [](QPointer<SectionPage> self, std::function<QCoro::Task<void>()> run) -> QCoro::Task<void> {
        std::optional<QString> failure;
        try {
            co_await run();
        } catch (...) {
            failure = PlatformController::messageFor(std::current_exception());
        }
        // The page may have been deleted while the operation ran; the failure is then dropped, as
        // there is no page to show it on.
        if (self && failure)
            NoticeHost::of(self)->showError(*failure);
    }(QPointer<SectionPage>(this), std::move(operation));
}

// Runs at construction, on controller and locale changes and on filter clicks, so each step has to
// bear repeating.
void SectionPage::sync() {
    const AppStrings s = AppStrings::of();
    const HeaderTexts &texts = headerTexts[_section];
    QString eyebrow = s.t(key(texts.eyebrow));
    if (texts.liveData)
        eyebrow += QStringLiteral("  \u00B7  ") + s.t(QStringLiteral("liveData"));
    _header->setEyebrow(eyebrow);
    _header->setTitle(s.t(key(texts.title)));
    _header->setSubtitle(s.t(key(texts.subtitle)));

    const bool refreshing = _controller && _controller->refreshing();
    // Null for the messages section, whose buttons are plain QPushButtons; its case must not use
    // busy.
    auto *busy = qobject_cast<BusyButton *>(_primary);
    switch (_section) {
    case marketplaceSection:
        busy->setLabel(s.t(QStringLiteral("newTask")));
        break;
    case communitySection:
        busy->setLabel(s.t(QStringLiteral("createPost")));
        break;
    case workbenchSection:
        busy->setLabel(s.t(QStringLiteral("refresh")));
        busy->setBusy(refreshing);
        break;
    case myTasksSection:
        busy->setLabel(s.t(QStringLiteral("refresh")));
        busy->setEnabled(!refreshing);
        break;
    case skillStoreSection:
        busy->setLabel(s.t(QStringLiteral("refresh")));
        // Follows the loading of the skills alone, so a general refresh does not by itself disable
        // this button.
        busy->setEnabled(!(_controller && _controller->sectionLoading(QStringLiteral("skills"))));
        break;
    case messagesSection:
        _primary->setText(s.t(QStringLiteral("all")));
        _primary->setAccessibleName(_primary->text());
        _secondary->setText(s.t(QStringLiteral("unread")));
        _secondary->setAccessibleName(_secondary->text());
        for (QPushButton *part : {_primary, _secondary}) {
            // True when the button stands for the current filter: with _unreadOnly set, _secondary
            // gives true == true and _primary gives false == true.
            const bool selected = (part == _secondary) == _unreadOnly;
            part->setChecked(selected);
            const QString variant = selected ? QStringLiteral("filled") : QStringLiteral("outlined");
            // A style sheet does not pick up a changed dynamic property by itself, hence the
            // repolish; it is skipped when the variant stays the same, since sync runs often.
            if (part->property("variant").toString() != variant) {
                part->setProperty("variant", variant);
                AppTheme::repolish(part);
            }
        }
        break;
    default:
        busy->setLabel(s.t(QStringLiteral("logout")));
        break;
    }
}

} // namespace quorvel
