#pragma once

#include "core/screen_kit/list_screen.h"
#include "data/models/social_models.h"
#include "features/community/post_card.h"
#include "features/community/post_dialog.h"
#include "features/platform/lifetime.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace quorvel {

class BusyButton;
class CommunitySummary;
class ContentSwitch;
class EmptyStatePanel;
class LeaderboardPanel;
class PlatformController;
class SplitLayout;

// The creator community: the member's standing (level, reward points, invite code), the feed of
// posts with their like and comment buttons, and the leaderboard. The header's button opens the
// new-post dialog; a post's comment button opens its comments. It loads the community section once
// its first frame is drawn (and again on pull-to-refresh); all it shows comes from the controller.
//
// From 820 wide (the feed area) the leaderboard (300) stands right of the posts, 16 apart;
// narrower, above them. The column is at most 1180 wide, centred.
class CommunityPage : public ListScreen {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1180;
    static constexpr int sideBySideWidth = 820;
    static constexpr int feedGap = 16;
    static constexpr int postGap = 12;

    explicit CommunityPage(PlatformController *controller, QWidget *parent = nullptr);
    ~CommunityPage() override;

    // Screen operations; each reports its own failure as an error notice.
    QCoro::Task<void> load();
    QCoro::Task<void> createPost();
    QCoro::Task<void> like(CommunityPost post);
    QCoro::Task<void> comments(CommunityPost post);

    // Brings every part in step with the controller (once per event-loop turn after changes).
    void sync() override;

    // A post that could not be published, offered again the next time the dialog opens.
    std::optional<PostDraft> unsentDraft() const { return _unsentDraft; }

    BusyButton *createPostButton() const { return _create; }
    CommunitySummary *summary() const { return _summary; }
    LeaderboardPanel *leaderboard() const { return _leaderboard; }
    ContentSwitch *postArea() const { return _posts; }
    EmptyStatePanel *emptyPanel() const { return _empty; }
    SplitLayout *feedLayout() const { return _feed; }
    // The post cards that exist now (those in and near the view), in order.
    QList<PostCard *> postCards() const;
    // The card of a listed post, scrolled into view (null for a post not in the feed).
    PostCard *postCard(qint64 postId);
    // The ids of the posts in the feed, in order.
    QList<qint64> listedPostIds() const { return _cards->keys(); }
    bool leaderboardBesidePosts() const;

private:
    void retranslate();
    void showError(std::exception_ptr error);

    // Ended first thing in the destructor: an operation resuming while the page goes away sees it.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    QString _language;
    std::optional<PostDraft> _unsentDraft;

    BusyButton *_create;
    CommunitySummary *_summary;
    SplitLayout *_feed;
    ContentSwitch *_posts;
    EmptyStatePanel *_empty;
    LeaderboardPanel *_leaderboard;
    VirtualKeyedList<PostCard::View, PostCard> *_cards;
};

} // namespace quorvel
