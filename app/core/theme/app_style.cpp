#include "core/theme/app_style.h"

#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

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

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const {
    // Push and tool buttons; tick boxes keep the frame around their text.
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (element != PE_FrameFocusRect || !button ||
        !(qobject_cast<const QPushButton *>(widget) || qobject_cast<const QToolButton *>(widget))) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As Fusion: only a focus the keyboard moved shows; a click does not ring the button.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    const AppTheme &theme = AppTheme::current();
    const QString variant = button->property("variant").toString();
    const bool iconShaped = qobject_cast<const QToolButton *>(button) || variant == QLatin1String("icon");
    const qreal radius = iconShaped ? 10 : theme.shapes().buttonRadius;
    // Inside the button's own outline, on the fill: white on a filled button, the accent elsewhere.
    constexpr qreal width = 1.5;
    constexpr qreal inset = 1.5 + width / 2;
    QColor color = theme.color(ColorRole::accent);
    if (variant == QLatin1String("filled"))
        color = QColor(255, 255, 255, 220);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, width));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(button->rect()).adjusted(inset, inset, -inset, -inset), radius - inset,
                             radius - inset);
    painter->restore();
}

} // namespace quorvel
