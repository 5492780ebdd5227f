#pragma once

#include "core/components/clamped_lines.h"
#include "core/components/hover_card.h"
#include "core/components/painted_text.h"
#include "data/models/social_models.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace quorvel {

class AppStrings;
class BusyButton;

// One post of the community feed: the author's round avatar and line, the category badge at the
// right, the title (three lines at most) and the content (five), then the like button with the
// like count and the comment button with the comment count. Lifts while hovered.
//
// The card draws its avatar, texts and badge itself and lays them out once per post and width;
// only the two buttons are widgets. Its texts are reported to layout checks as painted texts, and
// tests read what it draws through the accessors below (rectangles in the card's coordinates, as
// drawn now).
class PostCard : public HoverCard, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int padding = 20;
    static constexpr int badgeMaxWidth = 180;
    static constexpr int avatarSize = 40;
    static constexpr int titleMaxLines = 3;
    static constexpr int contentMaxLines = 5;
    static constexpr int badgeTextLength = 80;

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

    QString avatarText() const { return _avatarText; }
    QRect avatarRect() const;
    QString authorText() const { return _authorText; }
    QRect authorRect() const;
    QString categoryText() const { return _categoryText; }
    // Empty when the post has no category.
    QRect categoryRect() const;
    QString titleText() const { return _view.post.title; }
    QStringList titleLines() const { return layout().titleLines.lines; }
    bool isTitleCut() const { return layout().titleLines.cut; }
    QRect titleRect() const;
    QString contentText() const { return _view.post.content; }
    QStringList contentLines() const { return layout().contentLines.lines; }
    bool isContentCut() const { return layout().contentLines.cut; }
    // Empty when the post has no content.
    QRect contentRect() const;
    BusyButton *likeButton() const { return _like; }
    BusyButton *commentButton() const { return _comment; }

    QList<PaintedText> paintedTexts() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void likeRequested(const CommunityPost &post);
    void commentsRequested(const CommunityPost &post);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where each part goes at one width, from the top left corner of the card's box (the face).
    struct Layout {
        int width = -1;
        int height = 0; // of the box
        QRect avatar;
        QRect author;
        QString authorShown; // elided to its place (a fault the layout checks report)
        QRect category;
        QRect title;
        ClampedLines titleLines;
        int titleLineHeight = 0;
        QRect content;
        ClampedLines contentLines;
        int contentLineHeight = 0;
        QRect like;
        QRect comment;
    };
    const Layout &layoutFor(int width) const;
    const Layout &layout() const { return layoutFor(width()); }
    void forgetLayouts();
    void placeButtons();
    void buttonsChanged();
    // From the box's coordinates to the card's, as the box stands now (it lifts while hovered).
    QRect onCard(const QRect &rect) const;

    View _view;
    bool _synced = false;
    QString _avatarText;
    QFont _avatarFont;
    QString _authorText;
    QFont _authorFont;
    QColor _authorColor;
    QString _categoryText;
    QFont _badgeFont;
    QFont _titleFont;
    QColor _titleColor;
    int _titleBaseLine = 0;
    QFont _contentFont;
    QColor _contentColor;
    int _contentBaseLine = 0;
    BusyButton *_like;
    BusyButton *_comment;
    // Layouts ask for a few widths in turn (hint, actual): each keeps its own.
    static constexpr int cachedWidths = 2;
    mutable Layout _layouts[cachedWidths];
    mutable int _nextSlot = 0;
};

} // namespace quorvel
