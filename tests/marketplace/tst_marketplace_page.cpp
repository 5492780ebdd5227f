// The marketplace screen as a signed-in member sees it: figures, filters, cards, side column and
// their breakpoints, the busy rules of its buttons, bad records from the service, and a refresh
// that fails.

#include "market_fixture.h"

#include "core/components/app_badge.h"
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/clamped_label.h"
#include "core/components/empty_state_panel.h"
#include "core/components/page_header.h"
#include "core/components/section_heading.h"
#include "core/localization/app_strings.h"
#include "features/marketplace/account_card.h"
#include "features/marketplace/active_trade_card.h"
#include "features/marketplace/auto_claim_panel.h"
#include "features/marketplace/marketplace_page.h"
#include "features/marketplace/marketplace_side.h"
#include "features/marketplace/metrics_grid.h"
#include "features/marketplace/search_bar.h"
#include "features/marketplace/task_card.h"
#include "features/marketplace/wallet_card.h"
#include "features/platform/platform_controller.h"
#include "support/task_runner.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QStringList titles(const MarketplacePage *page) {
    QStringList shown;
    for (TaskCard *card : page->visibleTaskCards())
        shown.append(card->titleText());
    return shown;
}

// Every text a card draws stays clear of its claim button (the text-fit check leaves a widget's own
// children out of its overlap checks).
QStringList textsUnderTheButton(const TaskCard *card) {
    QStringList problems;
    const QRect button = card->claimButton()->geometry();
    for (const PaintedText &text : card->paintedTexts())
        if (text.box.intersects(button))
            problems.append(QStringLiteral("task %1: \"%2\" lies under the claim button").arg(card->taskId()).arg(text.text));
    return problems;
}

} // namespace

class TestMarketplacePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The figures follow the whole pool and every trade; the frozen amount is the fund account's.
    void figures() {
        MarketFixture f;
        f.setPool({f.task(1), f.task(2), f.task(3)});
        f.setTrades({f.trade(10, "CLAIMED"), f.trade(11, "COMPLETED")},
                    {f.trade(12, "CANCELLED"), f.trade(13, "DISPUTED"), f.trade(11, "COMPLETED")});
        QVERIFY(f.refresh());
        f.page->searchBar()->field()->setText(QStringLiteral("nothing matches this"));
        MetricsGrid *metrics = f.page->metrics();
        QCOMPARE(metrics->labelText(0), QStringLiteral("开放任务"));
        QCOMPARE(metrics->valueText(0), QStringLiteral("3"));
        QCOMPARE(metrics->valueText(1), QStringLiteral("2"));
        QCOMPARE(metrics->valueText(2), QStringLiteral("1"));
        QCOMPARE(metrics->valueText(3), QStringLiteral("VND 25,000"));
        QCOMPARE(f.page->taskHeading()->subtitleLabel()->text(), QStringLiteral("0 个匹配结果"));
        QVERIFY(f.page->emptyTasks()->isVisible());
        QCOMPARE(f.page->emptyTasks()->textLabel()->text(), QStringLiteral("当前没有开放任务"));
    }

    void search_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{QStringLiteral("Coffee launch"), QStringLiteral("Tea promo"),
                              QStringLiteral("Juice")};
        QTest::newRow("nothing typed") << ""
                                       << "" << all;
        QTest::newRow("only spaces") << "   "
                                     << "" << all;
        QTest::newRow("case") << "COFFEE"
                              << "" << QStringList{QStringLiteral("Coffee launch")};
        QTest::newRow("title end and description start")
            << "launch video"
            << "" << QStringList{QStringLiteral("Coffee launch")};
        QTest::newRow("description only") << "ads"
                                          << "" << QStringList{QStringLiteral("Tea promo")};
        QTest::newRow("category") << ""
                                  << "DOUYIN_PROMOTION" << QStringList{QStringLiteral("Tea promo")};
        QTest::newRow("category and search must both pass") << "coffee"
                                                            << "DOUYIN_PROMOTION" << QStringList{};
    }

    // Typing filters at once; a chip narrows by type; both together must pass.
    void search() {
        QFETCH(QString, typed);
        QFETCH(QString, category);
        QFETCH(QStringList, shown);
        MarketFixture f;
        f.setPool(
            {f.task(1, {{"title", "Coffee launch"}, {"description", "Video for a new roast"}}),
             f.task(2, {{"title", "Tea promo"}, {"description", "TikTok ads"}, {"type", "DOUYIN_PROMOTION"}}),
             f.task(3, {{"title", "Juice"}, {"description", ""}, {"type", "COMBINED"}})});
        QVERIFY(f.refresh());
        if (!category.isEmpty())
            QTest::mouseClick(f.page->categoryChips()->chip(category), Qt::LeftButton);
        QTest::keyClicks(f.page->searchBar()->field(), typed);
        QCOMPARE(titles(f.page), shown);
        QCOMPARE(f.page->taskHeading()->subtitleLabel()->text(),
                 QStringLiteral("%1 个匹配结果").arg(shown.size()));
        QCOMPARE(f.page->emptyTasks()->isVisible(), shown.isEmpty());
        QCOMPARE(f.page->metrics()->valueText(0), QStringLiteral("3"));
        // The chip shows the choice; "all" clears it.
        QVERIFY(f.page->categoryChips()->chip(category)->isChecked());
        QTest::mouseClick(f.page->categoryChips()->chip(QString()), Qt::LeftButton);
        QCOMPARE(f.page->selectedCategory(), QString());
    }

    // The clear button shows only with text and empties the field.
    void clearSearch() {
        MarketFixture f;
        SearchBar *bar = f.page->searchBar();
        QVERIFY(!bar->clearAction()->isVisible());
        QTest::keyClicks(bar->field(), QStringLiteral("zzz"));
        QVERIFY(bar->clearAction()->isVisible());
        QCOMPARE(f.page->visibleTaskCards().size(), 0);
        bar->clearAction()->trigger();
        QCOMPARE(bar->field()->text(), QString());
        QVERIFY(!bar->clearAction()->isVisible());
        QCOMPARE(f.page->visibleTaskCards().size(), 2);
    }

    void breakpoints_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("side column at 1060") << "side" << 1060 << true;
        QTest::newRow("side column at 1059") << "side" << 1059 << false;
        QTest::newRow("metrics at 840") << "metrics" << 840 << true;
        QTest::newRow("metrics at 839") << "metrics" << 839 << false;
        QTest::newRow("card footer at 720") << "card" << 720 << true;
        QTest::newRow("card footer at 719") << "card" << 719 << false;
        QTest::newRow("auto-claim panel at 700") << "panel" << 700 << true;
        QTest::newRow("auto-claim panel at 699") << "panel" << 699 << false;
    }

    // Each rule switches exactly at its width: the side column beside the list (area of list and
    // side), four figures a row (grid), the card footer in one row (card), the configure button
    // beside the texts (panel).
    void breakpoints() {
        QFETCH(QString, what);
        QFETCH(int, width);
        QFETCH(bool, wide);
        MarketFixture f(QSize(1900, 900));
        QWidget *target = nullptr;
        if (what == QLatin1String("side"))
            target = f.page->findChild<QWidget *>(QStringLiteral("marketplace-area"));
        else if (what == QLatin1String("metrics"))
            target = f.page->metrics();
        else if (what == QLatin1String("card"))
            target = f.page->visibleTaskCards().first();
        else
            target = f.page->autoClaimPanel();
        // At this window the side column stands beside the list, so a card is narrower than the
        // grid; find the window width that gives the target exactly `width`.
        for (int attempt = 0; attempt < 4 && target->width() != width; ++attempt)
            f.resize(QSize(f.window->width() + width - target->width(), 900));
        QCOMPARE(target->width(), width);
        if (what == QLatin1String("side")) {
            QCOMPARE(f.page->sideBesideList(), wide);
            QCOMPARE(f.page->side()->width() == MarketplaceSide::columnWidth, wide);
        } else if (what == QLatin1String("metrics")) {
            QCOMPARE(f.page->metrics()->columns(), wide ? 4 : 2);
            // Tiles are (width - gaps) / columns wide and rows are 12 apart.
            const int columns = wide ? 4 : 2;
            QVERIFY(qAbs(f.page->metrics()->tile(0)->width() - (width - (columns - 1) * 12) / columns) <= 1);
        } else if (what == QLatin1String("card")) {
            QCOMPARE(f.page->visibleTaskCards().first()->footerInOneRow(), wide);
        } else {
            QCOMPARE(f.page->autoClaimPanel()->buttonBesideTexts(), wide);
        }
    }

    // Own tasks say so and cannot be claimed; a one-digit publisher shows one digit.
    void cards() {
        MarketFixture f;
        f.setPool({f.task(1, {{"publisherAccountId", 42}, {"type", "DOUYIN_PROMOTION"}}),
                   f.task(2, {{"publisherAccountId", 7}, {"amountMinor", 123456789}, {"currency", "CNY"}})});
        QVERIFY(f.refresh());
        TaskCard *own = f.page->taskCard(1);
        TaskCard *other = f.page->taskCard(2);
        QVERIFY(own->showsOwnBadge());
        QCOMPARE(own->badgeTexts(),
                 (QStringList{QStringLiteral("抖音推广"), QStringLiteral("PUBLISHED"), QStringLiteral("我发布的")}));
        QCOMPARE(own->claimButton()->label(), QStringLiteral("我发布的"));
        QVERIFY(!own->claimButton()->isEnabled());
        QVERIFY(!other->showsOwnBadge());
        QCOMPARE(other->badgeTexts(), (QStringList{QStringLiteral("AI 视频"), QStringLiteral("PUBLISHED")}));
        QCOMPARE(other->claimButton()->label(), QStringLiteral("立即接单"));
        QVERIFY(other->claimButton()->isEnabled());
        QCOMPARE(other->avatarText(), QStringLiteral("7"));
        QCOMPARE(own->avatarText(), QStringLiteral("42"));
        QCOMPARE(other->publisherText(), QStringLiteral("买家 #7"));
        QCOMPARE(other->budgetText(), QStringLiteral("CNY 1,234,567.89"));
        QCOMPARE(other->deliveryText().right(2), QStringLiteral(" d"));
        // The card draws its parts: the claim button is its only child widget, and every text it
        // shows reaches the layout checks.
        for (TaskCard *card : {own, other}) {
            const QList<QWidget *> children = card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            QCOMPARE(children, (QList<QWidget *>{card->claimButton()}));
        }
        QStringList drawn;
        for (const PaintedText &text : other->paintedTexts())
            drawn.append(text.text);
        for (const QString &text : {QStringLiteral("买家 #7"), QStringLiteral("任务预算"), QStringLiteral("CNY 1,234,567.89"),
                                    QStringLiteral("交付周期"), QStringLiteral("PUBLISHED"), QStringLiteral("7")})
            QVERIFY2(drawn.contains(text), qPrintable(text + QStringLiteral(" in ") + drawn.join(QLatin1Char('|'))));
        QCOMPARE(other->accessibleName(), other->titleText());
    }

    // A 10,000-character title or description, or one made of line breaks, stays inside its card:
    // two and three lines, cut with an ellipsis.
    void longTextsStayInTheirCard() {
        MarketFixture f(QSize(980, 700));
        const std::string longText(10000, 'W');
        const std::string breaks = std::string("line\n").append(std::string(300, '\n')).append("end");
        f.setPool({f.task(1, {{"title", longText}, {"description", longText}}),
                   f.task(2, {{"title", breaks}, {"description", breaks}})});
        QVERIFY(f.refresh());
        for (TaskCard *card : f.page->visibleTaskCards()) {
            QCOMPARE(card->titleLines().size(), 2);
            QCOMPARE(card->descriptionLines().size(), 3);
            QVERIFY(card->height() < 400);
            QVERIFY(card->descriptionRect().right() < card->width());
        }
        TaskCard *first = f.page->taskCard(1);
        QVERIFY(first->isDescriptionCut());
        QVERIFY(first->descriptionLines().last().endsWith(QChar(0x2026)));
        QVERIFY(f.page->taskCard(2)->isDescriptionCut());
        // Hovering the title or the description shows the text as written (the first 600
        // characters of a long one).
        const QString title = QString::fromStdString(longText);
        QCOMPARE(shownToolTip(first, first->titleRect().center()), title.left(600) + QChar(0x2026));
        QCOMPARE(shownToolTip(first, first->descriptionRect().center()), title.left(600) + QChar(0x2026));
        QVERIFY_TEXT_FITS(f.window.get());
    }

    // A card's drawn texts reach the text-fit check: at its own height for a width everything
    // fits; squeezed lower, its footer runs past the bottom, which is reported. Hovered, the whole
    // content lifts, the claim button with it.
    void drawnCard() {
        const AppStrings strings(QStringLiteral("en"));
        TaskCard card;
        TaskItem task;
        task.id = 7;
        task.publisherAccountId = 4321;
        task.type = QStringLiteral("AI_VIDEO");
        task.title = QStringLiteral("Coffee launch clip");
        task.description = QStringLiteral("A 30 second vertical clip for the autumn roast, with a voice-over.");
        task.amountMinor = 250000;
        task.currency = QStringLiteral("VND");
        card.sync(strings, {task, std::nullopt, false, QStringLiteral("12 d"), QStringLiteral("en")});
        const int wide = 760;
        card.resize(wide, card.heightForWidth(wide));
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QVERIFY_TEXT_FITS(&card);
        QVERIFY(card.footerInOneRow());
        QCOMPARE(card.avatarText(), QStringLiteral("43"));

        const QRect title = card.titleRect();
        const QRect claim = card.claimButton()->geometry();
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), card.mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(&card, &enter);
        QTRY_COMPARE(card.hoverProgress(), 1.0);
        QCOMPARE(card.titleRect(), title.translated(0, -HoverCard::lift));
        QCOMPARE(card.claimButton()->geometry(), claim.translated(0, -HoverCard::lift));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&card, &leave);
        QTRY_COMPARE(card.hoverProgress(), 0.0);
        QCOMPARE(card.claimButton()->geometry(), claim);

        card.resize(wide, card.height() - 30);
        const QStringList problems = textFitProblems(&card);
        QVERIFY2(std::any_of(problems.cbegin(), problems.cend(),
                             [](const QString &p) { return p.startsWith(QLatin1String("TaskCard#task-card")); }),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Cards are updated in place: a refresh that changes one task keeps every card object, and
    // a vanished task loses its card.
    void cardsAreKeptAcrossSyncs() {
        MarketFixture f;
        f.setPool({f.task(1), f.task(2), f.task(3)});
        QVERIFY(f.refresh());
        TaskCard *one = f.page->taskCard(1);
        TaskCard *three = f.page->taskCard(3);
        f.setPool({f.task(3, {{"title", "renamed"}}), f.task(1)});
        QVERIFY(f.refresh());
        QCOMPARE(f.page->taskCard(1), one);
        QCOMPARE(f.page->taskCard(3), three);
        QCOMPARE(titles(f.page), (QStringList{QStringLiteral("renamed"), QStringLiteral("任务 1")}));
        QCOMPARE(f.page->taskCard(2), nullptr);
    }

    // While any action runs the new-task button is disabled, but the claim buttons of the other
    // cards are not; the running claim's card shows its busy text.
    void busyRules() {
        MarketFixture f;
        f.service.answer("POST", "/api/v1/tasks/101/claim", FakeResponse::ok(samplesTrade()));
        f.service.delay("POST", "/api/v1/tasks/101/claim", 300);
        auto running = f.controller->claim(101);
        f.settle();
        QVERIFY(!f.page->newTaskButton()->isEnabled());
        TaskCard *claiming = f.page->taskCard(101);
        QCOMPARE(claiming->claimButton()->label(), QStringLiteral("接单中…"));
        QVERIFY(claiming->claimButton()->isBusy());
        QVERIFY(!claiming->claimButton()->isEnabled());
        QVERIFY(f.page->taskCard(102)->claimButton()->isEnabled());
        QVERIFY(f.page->autoClaimPanel()->configureButton()->isEnabled());
        QVERIFY(runTask(std::move(running)).succeeded());
        f.settle();
        QVERIFY(f.page->newTaskButton()->isEnabled());
        QVERIFY(!f.page->taskCard(101) || f.page->taskCard(101)->claimButton()->isEnabled());
    }

    // The refresh button spins while a refresh runs; a failed refresh shows the error notice and
    // keeps the list.
    void refreshFailureKeepsTheList() {
        MarketFixture f;
        QCOMPARE(f.page->visibleTaskCards().size(), 2);
        f.service.answer("GET", "/api/v1/tasks/pool/cursor",
                         FakeResponse::failure(503, 50300, "服务暂时不可用"));
        f.service.delay("GET", "/api/v1/tasks/pool/cursor", 200);
        QTest::mouseClick(f.page->searchBar()->refreshButton(), Qt::LeftButton);
        f.settle();
        QVERIFY(f.page->searchBar()->refreshButton()->isBusy());
        QTRY_COMPARE(f.noticeKind(), QStringLiteral("error"));
        QCOMPARE(f.noticeText(), QStringLiteral("服务暂时不可用"));
        // The page takes the end of the refresh at its next coalesced sync, which may come after
        // the notice.
        QTRY_VERIFY(!f.page->searchBar()->refreshButton()->isBusy());
        QCOMPARE(f.page->visibleTaskCards().size(), 2);
    }

    // The empty panel's refresh reloads too.
    void emptyPanelRefreshes() {
        MarketFixture f;
        f.setPool({});
        QVERIFY(f.refresh());
        QVERIFY(f.page->emptyTasks()->isVisible());
        QCOMPARE(f.page->metrics()->valueText(0), QStringLiteral("0"));
        f.setPool({f.task(5)});
        QTest::mouseClick(f.page->emptyTasks()->action(), Qt::LeftButton);
        QTRY_COMPARE(f.page->visibleTaskCards().size(), 1);
    }

    void sideColumn_data() {
        QTest::addColumn<QList<QByteArray>>("trades");
        QTest::addColumn<qint64>("shownTrade"); // 0: no active trade card
        QTest::newRow("no trades") << QList<QByteArray>{} << qint64(0);
        QTest::newRow("only finished")
            << QList<QByteArray>{MarketFixture::trade(5, "COMPLETED"), MarketFixture::trade(6, "CANCELLED")}
            << qint64(0);
        QTest::newRow("newest active")
            << QList<QByteArray>{MarketFixture::trade(5, "CLAIMED"), MarketFixture::trade(9, "COMPLETED"),
                                 MarketFixture::trade(7, "DELIVERED")}
            << qint64(7);
    }

    // The side column leads with the newest active trade, else with the wallet.
    void sideColumn() {
        QFETCH(QList<QByteArray>, trades);
        QFETCH(qint64, shownTrade);
        MarketFixture f;
        f.setTrades(trades);
        QVERIFY(f.refresh());
        ActiveTradeCard *active = f.page->side()->activeTrade();
        QCOMPARE(active->isVisible(), shownTrade != 0);
        if (shownTrade) {
            QCOMPARE(active->tradeLine()->text(), QStringLiteral("交易 #%1").arg(shownTrade));
            QCOMPARE(active->taskLine()->text(), QStringLiteral("任务 #101"));
            QCOMPARE(active->progress()->value(), 80);
            QCOMPARE(active->statusBadge()->text(), QStringLiteral("待验收"));
            QCOMPARE(active->amount()->text(), QStringLiteral("VND 250,000"));
        } else {
            QVERIFY(f.page->side()->wallet()->geometry().top() == 0);
        }
        QCOMPARE(f.page->side()->wallet()->availableValue()->text(), QStringLiteral("VND 500,000"));
        QCOMPARE(f.page->side()->account()->numberLabel()->text(), QStringLiteral("#42"));
        QCOMPARE(f.page->side()->account()->rolesLabel()->text(), QStringLiteral("BUYER \u00B7 SELLER"));
    }

    // Without a fund account both wallet amounts are 0 in VND, and no account shows "USER".
    void sideWithoutRecords() {
        const AppStrings strings(QStringLiteral("zh-CN"));
        WalletCard wallet(false);
        wallet.sync(strings, std::nullopt, std::nullopt);
        QCOMPARE(wallet.availableValue()->text(), QStringLiteral("VND 0"));
        QCOMPARE(wallet.frozenValue()->text(), QStringLiteral("VND 0"));
        AccountCard account;
        account.sync(strings, std::nullopt);
        QCOMPARE(account.rolesLabel()->text(), QStringLiteral("USER"));
    }

    // The header reads in the interface language and follows a language change.
    void headerAndLanguage() {
        MarketFixture f;
        QCOMPARE(f.page->header()->eyebrowLabel()->text(), QStringLiteral("早上好，Zarel  \u00B7  真实接口"));
        QCOMPARE(f.page->newTaskButton()->label(), QStringLiteral("发布新任务"));
        f.scope.setLocale(QLocale(QStringLiteral("en")));
        f.settle();
        QCOMPARE(f.page->header()->titleLabel()->text(), QStringLiteral("Find the right AI creator"));
        QCOMPARE(f.page->taskCard(101)->claimButton()->label(), QStringLiteral("Claim task"));
        QCOMPARE(f.page->categoryChips()->chip(QStringLiteral("DOUYIN_PROMOTION"))->text(),
                 QStringLiteral("TikTok ads"));
    }

    // Development builds offer test funds on the wallet; the credit reports success.
    void testFunds() {
        MarketFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), true);
        BusyButton *credit = f.page->side()->wallet()->testFundsButton();
        QVERIFY(credit);
        f.service.answer(
            "POST", "/api/v1/funds/accounts/me/dev-credit",
            FakeResponse::ok(FakeService::record(R"({"ownerAccountId":42,"currency":"VND",)"
                                                 R"("availableMinor":1000000,"frozenMinor":0,)"
                                                 R"("pendingMinor":0,"status":"ACTIVE","version":3})")));
        QTest::mouseClick(credit, Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("测试资金已入账"));
        QCOMPARE(f.page->side()->wallet()->availableValue()->text(), QStringLiteral("VND 1,000,000"));

        MarketFixture plain;
        QCOMPARE(plain.page->side()->wallet()->testFundsButton(), nullptr);
    }

    void screens_data() { addLanguageSizeRows(); }

    // The screen and its three dialogs, as the shell shows them, in every language at both window
    // sizes: every text fits (or is cut on purpose), nothing overlaps, every character is drawn.
    // The pictures are kept under screens/ in the build folder for people to look at.
    void screens() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        MarketFixture f(size, locale.name(), true, MarketFixture::Frame::shell);
        QVERIFY(f.page);
        f.setPool({f.task(101, {{"title", "咖啡新品 30 秒短视频"},
                                {"description", "为秋季新品拍摄竖屏短视频，要求真人出镜、节奏明快。"}}),
                   f.task(102, {{"type", "DOUYIN_PROMOTION"},
                                {"title", "Tea brand TikTok campaign"},
                                {"publisherAccountId", 42},
                                {"description",
                                 "Promote the new jasmine tea line for two weeks with daily posts."}}),
                   f.task(103, {{"type", "COMBINED"}, {"amountMinor", 1250050}, {"currency", "CNY"}})});
        f.setTrades({f.trade(77, "DELIVERED")});
        QVERIFY(f.refresh());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showAt(f.window.get(), size);
        saveScreenshot(f.window.get(), QStringLiteral("marketplace ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        QVERIFY_SCREEN_READABLE(f.window.get());
        QStringList underButtons;
        for (TaskCard *card : f.page->visibleTaskCards())
            underButtons += textsUnderTheButton(card);
        QVERIFY2(underButtons.isEmpty(), qPrintable(underButtons.join(QLatin1Char('\n'))));
        // The cards themselves, brought into view.
        QVERIFY(f.page->taskCard(103));
        f.settle();
        saveScreenshot(f.window.get(), QStringLiteral("marketplace cards ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());

        f.service.answer(
            "GET", "/api/v1/tasks/101/claim-requirement",
            FakeResponse::ok(FakeService::record(R"({"taskId":101,"taskAmountMinor":250000,"currency":"VND",)"
                                                 R"("depositBps":1000,"depositAmountMinor":25000,)"
                                                 R"("availableBalanceMinor":10000,"sufficientBalance":false,)"
                                                 R"("manualClaimAllowed":false})")));
        const auto openAndCheck = [&](QAbstractButton *opener, const QString &name) {
            QTest::mouseClick(opener, Qt::LeftButton);
            QTRY_VERIFY(f.dialog());
            f.settle();
            saveScreenshot(f.window.get(), name + QLatin1Char(' ') + tag);
            QVERIFY_TEXT_FITS(f.window.get());
            QVERIFY_SCREEN_READABLE(f.window.get());
            QVERIFY_NO_LONE_LINES(f.window.get());
            f.dialog()->reject();
            f.settle();
        };
        openAndCheck(f.page->taskCard(101)->claimButton(), QStringLiteral("marketplace claim dialog"));
        openAndCheck(f.page->autoClaimPanel()->configureButton(),
                     QStringLiteral("marketplace auto-claim dialog"));
        openAndCheck(f.page->newTaskButton(), QStringLiteral("marketplace new-task dialog"));
    }

private:
    static QByteArray samplesTrade() { return MarketFixture::trade(88, "CLAIMED"); }
};

QTEST_MAIN(TestMarketplacePage)
#include "tst_marketplace_page.moc"
