#pragma once

#include "core/screen_kit/virtual_list.h"

#include <QHash>
#include <QList>

#include <functional>

namespace quorvel {

// A virtualised list of cards kept in step with a list of items by key: only the cards in and
// near the viewport exist, recycled as the member scrolls (see VirtualListBase). An item is
// whatever a card shows (a record with the screen's flags beside it); it needs operator==, so a
// sync updates only the shown cards whose item changed, in place, and keeps every other card as
// it is (hover, focus, the scroll position).
//
//     _list = new VirtualKeyedList<TaskCard::View, TaskCard>(
//         scroll, [](const TaskCard::View &view) { return view.task.id; },
//         [this] { auto *card = new TaskCard; connect(...); return card; },
//         [](TaskCard *card, const TaskCard::View &view) { card->sync(view); });
//     column->addWidget(_list);
//     _list->sync(views);
template <typename Item, typename Card> class VirtualKeyedList : public VirtualListBase {
public:
    using KeyOf = std::function<Key(const Item &)>;
    using Create = std::function<Card *()>;
    using Update = std::function<void(Card *, const Item &)>;
    using Estimate = std::function<int(const Item &, int width)>;

    VirtualKeyedList(QScrollArea *area, KeyOf key, Create create, Update update, QWidget *parent = nullptr)
        : VirtualListBase(area, parent), _key(std::move(key)), _create(std::move(create)),
          _update(std::move(update)) {}

    // A first guess of a card's height before it was ever measured (else the mean of measured ones).
    void setEstimate(Estimate estimate) { _estimate = std::move(estimate); }

    // Brings the list in step with `items`, in order (the first of two items with one key wins).
    VirtualSyncStats sync(const QList<Item> &items) {
        QHash<Key, int> before;
        before.reserve(_items.size());
        for (int i = 0; i < _items.size(); ++i)
            before.insert(_key(_items.at(i)), i);
        QList<Item> unique;
        unique.reserve(items.size());
        QList<Key> keys;
        keys.reserve(items.size());
        QHash<Key, bool> seen;
        seen.reserve(items.size());
        QList<int> changed;
        for (const Item &item : items) {
            const Key key = _key(item);
            if (seen.contains(key))
                continue;
            seen.insert(key, true);
            const int old = before.value(key, -1);
            if (old >= 0 && !(_items.at(old) == item))
                changed.append(int(unique.size()));
            unique.append(item);
            keys.append(key);
        }
        _items = std::move(unique);
        return setKeys(std::move(keys), changed);
    }

    const QList<Item> &items() const { return _items; }
    // The card shown for a key, or null when it is out of reach (scrollTo brings it).
    Card *card(Key key) const { return static_cast<Card *>(placedWidget(key)); }
    Card *scrollTo(Key key) { return static_cast<Card *>(scrollToWidget(key)); }
    // The card of a listed record: the one shown, else brought into view (null: not listed).
    Card *reveal(Key key) {
        if (Card *shown = card(key))
            return shown;
        return scrollTo(key);
    }
    // The cards that exist now, in item order.
    QList<Card *> cards() const {
        QList<Card *> cards;
        for (QWidget *widget : placedWidgets())
            cards.append(static_cast<Card *>(widget));
        return cards;
    }

protected:
    QWidget *makeCard() override { return _create(); }
    void bindCard(QWidget *card, int index) override { _update(static_cast<Card *>(card), _items.at(index)); }
    int estimateFor(int index, int width) const override {
        return _estimate ? _estimate(_items.at(index), width) : 0;
    }

private:
    KeyOf _key;
    Create _create;
    Update _update;
    Estimate _estimate;
    QList<Item> _items;
};

} // namespace quorvel
