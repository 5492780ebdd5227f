// The frame of the list screens: the names it gives, the header at the top of the column with its
// refresh button, the refresh a pull and that button run, the one sync per event-loop turn and on
// a language change, and a list in the screen's scroll column that brings a far record's card
// into view.
#include "core/components/busy_button.h"
#include "core/components/page_header.h"
#include "core/localization/app_localization.h"
#include "core/screen_kit/list_screen.h"
#include "core/screen_kit/pull_to_refresh.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quorvel;

namespace {

struct Row {
    qint64 id = 0;
    QString text;
    bool operator==(const Row &other) const = default;
};

class RowCard : public QLabel {
public:
    RowCard() { setFixedHeight(80); }
};

// A screen of rows: a header with a refresh button, a list, a stretch.
class RowScreen : public ListScreen {
public:
    RowScreen()
        : ListScreen({QStringLiteral("rows"), 600,
                      [this]() -> QCoro::Task<void> {
                          ++refreshes;
                          co_return;
                      }},
                     nullptr) {
        refreshButton = addHeaderRefresh();
        list = makeList<Row, RowCard>(
            QStringLiteral("row-list"), 6, [](const Row &row) { return row.id; }, [] { return new RowCard; },
            [](RowCard *card, const Row &row) { card->setText(row.text); });
        column()->addWidget(list);
        column()->addStretch(1);
    }

    void sync() override {
        ++syncs;
        list->sync(rows);
    }

    QList<Row> rows;
    int syncs = 0;
    int refreshes = 0;
    BusyButton *refreshButton;
    VirtualKeyedList<Row, RowCard> *list;
};

} // namespace

class TestListScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    // The frame's names come from the screen's name; the header stands first in the column with
    // the refresh button at its end, and both the button and a pull run the screen's refresh.
    void frameAndRefresh() {
        RowScreen screen;
        QCOMPARE(screen.objectName(), QStringLiteral("rows-page"));
        QCOMPARE(screen.scrollArea()->objectName(), QStringLiteral("rows-scroll"));
        QCOMPARE(screen.refreshButton->objectName(), QStringLiteral("rows-refresh"));
        QCOMPARE(screen.header()->action(), screen.refreshButton);
        QVBoxLayout *column = screen.scrollArea()->column();
        QCOMPARE(column->itemAt(0)->widget(), screen.header());
        QCOMPARE(screen.list->objectName(), QStringLiteral("row-list"));
        QCOMPARE(screen.list->spacing(), 6);
        QCOMPARE(screen.pullToRefresh()->parent(), screen.scrollArea());

        screen.resize(700, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.refreshButton, Qt::LeftButton);
        QCOMPARE(screen.refreshes, 1);

        QWidget *viewport = screen.scrollArea()->viewport();
        const QPoint from(300, 40);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            const QPointF at(from + QPoint(0, (PullToRefresh::threshold + 40) * step / 10));
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, PullToRefresh::threshold + 40));
        QCOMPARE(screen.refreshes, 2);
    }

    // Any number of schedules in one turn give one sync on the next turn; a language change
    // syncs at once, and a screen gone before its turn is not synced.
    void syncs() {
        AppLocalization scope(QLocale(QStringLiteral("en")));
        auto screen = std::make_unique<RowScreen>();
        screen->scheduleSync();
        screen->scheduleSync();
        screen->scheduleSync();
        QCOMPARE(screen->syncs, 0);
        QCoreApplication::processEvents();
        QCOMPARE(screen->syncs, 1);
        QCoreApplication::processEvents();
        QCOMPARE(screen->syncs, 1);

        QVERIFY(scope.setLocale(QLocale(QStringLiteral("vi"))));
        QCOMPARE(screen->syncs, 2);

        screen->scheduleSync();
        screen.reset();
        QCoreApplication::processEvents(); // would crash on a destroyed screen
    }

    // The list lives in the screen's scroll column: a far record's card is brought into view, a
    // shown one is returned where it stands, and an unknown key gives none.
    void revealScrolls() {
        RowScreen screen;
        for (int i = 1; i <= 60; ++i)
            screen.rows.append({i, QStringLiteral("row %1").arg(i)});
        screen.resize(700, 500);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.sync();
        QCoreApplication::processEvents();
        QScrollBar *bar = screen.scrollArea()->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QVERIFY(screen.list->card(50) == nullptr);

        RowCard *far = screen.list->reveal(50);
        QVERIFY(far != nullptr);
        QCOMPARE(far->text(), QStringLiteral("row 50"));
        QVERIFY(bar->value() > 0);
        const QRect inView(QPoint(0, 0), screen.scrollArea()->viewport()->size());
        QVERIFY(
            inView.contains(QRect(far->mapTo(screen.scrollArea()->viewport(), QPoint(0, 0)), far->size())));

        const int standing = bar->value();
        QCOMPARE(screen.list->reveal(49), screen.list->card(49));
        QCOMPARE(bar->value(), standing);
        QVERIFY(screen.list->reveal(999) == nullptr);
    }
};

QTEST_MAIN(TestListScreen)
#include "tst_list_screen.moc"
