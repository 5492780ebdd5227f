#pragma once

#include <QLayoutItem>

#include <algorithm>

namespace quorvel {

// The height a layout item wants at `width`: its height-for-width when it has
// one, else its size hint, never below its minimum nor above its maximum.
inline int layoutItemHeight(const QLayoutItem *item, int width) {
    const int wanted = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::clamp(wanted, item->minimumSize().height(),
                      std::max(item->minimumSize().height(), item->maximumSize().height()));
}

// The width an item takes when it keeps its natural size within `available`.
inline int layoutItemNaturalWidth(const QLayoutItem *item, int available) {
    return std::clamp(item->sizeHint().width(), std::min(item->minimumSize().width(), available), available);
}

} // namespace quorvel
