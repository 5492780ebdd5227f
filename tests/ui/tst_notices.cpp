// The notices drawn inside the window: placement, colours, their turns,
// expiry, clicks passing through, and removing them all at once.

#include "core/components/notice_host.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include "image_checks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;

class NoticesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void init() {
        _window = new QWidget;
        AppTheme::setSurface(_window, QStringLiteral("page"));
        _window->resize(1000, 600);
        _button = new QPushButton(QStringLiteral("under the notice"), _window);
        _button->setGeometry(0, 500, 1000, 100);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window));
    }

    void cleanup() { delete _window; }

    void kinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("foreground");
        QTest::addColumn<bool>("floating");
        QTest::newRow("error") << "error" << QRgb(0xFFE5484D) << QRgb(0xFFFFFFFF) << true;
        QTest::newRow("success") << "success" << QColor(0x2E3140).rgba() << QColor(0xF3F4F8).rgba() << true;
        QTest::newRow("plain") << "plain" << QColor(0x2E3140).rgba() << QColor(0xF3F4F8).rgba() << false;
    }

    // Floating bars stand 16 above the bottom edge, centred, at most 640 wide;
    // plain bars lie on the edge across the whole width.
    void kinds() {
        QFETCH(QString, kind);
        QFETCH(QRgb, background);
        QFETCH(QRgb, foreground);
        QFETCH(bool, floating);
        NoticeHost *host = NoticeHost::of(_button);
        const QString text = QStringLiteral("操作失败，请稍后重试");
        NoticeBar *bar = kind == QLatin1String("error")     ? host->showError(text)
                         : kind == QLatin1String("success") ? host->showSuccess(text)
                                                            : host->showPlain(text);
        QCOMPARE(host->current(), bar);
        QCOMPARE(bar->parentWidget(), _window);
        QCOMPARE(bar->objectName(), QStringLiteral("notice-") + kind);
        QCOMPARE(bar->text(), text);
        QVERIFY(bar->isVisible());

        const QRect box = bar->barRect().translated(bar->pos());
        if (floating) {
            QCOMPARE(box.bottom(), 600 - 16 - 1);
            QCOMPARE(box.width(), NoticeBar::maxFloatingWidth);
            QCOMPARE(box.left(), (1000 - 640) / 2);
        } else {
            QCOMPARE(box, QRect(0, 600 - box.height(), 1000, box.height()));
        }

        const QImage image = _window->grab().toImage();
        QCOMPARE(image.pixelColor(box.left() + 12, box.center().y()).rgba(), background);
        QCOMPARE(bar->label()->palette().color(QPalette::WindowText).rgba(), foreground);
        // The text is drawn in the foreground colour somewhere on the bar.
        QVERIFY(test::containsColor(image, QColor::fromRgba(foreground), box));
    }

    // A long message wraps inside the bar rather than being cut.
    void longTextWraps() {
        _window->resize(420, 600);
        const QString text =
            QStringLiteral("An error with a long explanation that cannot fit on one line of a "
                           "narrow window, followed by a trace number (追踪号 abc-123)");
        NoticeBar *bar = NoticeHost::of(_window)->showError(text);
        QVERIFY(bar->label()->height() > 2 * bar->label()->fontMetrics().height() - 4);
        QVERIFY(bar->barRect().width() <= 420 - 32);
        QVERIFY(bar->label()->geometry().bottom() < bar->barRect().bottom());
    }

    // A notice shown while another is on screen waits its turn: a success followed at once by an
    // error shows both, one after the other, each for its time; the same message twice shows once.
    void noticesWaitTheirTurn() {
        NoticeHost *host = NoticeHost::of(_window);
        host->setDisplayTime(150);
        // The clock starts before the first notice is shown: its display time runs from there.
        QElapsedTimer clock;
        clock.start();
        QPointer<NoticeBar> first = host->showSuccess(QStringLiteral("Task published"));
        QPointer<NoticeBar> second = host->showError(QStringLiteral("Enter a valid amount"));
        QCOMPARE(host->showError(QStringLiteral("Enter a valid amount")), second.data());
        QCOMPARE(host->current(), first.data());
        QVERIFY(first->isVisible());
        QVERIFY(!second->isVisible());
        QCOMPARE(host->waitingCount(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(host->current(), second.data(), 2000);
        QVERIFY(clock.elapsed() >= 140);
        QVERIFY(second->isVisible());
        QVERIFY(!first || !first->isVisible());
        QCOMPARE(second->geometry().bottom(), first ? first->geometry().bottom() : second->geometry().bottom());
        // The second is shown for its own time after the first: two display times in all (less the
        // few percent a coarse timer may fire early).
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 2000);
        QVERIFY(clock.elapsed() >= 280);
        QCOMPARE(host->current(), nullptr);
        QCOMPARE(host->waitingCount(), 0);
    }

    void noticeDisappearsAfterDisplayTime() {
        NoticeHost *host = NoticeHost::of(_window);
        QCOMPARE(host->displayTime(), NoticeHost::defaultDisplayTime);
        host->setDisplayTime(60);
        QPointer<NoticeBar> bar = host->showSuccess(QStringLiteral("Post published"));
        QVERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(bar.isNull(), 2000);
        QCOMPARE(host->current(), nullptr);
    }

    void clicksPassThrough() {
        NoticeBar *bar = NoticeHost::of(_window)->showError(QStringLiteral("blocked?"));
        const QPoint centre = bar->geometry().center();
        QCOMPARE(_window->childAt(centre), _button);
        QSignalSpy clicked(_button, &QPushButton::clicked);
        QTest::mouseClick(_button, Qt::LeftButton, {}, _button->mapFrom(_window, centre));
        QCOMPARE(clicked.count(), 1);
    }

    void followsWindowResize() {
        NoticeBar *bar = NoticeHost::of(_window)->showPlain(QStringLiteral("No messages right now"));
        _window->resize(700, 450);
        QCOMPARE(bar->geometry().bottom(), 449);
        QCOMPARE(bar->width(), 700);
    }

    // After sign-out the application removes every notice of the window, those waiting their turn
    // and those of an inner area (a dialog card) included: none shows later.
    void clearAllRemovesEveryNotice() {
        auto *card = new QWidget(_window);
        card->setGeometry(200, 100, 500, 300);
        card->show();
        NoticeHost *windowHost = NoticeHost::of(_window);
        NoticeHost *cardHost = NoticeHost::attach(card);
        QVERIFY(windowHost != cardHost);
        QCOMPARE(NoticeHost::of(card), windowHost);
        windowHost->setDisplayTime(60);
        windowHost->showError(QStringLiteral("one"));
        windowHost->showSuccess(QStringLiteral("two, waiting"));
        cardHost->showPlain(QStringLiteral("No comments yet"));
        QCOMPARE(cardHost->current()->parentWidget(), card);

        NoticeHost::clearAll(_button);
        QCOMPARE(windowHost->current(), nullptr);
        QCOMPARE(windowHost->waitingCount(), 0);
        QCOMPARE(cardHost->current(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(_window->findChildren<NoticeBar *>().isEmpty());
        QTest::qWait(150);
        QCOMPARE(windowHost->current(), nullptr);
        QVERIFY(_window->findChildren<NoticeBar *>().isEmpty());
    }

    // The trading screens' success: green, with a white check-circle before the text.
    void greenSuccessWithIcon() {
        NoticeBar *bar =
            NoticeHost::of(_window)->show(QStringLiteral("Task published"), NoticeStyle::successGreen());
        QCOMPARE(bar->objectName(), QStringLiteral("notice-success-green"));
        auto *icon = bar->findChild<QLabel *>(QStringLiteral("notice-icon"));
        QVERIFY(icon);
        QVERIFY(icon->geometry().right() < bar->label()->geometry().left());
        QVERIFY(test::containsColor(icon->pixmap().toImage(), Qt::white));
        const QRect box = bar->barRect().translated(bar->pos());
        QCOMPARE(_window->grab().toImage().pixelColor(box.left() + 8, box.center().y()).rgb(),
                 QColor(0x17A673).rgb());
    }

private:
    QWidget *_window = nullptr;
    QPushButton *_button = nullptr;
};

QTEST_MAIN(NoticesTest)
#include "tst_notices.moc"
