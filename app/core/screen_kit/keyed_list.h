#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QWidget>

#include <functional>

namespace quorvel {

// What one reconciliation did (tests and benchmarks read it).
struct KeyedSyncStats {
    int created = 0;
    int removed = 0;
    bool reordered = false;
};

// Keeps a layout of cards in step with a list of records by record id: a new id gets a new card,
// a known id keeps its card (updated in place), a vanished id loses its card, and the cards follow
// the records' order. Untouched cards are never recreated, so their hover state, focus and the
// scroll position around them survive every sync.
//
// The layout holds only these cards (a QVBoxLayout for a column, a ColumnGridLayout for a grid).
// `shown` hides the cards of records that fail it without dropping them, so a filter that is
// typed and erased again costs no card creation.
//
//     _cards = std::make_unique<KeyedList<TaskItem, TaskCard>>(
//         column, [](const TaskItem &task) { return task.id; },
//         [this](const TaskItem &) { return new TaskCard(); },
//         [this](TaskCard *card, const TaskItem &task) { card->sync(task, ...); });
//     _cards->sync(controller->taskPool(), [&](const TaskItem &task) { return matches(task); });
template <typename Record, typename Card> class KeyedList {
public:
    using Key = qint64;
    using KeyOf = std::function<Key(const Record &)>;
    using Create = std::function<Card *(const Record &)>;
    using Update = std::function<void(Card *, const Record &)>;
    using Shown = std::function<bool(const Record &)>;

    KeyedList(QLayout *layout, KeyOf key, Create create, Update update)
        : _layout(layout), _key(std::move(key)), _create(std::move(create)), _update(std::move(update)) {}

    // Brings the cards in step with `records` (the first of two records with one id wins).
    KeyedSyncStats sync(const QList<Record> &records, const Shown &shown = {}) {
        KeyedSyncStats stats;
        QList<Key> order;
        order.reserve(records.size());
        QList<Key> created;
        QHash<Key, Card *> kept;
        kept.reserve(records.size());
        _visible = 0;
        for (const Record &record : records) {
            const Key key = _key(record);
            if (kept.contains(key))
                continue;
            Card *card = _cards.take(key);
            if (!card) {
                card = _create(record);
                card->hide();
                _layout->addWidget(card); // at the end for now; placed below
                created.append(key);
                ++stats.created;
            }
            _update(card, record);
            const bool visible = !shown || shown(record);
            if (card->isHidden() == visible)
                card->setVisible(visible);
            _visible += visible ? 1 : 0;
            kept.insert(key, card);
            order.append(key);
        }
        // What is left has no record any more.
        for (Card *gone : std::as_const(_cards)) {
            gone->hide();
            _layout->removeWidget(gone);
            gone->deleteLater();
            ++stats.removed;
        }
        _cards = std::move(kept);

        if (order != _order) {
            // The layout now holds the survivors in their old order, then the new cards.
            QList<Key> current;
            current.reserve(order.size());
            for (Key key : std::as_const(_order))
                if (_cards.contains(key))
                    current.append(key);
            const qsizetype survivors = current.size();
            current.append(created);
            if (current != order) {
                QList<Key> survivorsNow;
                for (Key key : std::as_const(order))
                    if (!created.contains(key))
                        survivorsNow.append(key);
                stats.reordered = survivorsNow != current.mid(0, survivors);
                for (Key key : std::as_const(order))
                    _layout->removeWidget(_cards.value(key));
                for (Key key : std::as_const(order))
                    _layout->addWidget(_cards.value(key));
            }
            _order = std::move(order);
        }
        return stats;
    }

    Card *card(Key key) const { return _cards.value(key); }
    // The cards in record order (shown or hidden).
    QList<Card *> cards() const {
        QList<Card *> inOrder;
        inOrder.reserve(_order.size());
        for (Key key : _order)
            inOrder.append(_cards.value(key));
        return inOrder;
    }
    int count() const { return int(_order.size()); }
    // Cards shown at the last sync.
    int visibleCount() const { return _visible; }

private:
    QLayout *_layout;
    KeyOf _key;
    Create _create;
    Update _update;
    QHash<Key, Card *> _cards;
    QList<Key> _order;
    int _visible = 0;
};

} // namespace quorvel
