#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quorvel {

// The focused text input's border: 1.5 pixels in the accent colour (the error colour while the
// input is marked "invalid"). Style sheets draw only whole-pixel borders, so the style sheet gives
// the focused input a 1-pixel accent border and this ring, a see-through child laid over the
// input's edge, adds the other half pixel. The padding stays that of the idle input, so the text
// never moves when the input takes focus. AppTheme::install starts it for the application.
class FocusRing : public QObject {
    Q_OBJECT
public:
    static constexpr qreal ringWidth = 1.5;

    explicit FocusRing(QObject *parent = nullptr);

    // Whether `widget` is a text input that shows the ring while focused.
    static bool drawsRing(const QWidget *widget);

private:
    class Overlay;
    void focusMoved(QWidget *now);

    QPointer<Overlay> _overlay;
};

} // namespace quorvel
