/*
 * Makes labels with their own size, weight and colour, starting from the light theme's base font.
 */
#include "core/components/tinted_label.h"

#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QLabel>

namespace quorvel {

QFont themeFont(int pixelSize, int weight) {
    QFont font = AppTheme::light().baseFont();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QLabel *tintedLabel(QWidget *parent, int pixelSize, int weight, const QColor &color) {
    auto *label = new TextLabel(parent);
    label->setFont(themeFont(pixelSize, weight));
    // Changes one role in a copy of the palette, so the label's other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace quorvel
