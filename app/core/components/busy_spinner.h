#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

namespace quorvel {

// A small indeterminate circular progress indicator: an arc turning around a faint track. It runs
// its timer only while it is visible, so a hidden spinner costs nothing.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(int diameter = 18, QWidget *parent = nullptr);

    // The arc's colour (the accent colour unless set); the track is the same colour, faint.
    void setColor(const QColor &color);
    QColor color() const { return _color; }
    bool isSpinning() const { return _timer.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int _diameter;
    QColor _color;
    QBasicTimer _timer;
    int _step = 0;
};

} // namespace quorvel
