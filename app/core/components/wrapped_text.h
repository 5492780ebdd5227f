#pragma once

#include "core/components/painted_text.h"
#include "core/components/wrapped_text_layout.h"
#include "core/theme/app_theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace quorvel {

// Plain text shown in full over as many lines as it needs: it wraps at word boundaries, anywhere
// inside a word longer than the line, and at its own line breaks. Nothing in it is interpreted
// (no markup, no links) and it takes no input. Only the lines inside the exposed area are drawn,
// so a text of a hundred thousand characters in a scrolled list costs one layout per width.
//
//     auto *content = new WrappedText;
//     content->setTextStyle(TextRole::bodySmall);
//     content->setText(notification.content);
class WrappedText : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit WrappedText(QWidget *parent = nullptr);
    ~WrappedText() override;

    void setText(const QString &text);
    QString text() const { return _lines.text(); }
    // The font, line height and colour of a text role; `color` replaces the role's colour.
    void setTextStyle(TextRole role, const QColor &color = QColor());
    void setColor(const QColor &color);
    QColor color() const { return _color; }
    // The lines at the current width.
    int lineCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void invalidate();

    WrappedTextLayout _lines;
    QColor _color;
    qreal _lineHeightFactor = 0;
};

} // namespace quorvel
