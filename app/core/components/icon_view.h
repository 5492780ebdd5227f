#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace quorvel {

// One theme icon drawn in a colour at a fixed logical size, sharp at any device pixel ratio.
class IconView : public QWidget {
    Q_OBJECT
public:
    IconView(const QString &name, const QColor &color, int size, QWidget *parent = nullptr);

    void setIcon(const QString &name);
    void setColor(const QColor &color);
    QString icon() const { return _name; }
    QColor color() const { return _color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _name;
    QColor _color;
    int _size;
};

} // namespace quorvel
