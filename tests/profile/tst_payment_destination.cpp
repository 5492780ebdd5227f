// Where the member is paid, as a member sets it up on the profile: the panel's lines and reminder,
// the account dialog's checks and what it sends, the QR dialog with its image rule, the pick through
// the file dialog and its failures, the re-storing of a stored code, the viewer, and failed saves.
#include "profile_fixture.h"

#include "core/components/app_badge.h"
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/clamped_label.h"
#include "core/components/currency_box.h"
#include "core/components/form_field.h"
#include "core/components/notice_host.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/media/qr_image_content_type.h"
#include "features/platform/platform_controller.h"
#include "features/profile/payment_account_dialog.h"
#include "features/profile/payment_destination_panel.h"
#include "features/profile/payment_qr_dialog.h"
#include "features/profile/payment_qr_viewer.h"
#include "features/profile/profile_page.h"
#include "features/shell/app_shell.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The fixture scripts the GET on this path through setPaymentMethods(); the tests script and look
// up the PUT that saves a method.
const QString methodsPath = QStringLiteral("/api/v1/members/me/payment-collection-codes");
const QString uploadPath = QStringLiteral("/api/v1/media/assets");
// The number in the path is the asset id that qrMethod() puts into its record by default, so the
// viewer of such a record downloads from here.
const QString contentPath = QStringLiteral("/api/v1/media/assets/900001/content");
// The same digits as the default of accountMethod(). The panel may show the last four, 2233, but
// not the whole.
const QString fullNumber = QStringLiteral("6222020200112233");

// Keeps the order in which the service recorded the requests. Method and path must match exactly,
// so a GET on the same path is not counted as a save.
QList<RecordedRequest> requestsTo(ProfileFixture &f, const QByteArray &method, const QString &path) {
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : f.service.server().requests())
        if (request.method == method && request.path == path)
            found.append(request);
    return found;
}

// Sends key events instead of calling setText(), so the field reacts as it does to a person
// typing. The Backspace removes the selected old text first, which means that an empty `text`
// leaves the field blank.
void typeInto(QLineEdit *field, const QString &text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The stored method a save sends back.
FakeResponse savedMethod(const QByteArray &method) {
    return FakeResponse::ok(method);
}

} // namespace

