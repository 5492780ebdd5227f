#pragma once

#include "core/components/hover_card.h"
#include "data/models/social_models.h"

#include <QString>

class QLabel;

namespace quorvel {

class AppBadge;
class AppStrings;
class BusyButton;
class ClampedLabel;
class RoundAvatar;

// One post of the community feed: the author's round avatar and line, the category badge at the
// right, the title and the content (five lines at most), then the like button with the like count
// and the comment button with the comment count. Lifts while hovered.
class PostCard : public HoverCard {
    Q_OBJECT
public:
    static constexpr int padding = 20;
    static constexpr int badgeMaxWidth = 180;

    // What the card shows; compared as a whole, so an unchanged sync costs one comparison.
    struct View {
        CommunityPost post;
        bool likeEnabled = true;
        bool likeBusy = false;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit PostCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);
    qint64 postId() const { return _view.post.id; }

    RoundAvatar *avatar() const { return _avatar; }
    QLabel *authorLabel() const { return _author; }
    AppBadge *categoryBadge() const { return _category; }
    ClampedLabel *titleLabel() const { return _title; }
    ClampedLabel *contentLabel() const { return _content; }
    BusyButton *likeButton() const { return _like; }
    BusyButton *commentButton() const { return _comment; }

Q_SIGNALS:
    void likeRequested(const CommunityPost &post);
    void commentsRequested(const CommunityPost &post);

private:
    View _view;
    bool _synced = false;
    RoundAvatar *_avatar;
    QLabel *_author;
    AppBadge *_category;
    ClampedLabel *_title;
    ClampedLabel *_content;
    BusyButton *_like;
    BusyButton *_comment;
};

} // namespace quorvel
