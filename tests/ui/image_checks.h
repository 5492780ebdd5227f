#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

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

// The largest difference of one colour channel between two images of the same size, pixel by
// pixel (alpha left out).
inline int largestChannelDifference(const QImage &a, const QImage &b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace quorvel::test
