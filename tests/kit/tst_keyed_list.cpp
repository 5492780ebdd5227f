// Keyed list reconciliation: cards follow records by id (new, changed in place, gone,
// reordered), untouched cards are the same objects afterwards, hover and scroll position survive,
// and a filter hides cards without dropping them.

#include "core/components/hover_card.h"
#include "core/screen_kit/keyed_list.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quorvel;

namespace {

struct Row {
    qint64 id;
    QString title;
};

// Starts with an empty label; the update callback given to the list in init() fills in the title
// and counts its calls in `updates`.
class RowCard : public HoverCard {
public:
    RowCard() : label(new QLabel) {
        contentLayout()->addWidget(label);
        // A fixed minimum makes 30 cards at least 2400 pixels high, far more than the 400 pixel
        // scroll area, so the scroll test has room to move.
        setMinimumHeight(80);
    }
    QLabel *label;
    int updates = 0;
};

// Titles must keep the form "task N", because shownIds() reads the id back from that text.
QList<Row> rows(std::initializer_list<qint64> ids) {
    QList<Row> list;
    for (qint64 id : ids)
        list.append({id, QStringLiteral("task %1").arg(id)});
    return list;
}

} // namespace

class TestKeyedList : public QObject {
    Q_OBJECT

    std::unique_ptr<QScrollArea> _scroll;
    QVBoxLayout *_column = nullptr;
    std::unique_ptr<KeyedList<Row, RowCard>> _list;

    // Reads the ids from the layout itself, not from the list's own records, so the order on
    // screen is what gets checked. Dropping five characters turns "task 12" into 12. The cast
    // relies on the column holding nothing but cards; a spacer item would have no widget.
    QList<qint64> shownIds() const {
        QList<qint64> ids;
        for (int i = 0; i < _column->count(); ++i) {
            auto *card = static_cast<RowCard *>(_column->itemAt(i)->widget());
            // isHidden() tells whether the card itself was hidden, whatever the state of its
            // parents.
            if (!card->isHidden())
                ids.append(card->label->text().mid(5).toLongLong());
        }
        return ids;
    }

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    // Runs before each test and each data row, so no cards carry over from one case to the next.
    void init() {
        _scroll = std::make_unique<QScrollArea>();
        _scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        _column = new QVBoxLayout(content);
        _column->setSpacing(10);
        // The scroll area takes ownership of the content widget, and with it of the column and the
        // cards placed there.
        _scroll->setWidget(content);
        _scroll->resize(600, 400);
        // The callbacks give a record's key, make a blank card and write a record into a card. A
        // new card shows its title only once the third has run for it.
        _list = std::make_unique<KeyedList<Row, RowCard>>(
            _column, [](const Row &row) { return row.id; }, [](const Row &) { return new RowCard; },
            [](RowCard *card, const Row &row) {
                ++card->updates;
                if (card->label->text() != row.title)
                    card->label->setText(row.title);
            });
        _scroll->show();
        QVERIFY(QTest::qWaitForWindowExposed(_scroll.get()));
    }

    void cleanup() {
        // The list goes first because it was given the column, which is destroyed together with
        // the scroll area.
        _list.reset();
        _scroll.reset();
    }

    void reconcile_data() {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<int>("created");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("reordered");
        using L = QList<qint64>;
        QTest::newRow("same list") << L{1, 2, 3} << L{1, 2, 3} << 0 << 0 << false;
        // The old cards all move down a place, yet 1, 2, 3 keep their order among themselves, so
        // this is not a reorder.
        QTest::newRow("one added at the front") << L{1, 2, 3} << L{4, 1, 2, 3} << 1 << 0 << false;
        QTest::newRow("one added in the middle") << L{1, 2, 3} << L{1, 5, 2, 3} << 1 << 0 << false;
        QTest::newRow("one removed") << L{1, 2, 3} << L{1, 3} << 0 << 1 << false;
        QTest::newRow("reversed") << L{1, 2, 3} << L{3, 2, 1} << 0 << 0 << true;
        QTest::newRow("all replaced") << L{1, 2} << L{7, 8} << 2 << 2 << false;
        QTest::newRow("emptied") << L{1, 2} << L{} << 0 << 2 << false;
        // The second 1 neither makes a card nor moves the first one: the result is 1, 2 with a
        // count of 2.
        QTest::newRow("duplicate id counts once") << L{1, 2} << L{1, 2, 1} << 0 << 0 << false;
    }

