#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "core/components/clamped_lines.h"
#include "core/components/painted_text.h"
#include "core/theme/app_theme.h"

namespace quorvel {

// A text of at most `maxLines` lines at any width: it wraps at word boundaries (anywhere inside an
// over-long word) and the last line that fits ends with an ellipsis when text is left over. Line
// breaks in the text count as breaks, so a text full of them is cut the same way. The whole text
// stays available as the tooltip and the accessible name, always as plain text (it often comes
// from the service or another member). It reports its lines as painted texts,
// cut on purpose (painted_text.h).
//
//     auto *description = new ClampedLabel(3);
//     description->setTextStyle(TextRole::bodyMedium);    // the role's font, colour and line height
//     description->setText(task.description);
class ClampedLabel : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit ClampedLabel(int maxLines = 1, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }
    // The font, line height and colour of a text role; `color` replaces the role's colour.
    void setTextStyle(TextRole role, const QColor &color = QColor());
    void setColor(const QColor &color);
    QColor color() const { return _color; }
    int maxLines() const { return _maxLines; }
    // The lines as drawn at the current width (tests).
    QStringList shownLines() const;
    bool isCut() const;
    QList<PaintedText> paintedTexts() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const ClampedLines &layoutFor(int width) const;
    void forgetLayouts();
    int lineHeight() const;
    // Where line `index` is drawn.
    QRect lineBox(int index) const;

    QString _text;
    int _maxLines;
    QColor _color;
    qreal _lineHeight = 0;
    // Layouts run ask for a few widths in turn (minimum, hint, actual): each keeps its lines.
    static constexpr int cachedWidths = 4;
    mutable ClampedLines _layouts[cachedWidths];
    mutable int _nextSlot = 0;
};

} // namespace quorvel
