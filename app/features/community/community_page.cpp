/*
 * Presents the community section as a view of the platform controller: sync reads the controller's
 * records and passes them to the summary, the leaderboard and the post cards. Actions run as
 * coroutines that call the controller and report failures as notices; they do not edit the
 * widgets' data themselves. The controller's changed signal schedules the next sync. After a
 * co_await, the page's lifetime watch is checked before members are used, since the page may have
 * been destroyed meanwhile.
 */
#include "features/community/community_page.h"

#include "core/components/busy_button.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/hover_card.h"
#include "core/components/page_header.h"
#include "core/components/split_layout.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/dialog_host.h"
#include "core/screen_kit/first_frame.h"
#include "core/screen_kit/screen_notices.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/community/comments_dialog.h"
#include "features/community/community_figures.h"
#include "features/community/community_summary.h"
#include "features/community/leaderboard_panel.h"
#include "features/community/post_card.h"
#include "features/platform/platform_controller.h"

#include <QSet>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// These strings have to match the section and action names the controller reports. A like is keyed
// per post: post 42 gives "like-post:42", so one card can show as busy without the others.
const QString communitySection = QStringLiteral("community");
const QString createKey = QStringLiteral("create-post");
const QString likeKey = QStringLiteral("like-post:");

} // namespace

CommunityPage::CommunityPage(PlatformController *controller, QWidget *parent)
    : ListScreen({QStringLiteral("community"), maxContentWidth, [this] { return load(); }}, parent),
      _controller(controller) {
    QVBoxLayout *column = this->column();

    _create = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::add));
    _create->setObjectName(QStringLiteral("create-post"));
    _header->setAction(_create);
    _summary = new CommunitySummary;
    column->addWidget(_summary);

    auto *feed = new QWidget;
    feed->setObjectName(QStringLiteral("community-feed"));
    _feed = new SplitLayout(sideBySideWidth, feed);
    _feed->setSecondWidth(LeaderboardPanel::panelWidth);
    _feed->setRowSpacing(feedGap);
    _feed->setStackSpacing(feedGap);
    _feed->setSecondAboveWhenStacked(true);
    // Cards keep room above their box for the hover lift; the boxes stand 12 apart.
    _cards = makeList<PostCard::View, PostCard>(
        QStringLiteral("post-list"), postGap - HoverCard::lift,
        [](const PostCard::View &view) { return view.post.id; },
        [this] {
            auto *card = new PostCard;
            connect(card, &PostCard::likeRequested, this, [this](const CommunityPost &post) { like(post); });
            connect(card, &PostCard::commentsRequested, this,
                    [this](const CommunityPost &post) { comments(post); });
            return card;
        },
        [](PostCard *card, const PostCard::View &view) { card->sync(AppStrings::of(), view); });
    _empty = new EmptyStatePanel(QLatin1String(icons::forum));
    _empty->setObjectName(QStringLiteral("posts-empty"));
    _posts = new ContentSwitch(_cards, _empty);
    _posts->setObjectName(QStringLiteral("post-area"));
    _leaderboard = new LeaderboardPanel;
    _feed->addWidget(_posts);
    _feed->addWidget(_leaderboard);
    column->addWidget(feed);
    column->addStretch(1);

    connect(_create, &QPushButton::clicked, this, [this] { createPost(); });
    connect(_summary, &CommunitySummary::inviteCodeCopied, this, [this] {
        showStandardNotice(QPointer<QWidget>(this), AppStrings::of().t(QStringLiteral("inviteCodeCopied")));
    });
    if (_controller)
        connect(_controller, &PlatformController::changed, this, &ListScreen::scheduleSync);
    // The reload after an action failed: told as this screen's own failed loads are.
    if (_controller)
        connect(_controller, &PlatformController::sectionLoadFailed, this,
                [this](const QString &section, std::exception_ptr error) {
                    if (section == communitySection)
                        showError(error);
                });
    // The first sync sets the texts and shows what the controller already holds, before the load
    // that waits for the first frame.
    sync();
    runAfterFirstFrame(this, [this] { load(); });
}

CommunityPage::~CommunityPage() {
    _lifetime.end();
}

QList<PostCard *> CommunityPage::postCards() const {
    return _cards->cards();
}

PostCard *CommunityPage::postCard(qint64 postId) {
    return _cards->reveal(postId);
}

