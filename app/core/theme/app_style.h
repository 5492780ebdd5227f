#pragma once

#include <QProxyStyle>

namespace quorvel {

// The application's widget style: Fusion, which draws the same on every platform, except that a
// single line of text the style draws for a widget (button texts, plain labels) sits on the
// baseline its font's own metrics give (text_baseline.h), whatever script it holds, and that the
// keyboard focus of a button is a ring that follows the button's rounded shape (Fusion's own is a
// square frame inside it).
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quorvel
