// The marketplace's three flows against a scripted service, driven through the window as a
// member would: claiming (requirement, dialog states, confirm, refusals), the automatic-claim
// settings (defaults, validation, what is sent) and publishing a task (validation, conversion,
// the two requests).

#include "market_fixture.h"

#include "core/components/amount_field.h"
#include "core/components/app_badge.h"
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/notice_host.h"
#include "core/components/toggle_switch.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/dialog_host.h"
#include "features/marketplace/active_trade_card.h"
#include "features/marketplace/auto_claim_dialog.h"
#include "features/marketplace/auto_claim_panel.h"
#include "features/marketplace/claim_dialog.h"
#include "features/marketplace/create_task_dialog.h"
#include "features/marketplace/marketplace_page.h"
#include "features/marketplace/marketplace_side.h"
#include "features/marketplace/task_card.h"
#include "features/platform/platform_controller.h"
#include "models/record_samples.h"
#include "support/task_runner.h"
#include "support/widgets/text_fit_check.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The sample requirement with the given keys replaced. With no changes it describes task 101 with
// enough balance, manual claiming allowed and a rate of 10.0%, which the tests below rely on.
QByteArray requirement(const nlohmann::ordered_json &changes) {
    return FakeService::record(samples::claimRequirement, changes);
}

// The claim requirement with some keys left out.
QByteArray requirementWithout(std::initializer_list<const char *> keys) {
    // An absent key and a key set to false are different inputs for the reader of the answer, so
    // the key is really removed here. Erasing a key the sample lacks does nothing.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(samples::claimRequirement);
    for (const char *key : keys)
        value.erase(key);
    return QByteArray::fromStdString(value.dump());
}

// The dialog of this type once it is open over the page (null after 3 s without it).
template <typename Dialog> Dialog *openDialog(MarketFixture &f) {
    // The event loop keeps running while this waits, which a dialog that opens only after an
    // answer from the service needs. A dialog of another type does not end the wait; it runs out
    // and gives null, so callers check the result before they use it.
    if (!QTest::qWaitFor([&f] { return qobject_cast<Dialog *>(f.dialog()) != nullptr; }, 3000))
        return nullptr;
    return qobject_cast<Dialog *>(f.dialog());
}

} // namespace

