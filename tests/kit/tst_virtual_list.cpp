// The virtualised keyed list: cards follow items by key (a shown card is updated in place, never
// made again), only the cards in and near the viewport exist and are recycled while scrolling,
// heights are measured per item and width and cached, scroll position, hover and focus survive a
// sync, and Tab walks through the controls of every card, scrolling each into view.

#include "core/screen_kit/virtual_keyed_list.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quorvel;

namespace {

struct Row {
    qint64 id;
    QString text;
    bool operator==(const Row &) const = default;
};

// A card whose height follows its text and width (a wrapping label) with one button to focus.
class RowCard : public QWidget {
public:
    RowCard() : label(new QLabel), button(new QPushButton(QStringLiteral("open"))) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        label->setWordWrap(true);
        layout->addWidget(label);
        layout->addWidget(button);
        ++made;
    }
    QLabel *label;
    QPushButton *button;
    QPushButton *later = nullptr; // made at the first bind to a row that asks for it
    qint64 id = 0;
    int binds = 0;
    static inline int made = 0;
};

QList<Row> rows(int count, int words = 1) {
    QList<Row> list;
    for (int id = 1; id <= count; ++id)
        list.append({id, QStringLiteral("row %1 ").arg(id) + QStringLiteral("word ").repeated(words)});
    return list;
}

QList<Row> rowsOf(const QList<qint64> &ids) {
    QList<Row> list;
    for (qint64 id : ids)
        list.append({id, QStringLiteral("row %1").arg(id)});
    return list;
}

using List = VirtualKeyedList<Row, RowCard>;

} // namespace

class TestVirtualList : public QObject {
    Q_OBJECT

    std::unique_ptr<QScrollArea> _scroll;
    QPushButton *_before = nullptr;
    QPushButton *_after = nullptr;
    List *_list = nullptr;

    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // The cards that cover the viewport, top to bottom, by the ids they show.
    QList<qint64> idsInView() const {
        QList<qint64> ids;
        const QRect view = _scroll->viewport()->rect();
        for (RowCard *card : _list->cards()) {
            const QRect box(card->mapTo(_scroll->viewport(), QPoint(0, 0)), card->size());
            if (!card->isHidden() && view.intersects(box))
                ids.append(card->id);
        }
        return ids;
    }
    // Every record between the first and last card in view is covered by a card in its place.
    void verifyViewCovered() {
        const QList<qint64> ids = idsInView();
        QVERIFY(!ids.isEmpty());
        for (int i = 1; i < ids.size(); ++i)
            QCOMPARE(ids.at(i), ids.at(i - 1) + 1);
        for (RowCard *card : _list->cards()) {
            QCOMPARE(card->label->text(), _list->items().at(int(card->id) - 1).text);
            QCOMPARE(card->y(), _list->offsetOf(card->id));
        }
    }

private Q_SLOTS:
    void init() {
        RowCard::made = 0;
        _scroll = std::make_unique<QScrollArea>();
        _scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setSpacing(10);
        _before = new QPushButton(QStringLiteral("before"));
        _after = new QPushButton(QStringLiteral("after"));
        _list = new List(
            _scroll.get(), [](const Row &row) { return row.id; }, [] { return new RowCard; },
            [](RowCard *card, const Row &row) {
                ++card->binds;
                card->id = row.id;
                card->label->setText(row.text);
                if (row.text.contains(QLatin1String("later")) && !card->later) {
                    card->later = new QPushButton(QStringLiteral("later"), card);
                    card->later->show();
                }
            });
        _list->setSpacing(12);
        column->addWidget(_before);
        column->addWidget(_list);
        column->addWidget(_after);
        column->addStretch(1);
        _scroll->setWidget(content);
        _scroll->resize(500, 400);
        _scroll->show();
        QVERIFY(QTest::qWaitForWindowExposed(_scroll.get()));
    }

    void cleanup() { _scroll.reset(); }

    void reconcile_data() {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<int>("created");
        QTest::addColumn<int>("released");
        using L = QList<qint64>;
        QTest::newRow("same list") << L{1, 2, 3} << L{1, 2, 3} << 0 << 0;
        QTest::newRow("one added at the front") << L{1, 2, 3} << L{4, 1, 2, 3} << 1 << 0;
        QTest::newRow("one removed") << L{1, 2, 3} << L{1, 3} << 0 << 1;
        QTest::newRow("reversed") << L{1, 2, 3} << L{3, 2, 1} << 0 << 0;
        QTest::newRow("all replaced: the pool serves") << L{1, 2} << L{7, 8} << 0 << 2;
        QTest::newRow("emptied") << L{1, 2} << L{} << 0 << 2;
        QTest::newRow("duplicate key counts once") << L{1, 2} << L{1, 2, 1} << 0 << 0;
    }

