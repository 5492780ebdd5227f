/*
 * Paints a feed post by hand and places two real buttons over it. sync() takes in a new view,
 * refreshes the derived texts and drops cached geometry when something drawn has changed.
 * layoutFor() computes the positions for a width, and painting, size hints, tooltips, button
 * placement and the rectangle accessors all use its result, so they agree. Layout rectangles are
 * relative to the card's box; onCard() or the painter's translation moves them to where the box
 * stands.
 */
#include "features/community/post_card.h"


#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/part_tool_tip.h"
#include "core/components/round_avatar.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"
#include "features/community/community_figures.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int avatarGap = 12;  // between the avatar, the author line and the badge
constexpr int headGap = 14;    // below the author row
constexpr int titleGap = 6;    // between the title and the content
constexpr int actionsGap = 12; // above the buttons
constexpr int buttonGap = 8;
// How much of a long text the accessible description carries.
constexpr qsizetype tipLength = 600;
constexpr int lineFlags = Qt::AlignLeft | Qt::AlignVCenter;

// "Like (12)": what a screen reader says for a button that shows only an icon and a count.
QString countedName(const QString &action, qint64 count) {
    return QStringLiteral("%1 (%2)").arg(action).arg(count);
}

} // namespace

PostCard::PostCard(QWidget *parent) : HoverCard(parent, padding) {
    setObjectName(QStringLiteral("post-card"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The size policy must announce height-for-width, or a parent layout would not ask
    // heightForWidth() and wrapped titles would not get their height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const AppTheme &theme = AppTheme::current();
    _avatarFont = RoundAvatar::fontFor(avatarSize);
    _authorFont = theme.font(TextRole::labelLarge);
    _authorColor = theme.color(theme.textStyle(TextRole::labelLarge).color);
    _badgeFont = theme.font(TextRole::badge);
    const TextStyle title = theme.textStyle(TextRole::titleLarge);
    _titleFont = theme.font(TextRole::titleLarge);
    _titleColor = theme.color(title.color);
    // The base line height is a lower bound: layoutFor() uses a larger one if the measured lines
    // need it.
    _titleBaseLine = clampedLineHeight(_titleFont, title.lineHeight);
    const TextStyle content = theme.textStyle(TextRole::bodyMedium);
    _contentFont = theme.font(TextRole::bodyMedium);
    _contentColor = theme.color(content.color);
    _contentBaseLine = clampedLineHeight(_contentFont, content.lineHeight);

    // The buttons ride on the face, which lifts with the box; they are placed by hand.
    _like = new BusyButton(QStringLiteral("text"), QLatin1String(icons::heart), face());
    _like->setObjectName(QStringLiteral("post-like"));
    _comment = new BusyButton(QStringLiteral("text"), QLatin1String(icons::chatBubble), face());
    _comment->setObjectName(QStringLiteral("post-comments"));
    // The post is read at the moment of the click, so a card that sync() has since given another
    // post reports the current one.
    connect(_like, &QPushButton::clicked, this, [this] { Q_EMIT likeRequested(_view.post); });
    connect(_comment, &QPushButton::clicked, this, [this] { Q_EMIT commentsRequested(_view.post); });
}

void PostCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    // Both flags compare against the old _view, so they must be worked out before it is replaced
    // below. If just the like count goes from 12 to 13, textsChanged is true and drawnChanged
    // false: the button gets its new label while the painted parts are not redrawn.
    const bool textsChanged = !_synced || view.post != _view.post || view.language != _view.language;
    // What the card draws itself; a new count only changes a button, which asks for its own room.
    const bool drawnChanged = !_synced || view.language != _view.language || view.post.id != _view.post.id ||
                              view.post.authorAccountId != _view.post.authorAccountId ||
                              view.post.category != _view.post.category || view.post.title != _view.post.title ||
                              view.post.content != _view.post.content;
    _view = view;
    _synced = true;
    const CommunityPost &post = _view.post;
    if (textsChanged) {
        const QString id = QString::number(post.id);
        // The names carry the post's id, so they change when the card is given another post.
        setObjectName(QStringLiteral("post-card-") + id);
        _like->setObjectName(QStringLiteral("post-like-") + id);
        _comment->setObjectName(QStringLiteral("post-comments-") + id);
        // The namespace is spelled out because the member avatarText() would otherwise hide the
        // free function.
        _avatarText = quorvel::avatarText(post.authorAccountId);
        _authorText = authorLine(s, post.authorAccountId);
        _categoryText = excerpt(post.category, badgeTextLength);
        setAccessibleName(excerpt(post.title, 200));
        setAccessibleDescription(_authorText + QLatin1Char('\n') + excerpt(post.content, tipLength));
        _like->setLabel(QString::number(post.likeCount));
        _like->setAccessibleName(countedName(s.t(QStringLiteral("likePost")), post.likeCount));
        _like->setToolTip(s.t(QStringLiteral("likePost")));
        _comment->setLabel(QString::number(post.commentCount));
        _comment->setAccessibleName(countedName(s.t(QStringLiteral("viewComments")), post.commentCount));
        _comment->setToolTip(s.t(QStringLiteral("viewComments")));
        if (drawnChanged) {
            // The cache is keyed by width and button sizes, not by text. It must be emptied before
            // placeButtons() below, which would otherwise find the layout of the previous texts.
            forgetLayouts();
            updateGeometry();
            update();
        }
        placeButtons();
    }
    // Outside the block above because the enabled and busy states can change while the post and
    // the language stay the same.
    _like->setActionState(_view.likeEnabled, _view.likeBusy);
}

// A default Layout has width -1, which no widget width matches, so the next request computes
// afresh.
void PostCard::forgetLayouts() {
    for (Layout &cached : _layouts)
        cached = Layout();
}

// Returns the cached layout for this width and these button sizes, or computes one into the next
// slot. The reference points into the cache: later calls with other widths or button sizes can
// overwrite it, so use it at once and don't store it.
const PostCard::Layout &PostCard::layoutFor(int width) const {
    // The buttons' sizes count too: a style polish or a new count may change them.
    const QSize like = _like->sizeHint();
    const QSize comment = _comment->sizeHint();
    for (const Layout &cached : _layouts)
        if (cached.width == width && cached.like.size() == like && cached.comment.size() == comment)
            return cached;
    Layout &entry = _layouts[_nextSlot];
    // The two slots are overwritten in turn, so a hint at 480 and an actual width of 600 can
    // alternate without recomputing.
    _nextSlot = (_nextSlot + 1) % cachedWidths;
    // The slot is reset first because the category and content rectangles are set only when there
    // is such text; a reused slot would keep the old ones.
    entry = Layout();
    entry.width = width;
    const CommunityPost &post = _view.post;
    const int left = padding;
    const int column = std::max(0, width - 2 * padding);
    int y = padding;

    // The author row: the avatar, the author line taking what is left, the badge at the right.
    entry.avatar = QRect(left, y, avatarSize, avatarSize);
    // For a card 400 wide the column is 360, the text starts at 20 + 40 + 12 = 72 and ends at 380.
    // A badge 90 wide then starts at 290, and the author line ends at 290 - 12 = 278, which leaves
    // it 206.
    const int textLeft = left + avatarSize + avatarGap;
    int textRight = left + column;
    if (!_categoryText.isEmpty()) {
        const QSize badge = AppBadge::sizeFor(_badgeFont, _categoryText);
        // The badge takes its own width up to 180, but no more than the room right of the avatar;
        // on a very narrow card that room is negative and the width becomes 0.
        const int badgeWidth = std::max(0, std::min({badge.width(), badgeMaxWidth, textRight - textLeft}));
        entry.category = QRect(textRight - badgeWidth, y + (avatarSize - badge.height()) / 2, badgeWidth,
                               badge.height());
        textRight = entry.category.left() - avatarGap;
    }
    entry.author = QRect(textLeft, y, std::max(0, textRight - textLeft), avatarSize);
    entry.authorShown = QFontMetricsF(_authorFont).elidedText(_authorText, Qt::ElideRight, entry.author.width());
    y += avatarSize + headGap;

    // The title and the content, cut with an ellipsis after their last line.
    entry.titleLines = clampLines(post.title, _titleFont, column, titleMaxLines, _titleBaseLine);
    entry.titleLineHeight = std::max(_titleBaseLine, entry.titleLines.lineHeight);
    // An empty title still takes one line. Three lines at a line height of 28 take 84.
    const int titleHeight = int(std::max<qsizetype>(1, entry.titleLines.lines.size())) * entry.titleLineHeight;
    entry.title = QRect(left, y, column, titleHeight);
    y += titleHeight + titleGap;
    // Without content the rectangle stays empty and adds no height, though the gap below the title
    // remains.
    if (!post.content.isEmpty()) {
        entry.contentLines = clampLines(post.content, _contentFont, column, contentMaxLines, _contentBaseLine);
        entry.contentLineHeight = std::max(_contentBaseLine, entry.contentLines.lineHeight);
        const int contentHeight =
            int(std::max<qsizetype>(1, entry.contentLines.lines.size())) * entry.contentLineHeight;
        entry.content = QRect(left, y, column, contentHeight);
        y += contentHeight;
    }
    y += actionsGap;

    // The taller button sets the row's height and the other one is centred in it.
    const int row = std::max(like.height(), comment.height());
    entry.like = QRect(QPoint(left, y + (row - like.height()) / 2), like);
    // QRect::right() is the last pixel inside, hence the + 1: a like button at 20 that is 60 wide
    // has right() 79, so the comment button starts at 88.
    entry.comment = QRect(QPoint(entry.like.right() + 1 + buttonGap, y + (row - comment.height()) / 2), comment);
    y += row + padding;
    entry.height = y;
    return entry;
}

// The layout's height is that of the box alone; `lift` adds the room the box needs to rise within
// the widget.
int PostCard::heightForWidth(int width) const {
    return layoutFor(width).height + lift;
}

QSize PostCard::sizeHint() const {
    // A card narrower than 480 gives its hint for 480, so a card still small before its first real
    // layout doesn't ask for the height of tightly wrapped text.
    const int width = std::max(this->width(), 480);
    return {width, heightForWidth(width)};
}

// Room for the avatar and the padding: 80 wide, and 80 plus `lift` high.
QSize PostCard::minimumSizeHint() const {
    return {2 * padding + avatarSize, 2 * padding + avatarSize + lift};
}

void PostCard::placeButtons() {
    // Without a width there is nothing to lay out yet; resizeEvent() calls this again once the
    // card has one.
    if (width() <= 0)
        return;
    const Layout &at = layout();
    if (_like->geometry() != at.like)
        _like->setGeometry(at.like);
    if (_comment->geometry() != at.comment)
        _comment->setGeometry(at.comment);
}

bool PostCard::eventFilter(QObject *watched, QEvent *event) {
    // A button asked for another size (its label changed, it was polished): the buttons are placed
    // again, and only a new height reaches the list, which would otherwise measure every card.
    if (watched == face() && event->type() == QEvent::LayoutRequest) {
        buttonsChanged();
        // Returning false lets the face handle the request as well.
        return false;
    }
    return HoverCard::eventFilter(watched, event);
}

void PostCard::buttonsChanged() {
    const int before = width() > 0 ? layout().height : -1;
    placeButtons();
    if (width() > 0 && layout().height != before)
        updateGeometry();
}

void PostCard::resizeEvent(QResizeEvent *event) {
    HoverCard::resizeEvent(event);
    // No layout manages the buttons, so a width change moves them only through this call.
    placeButtons();
}

// An empty rectangle is returned unmoved, so the accessors still report an absent category or
// content as empty. The box's position is read on each call because it changes with the hover.
QRect PostCard::onCard(const QRect &rect) const {
    return rect.isEmpty() ? rect : rect.translated(boxRect().topLeft());
}

QRect PostCard::avatarRect() const {
    return onCard(layout().avatar);
}

QRect PostCard::authorRect() const {
    return onCard(layout().author);
}

QRect PostCard::categoryRect() const {
    return onCard(layout().category);
}

QRect PostCard::titleRect() const {
    return onCard(layout().title);
}

QRect PostCard::contentRect() const {
    return onCard(layout().content);
}

QList<PaintedText> PostCard::paintedTexts() const {
    const Layout &at = layout();
    QList<PaintedText> texts;
    texts.append(RoundAvatar::paintedTextIn(onCard(at.avatar), _avatarFont, _avatarText));
    // The author line is given whole, not as the elided authorShown, together with the place it
    // has to fit in.
    texts.append({_authorText, _authorFont, onCard(at.author), lineFlags, false});
    if (!at.category.isEmpty())
        texts.append({_categoryText, _badgeFont, onCard(AppBadge::textRectIn(at.category)), lineFlags, true});
    texts.append(clampedPaintedTexts(at.titleLines, _titleFont, onCard(at.title), at.titleLineHeight));
    texts.append(clampedPaintedTexts(at.contentLines, _contentFont, onCard(at.content), at.contentLineHeight));
    return texts;
}

bool PostCard::event(QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        // The face (which holds only the buttons) was laid out again: see eventFilter.
        buttonsChanged();
        // The request ends here and is not passed on to HoverCard::event().
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // The badge, the title and the content show their whole texts on hover, as plain text.
        showPartToolTip(this, static_cast<QHelpEvent *>(event),
                        {{categoryRect(), _categoryText},
                         {titleRect(), _view.post.title},
                         {contentRect(), _view.post.content}});
        return true;
    }
    return HoverCard::event(event);
}