    // The layout follows the records' order; kept ids keep their card objects.
    void reconcile() {
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, after);
        QFETCH(int, created);
        QFETCH(int, removed);
        QFETCH(bool, reordered);
        QList<Row> first;
        for (qint64 id : before)
            first.append({id, QStringLiteral("task %1").arg(id)});
        _list->sync(first);
        // Remembers each card object from the first sync, to compare pointers after the second.
        // Pointers of removed cards are not used again.
        QHash<qint64, RowCard *> cards;
        for (qint64 id : before)
            cards.insert(id, _list->card(id));

        QList<Row> second;
        for (qint64 id : after)
            second.append({id, QStringLiteral("task %1").arg(id)});
        const KeyedSyncStats stats = _list->sync(second);
        QCOMPARE(stats.created, created);
        QCOMPARE(stats.removed, removed);
        QCOMPARE(stats.reordered, reordered);

        // The expected order keeps the first occurrence of each id, so 1, 2, 1 becomes 1, 2.
        QList<qint64> unique;
        for (qint64 id : after)
            if (!unique.contains(id))
                unique.append(id);
        QCOMPARE(shownIds(), unique);
        QCOMPARE(_list->count(), unique.size());
        for (qint64 id : unique)
            if (cards.contains(id))
                QCOMPARE(_list->card(id), cards.value(id));
    }

    // A changed record updates its card in place.
    void changedRecordUpdatesInPlace() {
        _list->sync(rows({1, 2}));
        RowCard *card = _list->card(2);
        _list->sync({{1, QStringLiteral("task 1")}, {2, QStringLiteral("task 2 renamed")}});
        QCOMPARE(_list->card(2), card);
        QCOMPARE(card->label->text(), QStringLiteral("task 2 renamed"));
    }

    // A filter hides cards and brings the same cards back.
    void filterHidesWithoutDropping() {
        _list->sync(rows({1, 2, 3, 4}));
        RowCard *three = _list->card(3);
        KeyedSyncStats stats =
            _list->sync(rows({1, 2, 3, 4}), [](const Row &row) { return row.id % 2 == 0; });
        QCOMPARE(stats.created + stats.removed, 0);
        QCOMPARE(shownIds(), (QList<qint64>{2, 4}));
        QCOMPARE(_list->visibleCount(), 2);
        // Syncing without a filter shows every record again, and no card has to be created for it.
        stats = _list->sync(rows({1, 2, 3, 4}));
        QCOMPARE(stats.created, 0);
        QCOMPARE(_list->card(3), three);
        QCOMPARE(shownIds(), (QList<qint64>{1, 2, 3, 4}));
    }

    // Removed cards disappear at once and are deleted afterwards.
    void removedCardsAreDeleted() {
        _list->sync(rows({1, 2}));
        // QPointer turns null when the card is destroyed, so the test can tell a hidden card from
        // a deleted one.
        QPointer<RowCard> gone = _list->card(2);
        _list->sync(rows({1}));
        QVERIFY(gone && gone->isHidden());
        // Carries out the pending deletion here, since the test does not return to an event loop
        // in between.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }

    // A sync with another card changed keeps the scroll position and the hovered card lifted.
    void scrollAndHoverSurvive() {
        QList<Row> many;
        for (qint64 id = 1; id <= 30; ++id)
            many.append({id, QStringLiteral("task %1").arg(id)});
        _list->sync(many);
        // Lets the layout settle first; until the scroll range is known, a value of 600 could be
        // cut down to a smaller maximum.
        QCoreApplication::processEvents();
        _scroll->verticalScrollBar()->setValue(600);
        QCoreApplication::processEvents();
        RowCard *hovered = nullptr;
        // Takes the first card whose centre is in view, since the mouse can only hover over a card
        // that is showing.
        for (RowCard *card : _list->cards()) {
            const QPoint centre = card->mapTo(_scroll->viewport(), card->rect().center());
            if (_scroll->viewport()->rect().contains(centre)) {
                hovered = card;
                break;
            }
        }
        QVERIFY(hovered);
        QTest::mouseMove(hovered, hovered->rect().center());
        QTRY_COMPARE(hovered->hoverProgress(), 1.0);

        // Renames id 30 and then removes id 29. The order matters, as index 29 no longer exists
        // after the removal. Both cards lie near the end, below the hovered one, so nothing above
        // it shifts.
        many[29].title = QStringLiteral("task 30 renamed");
        many.removeAt(28);
        const KeyedSyncStats stats = _list->sync(many);
        QCOMPARE(stats.created, 0);
        // The new layout has to be applied before the checks, or they would see the state from
        // before the sync.
        QCoreApplication::processEvents();
        QCOMPARE(_scroll->verticalScrollBar()->value(), 600);
        QVERIFY(hovered->isHovered());
        QCOMPARE(hovered->hoverProgress(), 1.0);
    }
};

QTEST_MAIN(TestKeyedList)
#include "tst_keyed_list.moc"