    // Items keep their cards across a sync, in the items' order; new ones reuse pooled cards.
    void reconcile() {
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, after);
        QFETCH(int, created);
        QFETCH(int, released);
        _list->sync(rowsOf(before));
        settle();
        QHash<qint64, RowCard *> cards;
        for (qint64 id : before)
            cards.insert(id, _list->card(id));
        const VirtualSyncStats stats = _list->sync(rowsOf(after));
        settle();
        QCOMPARE(stats.created, created);
        QCOMPARE(stats.released, released);
        QList<qint64> unique;
        for (qint64 id : after)
            if (!unique.contains(id))
                unique.append(id);
        QCOMPARE(_list->keys(), unique);
        QList<qint64> shown;
        for (RowCard *card : _list->cards()) {
            shown.append(card->id);
            QVERIFY(card->isVisible());
        }
        QCOMPARE(shown, unique);
        for (qint64 id : unique)
            if (cards.contains(id))
                QCOMPARE(_list->card(id), cards.value(id));
        // Cards stand one under the other in the items' order, 12 apart.
        for (int i = 1; i < shown.size(); ++i) {
            RowCard *above = _list->card(shown.at(i - 1));
            QCOMPARE(_list->card(shown.at(i))->y(), above->geometry().bottom() + 1 + 12);
        }
    }

    // A changed item updates its shown card in place; an unchanged one is not bound again.
    void changedItemUpdatesInPlace() {
        _list->sync(rowsOf({1, 2}));
        settle();
        RowCard *one = _list->card(1);
        RowCard *two = _list->card(2);
        const int oneBinds = one->binds;
        const VirtualSyncStats stats = _list->sync({{1, QStringLiteral("row 1")}, {2, QStringLiteral("renamed")}});
        QCOMPARE(stats.updated, 1);
        QCOMPARE(_list->card(2), two);
        QCOMPARE(two->label->text(), QStringLiteral("renamed"));
        QCOMPARE(one->binds, oneBinds);
    }

    // 500 items: a few cards exist, the list is as tall as all of them, and scrolling recycles.
    void onlyCardsNearTheViewportExist() {
        _list->sync(rows(500));
        settle();
        const int made = RowCard::made;
        QVERIFY2(made > 0 && made < 25, qPrintable(QString::number(made)));
        QVERIFY(_list->height() > 500 * 40);
        QCOMPARE(_list->height(), _list->contentHeight());
        verifyViewCovered();

        QScrollBar *bar = _scroll->verticalScrollBar();
        for (int step = 0; step < 30; ++step) {
            bar->setValue(bar->value() + _scroll->viewport()->height());
            settle();
        }
        verifyViewCovered();
        QVERIFY(idsInView().first() > 100);
        // Scrolling made no more widgets than a band (the viewport and its margins) holds.
        const int band = _scroll->viewport()->height() + 2 * VirtualListBase::overscan;
        QVERIFY2(RowCard::made <= band / (_list->heightOf(1) + 12) + 3, qPrintable(QString::number(RowCard::made)));
        bar->setValue(bar->maximum());
        settle();
        verifyViewCovered();
        QCOMPARE(idsInView().last(), qint64(500));
    }

    // Heights are measured per item and width: a long text gives a taller card, a narrower list
    // taller cards again, and a changed item is measured anew.
    void heightsPerItemAndWidth() {
        QList<Row> list = rows(3);
        list[1].text = QStringLiteral("long ").repeated(60);
        _list->sync(list);
        settle();
        QVERIFY(_list->isMeasured(1) && _list->isMeasured(2));
        const int shortHeight = _list->heightOf(1);
        const int longHeight = _list->heightOf(2);
        QVERIFY(longHeight > shortHeight + 20);
        QCOMPARE(_list->card(2)->height(), longHeight);
        QCOMPARE(_list->card(3)->y(), _list->card(2)->geometry().bottom() + 1 + 12);

        _scroll->resize(300, 400);
        settle();
        QVERIFY(_list->heightOf(2) > longHeight);
        QCOMPARE(_list->card(2)->height(), _list->heightOf(2));
        QCOMPARE(_list->card(2)->height(), _list->card(2)->heightForWidth(_list->width()));

        const int narrowLong = _list->heightOf(2);
        list[1].text = QStringLiteral("short");
        _list->sync(list);
        settle();
        QVERIFY(_list->heightOf(2) < narrowLong);
        QCOMPARE(_list->card(2)->height(), _list->heightOf(2));
    }

    // A card that grows by itself (something in it shown) is measured again and the ones under
    // it move down.
    void cardThatGrowsIsMeasuredAgain() {
        _list->sync(rows(3));
        settle();
        RowCard *first = _list->card(1);
        const int before = first->height();
        first->label->setText(QStringLiteral("grown ").repeated(80));
        settle();
        QVERIFY(first->height() > before);
        QCOMPARE(_list->card(2)->y(), first->geometry().bottom() + 1 + 12);
    }

    // A layout above that moves the list's column (not the list within it) brings other records
    // into the viewport: their cards are placed, without a scroll or a resize of the list.
    void movedColumnPlacesTheRecordsNowInView() {
        QScrollArea scroll;
        scroll.setWidgetResizable(true);
        auto *content = new QWidget;
        auto *page = new QVBoxLayout(content);
        auto *spacer = new QWidget;
        spacer->setFixedHeight(3000);
        auto *holder = new QWidget;
        auto *holderColumn = new QVBoxLayout(holder);
        auto *list = new List(
            &scroll, [](const Row &row) { return row.id; }, [] { return new RowCard; },
            [](RowCard *card, const Row &row) {
                card->id = row.id;
                card->label->setText(row.text);
            });
        holderColumn->addWidget(list);
        page->addWidget(spacer);
        page->addWidget(holder);
        page->addStretch(1);
        scroll.setWidget(content);
        scroll.resize(500, 400);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        list->sync(rows(50));
        settle();
        QVERIFY(list->cards().isEmpty());

        spacer->setFixedHeight(10);
        settle();
        QCOMPARE(list->pos(), QPoint(holderColumn->contentsMargins().left(), holderColumn->contentsMargins().top()));
        const QList<RowCard *> cards = list->cards();
        QVERIFY(!cards.isEmpty());
        QCOMPARE(cards.first()->id, qint64(1));
        for (RowCard *card : cards)
            QVERIFY(card->isVisible());
    }

    // Scroll position, the hovered card and the focused control survive a sync that changes
    // another item and removes one above.
    void scrollHoverAndFocusSurvive() {
        QList<Row> list = rows(60);
        _list->sync(list);
        settle();
        QScrollBar *bar = _scroll->verticalScrollBar();
        bar->setValue(1500);
        settle();
        const qint64 id = idsInView().at(1);
        RowCard *card = _list->card(id);
        card->button->setFocus(Qt::OtherFocusReason);
        QTest::mouseMove(card, card->rect().center());
        settle();
        QVERIFY(card->underMouse());

        list[int(id)].text = QStringLiteral("changed");
        list.removeAt(0);
        _list->sync(list);
        settle();
        QCOMPARE(bar->value(), 1500);
        QCOMPARE(_list->card(id), card);
        QVERIFY(card->button->hasFocus());
        QCOMPARE(card->label->text(), list.at(int(id) - 2).text);

        // The focused card stays while it is scrolled far away, and focus with it.
        bar->setValue(bar->maximum());
        settle();
        QCOMPARE(_list->card(id), card);
        QVERIFY(card->button->hasFocus());
    }

    // Tab walks from the control before the list through every card's button to the control
    // after it; Shift+Tab walks back. Each focused card is in view.
    void tabWalksThroughAllCards() {
        _list->sync(rows(40));
        settle();
        _before->setFocus(Qt::OtherFocusReason);
        for (qint64 id = 1; id <= 40; ++id) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            RowCard *card = _list->card(id);
            QVERIFY2(card && card->button->hasFocus(), qPrintable(QString::number(id)));
            const QRect box(card->button->mapTo(_scroll->viewport(), QPoint(0, 0)), card->button->size());
            QVERIFY(_scroll->viewport()->rect().contains(box));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(_after->hasFocus());
        for (qint64 id = 40; id >= 1; --id) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            RowCard *card = _list->card(id);
            QVERIFY2(card && card->button->hasFocus(), qPrintable(QString::number(id)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(_before->hasFocus());

        // The cards' controls sit at the end of the window's focus chain, after the control that
        // follows the list: Tab from there passes them by instead of landing on some card.
        _after->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(_after, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(!_list->isAncestorOf(QApplication::focusWidget()));
    }

    // A control a card makes after it joined the list (for a state that needs it) is passed by
    // too when Tab arrives at it along the window's focus chain.
    void tabPassesControlsMadeLater() {
        _list->sync({{1, QStringLiteral("row 1")}, {2, QStringLiteral("row 2 later")}, {3, QStringLiteral("row 3")}});
        settle();
        RowCard *second = _list->card(2);
        QVERIFY(second && second->later);
        // Only the later button takes the focus in the cards, so it is the first stop after the
        // list's last neighbour in the window's chain.
        for (RowCard *card : _list->cards())
            card->button->setFocusPolicy(Qt::NoFocus);
        _after->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(_after, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(!_list->isAncestorOf(QApplication::focusWidget()));
    }

    // A grid: columns by width, cards of one row side by side, filling the width.
    void gridPlacesRows() {
        _list->setColumns([](int width) { return width >= 400 ? 3 : 1; }, 14);
        _list->sync(rows(7));
        settle();
        const int w = _list->width();
        QVERIFY(w >= 400);
        RowCard *a = _list->card(1);
        RowCard *b = _list->card(2);
        RowCard *c = _list->card(3);
        RowCard *d = _list->card(4);
        QCOMPARE(a->y(), b->y());
        QCOMPARE(b->y(), c->y());
        QCOMPARE(b->x(), a->geometry().right() + 1 + 14);
        QCOMPARE(c->geometry().right() + 1, w);
        QCOMPARE(d->x(), 0);
        QCOMPARE(d->y(), a->geometry().bottom() + 1 + 12);
        _scroll->resize(350, 400);
        settle();
        QCOMPARE(_list->card(2)->x(), 0);
        QVERIFY(_list->card(2)->y() > _list->card(1)->y());
    }
};

QTEST_MAIN(TestVirtualList)
#include "tst_virtual_list.moc"
