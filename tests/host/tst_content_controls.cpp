// The frameless window's resize border and the content under it: a press within the border on a
// control of the content (a window button, a scroll bar, a sidebar item) reaches the control; a
// press on the border anywhere else is the start of a resize and reaches nothing below it.
#include "host/content_controls.h"
#include "host/host_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace quorvel;

namespace {

// A window laid out like the shell at its edges: a close button in the top-right corner, a scroll
// bar along the right edge, a sidebar item at the left edge and a plain title text at the top.
struct EdgeContent {
    HostWindow window;
    QPushButton *close = new QPushButton(QStringLiteral("x"), window.view());
    QScrollBar *scrollBar = new QScrollBar(Qt::Vertical, window.view());
    QPushButton *sidebarItem = new QPushButton(QStringLiteral("Marketplace"), window.view());
    QLabel *title = new QLabel(QStringLiteral("quorvel"), window.view());
    QPushButton *disabled = new QPushButton(QStringLiteral("off"), window.view());
    QLineEdit *field = new QLineEdit(window.view());

    EdgeContent() {
        close->setGeometry(1440 - 46, 0, 46, 40);
        scrollBar->setGeometry(1440 - 10, 56, 10, 700);
        sidebarItem->setGeometry(0, 120, 232, 44);
        title->setGeometry(200, 0, 400, 40);
        disabled->setGeometry(0, 300, 100, 40);
        disabled->setEnabled(false);
        field->setGeometry(0, 400, 200, 32);
    }
};

} // namespace

class TestContentControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsUnderThePointer_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("control");
        QTest::newRow("close button's corner") << QPoint(1439, 0) << true;
        QTest::newRow("scroll bar at the right edge") << QPoint(1437, 300) << true;
        QTest::newRow("left end of a sidebar item") << QPoint(0, 130) << true;
        QTest::newRow("text field") << QPoint(2, 410) << true;
        QTest::newRow("title text") << QPoint(300, 2) << false;
        QTest::newRow("disabled button") << QPoint(2, 310) << false;
        QTest::newRow("empty content") << QPoint(700, 500) << false;
    }
    void controlsUnderThePointer() {
        QFETCH(QPoint, point);
        QFETCH(bool, control);
        EdgeContent content;
        content.window.showAfterFirstFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&content.window));
        QCOMPARE(isContentControlAt(&content.window, point), control);
    }

    // On Linux the host's edge filter sees the press first (Windows answers the hit test instead).
    void pressWithinTheBorder_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("clicked"); // which control a click there reaches, or nothing
        QTest::newRow("close button's corner") << QPoint(1439, 0) << "close";
        QTest::newRow("top of the close button") << QPoint(1420, 2) << "close";
        QTest::newRow("left end of a sidebar item") << QPoint(1, 140) << "sidebar";
        QTest::newRow("scroll bar at the right edge") << QPoint(1438, 700) << "scroll bar";
        QTest::newRow("border over the title text") << QPoint(300, 1) << "";
        QTest::newRow("inside, away from the border") << QPoint(210, 140) << "sidebar";
    }
    void pressWithinTheBorder() {
#ifdef Q_OS_WIN
        QSKIP("the Windows frame answers the hit test; see the Windows-layer tests");
#endif
        QFETCH(QPoint, point);
        QFETCH(QString, clicked);
        EdgeContent content;
        content.window.showAfterFirstFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&content.window));
        QStringList reached;
        connect(content.close, &QPushButton::clicked, this, [&] { reached << "close"; });
        connect(content.sidebarItem, &QPushButton::clicked, this, [&] { reached << "sidebar"; });
        QSignalSpy scrolled(content.scrollBar, &QScrollBar::actionTriggered);
        QTest::mouseClick(content.window.windowHandle(), Qt::LeftButton, {}, point);
        if (!scrolled.isEmpty())
            reached << "scroll bar";
        QCOMPARE(reached, clicked.isEmpty() ? QStringList() : QStringList{clicked});
    }
};

QTEST_MAIN(TestContentControls)
#include "tst_content_controls.moc"
