// The workbench as a signed-in member sees it: the counters and the role filter, each card's
// header, instruction, receipt box, delivery and action row, the busy rules, the one-second tick
// that moves only what depends on the clock, bad records from the service, and every screen state
// in six languages at both window sizes.

#include "workbench_fixture.h"

#include "core/components/app_badge.h"
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/choice_chips.h"
#include "core/components/clamped_label.h"
#include "core/components/empty_state_panel.h"
#include "core/components/icon_tile.h"
#include "core/components/section_heading.h"
#include "core/components/selectable_text.h"
#include "core/components/tabular_figures.h"
#include "core/components/tinted_box.h"
#include "core/localization/app_strings.h"
#include "features/platform/platform_controller.h"
#include "features/workbench/lifecycle_bar.h"
#include "features/workbench/payment_instruction_card.h"
#include "features/workbench/receipt_confirmation_card.h"
#include "features/workbench/trade_card.h"
#include "features/workbench/workbench_page.h"
#include "features/workbench/workbench_stats.h"
#include "support/task_runner.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/text_fit_check.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using F = WorkbenchFixture;
constexpr qint64 me = 42;

// The action buttons a card shows, in their order.
QStringList buttonsOf(TradeCard *card) {
    QStringList shown;
    if (!card->showsActionRow())
        return shown;
    const QList<QPair<BusyButton *, const char *>> buttons = {{card->disputeButton(), "dispute"},
                                                              {card->reworkButton(), "rework"},
                                                              {card->acceptButton(), "accept"},
                                                              {card->deliverButton(), "deliver"},
                                                              {card->confirmReceiptButton(), "confirm"}};
    for (const auto &[button, name] : buttons)
        if (button && !button->isHidden())
            shown << QString::fromLatin1(name);
    return shown;
}

QList<qint64> shownIds(const WorkbenchPage *page) {
    QList<qint64> ids;
    for (TradeCard *card : page->visibleTradeCards())
        ids.append(card->tradeId());
    return ids;
}

// Whether the card draws `text` (across its line breaks).
bool draws(const TradeCard *card, const QString &text) {
    QString drawn;
    for (const PaintedText &painted : card->paintedTexts())
        drawn += painted.text;
    drawn.remove(QLatin1Char(' '));
    return drawn.contains(QString(text).remove(QLatin1Char(' ')));
}

// The seconds a payment of this card has left at `now`.
QDateTime receivedAtOf(const TradeCard *card) {
    return card->trade().checkoutPayment->receivedAt;
}

} // namespace

class TestWorkbenchPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The counters count every trade; the chips narrow the list to one role and the heading
    // counts what is shown; without trades of a role the empty panel shows.
    void roleFilterAndCounters() {
        F f;
        f.setTrades({F::trade(10, "CLAIMED", me, 7), F::trade(12, "DELIVERED", me, 8)},
                    {F::trade(11, "COMPLETED", 9, me), F::trade(13, "REWORK_REQUIRED", 9, me),
                     F::trade(12, "DELIVERED", me, 8)});
        QVERIFY(f.refresh());
        WorkbenchPage *page = f.workbench;
        QCOMPARE(shownIds(page), (QList<qint64>{13, 12, 11, 10}));
        QCOMPARE(page->timelineHeading()->subtitleLabel()->text(), QStringLiteral("4 交易"));
        QCOMPARE(page->stats()->valueText(0), QStringLiteral("2"));
        QCOMPARE(page->stats()->valueText(1), QStringLiteral("1"));
        QCOMPARE(page->stats()->labelText(2), QStringLiteral("已交付"));
        QCOMPARE(page->stats()->valueText(2), QStringLiteral("1"));
        QVERIFY(page->roleChips()->chip(QStringLiteral("all"))->isChecked());

        QTest::mouseClick(page->roleChips()->chip(QStringLiteral("buyer")), Qt::LeftButton);
        QCOMPARE(shownIds(page), (QList<qint64>{12, 10}));
        QCOMPARE(page->timelineHeading()->subtitleLabel()->text(), QStringLiteral("2 交易"));
        QTest::mouseClick(page->roleChips()->chip(QStringLiteral("seller")), Qt::LeftButton);
        QCOMPARE(shownIds(page), (QList<qint64>{13, 11}));
        QVERIFY(page->roleChips()->chip(QStringLiteral("seller"))->isChecked());
        QVERIFY(!page->emptyTrades()->isVisible());

        // No seller trades left: the empty panel, while the counters still count everything.
        f.setTrades({F::trade(10, "CLAIMED", me, 7)}, {});
        QVERIFY(f.refresh());
        QVERIFY(shownIds(page).isEmpty());
        QVERIFY(page->emptyTrades()->isVisible());
        QCOMPARE(page->emptyTrades()->textLabel()->text(), QStringLiteral("目前没有进行中的交易"));
        QCOMPARE(page->timelineHeading()->subtitleLabel()->text(), QStringLiteral("0 交易"));
        QCOMPARE(page->stats()->valueText(0), QStringLiteral("1"));
        // The filter survives reloads.
        QCOMPARE(page->roleFilter(), QStringLiteral("seller"));
    }

    // The card's head: appearance by status, role badge, the member's task title or the fallback,
    // the numbers line and the amount.
    void cardHeader() {
        F f;
        f.setMyTasks({F::myTask(601, "CLAIMED", {{"title", "咖啡新品短视频"}})});
        f.setTrades({F::trade(101, "DELIVERED", me, 7,
                              {{"taskId", 601}, {"amountMinor", 1250050}, {"currency", "CNY"}})},
                    {F::trade(102, "ON_HOLD", 9, me, {{"taskId", 602}})});
        QVERIFY(f.refresh());
        TradeCard *mine = f.workbench->tradeCard(101);
        QCOMPARE(mine->titleText(), QStringLiteral("咖啡新品短视频"));
        QCOMPARE(mine->roleBadgeText(), QStringLiteral("买家"));
        QCOMPARE(mine->statusBadgeText(), QStringLiteral("待验收"));
        QCOMPARE(mine->tileColor(), QColor(0xFFF79009));
        QCOMPARE(mine->numbersText(), QStringLiteral("交易 #101  ·  任务 #601"));
        QCOMPARE(mine->amountText(), QStringLiteral("CNY 12,500.50"));
        QCOMPARE(mine->lifecycle().reachedSteps(), 2);
        for (const QString &text :
             {QStringLiteral("咖啡新品短视频"), QStringLiteral("买家"), QStringLiteral("待验收"),
              QStringLiteral("交易 #101  ·  任务 #601"), QStringLiteral("CNY 12,500.50")})
            QVERIFY2(draws(mine, text), qPrintable(text));
        QCOMPARE(mine->accessibleName(), QStringLiteral("咖啡新品短视频"));

        // Another member's task: the fallback title. An unknown status: "claimed", indigo, the
        // handshake, progress 0.25 (no step reached) and no action.
        TradeCard *theirs = f.workbench->tradeCard(102);
        QCOMPARE(theirs->titleText(), QStringLiteral("任务 #602"));
        QCOMPARE(f.workbench->_titleFor(theirs->trade()), QStringLiteral("任务 #602"));
        QCOMPARE(theirs->roleBadgeText(), QStringLiteral("卖家"));
        QCOMPARE(theirs->statusBadgeText(), QStringLiteral("已接单"));
        QCOMPARE(theirs->tileColor(), QColor(0xFF5B5CE2));
        QCOMPARE(theirs->tileIcon(), QStringLiteral("handshake"));
        QCOMPARE(theirs->lifecycle().reachedSteps(), 0);
        QVERIFY(buttonsOf(theirs).isEmpty());
    }

    // The rows of the action table as the member sees them on the cards.
    void actionRows() {
        F f;
        f.setTrades(
            {F::trade(1, "DELIVERED", me, 7)},
            {F::trade(2, "DELIVERED", 8, me, {{"checkoutPayment", F::checkout("SELLER_CONFIRMED", 120)}}),
             F::trade(3, "CLAIMED", 8, me, {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 90)}}),
             F::trade(4, "CLAIMED", 8, me)});
        QVERIFY(f.refresh());
        QCOMPARE(buttonsOf(f.workbench->tradeCard(1)), (QStringList{"dispute", "rework", "accept"}));
        QCOMPARE(buttonsOf(f.workbench->tradeCard(2)), (QStringList{"dispute"}));
        QCOMPARE(buttonsOf(f.workbench->tradeCard(3)), (QStringList{"confirm"}));
        QCOMPARE(buttonsOf(f.workbench->tradeCard(4)), (QStringList{"deliver"}));
        QCOMPARE(f.workbench->tradeCard(1)->acceptButton()->label(), QStringLiteral("验收并退回押金"));
        QCOMPARE(f.workbench->tradeCard(3)->confirmReceiptButton()->label(), QStringLiteral("确认收到款项"));

        // After the confirmation and the reload the trade offers the delivery instead.
        f.setTrades(
            {F::trade(1, "DELIVERED", me, 7)},
            {F::trade(3, "CLAIMED", 8, me, {{"checkoutPayment", F::checkout("SELLER_CONFIRMED", 90)}})});
        QVERIFY(f.refresh());
        QCOMPARE(buttonsOf(f.workbench->tradeCard(3)), (QStringList{"deliver"}));
        QCOMPARE(f.workbench->tradeCard(3)->receiptConfirmation().state(), ReceiptState::confirmed);
    }

    // While any action runs every action button of every card waits; the running one shows its
    // spinner; the view-code button stays enabled.
    void busyRules() {
        F f;
        f.setTrades({F::trade(1, "DELIVERED", me, 7, {{"paymentInstruction", F::instruction("QR")}})},
                    {F::trade(2, "CLAIMED", 8, me)});
        QVERIFY(f.refresh());
        f.service.delay("POST", "/api/v1/trades/1/acceptance", 400);
        auto accepting = runTask(f.controller->accept(1), std::chrono::milliseconds(0));
        Q_UNUSED(accepting);
        f.settle();
        TradeCard *buyer = f.workbench->tradeCard(1);
        TradeCard *seller = f.workbench->tradeCard(2);
        QVERIFY(buyer->acceptButton()->isBusy());
        QVERIFY(buyer->acceptButton()->spinner()->isVisible());
        QVERIFY(!buyer->reworkButton()->isBusy());
        for (BusyButton *button :
             {buyer->disputeButton(), buyer->reworkButton(), buyer->acceptButton(), seller->deliverButton()})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(buyer->viewCodeButton()->isEnabled());
        QTRY_VERIFY(!f.controller->busyAction());
        f.settle();
        QVERIFY(seller->deliverButton()->isEnabled());
        QVERIFY(!buyer->acceptButton()->isBusy());
    }

    // Where the buyer pays: an account shows its lines (a blank bank none), a QR destination only
    // the channel and the view-code button; the deposit line only with a deposit.
    void paymentInstruction() {
        F f;
        f.setTrades(
            {F::trade(1, "CLAIMED", me, 7, {{"paymentInstruction", F::instruction("ACCOUNT", 250000, "")}}),
             F::trade(2, "CLAIMED", me, 7,
                      {{"paymentInstruction", F::instruction("QR")}, {"claimDepositAmountMinor", nullptr}}),
             F::trade(3, "CLAIMED", me, 7)});
        QVERIFY(f.refresh());
        TradeCard *accountCard = f.workbench->tradeCard(1);
        const PaymentInstructionCard &account = accountCard->paymentInstruction();
        QVERIFY(accountCard->showsPaymentInstruction());
        QCOMPARE(account.amountText(), QStringLiteral("VND 250,000"));
        QCOMPARE(account.channelText(), QStringLiteral("收款渠道: BANK_TRANSFER"));
        QVERIFY(!account.showsBank());
        QCOMPARE(account.holderText(), QStringLiteral("收款人姓名: Nguyen Lan"));
        QVERIFY(draws(accountCard, QStringLiteral("收款人姓名: Nguyen Lan")));
        QVERIFY(!draws(accountCard, QStringLiteral("银行或支付机构: ")));
        QCOMPARE(accountCard->accountNumber()->toPlainText(), QStringLiteral("9704 0000 1234 5678"));
        QVERIFY(accountCard->accountNumber()->isVisible());
        QVERIFY(!accountCard->viewCodeButton());
        QCOMPARE(account.depositText(), QStringLiteral("抢单押金: VND 25,000 · 由平台冻结，正常完成后退回"));
        QVERIFY(draws(accountCard, QStringLiteral("抢单押金")));

        TradeCard *qrCard = f.workbench->tradeCard(2);
        QVERIFY(draws(qrCard, QStringLiteral("收款渠道: MOMO")));
        QVERIFY(!qrCard->paymentInstruction().isAccount() && !qrCard->paymentInstruction().showsBank());
        QVERIFY(!draws(qrCard, QStringLiteral("收款人姓名")));
        QVERIFY(!qrCard->accountNumber());
        QVERIFY(qrCard->viewCodeButton()->isVisible());
        QCOMPARE(qrCard->viewCodeButton()->label(), QStringLiteral("查看收款码"));
        QVERIFY(!qrCard->paymentInstruction().showsDeposit());
        QVERIFY(!draws(qrCard, QStringLiteral("抢单押金")));

        QVERIFY(!f.workbench->tradeCard(3)->showsPaymentInstruction());
        QVERIFY(!draws(f.workbench->tradeCard(3), QStringLiteral("收款渠道")));

        // With a bank name the bank line shows; the buyer's and the seller's card alike.
        f.setTrades({}, {F::trade(1, "CLAIMED", 9, me, {{"paymentInstruction", F::instruction("ACCOUNT")}})});
        QVERIFY(f.refresh());
        QCOMPARE(f.workbench->tradeCard(1)->paymentInstruction().bankText(),
                 QStringLiteral("银行或支付机构: Vietcombank"));
        QVERIFY(draws(f.workbench->tradeCard(1), QStringLiteral("银行或支付机构: Vietcombank")));
    }

    // The delivered work: the link (selectable, not opened), the notes when given, the number.
    void deliveryBox() {
        F f;
        const std::string longUrl = "https://media.example.com/" + std::string(10000, 'a');
        f.setTrades({F::trade(1, "DELIVERED", me, 7,
                              {{"currentDelivery",
                                {{"id", 5},
                                 {"submissionNo", 3},
                                 {"workUrl", "https://cdn.example/w.mp4"},
                                 {"notes", ""},
                                 {"deliveredAt", nullptr}}}}),
                     F::trade(2, "DELIVERED", me, 7,
                              {{"currentDelivery",
                                {{"id", 6},
                                 {"submissionNo", 1},
                                 {"workUrl", longUrl},
                                 {"notes", "第二版，已按要求调整节奏"},
                                 {"deliveredAt", nullptr}}}})});
        QVERIFY(f.refresh());
        TradeCard *plain = f.workbench->tradeCard(1);
        QVERIFY(plain->showsDelivery());
        QVERIFY(plain->deliveryLink()->isVisible());
        QCOMPARE(plain->deliveryLink()->toPlainText(), QStringLiteral("https://cdn.example/w.mp4"));
        QVERIFY(plain->deliveryLink()->isReadOnly());
        QVERIFY(plain->deliveryLink()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(!plain->deliveryLink()->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));
        QVERIFY(!plain->showsDeliveryNotes());
        QVERIFY(plain->deliveryNotesRect().isEmpty());
        QCOMPARE(plain->submissionBadgeText(), QStringLiteral("#3"));
        QVERIFY(draws(plain, QStringLiteral("#3")));

        // A link of 10,000 characters is kept whole for copying but takes three lines at most.
        TradeCard *longOne = f.workbench->tradeCard(2);
        QCOMPARE(longOne->deliveryLink()->toPlainText().size(), qsizetype(longUrl.size()));
        QVERIFY(longOne->deliveryLink()->height() <=
                3 * longOne->deliveryLink()->fontMetrics().lineSpacing() + 2);
        QVERIFY(longOne->width() <= f.workbench->width());
        QCOMPARE(longOne->deliveryNotesText(), QStringLiteral("第二版，已按要求调整节奏"));
        QVERIFY(draws(longOne, QStringLiteral("第二版，已按要求调整节奏")));
        // The notes sit under the link, inside the card.
        QVERIFY(longOne->deliveryNotesRect().top() >= longOne->deliveryLink()->geometry().bottom());
        QVERIFY(longOne->rect().contains(longOne->deliveryNotesRect()));
        QVERIFY(f.workbench->tradeCard(1)->isVisible());
    }

    // What the other side writes reads as written: the seller's notes for the buyer and the
    // payment holder, in the card and on hover, never as markup.
    void hostileTexts() {
        F f;
        const QString notes = QStringLiteral("<img src=\"file:///etc/hosts\"><b>final</b> cut");
        const QString holder = QStringLiteral("<b>Nguyen</b> <a href='https://pay.example'>Lan</a>");
        nlohmann::ordered_json instruction = F::instruction("ACCOUNT");
        instruction["accountHolder"] = holder.toStdString();
        f.setTrades({F::trade(1, "DELIVERED", me, 7,
                              {{"currentDelivery",
                                {{"id", 5},
                                 {"submissionNo", 1},
                                 {"workUrl", "https://cdn.example/w.mp4"},
                                 {"notes", notes.toStdString()},
                                 {"deliveredAt", nullptr}}}})},
                    {F::trade(3, "CLAIMED", 9, me, {{"paymentInstruction", instruction}})});
        QVERIFY(f.refresh());
        showAt(f.window.get(), QSize(1440, 900));
        TradeCard *buyerCard = f.workbench->tradeCard(1);
        QVERIFY(buyerCard->showsDeliveryNotes());
        QCOMPARE(buyerCard->deliveryNotesText(), notes);
        QVERIFY(draws(buyerCard, notes));
        QCOMPARE(shownToolTip(buyerCard, buyerCard->deliveryNotesRect().center()), notes);
        f.workbench->scrollArea()->ensureWidgetVisible(f.workbench->tradeCard(3), 0, 0);
        f.settle();
        TradeCard *sellerCard = f.workbench->tradeCard(3);
        QVERIFY(sellerCard->paymentInstruction().holderText().endsWith(holder));
        QVERIFY(draws(sellerCard, holder));
        QCOMPARE(shownToolTip(sellerCard, sellerCard->paymentHolderRect().center()),
                 sellerCard->paymentInstruction().holderText());
        QVERIFY_SCREEN_READABLE(f.window.get());
    }

    // The receipt box of the seller in its three states; the buyer sees none.
    void receiptBox() {
        F f;
        f.setTrades(
            {F::trade(1, "CLAIMED", me, 7, {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 125)}})},
            {F::trade(2, "CLAIMED", 8, me,
                      {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 125, 1000000)}}),
             F::trade(3, "CLAIMED", 8, me,
                      {{"checkoutPayment", F::checkout("RECEIPT_CONFIRMATION_OVERDUE", 125)}}),
             F::trade(4, "CLAIMED", 8, me, {{"checkoutPayment", F::checkout("SELLER_CONFIRMED", 125)}})});
        QVERIFY(f.refresh());
        QVERIFY(!f.workbench->tradeCard(1)->showsReceiptConfirmation());
        QVERIFY(!draws(f.workbench->tradeCard(1), QStringLiteral("商户已点击“我已付款”")));

        TradeCard *waitingCard = f.workbench->tradeCard(2);
        const ReceiptConfirmationCard &waiting = waitingCard->receiptConfirmation();
        QVERIFY(waitingCard->showsReceiptConfirmation());
        QCOMPARE(waiting.state(), ReceiptState::waiting);
        QCOMPARE(waiting.titleText(), QStringLiteral("商户已点击“我已付款”"));
        QVERIFY(draws(waitingCard, waiting.titleText()));
        QCOMPARE(waiting.color(), QColor(0xFFF79009));
        QVERIFY(waiting.showsCountdown());
        QVERIFY(waiting.countdownText() == QStringLiteral("02:05") ||
                waiting.countdownText() == QStringLiteral("02:04"));
        QVERIFY(draws(waitingCard, waiting.countdownText()));
        QCOMPARE(waiting.amountText(), QStringLiteral("VND 1,000,000"));
        QCOMPARE(waiting.descriptionText(), QStringLiteral("请先核对实际到账金额，再输入完整金额进行确认。"));
        QVERIFY(draws(waitingCard, waiting.descriptionText()));

        const ReceiptConfirmationCard &overdue = f.workbench->tradeCard(3)->receiptConfirmation();
        QCOMPARE(overdue.state(), ReceiptState::overdue);
        QCOMPARE(overdue.titleText(), QStringLiteral("收款确认已超时"));
        QCOMPARE(overdue.color(), QColor(0xFFE5484D));
        QVERIFY(!overdue.showsCountdown());
        QVERIFY(f.workbench->tradeCard(3)->countdownRect().isEmpty());

        const ReceiptConfirmationCard &confirmed = f.workbench->tradeCard(4)->receiptConfirmation();
        QCOMPARE(confirmed.state(), ReceiptState::confirmed);
        QCOMPARE(confirmed.titleText(), QStringLiteral("已确认收款"));
        QCOMPARE(confirmed.color(), QColor(0xFF17A673));
        QCOMPARE(f.workbench->clockCardCount(), 1);
    }

    // Each tick moves only the clock: the countdown counts down, the box turns overdue at 0 and
    // the confirm button leaves, without a reload, without rebuilding any card.
    void tickFollowsTheClock() {
        F f;
        f.setTrades({}, {F::trade(2, "CLAIMED", 8, me,
                                  {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 125)}}),
                         F::trade(3, "DELIVERED", 8, me)});
        QVERIFY(f.refresh());
        TradeCard *card = f.workbench->tradeCard(2);
        const QDateTime received = receivedAtOf(card);
        qint64 offsetMs = 0;
        f.workbench->setClock([&] { return received.addMSecs(offsetMs); });
        const ReceiptConfirmationCard &box = card->receiptConfirmation();
        QCOMPARE(box.countdownText(), QStringLiteral("02:05"));

        // The one-second tick runs on a precise timer while the screen is shown.
        QVERIFY(f.workbench->tickTimer()->isActive());
        QCOMPARE(f.workbench->tickTimer()->timerType(), Qt::PreciseTimer);
        QVERIFY(f.workbench->tickTimer()->interval() <= WorkbenchPage::tickMs + 20);

        const QPointer<BusyButton> confirmButton = card->confirmReceiptButton();
        const QPointer<TradeCard> other = f.workbench->tradeCard(3);
        f.service.server().clearRequests();
        offsetMs = 1000;
        f.workbench->tick();
        QCOMPARE(box.countdownText(), QStringLiteral("02:04"));
        QVERIFY(draws(card, QStringLiteral("02:04")));
        offsetMs = 124999;
        f.workbench->tick();
        QCOMPARE(box.countdownText(), QStringLiteral("00:01"));
        QVERIFY(card->confirmReceiptButton()->isVisible());
        offsetMs = 125000;
        f.workbench->tick();
        QCOMPARE(box.state(), ReceiptState::overdue);
        QCOMPARE(box.titleText(), QStringLiteral("收款确认已超时"));
        QVERIFY(draws(card, QStringLiteral("收款确认已超时")));
        QVERIFY(!box.showsCountdown());
        QVERIFY(!draws(card, QStringLiteral("00:01")));
        QVERIFY(!card->confirmReceiptButton()->isVisible());
        QVERIFY(!card->showsActionRow());
        QCOMPARE(f.workbench->tradeCard(2), card);
        QVERIFY(confirmButton && other);
        QCOMPARE(f.service.server().requestCount(), 0);
    }

    // Against the real clock: a window of one second ends and the button leaves by itself.
    void countdownEndsWithoutReload() {
        F f;
        f.setTrades({}, {F::trade(2, "CLAIMED", 8, me,
                                  {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 2)}})});
        QVERIFY(f.refresh());
        TradeCard *card = f.workbench->tradeCard(2);
        QVERIFY(card->confirmReceiptButton()->isVisible());
        f.service.server().clearRequests();
        QTRY_VERIFY_WITH_TIMEOUT(!card->confirmReceiptButton()->isVisible(), 6000);
        QCOMPARE(card->receiptConfirmation().state(), ReceiptState::overdue);
        QCOMPARE(f.service.server().requestCount(), 0);
    }

    // The timer stops with the screen: hidden it rests, shown it catches up, destroyed it is gone.
    void timerLifetime() {
        auto f = std::make_unique<F>();
        f->setTrades({}, {F::trade(2, "CLAIMED", 8, me,
                                   {{"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 60)}})});
        QVERIFY(f->refresh());
        const QPointer<QTimer> timer = f->workbench->tickTimer();
        QVERIFY(timer->isActive());
        f->workbench->hide();
        QVERIFY(!timer->isActive());
        TradeCard *card = f->workbench->tradeCard(2);
        const QDateTime received = receivedAtOf(card);
        f->workbench->setClock([received] { return received.addSecs(61); });
        f->workbench->show();
        QVERIFY(timer->isActive());
        QVERIFY(!card->confirmReceiptButton()->isVisible());
        delete f->workbench;
        f->workbench = nullptr;
        QVERIFY(timer.isNull());
    }

    // Bad records: a refresh whose trade lacks a required payment amount fails and the screen keeps
    // what it showed; a payment without its status offers nothing; optional fields that are
    // missing leave their values empty.
    void badRecords() {
        F f;
        f.setTrades({F::trade(1, "CLAIMED", me, 7)});
        QVERIFY(f.refresh());
        nlohmann::ordered_json broken = F::checkout("MERCHANT_MARKED_PAID", 60);
        broken.erase("amountMinor");
        f.setTrades({F::trade(2, "CLAIMED", me, 7, {{"checkoutPayment", broken}})});
        QVERIFY(!f.refresh());
        QCOMPARE(shownIds(f.workbench), (QList<qint64>{1}));

        nlohmann::ordered_json noStatus = F::checkout("MERCHANT_MARKED_PAID", 60);
        noStatus.erase("status");
        f.setTrades({}, {F::trade(2, "CLAIMED", 9, me, {{"checkoutPayment", noStatus}})});
        QVERIFY(f.refresh());
        QCOMPARE(f.workbench->tradeCard(2)->receiptConfirmation().state(), ReceiptState::waiting);
        QVERIFY(!f.workbench->tradeCard(2)->receiptConfirmation().showsCountdown());
        QVERIFY(buttonsOf(f.workbench->tradeCard(2)).isEmpty());

        nlohmann::ordered_json sparse = F::instruction("ACCOUNT");
        sparse.erase("accountHolder");
        sparse.erase("accountNumber");
        sparse.erase("bankName");
        nlohmann::ordered_json noWindow = F::checkout("MERCHANT_MARKED_PAID", 60);
        noWindow.erase("receiptConfirmationDeadlineAt");
        f.setTrades({}, {F::trade(3, "CLAIMED", 9, me,
                                  {{"paymentInstruction", sparse}, {"checkoutPayment", noWindow}})});
        QVERIFY(f.refresh());
        TradeCard *card = f.workbench->tradeCard(3);
        QCOMPARE(card->paymentInstruction().holderText(), QStringLiteral("收款人姓名: "));
        QCOMPARE(card->accountNumber()->toPlainText(), QString());
        // A payment without a window counts as no time left: overdue, nothing to confirm.
        QCOMPARE(card->receiptConfirmation().state(), ReceiptState::overdue);
        QVERIFY(buttonsOf(card).isEmpty());
    }

    void screens_data() { addLanguageSizeRows(); }

    // Every card state the workbench has, as the shell shows it, in every language at both sizes:
    // texts fit (or are cut on purpose), nothing overlaps, every character is drawn. The pictures
    // are kept under screens/ in the build folder.
    void screens() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        F f(F::Screen::workbench, size, locale.name(), F::Frame::shell);
        QVERIFY(f.workbench);
        f.setMyTasks({F::myTask(601, "CLAIMED", {{"title", "咖啡新品 30 秒竖屏短视频"}})});
        f.setTrades({F::trade(105, "DELIVERED", me, 7,
                              {{"taskId", 601},
                               {"paymentInstruction", F::instruction("ACCOUNT")},
                               {"currentDelivery",
                                {{"id", 6},
                                 {"submissionNo", 2},
                                 {"workUrl", "https://media.example.com/deliveries/final-cut.mp4"},
                                 {"notes", "第二版：已按要求加快节奏并更换背景音乐。"},
                                 {"deliveredAt", nullptr}}}}),
                     F::trade(101, "COMPLETED", me, 8)},
                    {F::trade(104, "CLAIMED", 9, me,
                              {{"paymentInstruction", F::instruction("QR")},
                               {"checkoutPayment", F::checkout("MERCHANT_MARKED_PAID", 125, 1000000)}}),
                     F::trade(103, "CLAIMED", 9, me,
                              {{"paymentInstruction", F::instruction("QR")},
                               {"checkoutPayment", F::checkout("RECEIPT_CONFIRMATION_OVERDUE", 0)}}),
                     F::trade(102, "REWORK_REQUIRED", 9, me,
                              {{"amountMinor", 123456789},
                               {"currency", "CNY"},
                               {"checkoutPayment", F::checkout("SELLER_CONFIRMED", 0, 123456789, "CNY")}})});
        QVERIFY(f.refresh());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showAt(f.window.get(), size);
        saveScreenshot(f.window.get(), QStringLiteral("workbench ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        QVERIFY_SCREEN_READABLE(f.window.get());
        // Scrolled down to the later cards.
        for (qint64 id : {104, 103, 101}) {
            f.workbench->scrollArea()->ensureWidgetVisible(f.workbench->tradeCard(id), 0, 0);
            f.settle();
            saveScreenshot(f.window.get(), QStringLiteral("workbench trade %1 %2").arg(id).arg(tag));
            QVERIFY_TEXT_FITS(f.window.get());
            QVERIFY_SCREEN_READABLE(f.window.get());
        }
        // The delivered work of the first card.
        f.workbench->scrollArea()->ensureWidgetVisible(f.workbench->tradeCard(105)->deliveryLink(), 0, 120);
        f.settle();
        saveScreenshot(f.window.get(), QStringLiteral("workbench delivery ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        // The empty state of a role.
        QTest::mouseClick(f.workbench->roleChips()->chip(QStringLiteral("buyer")), Qt::LeftButton);
        f.setTrades({}, {F::trade(104, "CLAIMED", 9, me)});
        QVERIFY(f.refresh());
        saveScreenshot(f.window.get(), QStringLiteral("workbench empty ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        QVERIFY_SCREEN_READABLE(f.window.get());
    }
};

QTEST_MAIN(TestWorkbenchPage)
#include "tst_workbench_page.moc"