bool CommunityPage::leaderboardBesidePosts() const {
    return _feed->isSideBySide();
}

void CommunityPage::retranslate() {
    const AppStrings s = AppStrings::of();
    _header->setEyebrow(s.t(QStringLiteral("community")));
    _header->setTitle(s.t(QStringLiteral("communityTitle")));
    _header->setSubtitle(s.t(QStringLiteral("communitySubtitle")));
    _create->setLabel(s.t(QStringLiteral("createPost")));
    _empty->setText(s.t(QStringLiteral("noPosts")));
}

void CommunityPage::sync() {
    const AppStrings s = AppStrings::of();
    // The fixed texts are rewritten on a language change alone. _language is updated before the
    // views are built below, because each view carries it to its card.
    if (s.languageSubtag() != _language) {
        _language = s.languageSubtag();
        retranslate();
    }
    PlatformController *controller = _controller;
    // The busy action is read once, so the create button and all the cards reflect the same
    // moment.
    const std::optional<QString> busy = controller ? controller->busyAction() : std::nullopt;
    applyActionState(_create, ActionState::of(busy, createKey));
    // Without a controller both records are absent, and the summary shows level 1, 0 points and
    // "-" as the code.
    _summary->sync(s, communitySummaryValues(controller ? controller->socialProfile() : std::nullopt,
                                             controller ? controller->inviteInfo() : std::nullopt));
    _leaderboard->sync(s, controller ? controller->leaderboard() : QList<LeaderboardEntry>());

    const QList<CommunityPost> posts = controller ? controller->communityPosts() : QList<CommunityPost>();
    QList<PostCard::View> views;
    views.reserve(posts.size());
    for (const CommunityPost &post : posts) {
        const ActionState state = ActionState::of(busy, likeKey + QString::number(post.id));
        views.append({post, state.enabled, state.busy, _language});
    }
    _cards->sync(views);
    // The area's state comes from both the loading flag and whether the feed is empty, so an empty
    // feed can be told apart from one still being loaded.
    const bool loading = controller && controller->sectionLoading(communitySection);
    _posts->setState(ContentSwitch::stateFor(loading, posts.isEmpty()));
}

void CommunityPage::showError(std::exception_ptr error) {
    showErrorNotice(QPointer<QWidget>(this), PlatformController::messageFor(error));
}

QCoro::Task<void> CommunityPage::load() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        // No result is taken from the call: the records stay in the controller, where sync reads
        // them.
        co_await controller->loadCommunity();
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

QCoro::Task<void> CommunityPage::createPost() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    // The dialog opens with the draft left from a failed attempt, or a blank one. The awaited
    // result is empty when the member dismisses it.
    const std::optional<PostDraft> draft = co_await showDialog<PostDraft>(
        this, new PostDialog(AppStrings::of(), _unsentDraft.value_or(PostDraft())));
    if (!alive)
        co_return;
    // A dismissed dialog discards what it held, an offered draft included.
    _unsentDraft = draft;
    // The controller is tested again because it may have gone while the dialog was open. In that
    // case the draft stays in _unsentDraft for the next attempt.
    if (!draft || !controller)
        co_return;
    try {
        co_await controller->createCommunityPost(draft->category, draft->title, draft->content);
        if (!alive)
            co_return;
        // The draft is dropped here, once the controller has accepted the post; an exception skips
        // this line.
        _unsentDraft.reset();
        showStandardNotice(QPointer<QWidget>(this), AppStrings::of().t(QStringLiteral("postPublished")));
    } catch (...) {
        // The draft stays for the next dialog: a failure loses nothing the member wrote.
        if (alive)
            showError(std::current_exception());
    }
}

// The post is taken by value, so the coroutine owns its copy and does not depend on the signal's
// argument outliving a suspension.
QCoro::Task<void> CommunityPage::like(CommunityPost post) {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    try {
        co_await controller->likeCommunityPost(post.id);
    } catch (...) {
        if (alive)
            showError(std::current_exception());
    }
}

QCoro::Task<void> CommunityPage::comments(CommunityPost post) {
    if (!_controller)
        co_return;
    // No lifetime watch is needed, as nothing of the page is used after the await. The dialog
    // reports its own failures, and its result is ignored.
    co_await showDialog<bool>(this, new CommentsDialog(AppStrings::of(), _controller, post));
}

} // namespace quorvel
