// The host window: its initial geometry and minimum, the view the library draws into, the window
// kept transparent until its first frame is drawn, and which edges a press near the border resizes.
#include "host/edge_resize_filter.h"
#include "host/host_window.h"

#include <QLabel>
#include <QLayout>
#include <QPaintEvent>
#include <QtTest>

using namespace quorvel;

namespace {
// Counts its paint events, standing in for the application's root.
class PaintCounter : public QLabel {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override {
        ++paints;
        QLabel::paintEvent(event);
    }
};
} // namespace

class TestHostWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geometryAndFirstFrame() {
        HostWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("quorvel"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.geometry(), QRect(80, 60, 1440, 900));
        QCOMPARE(window.minimumSize(), QSize(980, 680));
        QVERIFY(!window.isVisible());
        QVERIFY(window.view()->layout());

        auto *content = new PaintCounter;
        window.view()->layout()->addWidget(content);
        QSignalSpy shown(&window, &HostWindow::firstFrameShown);
        window.showAfterFirstFrame();
        // Laid out at once, transparent until the first frame has been drawn, then opaque.
        QCOMPARE(content->size(), QSize(1440, 900));
        QVERIFY(!window.firstFrameDrawn());
        QCOMPARE(window.windowOpacity(), 0.0);
        QVERIFY(shown.wait());
        QVERIFY(content->paints >= 1);
        QVERIFY(window.firstFrameDrawn());
        QCOMPARE(window.windowOpacity(), 1.0);
        QVERIFY(window.isVisible());
        window.showAfterFirstFrame(); // later calls only show
        QTest::qWait(50);
        QCOMPARE(shown.count(), 1);
    }

    void edges_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        const QSize size(1440, 900);
        QTest::newRow("inside") << QPoint(700, 400) << 0;
        QTest::newRow("left border") << QPoint(5, 400) << int(Qt::LeftEdge);
        QTest::newRow("just inside left") << QPoint(6, 400) << 0;
        QTest::newRow("right border") << QPoint(1434, 400) << int(Qt::RightEdge);
        QTest::newRow("top-left corner") << QPoint(0, 0) << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("bottom-right corner") << QPoint(1439, 899) << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("bottom border") << QPoint(700, 895) << int(Qt::BottomEdge);
    }
    void edges() {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        QCOMPARE(int(EdgeResizeFilter::edgesAt(point, QSize(1440, 900), EdgeResizeFilter::defaultBorder)),
                 edges);
    }
};

QTEST_MAIN(TestHostWindow)
#include "tst_host_window.moc"
