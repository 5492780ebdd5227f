#pragma once

#include "core/components/painted_text.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace quorvel {

// A row of badges (AppBadge's pills) that a card draws itself: they flow from left to right,
// `spacing` apart, and wrap under the tallest of the line before. A badge wider than the row is
// cut to it.
struct BadgeSpec {
    QString text;
    QColor foreground;
    QColor background;
    QString icon;
    bool operator==(const BadgeSpec &) const = default;
};

struct BadgeFlow {
    QList<QRect> boxes; // one per badge, in order
    int height = 0;     // 0 without badges
};

// Places `badges` in the row of `width` whose top left corner is `origin`.
BadgeFlow flowBadges(const QFont &font, const QList<BadgeSpec> &badges, const QPoint &origin, int width,
                     int spacing);
void paintBadges(QPainter &painter, const QFont &font, const QList<BadgeSpec> &badges, const BadgeFlow &flow,
                 qreal devicePixelRatio);
// Their labels as painted texts; a label must fit its pill unless `elides`.
QList<PaintedText> badgeTexts(const QFont &font, const QList<BadgeSpec> &badges, const BadgeFlow &flow,
                              bool elides = false);

} // namespace quorvel
