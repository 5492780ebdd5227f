#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace quorvel::test {

// True when a nearly opaque pixel of `image` (within `area`, or anywhere) has
// exactly `color`'s RGB: the colour was really drawn, not only blended in.
inline bool containsColor(const QImage &image, const QColor &color, QRect area = QRect()) {
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && pixel.rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

} // namespace quorvel::test
