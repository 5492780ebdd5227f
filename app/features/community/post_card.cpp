#include "features/community/post_card.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/painted_text.h"
#include "core/components/round_avatar.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/community/community_figures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int badgeTextLength = 80;

// "Like (12)": what a screen reader says for a button that shows only an icon and a count.
QString countedName(const QString &action, qint64 count) {
    return QStringLiteral("%1 (%2)").arg(action).arg(count);
}

} // namespace

PostCard::PostCard(QWidget *parent) : HoverCard(parent, padding) {
    setObjectName(QStringLiteral("post-card"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *content = contentLayout();

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    _avatar = new RoundAvatar(40);
    _avatar->setObjectName(QStringLiteral("post-avatar"));
    top->addWidget(_avatar, 0, Qt::AlignVCenter);
    _author = new QLabel;
    _author->setObjectName(QStringLiteral("post-author"));
    _author->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_author, TextRole::labelLarge);
    top->addWidget(_author, 1, Qt::AlignVCenter);
    _category = new AppBadge;
    _category->setObjectName(QStringLiteral("post-category"));
    _category->setMaximumWidth(badgeMaxWidth);
    setElidesText(_category);
    top->addWidget(_category, 0, Qt::AlignVCenter);
    content->addLayout(top);
    content->addSpacing(14);

    _title = new ClampedLabel(3);
    _title->setObjectName(QStringLiteral("post-title"));
    _title->setTextStyle(TextRole::titleLarge);
    content->addWidget(_title);
    content->addSpacing(6);
    _content = new ClampedLabel(5);
    _content->setObjectName(QStringLiteral("post-content"));
    _content->setTextStyle(TextRole::bodyMedium);
    content->addWidget(_content);
    content->addSpacing(12);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    _like = new BusyButton(QStringLiteral("text"), QLatin1String(icons::heart));
    _like->setObjectName(QStringLiteral("post-like"));
    _comment = new BusyButton(QStringLiteral("text"), QLatin1String(icons::chatBubble));
    _comment->setObjectName(QStringLiteral("post-comments"));
    actions->addWidget(_like);
    actions->addWidget(_comment);
    actions->addStretch(1);
    content->addLayout(actions);

    connect(_like, &QPushButton::clicked, this, [this] { Q_EMIT likeRequested(_view.post); });
    connect(_comment, &QPushButton::clicked, this, [this] { Q_EMIT commentsRequested(_view.post); });
}

void PostCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    const bool textsChanged = !_synced || view.post != _view.post || view.language != _view.language;
    _view = view;
    _synced = true;
    const CommunityPost &post = _view.post;
    if (textsChanged) {
        const QString id = QString::number(post.id);
        setObjectName(QStringLiteral("post-card-") + id);
        _like->setObjectName(QStringLiteral("post-like-") + id);
        _comment->setObjectName(QStringLiteral("post-comments-") + id);
        _avatar->setText(avatarText(post.authorAccountId));
        _author->setText(authorLine(s, post.authorAccountId));
        const QString category = excerpt(post.category, badgeTextLength);
        _category->setText(category);
        setPlainToolTip(_category, category);
        setShown(_category, !category.isEmpty());
        _title->setText(post.title);
        _content->setText(post.content);
        setShown(_content, !post.content.isEmpty());
        _like->setLabel(QString::number(post.likeCount));
        const QString likeName = countedName(s.t(QStringLiteral("likePost")), post.likeCount);
        _like->setAccessibleName(likeName);
        _like->setToolTip(s.t(QStringLiteral("likePost")));
        _comment->setLabel(QString::number(post.commentCount));
        _comment->setAccessibleName(countedName(s.t(QStringLiteral("viewComments")), post.commentCount));
        _comment->setToolTip(s.t(QStringLiteral("viewComments")));
    }
    _like->setActionState(_view.likeEnabled, _view.likeBusy);
}

} // namespace quorvel