void PostCard::paintEvent(QPaintEvent *event) {
    // The base class paints first, so the avatar and the texts land on top of what it draws.
    HoverCard::paintEvent(event);
    QPainter painter(this);
    const Layout &at = layout();
    painter.translate(boxRect().topLeft());
    // The exposed area must move opposite to the painter to be in box coordinates: with the box at
    // y 4, an update starting at y 50 becomes 46. The line drawing takes it together with the
    // box-relative title and content rectangles.
    const QRect exposed = event->rect().translated(-boxRect().topLeft());

    RoundAvatar::paint(painter, at.avatar, _avatarFont, _avatarText);
    painter.setPen(_authorColor);
    painter.setFont(_authorFont);
    drawCentredLine(painter, at.author, Qt::AlignLeft, at.authorShown);
    if (!at.category.isEmpty()) {
        // The badge colours are looked up at paint time, while the author, title and content
        // colours were taken in the constructor.
        const AppTheme &theme = AppTheme::current();
        AppBadge::paint(painter, at.category, _badgeFont, _categoryText, theme.color(ColorRole::accent),
                        theme.color(ColorRole::accentSoft), QString(), devicePixelRatioF());
    }

    painter.setPen(_titleColor);
    painter.setFont(_titleFont);
    drawClampedLines(painter, at.titleLines, at.title, at.titleLineHeight, exposed);
    painter.setPen(_contentColor);
    painter.setFont(_contentFont);
    drawClampedLines(painter, at.contentLines, at.content, at.contentLineHeight, exposed);
}

} // namespace quorvel
