// Pull-to-refresh on a scroll column: a drag down from the top past the threshold (mouse or
// touch) refreshes once with a visible indicator; a short drag, a drag lower in the column and a
// click do not.

#include "core/screen_kit/pull_to_refresh.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTimer>

#include <chrono>
#include <memory>

using namespace quorvel;
using namespace std::chrono_literals;

class TestPullToRefresh : public QObject {
    Q_OBJECT

    std::unique_ptr<QScrollArea> _scroll;
    PullToRefresh *_pull = nullptr;
    QPushButton *_button = nullptr;
    int _refreshes = 0;
    int _finished = 0;

    // Presses at `from`, moves down by `distance` in steps, releases.
    void drag(QPoint from, int distance) {
        QWidget *viewport = _scroll->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(0, distance * step / 10)),
                             viewport->mapToGlobal(QPointF(from + QPoint(0, distance * step / 10))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, distance));
    }

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void init() {
        _refreshes = 0;
        _finished = 0;
        _scroll = std::make_unique<QScrollArea>();
        _scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        _button = new QPushButton(QStringLiteral("a card button"));
        column->addWidget(_button);
        for (int i = 0; i < 40; ++i)
            column->addWidget(new QLabel(QStringLiteral("row %1").arg(i)));
        _scroll->setWidget(content);
        _scroll->resize(500, 400);
        _pull = new PullToRefresh(_scroll.get(), [this]() -> QCoro::Task<void> {
            ++_refreshes;
            QTimer timer;
            timer.start(60ms);
            co_await timer;
            ++_finished;
        });
        _scroll->show();
        QVERIFY(QTest::qWaitForWindowExposed(_scroll.get()));
    }

    void cleanup() { _scroll.reset(); }

    void drags_data() {
        QTest::addColumn<int>("scrolledTo");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("past the threshold at the top") << 0 << 200 << 1;
        QTest::newRow("short pull") << 0 << 60 << 0;
        QTest::newRow("upwards") << 0 << -200 << 0;
        QTest::newRow("scrolled down") << 120 << 200 << 0;
    }

    void drags() {
        QFETCH(int, scrolledTo);
        QFETCH(int, distance);
        QFETCH(int, refreshes);
        _scroll->verticalScrollBar()->setValue(scrolledTo);
        QSignalSpy triggered(_pull, &PullToRefresh::triggered);
        drag(QPoint(250, 200), distance);
        QCOMPARE(triggered.count(), refreshes);
        QCOMPARE(_refreshes, refreshes);
        if (refreshes) {
            // The indicator shows a spinner while the refresh runs, then goes back up.
            QVERIFY(_pull->isRefreshing());
            QVERIFY(_pull->indicator()->isVisible());
            QTRY_COMPARE(_finished, 1);
            QVERIFY(!_pull->isRefreshing());
        }
        QTRY_VERIFY(!_pull->indicator()->isVisible());
        QCOMPARE(_pull->pullDistance(), 0);
    }

    // While pulling the indicator follows the pointer; a second pull during a refresh does nothing.
    void indicatorFollowsAndRefreshIsSingle() {
        QWidget *viewport = _scroll->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(250, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(250, 180), viewport->mapToGlobal(QPointF(250, 180)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QVERIFY(_pull->isPulling());
        QCOMPARE(_pull->pullDistance(), 40);
        QVERIFY(_pull->indicator()->isVisible());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(250, 180));
        QCOMPARE(_refreshes, 1); // 80 of travel is exactly the threshold
        drag(QPoint(250, 100), 200);
        QCOMPARE(_refreshes, 1);
        QTRY_COMPARE(_finished, 1);
    }

    // A click on a control in the column stays a click and starts nothing.
    void clickStaysAClick() {
        QSignalSpy clicked(_button, &QPushButton::clicked);
        QTest::mouseClick(_button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(_refreshes, 0);
    }

    // A finger dragged down from the top refreshes too.
    void touchDrag() {
        static QPointingDevice *touchscreen = QTest::createTouchDevice();
        QWidget *window = _scroll->window();
        const QPoint start = _scroll->viewport()->mapTo(window, QPoint(250, 150));
        QTest::touchEvent(window, touchscreen).press(0, start, window);
        for (int step = 1; step <= 10; ++step)
            QTest::touchEvent(window, touchscreen).move(0, start + QPoint(0, 20 * step), window);
        QTest::touchEvent(window, touchscreen).release(0, start + QPoint(0, 200), window);
        QCOMPARE(_refreshes, 1);
        QTRY_COMPARE(_finished, 1);
    }
};

QTEST_MAIN(TestPullToRefresh)
#include "tst_pull_to_refresh.moc"