// Qt Test runs each slot that has a `_data` partner once per row of that table. No state passes
// between runs: each test makes its own fixture, or its own dialog in vanishedFile(). Most tests
// create the fixture without a page, script the answers and then call build(), because the first
// load would otherwise read the service's standing answers. Results that arrive through the event
// loop are polled with QTRY macros, while a plain QCOMPARE or QVERIFY checks what must hold at
// that moment.
class TestPaymentDestination : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reminder depends on an active QR method that has an image, while the view button depends
    // on the image alone. `subtitles` and `viewButtons` hold one entry per expected row, in the
    // same order as `methods`.
    void panel_data() {
        QTest::addColumn<QList<QByteArray>>("methods");
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<QStringList>("subtitles");
        QTest::addColumn<QList<bool>>("viewButtons");
        QTest::newRow("none") << QList<QByteArray>() << true << QStringList() << QList<bool>();
        QTest::newRow("an active QR") << QList<QByteArray>{ProfileFixture::qrMethod()} << false
                                      << QStringList{QStringLiteral("个人收款码")} << QList<bool>{true};
        // Not active yet, so the reminder stays, but the image exists and can be viewed.
        QTest::newRow("a QR under review")
            << QList<QByteArray>{ProfileFixture::qrMethod({{"status", "PENDING_REVIEW"}})} << true
            << QStringList{QStringLiteral("个人收款码")} << QList<bool>{true};
        // The status alone is not enough: without an image the code does not count as active for
        // the reminder, and there is nothing to view.
        QTest::newRow("an active QR without image")
            << QList<QByteArray>{ProfileFixture::qrMethod({{"qrAssetId", nullptr}})} << true
            << QStringList{QStringLiteral("个人收款码")} << QList<bool>{false};
        // The account comes first in the answer and must stay first on the panel. Its number
        // 6222020200112233 is cut down to the last four digits, 2233.
        QTest::newRow("an account, then a QR")
            << QList<QByteArray>{ProfileFixture::accountMethod(), ProfileFixture::qrMethod()} << false
            << QStringList{QStringLiteral("VCB Nguyen Lan · •••• 2233"), QStringLiteral("个人收款码")}
            << QList<bool>{false, true};
        // With all three parts null only the fixed text is left: the space between bank and
        // holder, the separator and the dots. That is why the expected line starts with two
        // spaces.
        QTest::newRow("an account without bank, holder or number")
            << QList<QByteArray>{ProfileFixture::accountMethod(
                   {{"bankName", nullptr}, {"accountHolder", nullptr}, {"accountNumber", nullptr}})}
            << true << QStringList{QStringLiteral("  · ••••")} << QList<bool>{false};
        // Values the application does not know must still give a row that shows them as sent. The
        // unknown status does not count as active, so the reminder stays.
        QTest::newRow("unknown currency and status")
            << QList<QByteArray>{ProfileFixture::qrMethod({{"currency", "EUR"}, {"status", "SUSPENDED"}})}
            << true << QStringList{QStringLiteral("个人收款码")} << QList<bool>{true};
    }

    // The lines in the service's order, the view button only on QR lines with an image, the
    // reminder only while no active QR exists, and never the whole account number.
    void panel() {
        QFETCH(QList<QByteArray>, methods);
        QFETCH(bool, reminder);
        QFETCH(QStringList, subtitles);
        QFETCH(QList<bool>, viewButtons);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        f.setPaymentMethods(methods);
        f.build();
        QVERIFY(f.waitLoaded());
        PaymentDestinationPanel *panel = f.page->paymentPanel();
        QCOMPARE(panel->reminder()->isVisible(), reminder);
        // The controller's answer and the panel's reminder are held to the same expectation, so
        // the two cannot drift apart.
        QCOMPARE(f.controller->hasActivePaymentQr(), !reminder);
        QCOMPARE(panel->emptyLabel()->isVisible(), methods.isEmpty());
        if (methods.isEmpty())
            QCOMPARE(panel->emptyLabel()->text(), QStringLiteral("尚未配置收款方式，配置后才能抢单。"));
        const QList<PaymentMethodRow *> rows = panel->rows();
        // Checked before the loop, because a mismatch ends the test here and the loop uses the row
        // number as an index into the expected lists.
        QCOMPARE(rows.size(), subtitles.size());
        for (int i = 0; i < rows.size(); ++i) {
            // Reads the controller's list at the same index, so a panel that reorders its rows
            // fails on the title or the badge.
            const PaymentCollectionMethod method = f.controller->paymentCollectionMethods().at(i);
            QCOMPARE(rows[i]->titleLabel()->text(),
                     method.paymentChannel + QStringLiteral(" · ") + method.currency);
            QCOMPARE(rows[i]->subtitleLabel()->text(), subtitles[i]);
            QCOMPARE(rows[i]->viewButton()->isVisible(), viewButtons[i]);
            QCOMPARE(rows[i]->statusBadge()->text(), method.status);
        }
        // Goes through the whole window, tooltips and accessible names included, so the number
        // cannot slip out beside the row's own labels.
        for (const QString &text : f.visibleTexts())
            QVERIFY2(!text.contains(fullNumber), qPrintable(text));
    }

    void accountDialog_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("bank");
        // The fields in error (channel, holder, number); empty when the form is sent.
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("sentChannel");
        QTest::addColumn<QString>("sentNumber");
        QTest::addColumn<QVariant>("sentBank");
        // "  123  " is seven characters long but only three after trimming, so it is refused; the
        // next row has four and passes. Together they fix the limit and show that blanks do not
        // count. The sent columns stay empty in the error rows because the test returns before
        // reading them.
        QTest::newRow("three characters after trimming") << "BANK_TRANSFER"
                                                         << "Le Minh"
                                                         << "  123  "
                                                         << "VCB" << QStringList{"number"} << ""
                                                         << "" << QVariant();
        QTest::newRow("four characters after trimming") << "BANK_TRANSFER"
                                                        << "Le Minh"
                                                        << "  1234  "
                                                        << "VCB" << QStringList() << "BANK_TRANSFER"
                                                        << "1234" << QVariant(QStringLiteral("VCB"));
        // Only the channel changes case. Holder and bank lose their outer blanks but keep their
        // letters, so " MoMo " is sent as "MoMo".
        QTest::newRow("channel trimmed and upper-cased") << "  momo_wallet "
                                                         << " Le Minh "
                                                         << "0987654321"
                                                         << " MoMo " << QStringList() << "MOMO_WALLET"
                                                         << "0987654321" << QVariant(QStringLiteral("MoMo"));
        // An invalid QVariant stands for a JSON null: the key must be in the request, with no text
        // in it.
        QTest::newRow("blank bank sent as null") << "BANK_TRANSFER"
                                                 << "Le Minh"
                                                 << "0987654321"
                                                 << "   " << QStringList() << "BANK_TRANSFER"
                                                 << "0987654321" << QVariant();
        // Two fields are wrong at once and both must be marked, so the check may not stop at the
        // first. The empty bank is no error.
        QTest::newRow("blank channel and holder") << "  "
                                                  << " "
                                                  << "0987654321"
                                                  << "" << QStringList{"channel", "holder"} << ""
                                                  << "" << QVariant();
    }

    // The form is judged on Save; errors stand under their fields and keep it open; a valid form
    // closes and the screen sends it, then shows the confirmation (without the number).
    void accountDialog() {
        QFETCH(QString, channel);
        QFETCH(QString, holder);
        QFETCH(QString, number);
        QFETCH(QString, bank);
        QFETCH(QStringList, errors);
        QFETCH(QString, sentChannel);
        QFETCH(QString, sentNumber);
        QFETCH(QVariant, sentBank);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // An empty list means there is no stored account, so the form must open with its defaults.
        f.setPaymentMethods({});
        // This answer carries the sample's values and not the typed ones, so what was sent is read
        // from the recorded request further down.
        f.service.answer("PUT", methodsPath, savedMethod(ProfileFixture::accountMethod()));
        f.build();
        QVERIFY(f.waitLoaded());
        QTest::mouseClick(f.page->paymentPanel()->configureAccountButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentAccountDialog>());
        auto *dialog = f.dialogAs<PaymentAccountDialog>();
        // Without a stored account the form starts from its defaults.
        QCOMPARE(dialog->channelField()->text(), QStringLiteral("BANK_TRANSFER"));
        QCOMPARE(dialog->currencyBox()->currency(), QStringLiteral("VND"));
        QVERIFY(dialog->numberField()->text().isEmpty());
        typeInto(dialog->channelField(), channel);
        typeInto(dialog->holderField(), holder);
        typeInto(dialog->numberField(), number);
        typeInto(dialog->bankField(), bank);
        // USD differs from the default VND, so the currency check below passes only if the choice
        // reaches the request.
        dialog->currencyBox()->setCurrentIndex(dialog->currencyBox()->findText(QStringLiteral("USD")));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Gives a dialog that wrongly closes, or a request that wrongly goes out, the chance to do
        // so before the checks.
        f.settle();

        if (!errors.isEmpty()) {
            // The same pointer shows that the dialog stayed open, and was not closed and opened
            // again.
            QCOMPARE(f.dialog(), dialog);
            QCOMPARE(dialog->channel()->hasError(), errors.contains(QStringLiteral("channel")));
            QCOMPARE(dialog->holder()->hasError(), errors.contains(QStringLiteral("holder")));
            QCOMPARE(dialog->number()->hasError(), errors.contains(QStringLiteral("number")));
            if (errors.contains(QStringLiteral("number")))
                QCOMPARE(dialog->number()->error(), QStringLiteral("收款账号"));
            if (errors.contains(QStringLiteral("holder")))
                QCOMPARE(dialog->holder()->error(), QStringLiteral("此项不能为空"));
            QCOMPARE(requestsTo(f, "PUT", methodsPath).size(), 0);
            return;
        }
        QTRY_VERIFY(!f.dialog());
        // The dialog closes first and the request follows, so its arrival has to be polled.
        QTRY_COMPARE(requestsTo(f, "PUT", methodsPath).size(), 1);
        const nlohmann::ordered_json sent = requestsTo(f, "PUT", methodsPath).first().jsonBody();
        QCOMPARE(QString::fromStdString(sent.value("destinationType", "")), QStringLiteral("ACCOUNT"));
        QCOMPARE(QString::fromStdString(sent.value("paymentChannel", "")), sentChannel);
        QCOMPARE(QString::fromStdString(sent.value("currency", "")), QStringLiteral("USD"));
        // Each row that reaches this point has "Le Minh" as its trimmed holder, so the value needs
        // no column of its own.
        QCOMPARE(QString::fromStdString(sent.value("accountHolder", "")), QStringLiteral("Le Minh"));
        QCOMPARE(QString::fromStdString(sent.value("accountNumber", "")), sentNumber);
        // A default value would hide a missing key, so presence is checked first; after that a
        // null and a text can be told apart.
        QVERIFY(sent.contains("bankName"));
        if (sentBank.isValid())
            QCOMPARE(QString::fromStdString(sent["bankName"].get<std::string>()), sentBank.toString());
        else
            QVERIFY(sent["bankName"].is_null());
        QTRY_COMPARE(f.noticeText(), QStringLiteral("个人收款方式已安全保存"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success"));
        QVERIFY(!f.noticeText().contains(sentNumber));
    }

    // The account is stored but the profile reload after it fails: the save reports success (a
    // retry would store it again), then the page shows its load-failure notice; the rows stay.
    void accountSavedWhenTheReloadFails() {
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        f.setPaymentMethods({});
        f.service.answer("PUT", methodsPath, savedMethod(ProfileFixture::accountMethod()));
        f.build();
        QVERIFY(f.waitLoaded());
        // The success notice has to make way before the failure notice can be seen. A short
        // display time brings the second one into view within the polling time.
        NoticeHost::of(f.page)->setDisplayTime(300);
        // Replaced only after the first load, so the page opens normally and just the reload after
        // the save meets the failure. One failing endpoint of the section is enough to fail that
        // reload.
        f.service.answer("GET", "/api/v1/members/me/devices",
                         FakeResponse::failure(503, 50300, QStringLiteral("资料暂不可用")));
        QTest::mouseClick(f.page->paymentPanel()->configureAccountButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentAccountDialog>());
        auto *dialog = f.dialogAs<PaymentAccountDialog>();
        typeInto(dialog->holderField(), QStringLiteral("Le Minh"));
        typeInto(dialog->numberField(), QStringLiteral("0987654321"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Must be seen before the failure text below. The order of the two checks is part of the
        // test, since the save itself succeeded.
        QTRY_COMPARE(f.noticeText(), QStringLiteral("个人收款方式已安全保存"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success"));
        QTRY_COMPARE(f.noticeText(), QStringLiteral("资料暂不可用"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        // Exactly one PUT: the failed reload must not cause the account to be sent again.
        QCOMPARE(requestsTo(f, "PUT", methodsPath).size(), 1);
        // The PUT answered with a method, yet the list stays empty. Rows come from a load, not
        // from the answer to a save.
        QVERIFY(f.controller->paymentCollectionMethods().isEmpty());
    }

    // A stored account fills the form, the whole number included: the member opened it to edit it.
    void accountDialogStartsFromStoredAccount() {
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // The QR method stands first, so the dialog has to look for the account and cannot simply
        // take the first record. EUR is used because the currency box does not offer it.
        f.setPaymentMethods(
            {ProfileFixture::qrMethod(), ProfileFixture::accountMethod({{"currency", "EUR"}})});
        f.build();
        QVERIFY(f.waitLoaded());
        QTest::mouseClick(f.page->paymentPanel()->configureAccountButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentAccountDialog>());
        auto *dialog = f.dialogAs<PaymentAccountDialog>();
        QCOMPARE(dialog->holderField()->text(), QStringLiteral("Nguyen Lan"));
        QCOMPARE(dialog->numberField()->text(), fullNumber);
        QCOMPARE(dialog->bankField()->text(), QStringLiteral("VCB"));
        // A currency outside the three offered is kept until the member picks another.
        QCOMPARE(dialog->currencyBox()->currency(), QStringLiteral("EUR"));
        // Leaves by Escape, which must close the dialog without saving although the form was
        // filled.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!f.dialog());
        QCOMPARE(requestsTo(f, "PUT", methodsPath).size(), 0);
    }

    // Without a new image and without a stored code the dialog asks for an image and stays; with a
    // stored code it closes and stores that code again with the new channel and currency.
    void qrDialogImageRule_data() {
        QTest::addColumn<bool>("stored");
        QTest::newRow("no stored code") << false;
        QTest::newRow("a stored code") << true;
    }

    // Both rows go through the same steps up to Save; only the stored code differs. In this way
    // the refusal and the second storing are shown to depend on that code alone.
    void qrDialogImageRule() {
        QFETCH(bool, stored);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        f.setPaymentMethods(stored ? QList<QByteArray>{ProfileFixture::qrMethod()} : QList<QByteArray>{});
        f.service.answer("PUT", methodsPath, savedMethod(ProfileFixture::qrMethod()));
        f.build();
        QVERIFY(f.waitLoaded());
        QTest::mouseClick(f.page->paymentPanel()->uploadQrButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentQrDialog>());
        auto *dialog = f.dialogAs<PaymentQrDialog>();
        QCOMPARE(dialog->channelField()->text(), QStringLiteral("WECHAT_PAY"));
        QCOMPARE(dialog->currencyBox()->currency(), QStringLiteral("CNY"));
        // The hint tells the member beforehand which of the two outcomes to expect: keep the
        // current code, or choose an image first.
        QCOMPARE(dialog->previewHint()->text(),
                 stored ? QStringLiteral("已配置收款二维码；不选择新图片将保留当前二维码。")
                        : QStringLiteral("请选择一张收款二维码图片"));
        QCOMPARE(dialog->pickButton()->label(),
                 stored ? QStringLiteral("更换二维码图片") : QStringLiteral("选择二维码图片"));
        // The blanks and small letters must be gone in the request, where the channel is expected
        // as "ALIPAY".
        typeInto(dialog->channelField(), QStringLiteral(" alipay "));
        dialog->currencyBox()->setCurrentIndex(dialog->currencyBox()->findText(QStringLiteral("USD")));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        f.settle();
        if (!stored) {
            QCOMPARE(f.dialog(), dialog);
            QVERIFY(dialog->errorLabel()->isVisible());
            QCOMPARE(dialog->errorLabel()->text(), QStringLiteral("请选择一张收款二维码图片"));
            // The refusal happens in the dialog, so neither the upload nor the save may have
            // reached the service.
            QCOMPARE(requestsTo(f, "PUT", methodsPath).size(), 0);
            QCOMPARE(requestsTo(f, "POST", uploadPath).size(), 0);
            return;
        }
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(requestsTo(f, "PUT", methodsPath).size(), 1);
        // Nothing new was picked, so nothing is uploaded. The save refers to the stored asset
        // instead.
        QCOMPARE(requestsTo(f, "POST", uploadPath).size(), 0);
        const nlohmann::ordered_json sent = requestsTo(f, "PUT", methodsPath).first().jsonBody();
        QCOMPARE(QString::fromStdString(sent.value("destinationType", "")), QStringLiteral("QR"));
        QCOMPARE(QString::fromStdString(sent.value("paymentChannel", "")), QStringLiteral("ALIPAY"));
        QCOMPARE(QString::fromStdString(sent.value("currency", "")), QStringLiteral("USD"));
        // The default 0 makes a missing id fail the comparison. 900001 is the asset of the stored
        // record.
        QCOMPARE(sent.value("qrAssetId", qint64(0)), qint64(900001));
        QTRY_COMPARE(f.noticeText(), QStringLiteral("个人收款二维码已安全保存"));
    }

    // A new member picks a PNG named .jpg through the file dialog; the dialog shows it with its
    // name and size; Save uploads exactly those bytes as PNG and stores the new asset; the reload
    // finds an active code and the reminders (panel and shell) go.
    void uploadThroughFileDialog() {
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::shell, true,
                         false);
        f.setPaymentMethods({});
        // The id given here must come back in the PUT further down, which ties the stored method
        // to this upload.
        f.service.answer("POST", uploadPath, FakeResponse::ok(R"({"id":900001,"contentType":"image/png"})"));
        f.service.answer("PUT", methodsPath, savedMethod(ProfileFixture::qrMethod()));
        // The frame is passed again because the constructor uses its own only when it builds the
        // page itself. Without the argument build() would make the page alone and `shell` would
        // stay null.
        f.build(ProfileFixture::Frame::shell);
        QVERIFY(f.waitLoaded());
        QVERIFY(f.shell->reminderShown());
        QVERIFY(f.page->paymentPanel()->reminder()->isVisible());

        QTemporaryDir dir;
        const QByteArray image = pngBytes(QSize(300, 300));
        // The name claims JPEG while the bytes are PNG, so the type found in the upload shows
        // which of the two was used.
        const QString path = writeFile(dir.filePath(QStringLiteral("code.jpg")), image);
        QTest::mouseClick(f.page->paymentPanel()->uploadQrButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentQrDialog>());
        auto *dialog = f.dialogAs<PaymentQrDialog>();
        QTest::mouseClick(dialog->pickButton(), Qt::LeftButton);
        // Returns once the file dialog is visible, so the checks below look at the QR dialog
        // during the pick. chooseInFileDialog() then finds the same dialog again.
        QVERIFY(openFileDialog());
        // While the file dialog is open, the QR dialog's buttons wait.
        QVERIFY(dialog->isPicking());
        QVERIFY(!dialog->saveButton()->isEnabled());
        QVERIFY(!dialog->cancelButtonWidget()->isEnabled());
        QVERIFY(!dialog->pickButton()->isEnabled());
        QVERIFY(chooseInFileDialog(path));
        // The file dialog being closed does not mean that the file has been read, so the end of
        // the pick is polled.
        QTRY_VERIFY(!dialog->isPicking());
        QVERIFY(dialog->selection().has_value());
        QVERIFY(dialog->previewImage()->isVisible());
        // The size is rounded up to whole KB: 1024 bytes give 1 and 1025 give 2, so even a tiny
        // file does not show as 0 KB.
        QCOMPARE(dialog->previewFileLine()->text(), QStringLiteral("code.jpg · ") +
                                                        QString::number((image.size() + 1023) / 1024) +
                                                        QStringLiteral(" KB"));
        QCOMPARE(dialog->pickButton()->label(), QStringLiteral("更换二维码图片"));

        // Has to be set before Save, since the reload that follows the PUT reads it. The page on
        // screen does not change until then.
        f.setPaymentMethods({ProfileFixture::qrMethod()});
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(requestsTo(f, "PUT", methodsPath).size(), 1);
        const QList<RecordedRequest> uploads = requestsTo(f, "POST", uploadPath);
        // The PUT has already arrived at this point and it carries the id from the upload, so the
        // upload is complete and needs no polling.
        QCOMPARE(uploads.size(), 1);
        const QList<MultipartPart> parts = uploads.first().multipartParts();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts[0].fileName, QByteArray("code.jpg"));
        // Taken from the content, not from the .jpg ending, while the file name above is sent as
        // the member had it.
        QCOMPARE(parts[0].contentType, QByteArray("image/png"));
        // Byte for byte the file on disk, so the picture was not encoded again on its way.
        QCOMPARE(parts[0].data, image);
        const nlohmann::ordered_json sent = requestsTo(f, "PUT", methodsPath).first().jsonBody();
        QCOMPARE(sent.value("qrAssetId", qint64(0)), qint64(900001));
        QCOMPARE(QString::fromStdString(sent.value("paymentChannel", "")), QStringLiteral("WECHAT_PAY"));
        QCOMPARE(QString::fromStdString(sent.value("currency", "")), QStringLiteral("CNY"));
        QTRY_COMPARE(f.noticeText(), QStringLiteral("个人收款二维码已安全保存"));
        // The reminder goes only when the reload has brought the active code, which may be later
        // than the notice.
        QTRY_VERIFY(!f.shell->reminderShown());
        QVERIFY(!f.page->paymentPanel()->reminder()->isVisible());
    }

    void pickFailures_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Zero leaves the file as written. Another value is the length the file is stretched to,
        // so the large file needs no large byte array in the table.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        const QByteArray png = pngBytes();
        QTest::newRow("text named .png") << QByteArray("just some text\n") << qint64(0) << "code.png"
                                         << "图片格式无效，仅支持真实的 JPEG、PNG 或 WebP 图片";
        QTest::newRow("empty") << QByteArray() << qint64(0) << "code.png"
                               << "图片格式无效，仅支持真实的 JPEG、PNG 或 WebP 图片";
        // The bytes start as a real PNG, so the format check has nothing to refuse and the size is
        // the only reason left. The limit itself is still allowed; one byte more is not.
        QTest::newRow("one byte over 10 MiB") << png << qrImageMaxBytes + 1 << "big.png"
                                              << "二维码图片不能超过 10 MB";
    }

    // A refused file shows why in the dialog, keeps the image chosen before and the dialog open.
    void pickFailures() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, name);
        QFETCH(QString, error);
        // No special answers are needed here, so the constructor builds the page at once.
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"));
        QTemporaryDir dir;
        const QString good = writeFile(dir.filePath(QStringLiteral("good.png")), pngBytes());
        const QString bad = writeFile(dir.filePath(name), bytes);
        if (size > 0) {
            QFile file(bad);
            // ReadWrite keeps the bytes already in the file, whereas WriteOnly alone would empty
            // it and lose the PNG header before the resize.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.resize(size));
        }
        QTest::mouseClick(f.page->paymentPanel()->uploadQrButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentQrDialog>());
        auto *dialog = f.dialogAs<PaymentQrDialog>();
        QTest::mouseClick(dialog->pickButton(), Qt::LeftButton);
        // A good file goes first, so that there is a selection for the refused file to leave
        // untouched.
        QVERIFY(chooseInFileDialog(good));
        QTRY_VERIFY(dialog->selection().has_value());
        // The button is disabled while a pick runs, and a click sent to it then would be lost.
        QTRY_VERIFY(dialog->pickButton()->isEnabled());
        QTest::mouseClick(dialog->pickButton(), Qt::LeftButton);
        QVERIFY(chooseInFileDialog(bad));
        QTRY_VERIFY(!dialog->isPicking());
        QCOMPARE(dialog->errorLabel()->text(), error);
        QVERIFY(dialog->errorLabel()->isVisible());
        // Still the first file: the refused one replaced neither the name nor the selection.
        QCOMPARE(dialog->selection()->fileName, QStringLiteral("good.png"));
        QCOMPARE(f.dialog(), dialog);
        // Cancelling the file dialog changes nothing but clears the old error.
        QTest::mouseClick(dialog->pickButton(), Qt::LeftButton);
        QVERIFY(cancelFileDialog());
        QTRY_VERIFY(!dialog->isPicking());
        QCOMPARE(dialog->selection()->fileName, QStringLiteral("good.png"));
        // isHidden() tells that the label itself was hidden; isVisible() would also be false
        // because of a hidden parent.
        QVERIFY(dialog->errorLabel()->isHidden());
    }

    // A file that goes away between being chosen and being read.
    void vanishedFile() {
        // There is no fixture here to set the language, so the test makes its own scope, and does
        // so before the dialog takes its texts from AppStrings.
        AppLocalization scope(QLocale(QStringLiteral("zh_CN")));
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath(QStringLiteral("gone.png")), pngBytes());
        PaymentQrDialog dialog(AppStrings::of(), std::nullopt,
                               [path](QWidget *, QString) -> QCoro::Task<std::optional<QrImageSelection>> {
                                   // The picker given to the dialog opens no window. It deletes
                                   // the file and then reads it, which is the order of events when
                                   // a file is lost after being chosen. There is no co_await in
                                   // it, so it runs through without a pause.
                                   QFile::remove(path);
                                   co_return readQrImageFile(path);
                               });
        dialog.show();
        QTest::mouseClick(dialog.pickButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog.isPicking());
        QCOMPARE(dialog.errorText(), QStringLiteral("读取二维码图片失败，请重新选择"));
        QVERIFY(!dialog.selection().has_value());
        // The failure must not leave the dialog locked: the buttons that wait during a pick are
        // free again.
        QVERIFY(dialog.saveButton()->isEnabled());
    }

    void viewer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // empty: the image shows
        const QByteArray png = pngBytes(QSize(200, 200));
        QTest::newRow("image") << 200 << png << QString();
        QTest::newRow("download fails") << 503 << QByteArray(R"({"code":50300,"message":"存储暂不可用"})")
                                        << QStringLiteral("存储暂不可用");
        // The first half still has the PNG signature, so a look at the header would accept it;
        // only decoding the picture shows the damage.
        QTest::newRow("truncated PNG")
            << 200 << png.left(png.size() / 2)
            << QStringLiteral("无法显示收款码：收到的内容不是有效图片，或图片过大。");
        // Status 200 and an image content type come with a body that is no picture, so neither of
        // them may decide what is shown.
        QTest::newRow("text") << 200 << QByteArray("<html>not found</html>")
                              << QStringLiteral("无法显示收款码：收到的内容不是有效图片，或图片过大。");
    }

    // The viewer spins until the download ends, then shows the picture or why it cannot.
    void viewer() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        f.setPaymentMethods({ProfileFixture::qrMethod()});
        // Both 200 kinds are sent as image/png whatever the body holds. The failing row sends a
        // JSON error whose message the viewer must show.
        FakeResponse answer =
            status == 200 ? FakeResponse::raw(200, body, "image/png") : FakeResponse::json(status, body);
        // Holds the answer back for 300 ms, so the loading state and the spinner can be checked
        // before the download ends.
        answer.headDelayMs = 300;
        f.service.answer("GET", contentPath, answer);
        f.build();
        QVERIFY(f.waitLoaded());
        QTest::mouseClick(f.page->paymentPanel()->rows().first()->viewButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentQrViewer>());
        auto *viewer = f.dialogAs<PaymentQrViewer>();
        QCOMPARE(viewer->title(), QStringLiteral("个人收款码"));
        // Checked without polling: the delayed answer is still on its way, so the viewer must be
        // loading right after it opens.
        QCOMPARE(viewer->state(), PaymentQrViewer::State::loading);
        QVERIFY(viewer->spinner()->isVisible());
        QTRY_VERIFY(viewer->state() != PaymentQrViewer::State::loading);
        QVERIFY(!viewer->spinner()->isVisible());
        if (message.isEmpty()) {
            QCOMPARE(viewer->state(), PaymentQrViewer::State::image);
            QVERIFY(viewer->imageLabel()->isVisible());
            // A visible label could still be empty, so the picture itself is checked too.
            QVERIFY(!viewer->imageLabel()->pixmap().isNull());
        } else {
            QCOMPARE(viewer->state(), PaymentQrViewer::State::failed);
            QVERIFY(viewer->messageLabel()->isVisible());
            // Only the beginning is compared, so the viewer may add more text after the message.
            QVERIFY2(viewer->messageLabel()->text().startsWith(message),
                     qPrintable(viewer->messageLabel()->text()));
        }
        // Nothing is kept: a second opening downloads again.
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!f.dialog());
        QTest::mouseClick(f.page->paymentPanel()->rows().first()->viewButton(), Qt::LeftButton);
        // The count includes the first download, so 2 means one more request for the second
        // opening.
        QTRY_COMPARE(f.service.count("GET", contentPath), 2);
    }

    // Saving a new code takes two requests, the upload and then the store. Each row lets one of
    // them fail, and the member must see the same result both times.
    void failedSave_data() {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<QString>("path");
        QTest::newRow("upload") << QByteArray("POST") << uploadPath;
        QTest::newRow("store") << QByteArray("PUT") << methodsPath;
    }

    // A failed save shows the service's message after the dialog closed and keeps what was stored.
    void failedSave() {
        QFETCH(QByteArray, failing);
        QFETCH(QString, path);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // An account but no QR code, so the reminder is due before the save and must still be
        // there after it fails.
        f.setPaymentMethods({ProfileFixture::accountMethod()});
        f.service.answer("POST", uploadPath, FakeResponse::ok(R"({"id":900002})"));
        f.service.answer("PUT", methodsPath, savedMethod(ProfileFixture::qrMethod()));
        // Must come after the two good answers, because it replaces the one with the same method
        // and path. The other request keeps its good answer.
        f.service.answer(failing, path, FakeResponse::failure(500, 50000, QStringLiteral("收款服务繁忙")));
        f.build();
        QVERIFY(f.waitLoaded());
        QTemporaryDir dir;
        const QString image = writeFile(dir.filePath(QStringLiteral("qr.png")), pngBytes());
        QTest::mouseClick(f.page->paymentPanel()->uploadQrButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialogAs<PaymentQrDialog>());
        auto *dialog = f.dialogAs<PaymentQrDialog>();
        QTest::mouseClick(dialog->pickButton(), Qt::LeftButton);
        QVERIFY(chooseInFileDialog(image));
        QTRY_VERIFY(dialog->selection().has_value());
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // The dialog closes before the outcome is known, so the error has to appear as a notice on
        // the page.
        QTRY_VERIFY(!f.dialog());
        QTRY_COMPARE(f.noticeKind(), QStringLiteral("error"));
        QVERIFY2(f.noticeText().startsWith(QStringLiteral("收款服务繁忙")), qPrintable(f.noticeText()));
        // A busy action left behind would keep the panel's buttons disabled, so the failed save
        // must clear it as well.
        QVERIFY(!f.controller->busyAction().has_value());
        // Still the one account from the start; the failed save neither removed it nor added a QR
        // row.
        QCOMPARE(f.controller->paymentCollectionMethods().size(), 1);
        QCOMPARE(f.page->paymentPanel()->rows().size(), 1);
        QVERIFY(f.page->paymentPanel()->reminder()->isVisible());
        QVERIFY(f.page->paymentPanel()->uploadQrButton()->isEnabled());
    }

    // Both panel buttons wait while any action runs.
    void buttonsWaitForActions() {
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // Registering a device has nothing to do with payment, which shows that the buttons wait
        // for an action of another kind too.
        f.service.answer("POST", QStringLiteral("/api/v1/members/me/devices"),
                         FakeResponse::ok(ProfileFixture::device(12)));
        // Keeps the action running for at least 400 ms, long enough to look at the disabled
        // buttons.
        f.service.delay("POST", QStringLiteral("/api/v1/members/me/devices"), 400);
        f.build();
        QVERIFY(f.waitLoaded());
        PaymentDestinationPanel *panel = f.page->paymentPanel();
        QVERIFY(panel->uploadQrButton()->isEnabled());
        // Not awaited, so the test goes on beside the running action. The variable holds the task
        // until the test ends.
        [[maybe_unused]] QCoro::Task<void> running = f.page->registerDevice();
        QTRY_VERIFY(f.controller->busyAction().has_value());
        // The controller is busy already, but the panel may follow in a queued update; settle()
        // lets that run before the buttons are read.
        f.settle();
        QVERIFY(!panel->uploadQrButton()->isEnabled());
        QVERIFY(!panel->configureAccountButton()->isEnabled());
        QTRY_VERIFY(!f.controller->busyAction().has_value());
        f.settle();
        QVERIFY(panel->uploadQrButton()->isEnabled());
        QVERIFY(panel->configureAccountButton()->isEnabled());
    }
};

QTEST_MAIN(TestPaymentDestination)
#include "tst_payment_destination.moc"