// Each test function builds its own MarketFixture, so scripted answers, recorded requests and open
// dialogs do not carry over between tests or rows. The fixture's default language is zh_CN, hence
// the Chinese texts expected below. Work after a click is asynchronous: QTRY checks wait for a
// notice, and settle() lets the page's sync run before its widgets are inspected.
class TestMarketplaceFlows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void claimDialog_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("insufficient");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QString>("depositLabel");
        QTest::newRow("enough, allowed") << requirement({}) << false << false << "抢单押金 (10.0%)";
        QTest::newRow("insufficient")
            << requirement({{"sufficientBalance", false}}) << true << false << "抢单押金 (10.0%)";
        QTest::newRow("manual claim not allowed")
            << requirement({{"manualClaimAllowed", false}}) << false << true << "抢单押金 (10.0%)";
        // The two flags have opposite defaults. A missing manualClaimAllowed counts as allowed, so
        // no restriction is shown.
        QTest::newRow("without manualClaimAllowed: allowed")
            << requirementWithout({"manualClaimAllowed"}) << false << false << "抢单押金 (10.0%)";
        // A missing sufficientBalance counts as insufficient, so confirming stays blocked unless
        // the service says that the money is there.
        QTest::newRow("without sufficientBalance: insufficient")
            << requirementWithout({"sufficientBalance"}) << true << false << "抢单押金 (10.0%)";
        QTest::newRow("rate 0") << requirement({{"depositBps", 0}}) << false << false << "抢单押金 (0.0%)";
        // The rate changes only the label. 12.34% of VND 250,000 would be 30,850, yet the test
        // expects VND 25,000 in every row, because the deposit is taken from the answer and not
        // calculated from the rate.
        QTest::newRow("rate 1234") << requirement({{"depositBps", 1234}}) << false << false
                                   << "抢单押金 (12.34%)";
        QTest::newRow("rate 5") << requirement({{"depositBps", 5}}) << false << false << "抢单押金 (0.05%)";
    }

    // The dialog shows the amounts, the warnings of the requirement, and confirm only with money.
    void claimDialog() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, insufficient);
        QFETCH(bool, restricted);
        QFETCH(QString, depositLabel);
        MarketFixture f;
        // The answer has to be in place before the click, since pressing the claim button is what
        // asks for the requirement.
        f.service.answer("GET", "/api/v1/tasks/101/claim-requirement", FakeResponse::ok(answer));
        QTest::mouseClick(f.page->taskCard(101)->claimButton(), Qt::LeftButton);
        auto *dialog = openDialog<ClaimDialog>(f);
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("立即接单"));
        QCOMPARE(dialog->width(), ClaimDialog::dialogWidth);
        QCOMPARE(dialog->rowLabel(1), depositLabel);
        // These three amounts are the same in every row, also where the balance is insufficient,
        // so the warning follows the service's flag and not a comparison of amounts made in the
        // dialog.
        QCOMPARE(dialog->rowValue(0), QStringLiteral("VND 250,000"));
        QCOMPARE(dialog->rowValue(1), QStringLiteral("VND 25,000"));
        QCOMPARE(dialog->rowValue(2), QStringLiteral("VND 500,000"));
        QCOMPARE(dialog->insufficientWarning()->isVisible(), insufficient);
        QCOMPARE(dialog->restrictionWarning()->isVisible(), restricted);
        // Only the balance blocks confirming. In the row where manual claiming is not allowed the
        // warning shows, but the button stays enabled and the decision is left to the service.
        QCOMPARE(dialog->confirmButton()->isEnabled(), !insufficient);
        // Cancel always works and sends nothing.
        QTest::mouseClick(dialog->findChild<BusyButton *>(QStringLiteral("claim-cancel")), Qt::LeftButton);
        // The page reacts in a coalesced sync, so it gets its turn before the test looks for the
        // closed dialog and counts requests.
        f.settle();
        QCOMPARE(f.dialog(), nullptr);
        QCOMPARE(f.service.count("POST", "/api/v1/tasks/101/claim"), 0);
    }

    // Confirming claims the task: success notice, the pool reloads and the trade shows beside.
    void claimConfirmed() {
        MarketFixture f;
        f.service.answer("GET", "/api/v1/tasks/101/claim-requirement", FakeResponse::ok(requirement({})));
        f.service.answer("POST", "/api/v1/tasks/101/claim",
                         FakeResponse::ok(MarketFixture::trade(500, "CLAIMED")));
        QTest::mouseClick(f.page->taskCard(101)->claimButton(), Qt::LeftButton);
        auto *dialog = openDialog<ClaimDialog>(f);
        QVERIFY(dialog);
        // The new state of the service is scripted while the dialog is open and before the claim
        // is confirmed, so the reload that follows the claim finds task 101 gone and trade 500
        // present. Scripted after the key press, it could come too late for that reload.
        f.setPool({MarketFixture::task(102)});
        f.setTrades({}, {MarketFixture::trade(500, "CLAIMED", {{"taskId", 101}})});
        // Confirms by keyboard, with Return sent to the dialog itself. The refusal tests below use
        // the confirm button, so both ways are covered.
        QTest::keyClick(dialog, Qt::Key_Return);
        // Waiting for the text first lets the checks after it be immediate: once the notice is in
        // view, the claim has been answered.
        QTRY_COMPARE(f.noticeText(), QStringLiteral("操作成功"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success-green"));
        // Exactly one request: a key press handled twice would claim twice.
        QCOMPARE(f.service.count("POST", "/api/v1/tasks/101/claim"), 1);
        f.settle();
        // The reloaded pool holds only task 102, so the card of the claimed task has to be gone
        // and not just disabled.
        QCOMPARE(f.page->taskCard(101), nullptr);
        QVERIFY(f.page->side()->activeTrade()->isVisible());
        QCOMPARE(f.page->side()->activeTrade()->tradeLine()->text(), QStringLiteral("交易 #500"));
    }

    // The step says which of the two requests is refused: the requirement, before a dialog exists,
    // or the claim itself, after confirming.
    void claimRefused_data() {
        QTest::addColumn<QString>("step"); // which request fails
        QTest::addColumn<QString>("message");
        QTest::newRow("requirement") << "requirement"
                                     << "任务已下架";
        QTest::newRow("claim") << "claim"
                               << "余额不足，无法冻结押金";
    }

    // A refusal of either request shows the service's message; the list stays.
    void claimRefused() {
        QFETCH(QString, step);
        QFETCH(QString, message);
        MarketFixture f;
        // With the requirement refused no claim is scripted, because the flow has to end before
        // one is sent. For the other step the requirement must succeed, or the dialog would not
        // open.
        if (step == QLatin1String("requirement")) {
            f.service.answer("GET", "/api/v1/tasks/101/claim-requirement",
                             FakeResponse::failure(409, 40900, message));
        } else {
            f.service.answer("GET", "/api/v1/tasks/101/claim-requirement", FakeResponse::ok(requirement({})));
            f.service.answer("POST", "/api/v1/tasks/101/claim", FakeResponse::failure(409, 40901, message));
        }
        QTest::mouseClick(f.page->taskCard(101)->claimButton(), Qt::LeftButton);
        // Only the second step has a dialog to confirm; a refused requirement leads straight to
        // the notice.
        if (step == QLatin1String("claim")) {
            auto *dialog = openDialog<ClaimDialog>(f);
            QVERIFY(dialog);
            QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        }
        // Both steps meet again here: the refusal arrives asynchronously, so its kind is waited
        // for and the text is compared afterwards.
        QTRY_COMPARE(f.noticeKind(), QStringLiteral("error"));
        QCOMPARE(f.noticeText(), message);
        // No dialog is left in either case, so a refused claim closes its dialog instead of
        // keeping it open for another attempt.
        QCOMPARE(f.dialog(), nullptr);
        // The pool of two tasks stays as it was: a refusal removes no card.
        QCOMPARE(f.page->visibleTaskCards().size(), 2);
    }

    // A claim confirmed while another action runs is refused by the controller and reported.
    void claimWhileAnotherActionRuns() {
        MarketFixture f;
        f.service.answer("GET", "/api/v1/tasks/102/claim-requirement",
                         FakeResponse::ok(requirement({{"taskId", 102}})));
        f.service.answer("PUT", "/api/v1/trades/auto-claim/settings",
                         FakeResponse::ok(samples::autoClaimSettings));
        // The delay of 400 ms keeps the save running while the test confirms the claim. Without it
        // the save could be over by then and the claim would be accepted.
        f.service.delay("PUT", "/api/v1/trades/auto-claim/settings", 400);
        QTest::mouseClick(f.page->taskCard(102)->claimButton(), Qt::LeftButton);
        auto *dialog = openDialog<ClaimDialog>(f);
        QVERIFY(dialog);
        // The save starts only when the claim dialog is already open, so the two actions meet at
        // the moment of confirming. The returned task is kept and awaited at the end.
        auto saving = f.controller->saveAutoClaimSettings(QStringLiteral("VND"), true, 1, 1, 0,
                                                          {QStringLiteral("AI_VIDEO")});
        f.settle();
        // The running save does not disable the claim buttons, so the page does not prevent the
        // clash and the refusal has to come from the controller.
        QVERIFY(f.page->taskCard(102)->claimButton()->isEnabled());
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("另一项操作正在处理中"));
        // The refusal happens before any request: the service sees no claim at all.
        QCOMPARE(f.service.count("POST", "/api/v1/tasks/102/claim"), 0);
        // Awaits the delayed save before the fixture goes away, and shows that the refused claim
        // did not disturb it.
        QVERIFY(runTask(std::move(saving)).succeeded());
    }

    // Tapping outside closes the claim dialog without claiming; clicks never reach the page.
    void claimDialogTapOutside() {
        MarketFixture f;
        f.service.answer("GET", "/api/v1/tasks/101/claim-requirement", FakeResponse::ok(requirement({})));
        QTest::mouseClick(f.page->taskCard(101)->claimButton(), Qt::LeftButton);
        QVERIFY(openDialog<ClaimDialog>(f));
        DialogHost *host = DialogHost::of(f.page);
        // The click goes to the host itself, at a point 8 pixels from its left and bottom edges,
        // which the dialog does not cover.
        QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(8, host->height() - 8));
        f.settle();
        QCOMPARE(f.dialog(), nullptr);
        QCOMPARE(f.service.count("POST", "/api/v1/tasks/101/claim"), 0);
    }

    // The page goes away while its dialog is open: the dialog closes, nothing is sent, no crash.
    void pageGoesAwayWithDialogOpen() {
        MarketFixture f;
        f.service.answer("GET", "/api/v1/tasks/101/claim-requirement", FakeResponse::ok(requirement({})));
        QTest::mouseClick(f.page->taskCard(101)->claimButton(), Qt::LeftButton);
        // A QPointer turns null when its object is deleted, so it can tell after the page is gone
        // whether the dialog went too. A plain pointer would dangle.
        QPointer<AppDialog> dialog = openDialog<ClaimDialog>(f);
        QVERIFY(dialog);
        // Deleted directly, as when its owner goes away. The fixture's pointer is cleared at once
        // so that nothing reaches the dead page through it.
        delete f.page;
        f.page = nullptr;
        // Gives the event loop a short run, so that a deletion or an answer still queued is dealt
        // with before the checks.
        QTest::qWait(20);
        QVERIFY(dialog.isNull());
        QCOMPARE(f.service.count("POST", "/api/v1/tasks/101/claim"), 0);
    }

    void autoClaimDefaults_data() {
        QTest::addColumn<QByteArray>("settings"); // empty: none loaded
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("concurrent");
        // The defaults of the dialog: switched off, one task type, VND from 1 to 100000 and one
        // order at a time.
        QTest::newRow("no settings") << QByteArray() << false << QStringList{"AI_VIDEO"} << "VND"
                                     << "1"
                                     << "100000"
                                     << "1";
        QTest::newRow("stored") << QByteArray(samples::autoClaimSettings) << true
                                << QStringList{"AI_VIDEO", "COMBINED"} << "VND"
                                << "10000"
                                << "500000"
                                << "3";
        // The stored amounts are minor units and are shown by currency: 10000 reads "10000" in VND
        // but "100.00" in CNY, and 500000 reads "5000.00". An empty list of types falls back to
        // AI_VIDEO, since one type has to stay ticked.
        QTest::newRow("empty types, CNY")
            << FakeService::record(samples::autoClaimSettings,
                                   {{"taskTypes", nlohmann::ordered_json::array()}, {"currency", "CNY"}})
            << true << QStringList{"AI_VIDEO"} << "CNY"
            << "100.00"
            << "5000.00"
            << "3";
        // Stored values that the selectors do not normally offer must still be shown. If the
        // dialog fell back to another entry, saving it untouched would change the member's
        // currency or count.
        QTest::newRow("currency and count outside the offer")
            << FakeService::record(samples::autoClaimSettings,
                                   {{"currency", "EUR"}, {"maxConcurrentOrders", 8}})
            << true << QStringList{"AI_VIDEO", "COMBINED"} << "EUR"
            << "100.00"
            << "5000.00"
            << "8";
    }

    // The dialog starts from the controller's settings, or from the defaults.
    void autoClaimDefaults() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, enabled);
        QFETCH(QStringList, types);
        QFETCH(QString, currency);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, concurrent);
        MarketFixture f;
        // The controller has no settings only before its first load: build that dialog directly.
        AutoClaimDialog *dialog = nullptr;
        // Owns the dialog only when the test builds it itself; a dialog opened through the page is
        // left to the page. Being declared after the fixture, it is destroyed before it.
        std::unique_ptr<AutoClaimDialog> owned;
        if (settings.isEmpty()) {
            owned = std::make_unique<AutoClaimDialog>(AppStrings::of(), std::nullopt);
            dialog = owned.get();
        } else {
            // The fixture has loaded its settings by now, so the new answer reaches the dialog
            // only through a refresh, and only if that comes before the configure button is
            // pressed.
            f.service.answer("GET", "/api/v1/trades/auto-claim/settings", FakeResponse::ok(settings));
            QVERIFY(f.refresh());
            QTest::mouseClick(f.page->autoClaimPanel()->configureButton(), Qt::LeftButton);
            dialog = openDialog<AutoClaimDialog>(f);
            QVERIFY(dialog);
        }
        QCOMPARE(dialog->enabled(), enabled);
        // The dialog's value and the switch on screen are compared separately, because one could
        // be right while the other is not.
        QCOMPARE(dialog->enabledRow()->toggle()->isChecked(), enabled);
        QCOMPARE(dialog->taskTypes(), types);
        // Checks all three type rows and not just the ticked ones, so a row that is wrongly ticked
        // is found too.
        for (const QString &code :
             {QStringLiteral("AI_VIDEO"), QStringLiteral("DOUYIN_PROMOTION"), QStringLiteral("COMBINED")})
            QCOMPARE(dialog->typeRow(code)->isChecked(), types.contains(code));
        QCOMPARE(dialog->currencySelector()->currentText(), currency);
        QCOMPARE(dialog->minimumField()->text(), minimum);
        QCOMPARE(dialog->maximumField()->text(), maximum);
        QCOMPARE(dialog->concurrencySelector()->currentText(), concurrent);
        // A dialog open over the page is closed before the fixture goes; the one built here is
        // released by its owner.
        if (!owned)
            dialog->reject();
    }

    // The outcome names what has to happen: the form is sent, one or both fields are marked, or
    // the range is refused. The two minor amounts matter only for "sent" and are 0 as filler
    // elsewhere.
    void autoClaimSave_data() {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("outcome"); // "sent", "min", "max", "both", "range"
        QTest::addColumn<qint64>("minMinor");
        QTest::addColumn<qint64>("maxMinor");
        QTest::newRow("plain") << "VND"
                               << "1000"
                               << "200000"
                               << "sent" << qint64(1000) << qint64(200000);
        // Zero is a valid bound here, unlike the budget of a new task, and a maximum equal to the
        // minimum is allowed.
        QTest::newRow("zero and zero") << "VND"
                                       << "0"
                                       << "0"
                                       << "sent" << qint64(0) << qint64(0);
        // "10.00" and "10" are the same CNY amount, 1000 minor units, so the order is judged on
        // converted values and not on the texts.
        QTest::newRow("equal") << "CNY"
                               << "10.00"
                               << "10"
                               << "sent" << qint64(1000) << qint64(1000);
        // Grouping commas are accepted and a single decimal is filled up: "1,000.5" in USD is
        // 1000.50, or 100050 minor units.
        QTest::newRow("grouped") << "USD"
                                 << "1,000.5"
                                 << "2,000"
                                 << "sent" << qint64(100050) << qint64(200000);
        // Both amounts are valid by themselves, but 999 minor units lie below 1000, so the range
        // is refused and neither field is marked.
        QTest::newRow("max below min") << "CNY"
                                       << "10.00"
                                       << "9.99"
                                       << "range" << qint64(0) << qint64(0);
        // VND takes no decimals, so "1000.00" is refused although its decimals are zero. The
        // maximum is valid and stays unmarked.
        QTest::newRow("decimals in VND") << "VND"
                                         << "1000.00"
                                         << "2000"
                                         << "min" << qint64(0) << qint64(0);
        QTest::newRow("letters") << "CNY"
                                 << "10"
                                 << "ten"
                                 << "max" << qint64(0) << qint64(0);
        // An empty text and a single space are both invalid, and both fields are marked at once
        // instead of stopping at the first.
        QTest::newRow("both blank") << "CNY"
                                    << ""
                                    << " "
                                    << "both" << qint64(0) << qint64(0);
        QTest::newRow("negative") << "VND"
                                  << "-1"
                                  << "5"
                                  << "min" << qint64(0) << qint64(0);
    }

    // Save checks both amounts in the selected currency, then their order; only a valid form
    // reaches the service, with the six values in the dialog's state.
    void autoClaimSave() {
        QFETCH(QString, currency);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, outcome);
        QFETCH(qint64, minMinor);
        QFETCH(qint64, maxMinor);
        MarketFixture f;
        // The answer is scripted for every row, so a refused form that sent its request anyway
        // would be counted and not fail for another reason.
        f.service.answer("PUT", "/api/v1/trades/auto-claim/settings",
                         FakeResponse::ok(samples::autoClaimSettings));
        QTest::mouseClick(f.page->autoClaimPanel()->configureButton(), Qt::LeftButton);
        auto *dialog = openDialog<AutoClaimDialog>(f);
        QVERIFY(dialog);
        // Selected by its text, so the test does not depend on the order of the entries. The
        // amounts typed later are judged in this currency.
        dialog->currencySelector()->setCurrentIndex(dialog->currencySelector()->findText(currency));
        // The stored types are AI_VIDEO and COMBINED, so this third one has to come last in the
        // body that is sent.
        QTest::mouseClick(dialog->typeRow(QStringLiteral("DOUYIN_PROMOTION")), Qt::LeftButton);
        // The stored settings are switched on, so one click switches them off and the body must
        // say false.
        QTest::mouseClick(dialog->enabledRow()->toggle(), Qt::LeftButton);
        dialog->concurrencySelector()->setCurrentIndex(
            dialog->concurrencySelector()->findText(QStringLiteral("5")));
        // The fields start with the stored amounts and keyClicks adds to what is there, so each
        // field is emptied before typing.
        dialog->minimumField()->clear();
        QTest::keyClicks(dialog->minimumField(), minimum);
        dialog->maximumField()->clear();
        QTest::keyClicks(dialog->maximumField(), maximum);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        f.settle();
        if (outcome == QLatin1String("sent")) {
            QTRY_COMPARE(f.noticeText(), QStringLiteral("自动抢单设置已保存"));
            // The save has to be the last request recorded: nothing is loaded again after it,
            // because the answer to the save already carries the settings.
            const RecordedRequest sent = f.service.server().requests().last();
            QCOMPARE(sent.method, QByteArray("PUT"));
            const nlohmann::ordered_json body = sent.jsonBody();
            // The ordered JSON type keeps its keys as written, so comparing the dumped texts
            // checks names, values, types and order together, and an extra key would fail as well.
            QCOMPARE(QByteArray::fromStdString(body.dump()),
                     QByteArray::fromStdString(nlohmann::ordered_json{
                         {"enabled", false},
                         {"taskTypes", {"AI_VIDEO", "COMBINED", "DOUYIN_PROMOTION"}},
                         {"currency", currency.toStdString()},
                         {"minAmountMinor", minMinor},
                         {"maxAmountMinor", maxMinor},
                         {"maxConcurrentOrders",
                          5}}.dump()));
            QCOMPARE(f.dialog(), nullptr);
            return;
        }
        // A refused form stays open with what the member typed, so it can be corrected.
        QCOMPARE(f.dialog(), dialog);
        QCOMPARE(f.service.count("PUT", "/api/v1/trades/auto-claim/settings"), 0);
        // "both" sets both flags, and "range" sets neither: in that case the two fields must show
        // no error and only the notice speaks.
        const bool minBad = outcome == QLatin1String("min") || outcome == QLatin1String("both");
        const bool maxBad = outcome == QLatin1String("max") || outcome == QLatin1String("both");
        QCOMPARE(dialog->minimum()->error(), minBad ? QStringLiteral("请输入有效金额") : QString());
        QCOMPARE(dialog->maximum()->error(), maxBad ? QStringLiteral("请输入有效金额") : QString());
        // A wrong order concerns the two fields together, so it is reported as a notice, and a
        // plain one, not as an error.
        if (outcome == QLatin1String("range")) {
            QCOMPARE(f.noticeText(), QStringLiteral("最高任务金额不能低于最低任务金额"));
            QCOMPARE(f.noticeKind(), QStringLiteral("plain"));
        }
        dialog->reject();
    }

    // At least one task type stays ticked; ticking adds at the end.
    void autoClaimTypes() {
        MarketFixture f;
        // Built without settings, so AI_VIDEO is the only type ticked at the start and the next
        // click tries to remove the last one.
        AutoClaimDialog dialog(AppStrings::of(), std::nullopt);
        dialog.show();
        QTest::mouseClick(dialog.typeRow(QStringLiteral("AI_VIDEO")), Qt::LeftButton);
        // The click has no effect: the list and the tick on screen both keep the type.
        QCOMPARE(dialog.taskTypes(), QStringList{QStringLiteral("AI_VIDEO")});
        QVERIFY(dialog.typeRow(QStringLiteral("AI_VIDEO"))->isChecked());
        QTest::mouseClick(dialog.typeRow(QStringLiteral("COMBINED")), Qt::LeftButton);
        QTest::mouseClick(dialog.typeRow(QStringLiteral("DOUYIN_PROMOTION")), Qt::LeftButton);
        // With two others ticked, AI_VIDEO may go. The remaining two stand in the order in which
        // they were ticked.
        QTest::mouseClick(dialog.typeRow(QStringLiteral("AI_VIDEO")), Qt::LeftButton);
        QCOMPARE(dialog.taskTypes(),
                 (QStringList{QStringLiteral("COMBINED"), QStringLiteral("DOUYIN_PROMOTION")}));
    }

    // The panel: off without settings; on with the ready deposit; the button spins while saving.
    void autoClaimPanel() {
        MarketFixture f;
        // The page's panel already has settings loaded, so the state without any is tested on a
        // separate panel that is synced by hand.
        AutoClaimPanel bare;
        bare.sync(AppStrings::of(), std::nullopt, false);
        QCOMPARE(bare.stateBadge()->text(), QStringLiteral("未开启"));
        // This panel is not shown, so isVisible() would be false whatever the panel does.
        // isHidden() tells whether the line itself was hidden.
        QVERIFY(bare.depositLine()->isHidden());
        AutoClaimPanel *panel = f.page->autoClaimPanel();
        QCOMPARE(panel->stateBadge()->text(), QStringLiteral("已开启"));
        QCOMPARE(panel->depositLine()->text(), QStringLiteral("预缴押金已满足: VND 50,000"));
        f.service.answer("PUT", "/api/v1/trades/auto-claim/settings",
                         FakeResponse::ok(FakeService::record(
                             samples::autoClaimSettings, {{"enabled", false}, {"prepaidDeposit", false}})));
        // Holds the answer back for 200 ms, so the busy state of the button can be seen before the
        // save ends.
        f.service.delay("PUT", "/api/v1/trades/auto-claim/settings", 200);
        auto saving = f.controller->saveAutoClaimSettings(QStringLiteral("VND"), false, 1, 1, 0,
                                                          {QStringLiteral("AI_VIDEO")});
        // The save is under way, but the panel shows it only after the page's next sync. The same
        // holds for its end, hence the second settle below.
        f.settle();
        QVERIFY(panel->configureButton()->isBusy());
        QVERIFY(!panel->configureButton()->isEnabled());
        QVERIFY(runTask(std::move(saving)).succeeded());
        f.settle();
        QVERIFY(!panel->configureButton()->isBusy());
        QVERIFY(panel->configureButton()->isEnabled());
        QCOMPARE(panel->stateBadge()->text(), QStringLiteral("未开启"));
        // The line follows the answer to the save: with prepaidDeposit false it asks for the
        // deposit and takes the error tone, even though automatic claiming is off.
        QCOMPARE(panel->depositLine()->text(), QStringLiteral("自动抢单要求提前存入金额上限对应的押金。"));
        QCOMPARE(panel->depositLine()->property("tone").toString(), QStringLiteral("error"));
    }

    // sentMinor is the amount expected in the request, with -1 for a form that must not be sent.
    // The errors are listed in the order of the form: title, description, amount.
    void publish_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("amount"); // "-" keeps the pre-filled text
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qint64>("sentMinor");   // -1: refused
        QTest::addColumn<QStringList>("errors"); // field errors shown
        const QStringList none;
        QTest::newRow("pre-filled VND") << "Coffee"
                                        << "30 s video"
                                        << "-"
                                        << "VND" << qint64(200000) << none;
        // Switching the currency keeps the text and changes its meaning: "200000" is 200000 minor
        // units in VND but 20000000 in CNY, which has two decimals.
        QTest::newRow("pre-filled, switched to CNY") << "Coffee"
                                                     << "30 s video"
                                                     << "-"
                                                     << "CNY" << qint64(20000000) << none;
        // The smallest amount CNY can express, one minor unit, is accepted, so the limit is above
        // zero and not at one whole unit.
        QTest::newRow("0.01 CNY") << "Coffee"
                                  << "video"
                                  << "0.01"
                                  << "CNY" << qint64(1) << none;
        // A task needs a budget above zero, so "0" is refused although it is a well-formed amount.
        // The next row does the same for "0.00".
        QTest::newRow("0 refused") << "Coffee"
                                   << "video"
                                   << "0"
                                   << "VND" << qint64(-1) << QStringList{"预算金额"};
        QTest::newRow("0.00 refused") << "Coffee"
                                      << "video"
                                      << "0.00"
                                      << "CNY" << qint64(-1) << QStringList{"预算金额"};
        QTest::newRow("decimals in VND refused") << "Coffee"
                                                 << "video"
                                                 << "10.5"
                                                 << "VND" << qint64(-1) << QStringList{"预算金额"};
        // Fields are judged after trimming, so a title of spaces counts as missing.
        QTest::newRow("spaces as title") << "   "
                                         << "video"
                                         << "-"
                                         << "VND" << qint64(-1) << QStringList{"任务标题"};
        QTest::newRow("all blank") << ""
                                   << "  "
                                   << ""
                                   << "VND" << qint64(-1)
                                   << QStringList{"任务标题", "任务需求说明", "预算金额"};
    }

    // The dialog judges its fields on publish and converts the amount in the selected currency;
    // a valid form creates and submits the task, trimmed, with the deadline 7 days on.
    void publish() {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, amount);
        QFETCH(QString, currency);
        QFETCH(qint64, sentMinor);
        QFETCH(QStringList, errors);
        MarketFixture f;
        // Creating answers with a draft whose id is 150. The second request takes its path from
        // that id, so the submit answer is scripted for task 150.
        f.service.answer("POST", "/api/v1/tasks",
                         FakeResponse::ok(MarketFixture::task(150, {{"status", "DRAFT"}})));
        f.service.answer("POST", "/api/v1/tasks/150/submit",
                         FakeResponse::ok(R"({"task":)" + MarketFixture::task(150) + R"(,"fundHold":null})"));
        QTest::mouseClick(f.page->newTaskButton(), Qt::LeftButton);
        auto *dialog = openDialog<CreateTaskDialog>(f);
        QVERIFY(dialog);
        QCOMPARE(dialog->width(), CreateTaskDialog::dialogWidth);
        // The rows with "-" rely on this pre-filled text, so it is checked before anything is
        // typed.
        QCOMPARE(dialog->amountField()->text(), QStringLiteral("200000"));
        QCOMPARE(dialog->daysSelector()->currentText(), QStringLiteral("7"));
        QVERIFY(dialog->titleField()->hasFocus());
        const auto fixedNow =
            CreateTaskInput::Deadline(std::chrono::seconds(1767225600)); // 2026-01-01T00:00Z
        // With the clock held still, the deadline in the request can be compared exactly. It is
        // set before publishing, when the deadline is worked out.
        dialog->setClock([fixedNow] { return fixedNow; });
        // Spaces are added around each title, so every row that is sent also shows that they are
        // cut off.
        QTest::keyClicks(dialog->titleField(), QStringLiteral("  ") + title + QStringLiteral(" "));
        QTest::keyClicks(dialog->descriptionField(), description);
        if (amount != QLatin1String("-")) {
            dialog->amountField()->clear();
            QTest::keyClicks(dialog->amountField(), amount);
        }
        dialog->currencySelector()->setCurrentIndex(dialog->currencySelector()->findText(currency));
        // The third entry is COMBINED, as the request is checked to say below. A choice other than
        // the first shows that the selector is really read.
        dialog->typeSelector()->setCurrentIndex(2);
        QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
        f.settle();
        QStringList shown;
        for (FormField *field : {dialog->title(), dialog->description(), dialog->amount()})
            if (f.dialog() == dialog && field->hasError())
                shown.append(field->error());
        // A refused form shows exactly the expected errors, stays open and sends nothing, not even
        // the creation.
        if (sentMinor < 0) {
            QCOMPARE(shown, errors);
            QCOMPARE(f.dialog(), dialog);
            QCOMPARE(f.service.count("POST", "/api/v1/tasks"), 0);
            dialog->reject();
            return;
        }
        QTRY_COMPARE(f.noticeText(), QStringLiteral("任务已发布，无需支付发布押金"));
        QCOMPARE(f.service.count("POST", "/api/v1/tasks"), 1);
        // Publishing takes two requests, creation and submission, and each must be sent once: a
        // second creation would leave a duplicate task.
        QCOMPARE(f.service.count("POST", "/api/v1/tasks/150/submit"), 1);
        nlohmann::ordered_json body;
        // Creation is followed by the submit request, so the last request recorded is not the one
        // wanted. It is picked by method and exact path.
        for (const RecordedRequest &request : f.service.server().requests())
            if (request.method == "POST" && request.path == QLatin1String("/api/v1/tasks"))
                body = request.jsonBody();
        QCOMPARE(QString::fromStdString(body["type"].get<std::string>()), QStringLiteral("COMBINED"));
        QCOMPARE(QString::fromStdString(body["title"].get<std::string>()), title.trimmed());
        QCOMPARE(QString::fromStdString(body["description"].get<std::string>()), description.trimmed());
        QCOMPARE(body["amountMinor"].get<qint64>(), sentMinor);
        QCOMPARE(QString::fromStdString(body["currency"].get<std::string>()), currency);
        // Seven days are 168 hours on from the fixed time, which is 2026-01-08T00:00Z. The text
        // comes from the same formatter the input type offers, so this checks the moment and not
        // the format or the time zone.
        QCOMPARE(QString::fromStdString(body["deadlineAt"].get<std::string>()),
                 CreateTaskInput::formatLocalDeadline(fixedNow + std::chrono::hours(7 * 24)));
    }

    // A refused creation reports the service's message and reloads nothing. A refused submit
    // reports it too and that the created task is kept as a draft in "my tasks", which is
    // reloaded and lists it, so the member does not create it a second time. A cancel sends
    // nothing.
    void publishFailsOrIsCancelled() {
        MarketFixture f;
        // Two errors follow each other in this test, and a short display time keeps the first from
        // staying long in view while the second is awaited.
        NoticeHost::of(f.page)->setDisplayTime(300);
        const auto publish = [&f] {
            QTest::mouseClick(f.page->newTaskButton(), Qt::LeftButton);
            auto *dialog = openDialog<CreateTaskDialog>(f);
            QVERIFY(dialog);
            QTest::keyClicks(dialog->titleField(), QStringLiteral("t"));
            QTest::keyClicks(dialog->descriptionField(), QStringLiteral("d"));
            // Clears the record after the dialog has opened and just before publishing, so the
            // counts below cover this attempt only.
            f.service.server().clearRequests();
            QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
        };
        f.service.answer("POST", "/api/v1/tasks", FakeResponse::failure(409, 40910, "发布过于频繁"));
        publish();
        QTRY_COMPARE(f.noticeText(), QStringLiteral("发布过于频繁"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        // The notice can appear before the action has ended, and the controller refuses a second
        // action while one runs. The next publish must wait for this.
        QTRY_VERIFY(!f.controller->busyAction());
        // The refused creation is the only request: no submit follows it and no list is loaded.
        QCOMPARE(f.service.server().requestCount(), 1);

        f.service.answer("POST", "/api/v1/tasks",
                         FakeResponse::ok(MarketFixture::task(150, {{"status", "DRAFT"}})));
        f.service.answer("POST", "/api/v1/tasks/150/submit",
                         FakeResponse::failure(400, 40010, "预算超出限制"));
        // The reload of the member's own tasks finds the draft, as it would on a service that
        // stored the task before refusing the submit.
        f.service.answer(
            "GET", "/api/v1/tasks/mine",
            FakeResponse::ok(FakeService::page({MarketFixture::task(150, {{"status", "DRAFT"}})})));
        publish();
        QTRY_COMPARE(f.noticeText(),
                     QStringLiteral("预算超出限制\n任务已作为草稿保存在“我的任务”中，请在那里发布或取消。"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        // Counted from the moment of publishing, so this one request is the reload caused by the
        // refused submit and not an earlier load.
        QCOMPARE(f.service.count("GET", "/api/v1/tasks/mine"), 1);
        QCOMPARE(f.controller->myTasks().first().id, qint64(150));

        QTest::mouseClick(f.page->newTaskButton(), Qt::LeftButton);
        auto *dialog = openDialog<CreateTaskDialog>(f);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleField()->text(), QString()); // nothing typed survives
        // Opening the dialog may not be blamed for requests that belong to the flow before it, so
        // the count starts right before Escape.
        f.service.server().clearRequests();
        QTest::keyClick(dialog->titleField(), Qt::Key_Escape);
        f.settle();
        QCOMPARE(f.dialog(), nullptr);
        QCOMPARE(f.service.server().requestCount(), 0);
    }

    // The notice of a task left as a draft, in every language at both window sizes: it fits and
    // every character is drawn. The pictures are kept under screens/ in the build folder.
    void draftNotice_data() { addLanguageSizeRows(); }
    void draftNotice() {
        // Every row gives a language and a window size, and the fixture is built from both, so the
        // whole window is laid out for that combination.
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        // The shell frame adds the title bar and the navigation, which take room from the page, so
        // the notice is measured in the space a member really has.
        MarketFixture f(size, locale.name(), false, MarketFixture::Frame::shell);
        f.service.answer("POST", "/api/v1/tasks",
                         FakeResponse::ok(MarketFixture::task(150, {{"status", "DRAFT"}})));
        f.service.answer("POST", "/api/v1/tasks/150/submit",
                         FakeResponse::failure(400, 40010, "预算超出限制"));
        QTest::mouseClick(f.page->newTaskButton(), Qt::LeftButton);
        auto *dialog = openDialog<CreateTaskDialog>(f);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->titleField(), QStringLiteral("t"));
        QTest::keyClicks(dialog->descriptionField(), QStringLiteral("d"));
        QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
        // The first line is the service's own message and stays the same in every language; only
        // the second line is translated.
        const QString expected =
            QStringLiteral("预算超出限制\n") + AppStrings::of().t(QStringLiteral("taskKeptAsDraft"));
        QTRY_COMPARE(f.noticeText(), expected);
        // If a missing translation gave back its key, both sides of the comparison above would
        // hold that key and agree. This check tells such a case apart.
        QVERIFY(!expected.endsWith(QStringLiteral("taskKeptAsDraft")));
        // Waits until the action is over, so the picture and the text check see the page at rest.
        QTRY_VERIFY(!f.controller->busyAction());
        showAt(f.window.get(), size);
        saveScreenshot(f.window.get(), QStringLiteral("marketplace draft notice ") + QTest::currentDataTag());
        QVERIFY_TEXT_FITS(f.window.get());
    }

    // The new-task dialog is not closed by tapping outside.
    void publishDialogIgnoresTapOutside() {
        MarketFixture f;
        QTest::mouseClick(f.page->newTaskButton(), Qt::LeftButton);
        auto *dialog = openDialog<CreateTaskDialog>(f);
        QVERIFY(dialog);
        DialogHost *host = DialogHost::of(f.page);
        // The point lies 8 pixels from the host's top left corner, outside the dialog. The same
        // kind of click closes the claim dialog, but here it would throw away what the member has
        // typed.
        QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(8, 8));
        f.settle();
        // The very same dialog must still be open, not a new one of the same type.
        QCOMPARE(f.dialog(), dialog);
        dialog->reject();
    }
};

// As the test class is declared in this source file, the generated .moc file is included after it.
QTEST_MAIN(TestMarketplaceFlows)
#include "tst_marketplace_flows.moc"
