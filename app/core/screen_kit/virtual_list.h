#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace quorvel {

// What one reconciliation did (tests and benchmarks read it).
struct VirtualSyncStats {
    int created = 0;  // card widgets made (none when a pooled card could be reused)
    int updated = 0;  // shown cards whose record changed, updated in place
    int released = 0; // shown cards whose record went away or out of reach
};

// The geometry and focus engine of a virtualised card column (or grid) that lives inside a
// screen's scroll area: it knows every record's key and height, and keeps card widgets only for
// the records in and near the viewport, placed at their offsets. Cards that leave that band go
// to a pool and come back for other records; a card is never recreated while it is shown.
//
// A card's height is measured (heightForWidth, else its size hint) when the card is placed, and
// cached per key and width. A changed record or a new width marks its height stale: the last
// figure keeps the page steady until the card is next placed and measured again. Records never
// measured take an estimate (the page's, else the mean of those measured).
//
// The widget is as tall as all its records; the scroll area scrolls the whole screen column.
// Tab and Shift+Tab walk through the controls of every card in record order (the list scrolls the
// next card into view); a card that holds the keyboard focus stays placed while it is scrolled
// away. The template VirtualKeyedList binds records to cards.
class VirtualListBase : public QWidget {
    Q_OBJECT
public:
    using Key = qint64;
    // Columns at a width (a grid); one column when unset.
    using Columns = std::function<int(int width)>;

    // How far beyond the viewport, above and below, cards are kept placed.
    static constexpr int overscan = 240;

    VirtualListBase(QScrollArea *area, QWidget *parent = nullptr);
    ~VirtualListBase() override;

    // The gap between two cards, vertically (and between columns of a grid).
    void setSpacing(int spacing);
    int spacing() const { return _spacing; }
    void setColumns(Columns columns, int columnGap);

    int count() const { return int(_keys.size()); }
    QList<Key> keys() const { return _keys; }
    // Offset of a record's card in the list (top), and its height as now known.
    int offsetOf(Key key) const;
    int heightOf(Key key) const;
    bool isMeasured(Key key) const;
    // Every record's height in the list, with the gaps.
    int contentHeight() const { return _contentHeight; }
    // The card widget placed for a key, or null when it is out of reach.
    QWidget *placedWidget(Key key) const { return _placed.value(key); }
    // The placed card widgets in record order.
    QList<QWidget *> placedWidgets() const;
    // Widgets made over the list's life (placed and pooled).
    int widgetCount() const { return _made; }
    // Scrolls the screen so that the record's card is in view and returns it (null: unknown key).
    QWidget *scrollToWidget(Key key);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Binding, implemented by the template: make a card, bind it to the record at `index`
    // (returns whether anything changed), and release it.
    virtual QWidget *makeCard() = 0;
    virtual void bindCard(QWidget *card, int index) = 0;
    virtual int estimateFor(int index, int width) const = 0;

    // Sets the keys in order; `changed` holds the indexes whose record differs from the last sync
    // (their heights go stale and their placed cards are bound again).
    VirtualSyncStats setKeys(QList<Key> keys, const QList<int> &changed);

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Height {
        int value = 0;
        int width = -1; // the width it was measured at; -1: an estimate
        bool stale = true;
    };
    int columnsAt(int width) const;
    int cardWidth(int column) const;
    int columnX(int column) const;
    void recomputeOffsets();
    // Places the cards of the records in reach, recycling the others; measures what it places.
    void place();
    int measure(QWidget *card, int width) const;
    QWidget *takeCard(int index, VirtualSyncStats *stats);
    void release(Key key);
    QWidget *cardHolding(QWidget *widget) const;
    QList<QWidget *> focusablesOf(QWidget *card) const;
    bool focusRecord(int index, bool first);
    bool leave(bool next);
    bool leaveFrom(QWidget *start, bool next);
    void focusOn(QWidget *target, bool next);
    void watchFocus(QWidget *card);
    void watchAncestors();
    // Places again when the list stands elsewhere in the viewport than at the last placement.
    void placeIfMoved();

    QPointer<QScrollArea> _area;
    QPointer<QWidget> _viewport;
    // The widgets between the list and the viewport, whose moves move the list in the viewport.
    QList<QPointer<QWidget>> _ancestors;
    QPoint _placedOrigin;
    bool _moving = false; // the list itself moves the focus
    int _spacing = 12;
    Columns _columns;
    int _columnGap = 0;
    QList<Key> _keys;
    QHash<Key, int> _index;
    QHash<Key, Height> _heights;
    QList<int> _offsets; // top of each record
    int _contentHeight = 0;
    int _lastWidth = -1;
    QHash<Key, QWidget *> _placed;
    QList<QWidget *> _pool;
    int _made = 0;
    bool _placing = false;
    VirtualSyncStats *_stats = nullptr;
};

} // namespace quorvel
