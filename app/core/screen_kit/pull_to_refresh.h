#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

class QAbstractScrollArea;
class QVariantAnimation;

namespace quorvel {

class BusySpinner;
class IconView;

// The round indicator that follows a pull: a refresh arrow that turns with the pull and takes the
// accent colour once releasing would refresh, then a spinner while the refresh runs.
class PullIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 40;

    explicit PullIndicator(QWidget *parent);
    // 0 .. 1 of the threshold (beyond 1: armed).
    void setProgress(qreal progress);
    void setRefreshing(bool refreshing);
    bool isArmed() const { return _progress >= 1.0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _progress = 0;
    bool _refreshing = false;
    BusySpinner *_spinner;
};

// Pull-to-refresh on a screen's scroll column: with the column scrolled to its top, dragging it
// down (mouse or touch) pulls an indicator in from the top edge; releasing beyond the threshold
// runs the refresh and shows a spinner until it ends, releasing earlier lets it spring back. A
// drag that starts lower in the column, or upwards, scrolls or selects as usual. Attached to the
// scroll area (it owns itself through it):
//
//     new PullToRefresh(scroll, [this]() -> QCoro::Task<void> { co_await _refresh(); });
//
// The refresh operation reports its own errors; a pull while it runs does nothing.
class PullToRefresh : public QObject {
    Q_OBJECT
public:
    // Logical pixels of finger or pointer travel that arm the refresh.
    static constexpr int threshold = 80;
    // Travel before a press counts as a pull (a click never does).
    static constexpr int slop = 6;

    PullToRefresh(QAbstractScrollArea *area, std::function<QCoro::Task<void>()> refresh);

    bool isPulling() const { return _pulling; }
    bool isRefreshing() const { return _refreshing; }
    // How far the indicator has come down, in logical pixels.
    int pullDistance() const { return _distance; }
    PullIndicator *indicator() const { return _indicator; }

Q_SIGNALS:
    // A release past the threshold started the refresh.
    void triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool press(const QPointF &position);
    bool move(const QPointF &position);
    bool release();
    void setDistance(int distance);
    void placeIndicator();
    void springBack();
    void run();

    QAbstractScrollArea *_area;
    std::function<QCoro::Task<void>()> _refresh;
    PullIndicator *_indicator;
    QVariantAnimation *_spring;
    bool _tracking = false;
    bool _pulling = false;
    bool _refreshing = false;
    QPointF _start;
    int _distance = 0;
};

} // namespace quorvel
