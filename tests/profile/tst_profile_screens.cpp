// The profile screen, its two dialogs and the QR viewer as the shell shows them, in every language
// at both window sizes: every text fits (or is cut on purpose), nothing overlaps, every character
// is drawn. The pictures are kept under screens/ in the build folder for people to look at.
#include "profile_fixture.h"

#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "features/profile/payment_destination_panel.h"
#include "features/profile/payment_qr_dialog.h"
#include "features/profile/profile_page.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

class TestProfileScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screens_data() { addLanguageSizeRows(); }
    void screens() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        ProfileFixture f(size, locale.name(), ProfileFixture::Frame::shell, true, false);
        f.setPaymentMethods({f.accountMethod(), f.qrMethod({{"status", "PENDING_REVIEW"}})});
        f.setDevices({f.device(7, {{"deviceType", "ANDROID"}, {"osName", "android"}}), f.device(8)});
        f.service.answer("GET", QStringLiteral("/api/v1/media/assets/900001/content"),
                         FakeResponse::raw(200, pngBytes(QSize(240, 240)), "image/png"));
        f.build(ProfileFixture::Frame::shell);
        QVERIFY(f.waitLoaded());
        showAt(f.window.get(), size);
        saveScreenshot(f.window.get(), QStringLiteral("profile ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        QVERIFY_SCREEN_READABLE(f.window.get());
        QVERIFY_NO_LONE_LINES(f.window.get());
        // The whole column as it scrolls, for people to look at.
        saveScreenshot(f.page->scrollArea()->widget(), QStringLiteral("profile full ") + tag);

        PaymentDestinationPanel *payment = f.page->paymentPanel();
        const auto check = [&](const QString &name) {
            QTRY_VERIFY(f.dialog());
            f.settle();
            saveScreenshot(f.window.get(), name + QLatin1Char(' ') + tag);
            QVERIFY_TEXT_FITS(f.window.get());
            QVERIFY_SCREEN_READABLE(f.window.get());
            QVERIFY_NO_LONE_LINES(f.window.get());
        };

        QTest::mouseClick(payment->configureAccountButton(), Qt::LeftButton);
        check(QStringLiteral("profile account dialog"));
        f.dialog()->reject();
        QTRY_VERIFY(!f.dialog());

        // The QR dialog, first as it opens (the stored code is kept), then with a chosen image.
        QTest::mouseClick(payment->uploadQrButton(), Qt::LeftButton);
        check(QStringLiteral("profile qr dialog"));
        QTemporaryDir dir;
        const QString image =
            writeFile(dir.filePath(QStringLiteral("wechat-pay-收款码-2024.png")), pngBytes());
        auto *qr = f.dialogAs<PaymentQrDialog>();
        QVERIFY(qr);
        QTest::mouseClick(qr->pickButton(), Qt::LeftButton);
        QVERIFY(chooseInFileDialog(image));
        QTRY_VERIFY(qr->selection().has_value());
        check(QStringLiteral("profile qr dialog chosen"));
        f.dialog()->reject();
        QTRY_VERIFY(!f.dialog());

        QTest::mouseClick(payment->rows().last()->viewButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialog());
        QTRY_VERIFY(f.dialog()->findChild<QWidget *>(QStringLiteral("payment-qr-viewer-image"))->isVisible());
        check(QStringLiteral("profile qr viewer"));
        f.dialog()->reject();
        QTRY_VERIFY(!f.dialog());

        f.service.answer("GET", QStringLiteral("/api/v1/media/assets/900001/content"),
                         FakeResponse::raw(200, pngBytes().left(60), "image/png"));
        QTest::mouseClick(payment->rows().last()->viewButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialog());
        QTRY_VERIFY(
            f.dialog()->findChild<QWidget *>(QStringLiteral("payment-qr-viewer-failure"))->isVisible());
        check(QStringLiteral("profile qr viewer failed"));
        f.dialog()->reject();
    }
};

QTEST_MAIN(TestProfileScreens)
#include "tst_profile_screens.moc"
