#include "core/theme/app_style.h"

#include "core/theme/text_baseline.h"

#include <QPainter>
#include <QStyleFactory>

namespace quorvel {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                            bool enabled, const QString &text, QPalette::ColorRole textRole) const {
    // Wrapped, multi-line and mnemonic texts, and those not centred vertically, keep the usual way.
    const bool oneCentredLine =
        (flags & Qt::AlignVCenter) && !(flags & Qt::TextWordWrap) && !text.contains(QLatin1Char('\n')) &&
        !((flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) && text.contains(QLatin1Char('&')));
    if (!oneCentredLine || text.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPen savedPen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), savedPen.widthF()));
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(painter->layoutDirection(), Qt::Alignment(flags)) & Qt::AlignHorizontal_Mask;
    drawCentredLine(*painter, rect, horizontal, text);
    painter->setPen(savedPen);
}

} // namespace quorvel
