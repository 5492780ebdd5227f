#include "core/screen_kit/first_frame.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>

namespace quorvel {

namespace {

// Watches the paint events of the screen and of the parts it holds, and schedules the load after
// the first one. The parts count too: a screen covered by opaque children (a scroll area with a
// page background) receives no paint event of its own.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget *screen, std::function<void()> load) : QObject(screen), _load(std::move(load)) {
        _watched.append(screen);
        const QList<QWidget *> parts = screen->findChildren<QWidget *>();
        for (QWidget *part : parts)
            _watched.append(part);
        for (const QPointer<QWidget> &widget : std::as_const(_watched))
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !_scheduled) {
            _scheduled = true;
            for (const QPointer<QWidget> &widget : std::as_const(_watched))
                if (widget)
                    widget->removeEventFilter(this);
            // The frame is being painted now; the load starts once it is done.
            QTimer::singleShot(0, parent(), [load = std::move(_load)] { load(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> _load;
    QList<QPointer<QWidget>> _watched;
    bool _scheduled = false;
};

} // namespace

void runAfterFirstFrame(QWidget *screen, std::function<void()> load) {
    new FirstFrameWatch(screen, std::move(load));
}

} // namespace quorvel
