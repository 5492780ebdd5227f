#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace quorvel {

// An icon in a rounded square tinted with its colour (the colour at 12 % on white unless
// setTintOpacity says otherwise), as task, trade and metric cards lead with.
//
//     auto *tile = new IconTile(icons::film, accent.color, 44);
//     tile->setIcon(icons::campaign, QColor(0xDB7A48));
class IconTile : public QWidget {
    Q_OBJECT
public:
    explicit IconTile(const QString &icon = QString(), const QColor &color = QColor(), int size = 44,
                      QWidget *parent = nullptr);

    void setIcon(const QString &icon, const QColor &color);
    QString icon() const { return _icon; }
    QColor color() const { return _color; }
    // How strongly the square takes the icon's colour, 0..1.
    void setTintOpacity(qreal opacity);
    qreal tintOpacity() const { return _tintOpacity; }

    // Draws a tile into `box` (a square) with `painter`: the same picture the widget shows, for
    // cards that draw their parts themselves instead of holding widgets.
    static void paint(QPainter &painter, const QRect &box, const QString &icon, const QColor &color,
                      qreal tintOpacity, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _color;
    int _size;
    qreal _tintOpacity = 0.12;
};

} // namespace quorvel
