#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;
class QVBoxLayout;

namespace quorvel {

// A white card that lifts while the pointer is over it: the card moves up by 2 logical pixels,
// its soft shadow deepens and its border takes an indigo tint, animated over 170 ms (and back).
// All of it is painted (no graphics effect): the shadow on the parent beneath its children, the
// box and the border by the card, the content moved inside the card. The card keeps 2 pixels of
// room above the box for the lift, so a list of cards 12 apart uses a spacing of 10.
//
//     auto *card = new HoverCard;
//     card->contentLayout()->addWidget(title);    // the content lives on card->face()
class HoverCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int lift = 2;
    static constexpr int durationMs = 170;
    static constexpr int radius = 14;

    explicit HoverCard(QWidget *parent = nullptr, int padding = 20);
    ~HoverCard() override;

    // The content's widget and layout; null on a card that draws its content (DrawnContent).
    QWidget *face() const { return _face; }
    QVBoxLayout *contentLayout() const { return _layout; }
    // 0 at rest, 1 fully lifted.
    qreal hoverProgress() const { return _progress; }
    bool isHovered() const { return _hovered; }
    // The box as drawn now, in the card's coordinates.
    QRect boxRect() const;
    QColor borderColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // A card that draws its content itself has no face widget: its paintEvent draws the content
    // after HoverCard::paintEvent, `contentTop()` lower, and placeControls() puts its controls
    // (direct children) where they go; it runs on every resize and as the card lifts. Such a card
    // answers the size hints itself.
    struct DrawnContent {};
    explicit HoverCard(DrawnContent, QWidget *parent = nullptr);
    // Where the box, and the content on it, starts now: `lift` at rest, 0 fully lifted.
    int contentTop() const;
    virtual void placeControls() {}

    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void animateTo(qreal target);
    void setProgress(qreal progress);
    void attachToParent();
    QRect shadowArea() const;

    QWidget *_face;
    QVBoxLayout *_layout;
    QVariantAnimation *_animation;
    QPointer<QWidget> _parent;
    QRect _lastShadow;
    qreal _progress = 0;
    bool _hovered = false;
};

} // namespace quorvel
