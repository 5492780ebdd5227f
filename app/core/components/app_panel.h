#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QVBoxLayout;

namespace quorvel {

class SoftShadow;

// The shared rounded box: radius 14, a 1-pixel border in the border colour at
// 85 % opacity, a background (white unless the caller picks another) and one
// soft shadow painted beneath it on its parent. The caller chooses the inner
// spacing (none for edge-to-edge lists). The panel's geometry is exactly the
// box, so layouts keep their gaps.
//
//     auto *panel = new AppPanel(content, 20);           // content is reparented
//     auto *panel = new AppPanel(nullptr, 20, parent);   // then panel->contentLayout()->addWidget(...)
class AppPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultPadding = 20;

    explicit AppPanel(QWidget *content = nullptr, int padding = defaultPadding,
                      const QColor &background = QColor(), QWidget *parent = nullptr);

    // Replaces the content widget (the old one is deleted).
    void setContent(QWidget *content);
    QWidget *content() const { return _content; }
    // The layout that holds the content, for callers that add several widgets.
    QVBoxLayout *contentLayout() const { return _layout; }

    void setPadding(int padding);
    int padding() const { return _padding; }
    void setBackground(const QColor &background);
    QColor background() const { return _background; }
    SoftShadow *shadow() const { return _shadow; }

    // Draws the panel's box (fill and border, not the shadow) into `box` with `painter`: the same
    // picture the widget shows, for cards that draw their parts themselves.
    static void paint(QPainter &painter, const QRectF &box, const QColor &background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    int _padding;
    QColor _background;
    SoftShadow *_shadow;
};

} // namespace quorvel
