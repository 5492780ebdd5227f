// The trade flows of the workbench as a member goes through them: each dialog (its checks, its
// keys, tapping outside), what reaches the service and the notice that follows; the two-step
// receipt confirmation, which sends nothing unless both steps agree; and the payment code.

#include "workbench_fixture.h"

#include "core/components/amount_field.h"
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/confirm_dialog.h"
#include "core/components/form_field.h"
#include "core/components/multi_line_field.h"
#include "core/screen_kit/dialog_host.h"
#include "features/platform/platform_controller.h"
#include "features/workbench/amount_box.h"
#include "features/workbench/delivery_dialog.h"
#include "features/workbench/payment_code_dialog.h"
#include "features/workbench/payment_instruction_card.h"
#include "features/workbench/reason_dialog.h"
#include "features/workbench/receipt_amount_dialog.h"
#include "features/workbench/receipt_second_confirmation.h"
#include "features/workbench/trade_card.h"
#include "features/workbench/workbench_page.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtEndian>
#include <QTest>

#include <zlib.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using F = WorkbenchFixture;
// The id of the member these tests act as. Passed third to F::trade it makes the member the buyer,
// passed fourth the seller, so its place decides which side's buttons a trade card offers.
constexpr qint64 me = 42;

// The answer of a trade action: the trade as the service returns it.
FakeResponse tradeAnswer(qint64 id, const char *status) {
    // The answer names the member as buyer and 7 as seller for every id, also for trades 2 and 3,
    // which prepare lists with the member as seller. The tests that use it check the request and
    // the notice, not the parties in this answer.
    return FakeResponse::ok(F::trade(id, QString::fromLatin1(status), me, 7));
}

// Clicks a point of the scrim outside the dialog card.
void tapOutside(F &f) {
    // The click goes to the host that carries the dialogs, not to the dialog. The point 4, 4 lies
    // in its top left corner, so a dialog card must stay clear of that corner. Settling afterwards
    // lets a closing dialog go before the caller looks at f.dialog().
    QWidget *host = DialogHost::of(f.screen());
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(4, 4));
    f.settle();
}

// Encodes a one-colour picture of the given size in memory, so the payment code rows need no image
// files. The fill matters because a new QImage holds undefined pixels, and the format is named
// because a buffer has no file extension to take it from.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header says 20000 x 20000 (with a valid checksum) and holds no picture data.
QByteArray hugePngHeader() {
    // The length 8 is given so the array holds exactly the signature bytes. The whole result is 33
    // bytes: 8 of signature, 4 of length, 17 of type and header, 4 of checksum. Decoded at four
    // bytes a pixel, the size it claims would take 1.6 GB.
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    // Width fills bytes 0 to 3 and height bytes 4 to 7, both big-endian as PNG requires. The three
    // bytes after depth and colour type stay zero, which selects the standard compression and
    // filter methods and no interlacing.
    qToBigEndian<quint32>(20000, header.data());
    qToBigEndian<quint32>(20000, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // truecolour
    // The length field counts the 13 header bytes alone, without the chunk type or the checksum.
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(13, length.data());
    // Type and header are joined first because the checksum covers both of them, but not the
    // length in front.
    const QByteArray body = QByteArray("IHDR", 4) + header;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    return bytes + length + body + crc;
}

} // namespace

// Each test builds its own fixture, with its own fake service and screen, so no test depends on
// what another one sent or left open. Most start with prepare, press a button on a trade card,
// drive the dialog that f.dialog() returns and then compare the recorded requests and the notice.
class TestTradeFlows : public QObject {
    Q_OBJECT

