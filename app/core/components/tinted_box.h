#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QVBoxLayout;

namespace quorvel {

// A rounded box tinted with one colour: filled with it at a low opacity and, when asked, outlined
// with it at a higher one (payment instructions, receipt states, the amounts a dialog asks to
// check, a delivered link). No shadow; the content goes into contentLayout().
//
//     auto *box = new TintedBox(QColor(0xF79009), 0.10, 0.35);
//     box->contentLayout()->addWidget(amount);
class TintedBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int radius = 12;
    static constexpr int defaultPadding = 16;

    // borderOpacity 0: no border.
    explicit TintedBox(const QColor &color = QColor(), qreal fillOpacity = 0.08, qreal borderOpacity = 0,
                       int padding = defaultPadding, QWidget *parent = nullptr);

    void setTint(const QColor &color, qreal fillOpacity, qreal borderOpacity = 0);
    QColor color() const { return _color; }
    QColor fillColor() const;
    QVBoxLayout *contentLayout() const { return _layout; }

    // Draws the same box into `box` with `painter`, for cards that draw their parts themselves.
    static void paint(QPainter &painter, const QRectF &box, const QColor &color, qreal fillOpacity,
                      qreal borderOpacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    qreal _fillOpacity;
    qreal _borderOpacity;
    QVBoxLayout *_layout;
};

} // namespace quorvel
