// End-to-end: the profile in the real quorvel window against the devserver. A new member follows
// the reminder under the title bar to the profile, saves a payment account through its dialog,
// uploads a QR image through the file dialog (typed into Qt's own dialog, as a person would), sees
// the reminder go, views the stored code, switches the language from the profile, registers this
// computer, turns one e-mail switch off (still off after a restart) and signs out from the header.
// Screenshots of the profile, both dialogs and the viewer in Chinese and English at 1440 x 900 and
// 980 x 700 go to <build>/e2e-screenshots/tst_e2e_profile.
#include "e2e_harness.h"

#include "core/components/busy_button.h"
#include "core/screen_kit/dialog_host.h"
#include "features/platform/platform_controller.h"
#include "features/profile/payment_destination_panel.h"
#include "features/profile/profile_page.h"
#include "features/shell/app_shell.h"
#include "support/task_runner.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QLocale chinese(QStringLiteral("zh_CN"));
const QLocale english(QStringLiteral("en"));
constexpr int profileSection = 6;
const QString switchOff = QStringLiteral("email-notification-TASK_CANCELLED");
const QString switchOn = QStringLiteral("email-notification-TASK_EXPIRED");

ProfilePage *profileOf(AppShell &shell) {
    return qobject_cast<ProfilePage *>(shell.currentPage());
}

