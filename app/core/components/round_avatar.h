#pragma once

#include "core/components/painted_text.h"

#include <QString>
#include <QWidget>

namespace quorvel {

// A member's round avatar: up to two characters (a monogram, the first digits of a number) in
// the accent colour, bold, centred on an accent-soft disc.
class RoundAvatar : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit RoundAvatar(int diameter = 40, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }

    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
};

} // namespace quorvel
