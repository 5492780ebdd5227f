#include "core/screen_kit/first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace quorvel {

namespace {

// Watches the screen's paint events and schedules the load after the first one.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget *screen, std::function<void()> load) : QObject(screen), _load(std::move(load)) {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !_scheduled) {
            _scheduled = true;
            watched->removeEventFilter(this);
            // The frame is being painted now; the load starts once it is done.
            QTimer::singleShot(0, parent(), [load = std::move(_load)] { load(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> _load;
    bool _scheduled = false;
};

} // namespace

void runAfterFirstFrame(QWidget *screen, std::function<void()> load) {
    new FirstFrameWatch(screen, std::move(load));
}

} // namespace quorvel
