/*
 * Lays out, paints and reports a wrapping row of badges in separate steps. flowBadges() measures
 * the badges and fixes their boxes; paintBadges() and badgeTexts() then match boxes to badges by
 * index, so they need the same list in the same order as the flow was made from.
 */
#include "core/components/badge_flow.h"

#include "core/components/app_badge.h"

#include <algorithm>

namespace quorvel {

BadgeFlow flowBadges(const QFont &font, const QList<BadgeSpec> &badges, const QPoint &origin, int width,
                     int spacing) {
    BadgeFlow flow;
    flow.boxes.reserve(badges.size());
    int x = origin.x();
    int lineTop = origin.y();
    int lineHeight = 0;
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const BadgeSpec &badge = badges.at(i);
        const QSize hint = AppBadge::sizeFor(font, badge.text, badge.icon);
        const int badgeWidth = std::min(hint.width(), std::max(0, width));
        if (i > 0) {
            // The first badge is exempt, so no empty line can open the row. In a width of 100 with
            // spacing 6, badges of 40 and 40 end at 86; a third of 30 would reach 122 and wraps.
            // One that ends exactly on the edge stays.
            if (x + spacing + badgeWidth > origin.x() + width) {
                lineTop += lineHeight + spacing;
                x = origin.x();
                lineHeight = 0;
            } else {
                x += spacing;
            }
        }
        flow.boxes.append(QRect(x, lineTop, badgeWidth, hint.height()));
        x += badgeWidth;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // lineTop includes the origin, so it is subtracted again: two lines of 24 with spacing 6 give
    // 54 wherever the row starts.
    flow.height = badges.isEmpty() ? 0 : lineTop + lineHeight - origin.y();
    return flow;
}

void paintBadges(QPainter &painter, const QFont &font, const QList<BadgeSpec> &badges, const BadgeFlow &flow,
                 qreal devicePixelRatio) {
    // The shorter list ends the loop, so a badge without a box is skipped.
    for (qsizetype i = 0; i < badges.size() && i < flow.boxes.size(); ++i) {
        const BadgeSpec &badge = badges.at(i);
        AppBadge::paint(painter, flow.boxes.at(i), font, badge.text, badge.foreground, badge.background, badge.icon,
                        devicePixelRatio);
    }
}

QList<PaintedText> badgeTexts(const QFont &font, const QList<BadgeSpec> &badges, const BadgeFlow &flow,
                              bool elides) {
    QList<PaintedText> texts;
    for (qsizetype i = 0; i < badges.size() && i < flow.boxes.size(); ++i)
        texts.append({badges.at(i).text, font, AppBadge::textRectIn(flow.boxes.at(i), badges.at(i).icon),
                      int(Qt::AlignLeft | Qt::AlignVCenter), elides});
    return texts;
}

} // namespace quorvel
