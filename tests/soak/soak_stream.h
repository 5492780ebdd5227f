#pragma once

#include <QList>
#include <QPoint>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// One thing a restless member does to the window.
struct SoakEvent {
    enum class Kind {
        control,    // a click on a control of the screen shown (index into its controls)
        anywhere,   // a click at any point of the window
        centre,     // a click in the middle, where dialogs open
        rightClick, // a right click at any point
        section,    // a click on a navigation item (index into the navigation controls)
        key,        // one key or chord (text is its xdotool name)
        text,       // typed text
        scroll,     // the wheel, `amount` notches (negative: up) at `point`
        resize,     // the window to `size`
    };
    Kind kind = Kind::key;
    int index = 0;
    QPoint point;
    QString text;
    int amount = 0;
    QSize size;

    QString describe() const;
};

// How the service behaves for the next stretch of events.
struct ServiceFault {
    enum class Mode { normal, slow, failing, expiredToken };
    Mode mode = Mode::normal;
    int latencyMs = 0;
    // failing: the next `count` requests get `status`; as an HTML page from a proxy, or cut off
    // halfway through the body.
    int count = 0;
    int status = 0;
    bool html = false;
    bool cut = false;

    QString describe() const;
};

// The seeded stream: the same seed gives the same choices for the same screens.
class SoakStream {
public:
    explicit SoakStream(quint32 seed) : _random(seed) {}

    // The next event for a window of `windowSize` showing `controls` controls on its screen and
    // `sections` navigation items.
    SoakEvent next(QSize windowSize, int controls, int sections);
    // The service's behaviour for the next stretch, and how many events that stretch lasts.
    ServiceFault nextFault();
    int stretch();
    // The sizes the window is resized between.
    static const QList<QSize> &windowSizes();

private:
    QPoint anyPoint(QSize windowSize);
    QString someText();

    QRandomGenerator _random;
};

} // namespace quorvel::test
