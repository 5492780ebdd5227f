#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>

class QPainter;
class QWidget;

namespace quorvel {

// A soft drop shadow of a rounded box: colour (with its opacity), offset, blur
// radius (as design tools give it) and the box's corner radius.
struct ShadowSpec {
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
    qreal cornerRadius = 0;

    // The shadow of the shared panels: 18223B at 4 %, 5 down, blur 20, radius 14.
    static ShadowSpec panel();
    // A stronger shadow for floating cards (notices, dialogs, menus).
    static ShadowSpec floating(qreal cornerRadius);

    bool operator==(const ShadowSpec &other) const = default;
};

// How far the painted shadow reaches beyond the box on each side.
QMargins softShadowExtent(const ShadowSpec &spec);

// Paints the shadow of `box` (logical coordinates of the painter's device). The
// blurred image is made once per shadow description and device pixel ratio and drawn as a
// nine-patch, so painting costs nine pixmap copies at any box size. Under an opaque box
// (`boxIsOpaque`) the middle of the shadow is never seen and is not drawn.
void paintSoftShadow(QPainter &painter, const QRectF &box, const ShadowSpec &spec, bool boxIsOpaque = false);

// Gives a widget a shadow painted on its parent, beneath all of the parent's
// children, so the widget's own geometry stays exactly its box and layouts keep
// their gaps. Follows the widget's moves, resizes, visibility and reparenting.
// Owned by (and lives as long as) the widget.
class SoftShadow : public QObject {
    Q_OBJECT
public:
    SoftShadow(QWidget *target, const ShadowSpec &spec);

    void setSpec(const ShadowSpec &spec);
    ShadowSpec spec() const { return _spec; }
    // The widget paints its whole box opaque: the shadow's hidden middle is left out.
    void setBoxOpaque(bool opaque) { _boxOpaque = opaque; }
    // The area of the parent the shadow covers, in parent coordinates.
    QRect shadowRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachToParent();
    void updateParent(const QRect &area) const;

    QWidget *_target;
    QPointer<QWidget> _parent;
    ShadowSpec _spec;
    QRect _lastArea;
    bool _boxOpaque = false;
};

} // namespace quorvel
