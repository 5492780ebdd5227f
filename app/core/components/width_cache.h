#pragma once

namespace quorvel {

// The layouts a widget worked out for the last few widths it was asked about: a layout asks for
// a hint's width and then the actual one, in turn, and each keeps its own. Entries are made by
// `make(width)` when missing; forget() drops them all when what they were made from changes.
//
//     const Layout &at = _layouts.at(width, [this](int w) { return layOut(w); });
template <typename Entry, int Slots = 2> class WidthCache {
public:
    template <typename Make> const Entry &at(int width, Make &&make) const {
        for (const Slot &slot : _slots)
            if (slot.width == width)
                return slot.entry;
        Slot &slot = _slots[_next];
        _next = (_next + 1) % Slots;
        slot.entry = make(width);
        slot.width = width;
        return slot.entry;
    }
    void forget() {
        for (Slot &slot : _slots)
            slot = Slot();
    }

private:
    struct Slot {
        int width = -1;
        Entry entry{};
    };
    mutable Slot _slots[Slots];
    mutable int _next = 0;
};

} // namespace quorvel
