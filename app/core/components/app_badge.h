#pragma once

#include "core/components/painted_text.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace quorvel {

// A pill (radius 20) with an optional 13-pixel icon, a 4-pixel gap and a
// 12-pixel semi-bold label, all in the foreground colour; as wide as its content.
// Without an icon there is no leading gap. Accent on accent-soft by default.
class AppBadge : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int iconSize = 13;
    static constexpr int iconGap = 4;
    static constexpr int horizontalPadding = 10;
    static constexpr int verticalPadding = 5;

    explicit AppBadge(const QString &text = QString(), const QColor &foreground = QColor(),
                      const QColor &background = QColor(), const QString &icon = QString(),
                      QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }
    // Invalid colours fall back to accent on accent-soft.
    void setColors(const QColor &foreground, const QColor &background);
    QColor foreground() const { return _foreground; }
    QColor background() const { return _background; }
    // An icon name from app_icons.h, or empty for none.
    void setIcon(const QString &icon);
    QString icon() const { return _icon; }

    // Where the label text starts, from the left edge (tests and alignment).
    int textLeft() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<PaintedText> paintedTexts() const override;

    // The same pill for cards that draw their parts themselves: its size for a text and an icon in
    // `font` (the badge role's font), where its label goes inside `box`, and the drawing itself.
    static QSize sizeFor(const QFont &font, const QString &text, const QString &icon = QString());
    static QRect textRectIn(const QRect &box, const QString &icon = QString());
    static void paint(QPainter &painter, const QRect &box, const QFont &font, const QString &text,
                      const QColor &foreground, const QColor &background, const QString &icon,
                      qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void contentChanged();
    QRect textRect() const;

    QString _text;
    QColor _foreground;
    QColor _background;
    QString _icon;
};

} // namespace quorvel
