#pragma once

#include <QEvent>
#include <QObject>

namespace quorvel::bench {

// Counts the layout requests delivered (installed on the application), to tell when a window has
// settled: a pass of posted events that delivers none left nothing to lay out.
class LayoutRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

} // namespace quorvel::bench