// The replica's profile scrolled to its end, as the window is after a long turn of the wheel.
void scrollToEnd(AppShell &shell) {
    if (ProfilePage *page = profileOf(shell)) {
        QTest::qWait(300);
        QScrollBar *bar = page->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

// The replica with the QR dialog open, as the window is after its upload button was pressed.
void openQrDialog(AppShell &shell) {
    if (ProfilePage *page = profileOf(shell))
        page->paymentPanel()->uploadQrButton()->click();
}

// Marks the view button of the stored QR code (the account's line has a hidden one too).
const QString viewTarget = QStringLiteral("e2e-view-target");
void markQrView(AppShell &shell) {
    if (ProfilePage *page = profileOf(shell))
        for (PaymentMethodRow *row : page->paymentPanel()->rows())
            if (row->method().destinationType == QStringLiteral("QR"))
                row->viewButton()->setObjectName(viewTarget);
}

// Whether a picture shows the dialog scrim: the window's white title bar, dimmed.
bool showsScrim(const QImage &image) {
    return QColor(image.pixel(image.width() / 2, 20)).lightness() < 200;
}

// Whether the amber payment-QR strip stands under the title bar.
bool showsReminderStrip(const QImage &image) {
    int amber = 0;
    for (int x = image.width() / 3; x < image.width() * 2 / 3; x += 4) {
        const QColor c(image.pixel(x, 80));
        amber += (c.red() > 230 && c.red() - c.blue() > 20) ? 1 : 0;
    }
    return amber > 20;
}

// How many pixels of the accent (a switch that is on) lie in a box around `centre`.
int accentPixels(const QImage &image, QPoint centre) {
    int count = 0;
    for (int y = centre.y() - 6; y <= centre.y() + 6; ++y)
        for (int x = centre.x() - 18; x <= centre.x() + 18; ++x) {
            const QColor c(image.pixel(x, y));
            count += (c.blue() - c.red() > 60 && c.blue() > 150) ? 1 : 0;
        }
    return count;
}

QByteArray qrPng() {
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < 240; y += 24)
        for (int x = (y / 24) % 2 * 24; x < 240; x += 48)
            painter.fillRect(x, y, 24, 24, Qt::black);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestE2eProfile : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    QTemporaryDir _files;

    void wheel(int notches) {
        _window.xdotool({"mousemove", "--window", _window.windowId(), "700", "500"});
        for (int notch = 0; notch < std::abs(notches); ++notch)
            _window.xdotool({"click", notches > 0 ? "5" : "4"});
        QTest::qWait(500);
    }

    // Clicks a control and waits for what it does. Under Xvfb without a window manager the window
    // at times takes the first press after it was resized as its own (no widget sees it); then the
    // press is made once more, as a person would press again when nothing happened.
    bool clickUntil(QPoint point, const std::function<bool()> &done, int timeoutMs) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            _window.click(point);
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < timeoutMs) {
                if (done())
                    return true;
                QTest::qWait(200);
            }
        }
        return false;
    }

    bool clickUntilScrim(QPoint point, const QString &what) {
        if (point.isNull())
            return false;
        if (clickUntil(
                point, [this] { return showsScrim(_window.grab()); }, 3000))
            return true;
        _window.grab(QStringLiteral("unexpected-") + what);
        return false;
    }

    // How many windows of quorvel are on the screen (the main window, a menu, the file dialog).
    int visibleWindows() {
        return int(
            _window
                .xdotool({"search", "--onlyvisible", "--pid", QString::number(_window.quorvel().processId())})
                .split('\n', Qt::SkipEmptyParts)
                .size());
    }

    bool reloadReplicaProfile() {
        PlatformController *replica = _window.replica();
        return replica && _window.refreshReplica() && runTask(replica->loadProfile()).succeeded();
    }

    // Waits until the replica, reloaded from the service, satisfies `condition`.
    bool waitForService(const std::function<bool(PlatformController &)> &condition, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (reloadReplicaProfile() && condition(*_window.replica()))
                return true;
            QTest::qWait(300);
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Qt's own file dialog, whatever desktop the test runs on (no portal, no desktop theme).
        qunsetenv("QT_QPA_PLATFORMTHEME");
        qunsetenv("XDG_CURRENT_DESKTOP");
        QVERIFY(_files.isValid());
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        QVERIFY2(_window.setStoredLocale(QStringLiteral("zh")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
    }

    void cleanupTestCase() { _window.stop(); }

    // The reminder's button leads a new member to the profile; the account dialog saves the
    // account, which the service then holds with the channel and the number as typed.
    void savePaymentAccount() {
        QVERIFY(reloadReplicaProfile());
        QVERIFY2(_window.waitForPicture(showsReminderStrip, 10000, QStringLiteral("payment-qr-reminder")),
                 qPrintable(_window.lastError()));
        _window.click(_window.shellPoint(QStringLiteral("payment-qr-reminder-action"), chinese));
        QTest::qWait(1500);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("profile-new-member-zh"), Seen::shell),
                 qPrintable(_window.lastError()));

        const QPoint configure =
            _window.shellPoint(QStringLiteral("configure-payment-account"), chinese, profileSection);
        QVERIFY(!configure.isNull());
        QVERIFY2(clickUntilScrim(configure, QStringLiteral("account-dialog")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        // The channel field has the focus with "BANK_TRANSFER"; Tab to the currency, Tab to the
        // holder, then the number and the bank.
        _window.keys({"Tab", "Tab"});
        _window.typeText(QStringLiteral("E2E Member"));
        _window.keys({"Tab"});
        _window.typeText(QStringLiteral("6222000011112222"));
        _window.keys({"Tab"});
        _window.typeText(QStringLiteral("Test Bank"));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("account-dialog-zh")),
                 qPrintable(_window.lastError()));
        _window.keys({"Return"});
        QVERIFY2(waitForService(
                     [](PlatformController &replica) {
                         for (const PaymentCollectionMethod &method : replica.paymentCollectionMethods())
                             if (method.destinationType == QStringLiteral("ACCOUNT") &&
                                 method.accountNumber == QStringLiteral("6222000011112222") &&
                                 method.accountHolder == QStringLiteral("E2E Member") &&
                                 method.bankName == QStringLiteral("Test Bank") &&
                                 method.paymentChannel == QStringLiteral("BANK_TRANSFER"))
                                 return true;
                         return false;
                     },
                     10000),
                 "the service holds no such payment account");
        QTest::qWait(800);
        QVERIFY(!showsScrim(_window.grab(QStringLiteral("profile-account-saved-zh"))));
        // Still no QR: the strip stays.
        QVERIFY(showsReminderStrip(_window.grab()));
    }

    // The QR dialog's pick button opens the file dialog; the path is typed into it; Save uploads
    // the image and stores the code; the strip under the title bar goes.
    void uploadQrImage() {
        QVERIFY(_window.replica());
        wheel(-60);
        const QString path = _files.filePath(QStringLiteral("my-payment-code.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray png = qrPng();
        file.write(png);
        file.close();

        QVERIFY2(
            clickUntilScrim(_window.shellPoint(QStringLiteral("upload-payment-qr"), chinese, profileSection),
                            QStringLiteral("qr-dialog")),
            qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("qr-dialog-zh")), qPrintable(_window.lastError()));
        const QPoint pick = _window.shellPoint(QStringLiteral("select-payment-qr-image"), chinese,
                                               profileSection, openQrDialog);
        QVERIFY(!pick.isNull());
        _window.click(pick);
        // The file dialog is a window of its own, titled with the pick button's text.
        QString dialogId;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(dialogId =
                  _window.xdotool({"search", "--onlyvisible", "--name", QStringLiteral("选择二维码图片")})
                      .section('\n', 0, 0)
                      .trimmed())
                 .isEmpty(),
            10000);
        _window.xdotool({"windowfocus", "--sync", dialogId});
        QTest::qWait(600);
        _window.typeText(path);
        QTest::qWait(300);
        _window.keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(
            _window.xdotool({"search", "--onlyvisible", "--name", QStringLiteral("选择二维码图片")})
                .trimmed()
                .isEmpty(),
            10000);
        _window.focusWindow();
        QTest::qWait(800);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("qr-dialog-chosen-zh")),
                 qPrintable(_window.lastError()));
        // The pick button has the focus again; Tab to the channel field, Enter saves.
        _window.keys({"Tab", "Return"});
        QVERIFY2(
            waitForService([](PlatformController &replica) { return replica.hasActivePaymentQr(); }, 15000),
            "the service holds no active payment QR");
        QVERIFY2(_window.waitForPicture([](const QImage &image) { return !showsReminderStrip(image); }, 10000,
                                        QStringLiteral("reminder-gone")),
                 qPrintable(_window.lastError()));
        QTest::qWait(500);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("profile-qr-saved-zh"), Seen::shell),
                 qPrintable(_window.lastError()));
        // What went up is the picked file, byte for byte.
        qint64 assetId = 0;
        for (const PaymentCollectionMethod &method : _window.replica()->paymentCollectionMethods())
            if (method.destinationType == QStringLiteral("QR") && method.qrAssetId)
                assetId = *method.qrAssetId;
        const auto downloaded = runTask(_window.replica()->paymentCollectionQr(assetId));
        QVERIFY(downloaded.succeeded());
        QCOMPARE(*downloaded.value, png);
    }

    // The view button downloads the code and shows it.
    void viewQr() {
        wheel(-60);
        const QPoint view = _window.shellPoint(viewTarget, chinese, profileSection, markQrView);
        QVERIFY(!view.isNull());
        QVERIFY2(clickUntilScrim(view, QStringLiteral("qr-viewer")), qPrintable(_window.lastError()));
        QTest::qWait(1200);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("qr-viewer-zh")), qPrintable(_window.lastError()));
        _window.keys({"Escape"});
        QVERIFY2(_window.waitForPicture([](const QImage &image) { return !showsScrim(image); }, 8000,
                                        QStringLiteral("viewer-closed")),
                 qPrintable(_window.lastError()));
    }

    // The language selector at the end of the page switches the window to English.
    void changeLanguage() {
        wheel(60);
        const QPoint selector = _window.shellPoint(QStringLiteral("profile-locale-selector"), chinese,
                                                   profileSection, scrollToEnd);
        QVERIFY(!selector.isNull());
        // The menu is a window of its own; it opens on Chinese, and the next entry is English.
        const int windows = visibleWindows();
        QVERIFY2(clickUntil(
                     selector, [&] { return visibleWindows() > windows; }, 3000),
                 "the menu did not open");
        QTest::qWait(400);
        _window.keys({"Down", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(_window.storedLocale(), QStringLiteral("en"), 10000);
        QVERIFY2(_window.waitForLog(QStringLiteral("PUT /api/v1/members/me/preferences/language"), 10000),
                 qPrintable(_window.lastError()));
        QTest::qWait(600);
        wheel(-60);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("profile-en"), Seen::shell),
                 qPrintable(_window.lastError()));
        QVERIFY2(clickUntilScrim(
                     _window.shellPoint(QStringLiteral("configure-payment-account"), english, profileSection),
                     QStringLiteral("account-dialog-en")),
                 qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("account-dialog-en")),
                 qPrintable(_window.lastError()));
        _window.keys({"Escape"});
        QTest::qWait(500);
        QVERIFY2(
            clickUntilScrim(_window.shellPoint(QStringLiteral("upload-payment-qr"), english, profileSection),
                            QStringLiteral("qr-dialog-en")),
            qPrintable(_window.lastError()));
        QTest::qWait(300);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("qr-dialog-en")), qPrintable(_window.lastError()));
        _window.keys({"Escape"});
        QTest::qWait(500);
        QVERIFY2(clickUntilScrim(_window.shellPoint(viewTarget, english, profileSection, markQrView),
                                 QStringLiteral("qr-viewer-en")),
                 qPrintable(_window.lastError()));
        QTest::qWait(1200);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("qr-viewer-en")), qPrintable(_window.lastError()));
        _window.keys({"Escape"});
        QTest::qWait(500);
    }

    // Registering this computer adds a device to the service's list.
    void registerDevice() {
        QVERIFY(reloadReplicaProfile());
        const qsizetype before = _window.replica()->devices().size();
        wheel(60);
        const QPoint registerButton =
            _window.shellPoint(QStringLiteral("register-device"), english, profileSection, scrollToEnd);
        QVERIFY(!registerButton.isNull());
        QVERIFY2(clickUntil(
                     registerButton,
                     [this, before] {
                         return reloadReplicaProfile() && _window.replica()->devices().size() > before;
                     },
                     5000),
                 "the service holds no new device");
        QTest::qWait(600);
        _window.grab(QStringLiteral("profile-device-registered-en"));
    }

    // One e-mail switch turned off stays off in the service and in the window after a restart.
    void emailSwitchStaysOffAfterRestart() {
        wheel(60);
        const QPoint off = _window.shellPoint(switchOff, english, profileSection, scrollToEnd);
        const QPoint on = _window.shellPoint(switchOn, english, profileSection, scrollToEnd);
        QVERIFY(!off.isNull() && !on.isNull());
        QVERIFY(accentPixels(_window.grab(), off) > 40);
        _window.click(off);
        QVERIFY2(waitForService(
                     [](PlatformController &replica) {
                         const auto preferences = replica.notificationPreferences();
                         return preferences && preferences->emailEnabled &&
                                !preferences->typeEnabled.value(QStringLiteral("TASK_CANCELLED"), true) &&
                                preferences->typeEnabled.value(QStringLiteral("TASK_EXPIRED"), true);
                     },
                     10000),
                 "the service did not store the switch");
        QTRY_VERIFY_WITH_TIMEOUT(accentPixels(_window.grab(), off) == 0, 5000);

        QVERIFY2(_window.closeAndExpectExitZero(_window.shellPoint(QStringLiteral("window-close"), english)),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::shell, 30000), qPrintable(_window.lastError()));
        _window.focusWindow();
        _window.keys({"ctrl+7"});
        QTest::qWait(1500);
        wheel(60);
        const QImage after = _window.grab(QStringLiteral("profile-switch-off-after-restart-en"));
        QCOMPARE(accentPixels(after, off), 0);
        QVERIFY(accentPixels(after, on) > 40);
    }

    // Sign-out from the profile's header leads back to the login screen.
    void signOut() {
        wheel(-60);
        const QPoint logout = _window.shellPoint(QStringLiteral("profile-logout"), english, profileSection);
        QVERIFY(!logout.isNull());
        _window.click(logout);
        QVERIFY2(_window.waitToSee(Seen::login, 15000), qPrintable(_window.lastError()));
        QVERIFY(!QFile::exists(_window.dataPath(QStringLiteral("localappdata/Vantiro/session.dat"))));
    }
};

QTEST_MAIN(TestE2eProfile)
#include "tst_e2e_profile.moc"