    // A workbench with a buyer's delivered trade (1) and a seller's claimed trade (2) whose
    // payment waits for the confirmation of VND 1,000,000.
    static void prepare(F &f) {
        // The first list holds trades the member buys, the second those the member sells. Trade 3
        // is claimed as well but has no payment attached; the delivery tests use its deliver
        // button, while trade 2 serves the receipt and payment code tests.
        f.setTrades({F::trade(1, "DELIVERED", me, 7)},
                    {F::trade(2, "CLAIMED", 8, me,
                              {{"paymentInstruction", F::instruction("QR")},
                               {"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 120, 1000000)}}),
                     F::trade(3, "CLAIMED", 8, me)});
        QVERIFY(f.refresh());
        // Forgets the requests the refresh itself made. Tests that expect a request count of zero,
        // or exactly one, rely on this starting point.
        f.service.server().clearRequests();
    }

private Q_SLOTS:
    // The pre-filled address and empty notes are sent as they are, with a fresh request id each
    // time; the success notice follows and the reload shows the new state.
    void deliverPrefilled() {
        F f;
        prepare(f);
        f.service.answer("POST", "/api/v1/trades/3/deliveries", tradeAnswer(3, "DELIVERED"));
        QList<QString> requestIds;
        // Both rounds press the button of the same trade. That works because setTrades is not
        // called again: the reload after the first delivery still lists trade 3 as CLAIMED, with
        // its deliver button. The requests are not cleared between rounds either, so round 0
        // expects one delivery and round 1 expects two.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(f.workbench->tradeCard(3)->deliverButton(), Qt::LeftButton);
            auto *dialog = qobject_cast<DeliveryDialog *>(f.dialog());
            QVERIFY(dialog);
            QCOMPARE(dialog->title(), QStringLiteral("提交作品"));
            QCOMPARE(dialog->workUrlField()->text(), DeliveryDialog::sampleWorkUrl);
            QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
            QTRY_COMPARE(f.noticeText(), QStringLiteral("作品已提交，等待买家验收"));
            QCOMPARE(f.noticeKind(), QStringLiteral("success-green"));
            // The notice has the same text in both rounds, so it cannot tell them apart. Waiting
            // until no action is busy, and then settling, lets the running delivery and its reload
            // finish before the requests are counted and the card is pressed again.
            QTRY_VERIFY(!f.controller->busyAction());
            f.settle();
            const QList<RecordedRequest> sent = f.requestsTo(QStringLiteral("/api/v1/trades/3/deliveries"));
            QCOMPARE(sent.size(), round + 1);
            const nlohmann::ordered_json body = sent.last().jsonBody();
            QCOMPARE(QString::fromStdString(body["workUrl"]), DeliveryDialog::sampleWorkUrl);
            QCOMPARE(QString::fromStdString(body["notes"]), QString());
            requestIds.append(QString::fromStdString(body["clientRequestId"]));
            QVERIFY(requestIds.last().startsWith(QStringLiteral("delivery-")));
            // Keeps the two submissions at least 2 ms apart, so an id that is built from a
            // millisecond clock differs as well.
            QTest::qWait(2);
        }
        QVERIFY(requestIds[0] != requestIds[1]);
        // The action reloaded the data.
        QVERIFY(f.count("GET", "/api/v1/tasks/mine") >= 2);
    }

    // A row gives the address, whether it is pasted or typed, the notes, whether a request must go
    // out, and the notes expected in it. The last column has no effect in refused rows, because
    // the test returns before it reads a request body.
    void deliveryChecks_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentNotes");
        QTest::newRow("bare word refused") << "finalcut" << false << "" << false << "";
        QTest::newRow("empty refused") << "" << false << "" << false << "";
        QTest::newRow("space inside refused")
            << "https://a.example/final cut.mp4" << false << "" << false << "";
        QTest::newRow("blank paste refused") << " \n" << true << "" << false << "";
        QTest::newRow("surrounding spaces trimmed") << " https://a.example/x " << false << "" << true << "";
        QTest::newRow("pasted with a line break") << "https://a.example/x\n" << true << "" << true << "";
        // The rule asks for a scheme and no inner spaces, not for a web address: "tel:123" passes,
        // while "finalcut" fails for want of a scheme and "final cut.mp4" for its space.
        QTest::newRow("any scheme accepted") << "tel:123" << false << "" << true << "";
        QTest::newRow("notes trimmed")
            << "https://a.example/v.mp4" << false << "  第二版\n  " << true << "第二版";
    }
    // The address is checked, trimmed as it is sent, when submitting; a refused one keeps the
    // dialog with a message that says what is wrong and sends nothing.
    void deliveryChecks() {
        QFETCH(QString, address);
        QFETCH(bool, pasted);
        QFETCH(QString, notes);
        QFETCH(bool, sent);
        QFETCH(QString, sentNotes);
        F f;
        prepare(f);
        // The answer is registered for refused rows too, so a delivery sent by mistake would
        // succeed and show up in the count and the notice instead of failing for want of an
        // answer.
        f.service.answer("POST", "/api/v1/trades/3/deliveries", tradeAnswer(3, "DELIVERED"));
        QTest::mouseClick(f.workbench->tradeCard(3)->deliverButton(), Qt::LeftButton);
        auto *dialog = qobject_cast<DeliveryDialog *>(f.dialog());
        QVERIFY(dialog);
        // The dialog opens with the sample address already filled in; without clearing it, the
        // row's text would be added to that address.
        dialog->workUrlField()->clear();
        // A line break reaches a single-line field through the clipboard, not through typed keys,
        // since Return submits here. Rows with "\n" in the address therefore have to be pasted.
        if (pasted) {
            QGuiApplication::clipboard()->setText(address);
            QTest::keyClick(dialog->workUrlField(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(dialog->workUrlField()->text(), address); // the field keeps what was pasted
        } else {
            QTest::keyClicks(dialog->workUrlField(), address);
        }
        dialog->notesField()->setPlainText(notes);
        QTest::keyClick(dialog->workUrlField(), Qt::Key_Return);
        f.settle();
        if (!sent) {
            // Compares the pointer, so the very same dialog must still be open, not a new one of
            // the same kind.
            QCOMPARE(f.dialog(), dialog);
            QCOMPARE(dialog->workUrl()->error(),
                     QStringLiteral("链接需以 https:// 等协议开头，且不能包含空格"));
            // Gives a request sent by mistake time to reach the fake service. Counting at once
            // could find zero simply because the request was still on its way. The other tests
            // that expect nothing to be sent wait for the same reason.
            QTest::qWait(50);
            QCOMPARE(f.count("POST", "/api/v1/trades/3/deliveries"), 0);
            // Not closed by tapping outside; Esc cancels.
            tapOutside(f);
            QCOMPARE(f.dialog(), dialog);
            QTest::keyClick(dialog->workUrlField(), Qt::Key_Escape);
            f.settle();
            QVERIFY(!f.dialog());
            QCOMPARE(f.noticeText(), QString());
            return;
        }
        QTRY_COMPARE(f.count("POST", "/api/v1/trades/3/deliveries"), 1);
        const nlohmann::ordered_json body =
            f.requestsTo(QStringLiteral("/api/v1/trades/3/deliveries")).first().jsonBody();
        QCOMPARE(QString::fromStdString(body["workUrl"]), address.trimmed());
        QCOMPARE(QString::fromStdString(body["notes"]), sentNotes);
    }

    // Accepting asks first; only "accept" sends; cancelling or tapping outside sends nothing.
    void acceptFlow() {
        F f;
        prepare(f);
        f.service.answer("POST", "/api/v1/trades/1/acceptance", tradeAnswer(1, "COMPLETED"));
        // The same button is pressed three times: once to answer "cancel", once to tap outside and
        // once to accept. The first two send nothing, so no reload replaces the card in between.
        BusyButton *accept = f.workbench->tradeCard(1)->acceptButton();

        QTest::mouseClick(accept, Qt::LeftButton);
        auto *dialog = qobject_cast<ConfirmDialog *>(f.dialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("验收并退回押金"));
        QCOMPARE(dialog->textLabel()->text(),
                 QStringLiteral("确认作品符合要求并退回抢单人的平台押金？此操作不可撤销。"));
        QTest::mouseClick(dialog->cancelAnswer(), Qt::LeftButton);
        f.settle();
        QVERIFY(!f.dialog());

        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(f.dialog());
        tapOutside(f);
        QVERIFY(!f.dialog());
        QTest::qWait(50);
        // One check covers both dismissals above: neither the "cancel" answer nor the tap outside
        // may have sent the acceptance.
        QCOMPARE(f.count("POST", "/api/v1/trades/1/acceptance"), 0);

        QTest::mouseClick(accept, Qt::LeftButton);
        // Every press opens a new dialog, so the pointer is fetched again; the one from the first
        // press belongs to a dialog that has been closed.
        dialog = qobject_cast<ConfirmDialog *>(f.dialog());
        QCOMPARE(dialog->confirmAnswer()->label(), QStringLiteral("验收并退回押金"));
        QTest::mouseClick(dialog->confirmAnswer(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("验收完成，抢单押金已退回"));
        QCOMPARE(f.count("POST", "/api/v1/trades/1/acceptance"), 1);
        // Acceptance carries no data of its own: the trade id in the path says everything, and the
        // body must stay empty.
        QVERIFY(f.requestsTo(QStringLiteral("/api/v1/trades/1/acceptance")).first().body.isEmpty());
    }

    // The column "sent" doubles as the verdict: an empty string means the reason is refused, which
    // leaves no confusion because a blank reason is never accepted. Both configurations get one
    // blank row and one row whose outer spaces or line breaks must be cut.
    void reasons_data() {
        QTest::addColumn<bool>("dispute");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: refused
        QTest::newRow("rework, spaces and line breaks refused") << false << "  \n \n "
                                                                << "";
        QTest::newRow("rework, trimmed") << false << "  请把片头缩短到 3 秒  "
                                         << "请把片头缩短到 3 秒";
        QTest::newRow("dispute, empty refused") << true << ""
                                                << "";
        QTest::newRow("dispute, trimmed") << true << "\n交付内容与需求不符\n"
                                          << "交付内容与需求不符";
    }
    // The two configurations of the reason dialog: title, hint, the hint as the message of a blank
    // reason, the trimmed reason sent, and the notice.
    void reasons() {
        QFETCH(bool, dispute);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        F f;
        prepare(f);
        const QString path =
            dispute ? QStringLiteral("/api/v1/trades/1/disputes") : QStringLiteral("/api/v1/trades/1/rework");
        f.service.answer("POST", path, tradeAnswer(1, dispute ? "DISPUTED" : "REWORK_REQUIRED"));
        TradeCard *card = f.workbench->tradeCard(1);
        QTest::mouseClick(dispute ? card->disputeButton() : card->reworkButton(), Qt::LeftButton);
        auto *dialog = qobject_cast<ReasonDialog *>(f.dialog());
        QVERIFY(dialog);
        const QString hint =
            dispute ? QStringLiteral("请说明争议原因与期望处理结果") : QStringLiteral("请说明需要修改的内容");
        QCOMPARE(dialog->title(), dispute ? QStringLiteral("发起争议") : QStringLiteral("要求返工"));
        QCOMPARE(dialog->reasonField()->placeholderText(), hint);
        // The field must have the focus as soon as the dialog opens, so a member can start typing
        // without a click.
        QVERIFY(dialog->reasonField()->hasFocus());
        // Line breaks are typed as Return presses: the field keeps its Enter.
        F::typeInto(dialog->reasonField(), typed);
        QCOMPARE(dialog->reasonField()->toPlainText(), typed);
        // The text "\n交付内容与需求不符\n" presses Return twice. The dialog must still be open afterwards,
        // which shows that Return adds a line here and does not submit, unlike in the address
        // field of the delivery dialog.
        QVERIFY(f.dialog());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        f.settle();
        if (sent.isEmpty()) {
            QCOMPARE(f.dialog(), dialog);
            // The hint serves as placeholder and as error, so the message of a blank reason
            // differs between rework and dispute.
            QCOMPARE(dialog->reason()->error(), hint);
            QTest::qWait(50);
            QCOMPARE(f.count("POST", path), 0);
            return;
        }
        QTRY_COMPARE(f.count("POST", path), 1);
        QCOMPARE(QString::fromStdString(f.requestsTo(path).first().jsonBody()["reason"]), sent);
        QTRY_COMPARE(f.noticeText(),
                     dispute ? QStringLiteral("争议已提交，等待平台处理") : QStringLiteral("操作成功"));
    }

    // Tapping outside the reason dialog sends nothing and shows no notice.
    void reasonDismissed() {
        F f;
        prepare(f);
        QTest::mouseClick(f.workbench->tradeCard(1)->disputeButton(), Qt::LeftButton);
        QVERIFY(f.dialog());
        // The reason typed is a valid one, so a request that stays away is due to the tap outside
        // and not to the check for a blank reason.
        F::typeInto(f.dialog()->findChild<MultiLineField *>(), QStringLiteral("不符合要求"));
        tapOutside(f);
        QVERIFY(!f.dialog());
        QTest::qWait(50);
        // Counts every request, not just the dispute, so a dismissed dialog must not cause a
        // reload either.
        QCOMPARE(f.service.server().requestCount(), 0);
        QCOMPARE(f.noticeText(), QString());
    }

    // A refused action shows the service's message with its trace id; the trade stays as it was.
    void actionRefused() {
        F f;
        prepare(f);
        f.service.answer(
            "POST", "/api/v1/trades/1/acceptance",
            FakeResponse::json(409, R"({"code":40901,"message":"交易状态已变化"})", {{"X-Trace-Id", "t-9"}}));
        QTest::mouseClick(f.workbench->tradeCard(1)->acceptButton(), Qt::LeftButton);
        QTest::mouseClick(qobject_cast<ConfirmDialog *>(f.dialog())->confirmAnswer(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("交易状态已变化（追踪号 t-9）"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        // The card must still show the status it had before. The answer is a 409 with a trace id
        // in its header, and the notice above puts the two together as message plus "（追踪号 t-9）".
        QCOMPARE(f.workbench->tradeCard(1)->trade().status, QStringLiteral("DELIVERED"));
    }

    // An empty second step means the first dialog refuses the amount, so the second one is never
    // reached. An amount of -1 marks each row that must send nothing, whether it stops at the
    // first step or at the second.
    void receiptFlow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressEnter");
        QTest::addColumn<QString>("secondStep"); // "", "confirm", "back", "escape"
        QTest::addColumn<qint64>("sentAmount");  // -1: nothing sent
        QTest::newRow("grouped amount accepted, both steps agree")
            << "1,000,000" << false << "confirm" << qint64(1000000);
        QTest::newRow("Enter in the field continues") << " 1000000 " << true << "confirm" << qint64(1000000);
        // VND has no decimals here, so "1000000.00" is refused although its value equals the
        // amount due. Grouping commas and outer spaces are accepted: "1,000,000" and " 1000000 "
        // are both read as 1000000.
        QTest::newRow("decimals refused for VND") << "1000000.00" << false << "" << qint64(-1);
        QTest::newRow("mismatch refused") << "999999" << true << "" << qint64(-1);
        QTest::newRow("unreadable refused") << "一百万" << false << "" << qint64(-1);
        QTest::newRow("back to check sends nothing") << "1000000" << false << "back" << qint64(-1);
        QTest::newRow("Esc on the second step sends nothing") << "1000000" << false << "escape" << qint64(-1);
    }
    // The receipt confirmation: the amount must match exactly; a mismatch keeps the dialog with a
    // message that stays; only the second confirmation sends, with the amount typed.
    void receiptFlow() {
        QFETCH(QString, typed);
        QFETCH(bool, pressEnter);
        QFETCH(QString, secondStep);
        QFETCH(qint64, sentAmount);
        F f;
        prepare(f);
        const QString path = QStringLiteral("/api/v1/trades/2/payment-receipt-confirmation");
        f.service.answer("POST", path, tradeAnswer(2, "CLAIMED"));
        QTest::mouseClick(f.workbench->tradeCard(2)->confirmReceiptButton(), Qt::LeftButton);
        auto *amountDialog = qobject_cast<ReceiptAmountDialog *>(f.dialog());
        QVERIFY(amountDialog);
        QCOMPARE(amountDialog->title(), QStringLiteral("确认收到款项"));
        QCOMPARE(amountDialog->dueBox()->amountLabel()->text(), QStringLiteral("VND 1,000,000"));
        QCOMPARE(amountDialog->amount()->label()->text(), QStringLiteral("输入实际收到的金额 (VND)"));
        QVERIFY(amountDialog->amountField()->hasFocus());
        F::typeInto(amountDialog->amountField(), typed);
        if (pressEnter)
            QTest::keyClick(amountDialog->amountField(), Qt::Key_Return);
        else
            QTest::mouseClick(amountDialog->continueButton(), Qt::LeftButton);
        f.settle();

        if (secondStep.isEmpty()) {
            // Decimals, a wrong amount and unreadable text all end here with the same message; the
            // dialog does not tell them apart.
            QCOMPARE(f.dialog(), amountDialog);
            QCOMPARE(amountDialog->amount()->error(), QStringLiteral("输入金额与本次交易应收金额不一致"));
            // Editing does not clear the message; tapping outside does not close the dialog.
            QTest::keyClick(amountDialog->amountField(), Qt::Key_Backspace);
            QCOMPARE(amountDialog->amount()->error(), QStringLiteral("输入金额与本次交易应收金额不一致"));
            tapOutside(f);
            QCOMPARE(f.dialog(), amountDialog);
            // The cancel button is found by its object name, so renaming that object makes the
            // lookup return null.
            QTest::mouseClick(amountDialog->findChild<BusyButton *>(QStringLiteral("receipt-amount-cancel")),
                              Qt::LeftButton);
            f.settle();
            QVERIFY(!f.dialog());
        } else {
            // The second confirmation has taken the place of the amount dialog as the open dialog,
            // so amountDialog is not used again in this branch.
            auto *second = qobject_cast<ReceiptSecondConfirmation *>(f.dialog());
            QVERIFY(second);
            QCOMPARE(second->title(), QStringLiteral("再次确认已收到款项"));
            QCOMPARE(second->amountBox()->amountLabel()->text(), QStringLiteral("VND 1,000,000"));
            QCOMPARE(second->textLabel()->text(),
                     QStringLiteral("此操作表示你已核对并确认实际收到上述完整金额，提交后不可撤销。"));
            // An Enter held over from the first step lands on "back to check", never on confirm.
            QVERIFY(second->cancelAnswer()->hasFocus());
            tapOutside(f);
            QCOMPARE(f.dialog(), second);
            if (secondStep == QLatin1String("confirm"))
                QTest::mouseClick(second->confirmAnswer(), Qt::LeftButton);
            else if (secondStep == QLatin1String("back"))
                QTest::keyClick(second->cancelAnswer(), Qt::Key_Return);
            else
                QTest::keyClick(second, Qt::Key_Escape);
            f.settle();
        }
        if (sentAmount < 0) {
            QTest::qWait(50);
            QCOMPARE(f.count("POST", path), 0);
            // No dialog may be left in any of these rows. After "back" in particular the flow
            // ends; the amount dialog does not come back with the old entry.
            QVERIFY(!f.dialog());
            QCOMPARE(f.noticeText(), QString());
            return;
        }
        QTRY_COMPARE(f.noticeText(), QStringLiteral("收款金额已确认，现可继续交付"));
        const QList<RecordedRequest> sent = f.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        // The amount travels as a whole number of the smallest unit. For the row "1,000,000" the
        // request holds 1000000, without the grouping commas.
        QCOMPARE(sent.first().jsonBody()["confirmedAmountMinor"].get<qint64>(), sentAmount);
    }

    // A payment in hundredths takes its decimals, and "12." counts as 12.00.
    void receiptInCents() {
        // The due amount of 1200 minor units in CNY is shown as 12.00, where the same figure in
        // VND would be 1,200. Typing "12." must be read as 1200 minor units, or the second
        // confirmation would not open. The test stops there and sends nothing.
        F f;
        f.setTrades({},
                    {F::trade(2, "CLAIMED", 8, me,
                              {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 120, 1200, "CNY")}})});
        QVERIFY(f.refresh());
        QTest::mouseClick(f.workbench->tradeCard(2)->confirmReceiptButton(), Qt::LeftButton);
        auto *dialog = qobject_cast<ReceiptAmountDialog *>(f.dialog());
        QCOMPARE(dialog->dueBox()->amountLabel()->text(), QStringLiteral("CNY 12.00"));
        QTest::keyClicks(dialog->amountField(), QStringLiteral("12."));
        QTest::keyClick(dialog->amountField(), Qt::Key_Return);
        f.settle();
        QVERIFY(qobject_cast<ReceiptSecondConfirmation *>(f.dialog()));
        QCOMPARE(qobject_cast<ReceiptSecondConfirmation *>(f.dialog())->amountBox()->amountLabel()->text(),
                 QStringLiteral("CNY 12.00"));
    }

    // A picture is shrunk by the smaller of the two ratios and is never enlarged. For 1200 x 1200
    // the ratios are 0.35 and 0.43, which gives 420 x 420; for 400 x 1040 they are 1.05 and 0.5,
    // which gives 200 x 520. A picture of 300 x 200 already fits and stays as it is.
    void paymentCode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("small png as it is") << png({300, 200}) << true << QSize(300, 200);
        QTest::newRow("large png scaled into 420 x 520") << png({1200, 1200}) << true << QSize(420, 420);
        QTest::newRow("tall png scaled into 420 x 520") << png({400, 1040}) << true << QSize(200, 520);
        QTest::newRow("not an image") << QByteArray("{\"code\":0}") << false << QSize();
        QTest::newRow("empty") << QByteArray() << false << QSize();
        QTest::newRow("20000 x 20000") << hugePngHeader() << false << QSize();
    }
    // The payment code: a picture scaled into 420 x 520, or a clear message in its place.
    void paymentCode() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, image);
        QFETCH(QSize, shown);
        F f;
        prepare(f);
        // Every row is served as image/png, also the JSON text and the empty body, so the dialog
        // has to judge the bytes and not the declared type.
        f.service.answer("GET", "/api/v1/trades/2/payment-code", FakeResponse::raw(200, bytes, "image/png"));
        QTest::mouseClick(f.workbench->tradeCard(2)->viewCodeButton(), Qt::LeftButton);
        // The dialog opens once the fetch has been answered, not on the click itself, so the test
        // waits for it.
        QTRY_VERIFY(f.dialog());
        auto *dialog = qobject_cast<PaymentCodeDialog *>(f.dialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("个人收款码"));
        QCOMPARE(dialog->showsImage(), image);
        if (image) {
            const QPixmap pixmap = dialog->imageLabel()->pixmap();
            // Divides by the device pixel ratio to compare the size on screen. At a ratio of 2 a
            // pixmap of 840 x 840 counts as 420 x 420, so the rows hold on any display scale.
            QCOMPARE((QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize(), shown);
        } else {
            QVERIFY(dialog->messageLabel()->isVisible());
            QCOMPARE(dialog->messageLabel()->text(),
                     QStringLiteral("无法显示收款码：收到的内容不是有效图片，或图片过大。"));
        }
        // Tapping outside closes it.
        tapOutside(f);
        QVERIFY(!f.dialog());
    }

    // A failed fetch shows the error notice and opens nothing.
    void paymentCodeFailure() {
        F f;
        prepare(f);
        f.service.answer("GET", "/api/v1/trades/2/payment-code",
                         FakeResponse::failure(404, 40400, "收款码不存在"));
        QTest::mouseClick(f.workbench->tradeCard(2)->viewCodeButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("收款码不存在"));
        QVERIFY(!f.dialog());
        // The button works again afterwards.
        f.service.answer("GET", "/api/v1/trades/2/payment-code",
                         FakeResponse::raw(200, png({10, 10}), "image/png"));
        // The second answer replaces the failure for the same path. That the dialog opens now
        // shows that the failed fetch did not leave the button blocked.
        QTest::mouseClick(f.workbench->tradeCard(2)->viewCodeButton(), Qt::LeftButton);
        QTRY_VERIFY(f.dialog());
    }

    // Leaving the screen while a dialog is open ends the flow: nothing is sent afterwards.
    void screenLeftDuringDialog() {
        F f;
        prepare(f);
        QTest::mouseClick(f.workbench->tradeCard(2)->confirmReceiptButton(), Qt::LeftButton);
        auto *dialog = qobject_cast<ReceiptAmountDialog *>(f.dialog());
        // The typed amount matches the amount due, so the flow could have gone on; deleting the
        // page is what ends it.
        QTest::keyClicks(dialog->amountField(), QStringLiteral("1000000"));
        delete f.workbench;
        // The page has just been deleted, so the fixture's pointer is cleared to keep anything
        // from using it. The dialog pointer is not used after this point either.
        f.workbench = nullptr;
        f.settle();
        QTest::qWait(50);
        QCOMPARE(f.service.server().requestCount(), 0);
    }

    void dialogs_data() { addLanguageSizeRows(); }

    // Each trade dialog, as the shell shows it, in every language at both window sizes.
    void dialogs() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        F f(F::Screen::workbench, size, locale.name(), F::Frame::shell);
        prepare(f);
        f.service.answer("GET", "/api/v1/trades/2/payment-code",
                         FakeResponse::raw(200, png({600, 600}), "image/png"));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showAt(f.window.get(), size);
        // A failed check inside the lambda returns from the lambda alone and not from the test.
        // That is why each call is followed by a look at currentTestFailed, which stops the row
        // before later steps act on a dialog that may not be there.
        const auto check = [&](const QString &name) {
            QTRY_VERIFY(f.dialog());
            f.settle();
            saveScreenshot(f.window.get(), QStringLiteral("workbench %1 %2").arg(name, tag));
            QVERIFY_TEXT_FITS(f.window.get());
            QVERIFY_SCREEN_READABLE(f.window.get());
            QVERIFY_NO_LONE_LINES(f.window.get());
        };
        // Dismisses the dialog without confirming it. No trade action is sent in this test, so the
        // three trades keep their status and buttons for the steps that follow, and the next click
        // is not blocked by an open dialog.
        const auto close = [&] {
            f.dialog()->reject();
            f.settle();
        };
        TradeCard *buyer = f.workbench->tradeCard(1);
        TradeCard *seller = f.workbench->tradeCard(2);
        QTest::mouseClick(f.workbench->tradeCard(3)->deliverButton(), Qt::LeftButton);
        auto *delivery = qobject_cast<DeliveryDialog *>(f.dialog());
        QVERIFY(delivery);
        delivery->workUrlField()->setText(QStringLiteral("finalcut"));
        // Submitting the refused address on purpose keeps the dialog open with its error line, so
        // the layout is checked with more text than the dialog has when it opens.
        delivery->submit(); // with the refused address's message
        check(QStringLiteral("delivery dialog"));
        if (QTest::currentTestFailed())
            return;
        close();
        QTest::mouseClick(buyer->acceptButton(), Qt::LeftButton);
        check(QStringLiteral("accept dialog"));
        if (QTest::currentTestFailed())
            return;
        close();
        QTest::mouseClick(buyer->reworkButton(), Qt::LeftButton);
        check(QStringLiteral("rework dialog"));
        if (QTest::currentTestFailed())
            return;
        close();
        QTest::mouseClick(buyer->disputeButton(), Qt::LeftButton);
        qobject_cast<ReasonDialog *>(f.dialog())->confirm(); // with the blank reason's message
        check(QStringLiteral("dispute dialog"));
        if (QTest::currentTestFailed())
            return;
        close();
        QTest::mouseClick(seller->confirmReceiptButton(), Qt::LeftButton);
        auto *amount = qobject_cast<ReceiptAmountDialog *>(f.dialog());
        QTest::keyClicks(amount->amountField(), QStringLiteral("999"));
        amount->proceed(); // with the mismatch message
        check(QStringLiteral("receipt amount dialog"));
        if (QTest::currentTestFailed())
            return;
        // There is no close before this step: the mismatch left the amount dialog open, and the
        // correct amount now replaces "999" in the same field. Proceeding then leads to the second
        // confirmation, which the next check looks at.
        amount->amountField()->setText(QStringLiteral("1000000"));
        amount->proceed();
        check(QStringLiteral("receipt second confirmation"));
        if (QTest::currentTestFailed())
            return;
        close();
        QTest::mouseClick(seller->viewCodeButton(), Qt::LeftButton);
        check(QStringLiteral("payment code dialog"));
        if (QTest::currentTestFailed())
            return;
        close();
        // Replaces the picture served so far, so the same button now opens the dialog with its
        // message in place of the image, and that longer text is checked for fit as well.
        f.service.answer("GET", "/api/v1/trades/2/payment-code",
                         FakeResponse::raw(200, "not an image", "text/plain"));
        QTest::mouseClick(seller->viewCodeButton(), Qt::LeftButton);
        check(QStringLiteral("payment code unreadable"));
        if (QTest::currentTestFailed())
            return;
        close();
    }
};

// Creates the QApplication that the widgets and the clipboard need, then runs every private slot,
// pairing each one with its _data function. The moc include below is required because a class with
// Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TestTradeFlows)
#include "tst_trade_flows.moc"
