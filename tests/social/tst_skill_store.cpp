// The skill store as a member uses it: the category chips and their filter, the grid's columns at
// its breakpoints, the progress / empty / grid choice, the running executions with their complete
// buttons, running and completing a skill with their notices and failures, the busy rule, texts
// that fit in six languages at both window sizes, and service texts that are shown as plain text.
#include "core/components/app_badge.h"
#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/choice_chips.h"
#include "core/components/clamped_label.h"
#include "core/components/column_grid_layout.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/notice_host.h"
#include "core/components/page_header.h"
#include "features/platform/platform_controller.h"
#include "features/skills/execution_row.h"
#include "features/skills/skill_card.h"
#include "features/skills/skill_catalogue.h"
#include "features/skills/skill_store_page.h"
#include "models/record_samples.h"
#include "social_fixture.h"
#include "support/task_runner.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/text_fit_check.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Screen = SocialFixture::Screen;

// Skills made here differ in id and category alone; the fixture's defaults fill the rest, so the
// order and grouping seen on the page can be traced back to these two values.
QByteArray skillIn(qint64 id, const char *category) {
    return SocialFixture::skill(id, {{"category", category}});
}

// Reads the ids from the cards the page reports as visible, in the page's order, so one comparison
// checks the filter and the order together.
QList<qint64> shownSkillIds(const SkillStorePage *page) {
    QList<qint64> ids;
    for (const SkillCard *card : page->visibleSkillCards())
        ids.append(card->skillId());
    return ids;
}

// Returns the chips' values and not their captions, because a caption can be translated: the chip
// with the value "ALL" reads "全部技能" in the Chinese interface.
QStringList chipValues(const SkillStorePage *page) {
    QStringList values;
    for (const ChipButton *chip : page->categoryChips()->chips())
        values.append(chip->value());
    return values;
}

// Builds a bare record with just its category set, which is enough for skillCategories; that
// function is tested without a page or a service.
SkillItem item(const char *category) {
    SkillItem skill;
    skill.category = QString::fromUtf8(category);
    return skill;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests that need a page build their own SocialFixture, so answers and
// recorded requests do not carry over from one test or row to the next. An answer has to be set on
// f.service before the click or reload that asks for it.
class TestSkillStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "ALL" first, then each category once, in the order the skills bring them; exact comparison.
    void categories_data() {
        QTest::addColumn<QList<SkillItem>>("skills");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no skills") << QList<SkillItem>() << QStringList{"ALL"};
        // Five skills give three category chips: the second VIDEO and the second COPY add nothing,
        // and IMAGE comes last because it is met last. Sorting the categories would put COPY first
        // and fail this row.
        QTest::newRow("first occurrence order")
            << QList<SkillItem>{item("VIDEO"), item("COPY"), item("VIDEO"), item("IMAGE"), item("COPY")}
            << QStringList{"ALL", "VIDEO", "COPY", "IMAGE"};
        QTest::newRow("case matters")
            << QList<SkillItem>{item("video"), item("VIDEO")} << QStringList{"ALL", "video", "VIDEO"};
        // The service may use the word "ALL" as a category of its own. It merges with the fixed
        // first entry, so no two chips share a value.
        QTest::newRow("a skill in ALL adds no second chip")
            << QList<SkillItem>{item("ALL"), item("VIDEO")} << QStringList{"ALL", "VIDEO"};
    }
    void categories() {
        QFETCH(QList<SkillItem>, skills);
        QFETCH(QStringList, expected);
        QCOMPARE(skillCategories(skills), expected);
    }

    // The store loads once, after its first frame: never while it is built, hidden or synced.
    void loadsAfterTheFirstFrame() {
        SocialFixture f(Screen::skills);
        // The counts are compared without waiting, so the fixture has to return with its first
        // load already requested. These two ones are the baseline for the rest of the test.
        QCOMPARE(f.service.count("GET", "/api/v1/skills"), 1);
        QCOMPARE(f.service.count("GET", "/api/v1/skills/executions/mine"), 1);

        // A second page on the same controller and service: a load it starts raises the count from
        // 1 to 2.
        SkillStorePage hidden(f.controller.get());
        for (int i = 0; i < 3; ++i)
            hidden.sync();
        // Lets the event loop run, so that a load which sync had merely queued would reach the
        // service before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(f.service.count("GET", "/api/v1/skills"), 1);
        hidden.resize(980, 700);
        hidden.show();
        // The load follows the first frame and not the show call itself, so the count is polled
        // until it reaches 2.
        QTRY_COMPARE(f.service.count("GET", "/api/v1/skills"), 2);
    }

    // Choosing a chip filters the grid; the chosen chip is the selected one; a category that
    // disappears after a reload stays chosen and leaves the empty panel.
    void categoryFilter() {
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        // VIDEO appears twice to show that the filter keeps both skills, and "video" once to show
        // that the filter compares case as exactly as the chip list does.
        f.service.answer("GET", "/api/v1/skills",
                         FakeResponse::ok(FakeService::page({skillIn(1, "VIDEO"), skillIn(2, "COPY"),
                                                             skillIn(3, "VIDEO"), skillIn(4, "video")})));
        QVERIFY(f.reload());
        QCOMPARE(chipValues(page), (QStringList{"ALL", "VIDEO", "COPY", "video"}));
        QCOMPARE(page->categoryChips()->chip("ALL")->text(), QStringLiteral("全部技能"));
        QCOMPARE(shownSkillIds(page), (QList<qint64>{1, 2, 3, 4}));

        QTest::mouseClick(page->categoryChips()->chip("VIDEO"), Qt::LeftButton);
        f.settle();
        QCOMPARE(page->selectedCategory(), QStringLiteral("VIDEO"));
        QVERIFY(page->categoryChips()->chip("VIDEO")->isChecked());
        QCOMPARE(shownSkillIds(page), (QList<qint64>{1, 3}));
        // A plain checkable button would switch itself off on a second click. Here the choice has
        // to hold, otherwise no chip would be selected and the grid would lose its filter.
        QTest::mouseClick(page->categoryChips()->chip("VIDEO"), Qt::LeftButton); // again: stays
        f.settle();
        QCOMPARE(shownSkillIds(page), (QList<qint64>{1, 3}));

        // The new list holds no VIDEO skill, so the chip of the chosen category goes away while
        // the choice itself remains.
        f.service.answer("GET", "/api/v1/skills", FakeResponse::ok(FakeService::page({skillIn(2, "COPY")})));
        QVERIFY(f.reload());
        QCOMPARE(page->selectedCategory(), QStringLiteral("VIDEO"));
        QCOMPARE(chipValues(page), (QStringList{"ALL", "COPY"}));
        // With VIDEO still chosen and its chip gone, no chip may look selected. A checked "ALL"
        // here would contradict the empty area below it.
        for (const ChipButton *chip : page->categoryChips()->chips())
            QVERIFY(!chip->isChecked());
        QCOMPARE(page->skillArea()->state(), ContentState::empty);
        QVERIFY(page->emptyPanel()->isVisible());
        QCOMPARE(page->emptyPanel()->textLabel()->text(), QStringLiteral("暂无已发布技能"));

        // The way back from a vanished category: the one loaded skill was hidden by the filter,
        // not lost, so "ALL" shows it again without another load.
        QTest::mouseClick(page->categoryChips()->chip("ALL"), Qt::LeftButton);
        f.settle();
        QCOMPARE(shownSkillIds(page), (QList<qint64>{2}));
        QCOMPARE(page->skillArea()->state(), ContentState::content);
    }

    // 3 columns from 920, 2 from 600, 1 below (599.9 is below 600); each card is
    // (width − (columns − 1) × 14) ÷ columns wide, so a row fills the width exactly.
    void gridColumns_data() {
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("columns");
        QTest::newRow("1180") << 1180 << 3;
        // The rows come in pairs on either side of a breakpoint: 920 still has three columns and
        // 919 has two, 600 still has two and 599 has one.
        QTest::newRow("exactly 920") << 920 << 3;
        QTest::newRow("919") << 919 << 2;
        QTest::newRow("exactly 600") << 600 << 2;
        // Widget widths are whole pixels, so 599 is the nearest width below the breakpoint that
        // can be tested.
        QTest::newRow("599 (599.9 on screen)") << 599 << 1;
        QTest::newRow("420") << 420 << 1;
    }
    void gridColumns() {
        QFETCH(int, gridWidth);
        QFETCH(int, columns);
        SocialFixture f(Screen::skills, QSize(1440, 900));
        auto *page = f.pageAs<SkillStorePage>();
        QList<QByteArray> skills;
        // Four cards are one more than the widest layout puts in a row, so there is a second row
        // at each tested width.
        for (int id = 1; id <= 4; ++id)
            skills.append(skillIn(id, "VIDEO"));
        f.service.answer("GET", "/api/v1/skills", FakeResponse::ok(FakeService::page(skills)));
        QVERIFY(f.reload());
        // The column stands inside 32-pixel margins and the scroll bar's room.
        f.resize(QSize(gridWidth + 2 * 32, 900));
        // The scroll bar's width depends on the style, so the first resize is a trial. If the grid
        // comes out at 1170 instead of 1180, the window is made 10 pixels wider and the grid then
        // matches the row's width exactly.
        const int available = page->skillGrid()->width();
        if (available != gridWidth)
            f.resize(QSize(gridWidth + 2 * 32 + (gridWidth - available), 900));
        QCOMPARE(page->skillGrid()->width(), gridWidth);
        QCOMPARE(page->gridColumns(), columns);
        const QList<SkillCard *> cards = page->visibleSkillCards();
        // With a gap of 14, a grid of 920 gives (920 − 28) ÷ 3 = 297 after integer division, and
        // 919 gives (919 − 14) ÷ 2 = 452. The check below allows one pixel, because the pixels
        // left over from the division have to go to some of the cards.
        const int expectedWidth = (gridWidth - (columns - 1) * SkillStorePage::gridGap) / columns;
        QVERIFY(qAbs(cards.first()->width() - expectedWidth) <= 1);
        if (columns > 1) {
            // QRect::right() is the last pixel inside the rectangle, one less than x plus width.
            // The extra 1 here and in the next check turns it into the true edge.
            QCOMPARE(cards.at(1)->x() - cards.at(0)->geometry().right() - 1, SkillStorePage::gridGap);
            QCOMPARE(cards.at(columns - 1)->geometry().right() + 1, gridWidth);
        }
        // The card at index "columns" is the first of the second row: index 3 with three columns,
        // index 1 with one. The modulo keeps the index within the four cards.
        QCOMPARE(cards.at(columns % 4)->y() > cards.first()->y(), columns < 4);
    }

    // Progress only while the section loads and nothing is visible; else the grid or the panel.
    void loadingEmptyOrGrid_data() {
        QTest::addColumn<QByteArray>("skills");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("whileLoading");
        QTest::addColumn<int>("afterLoading");
        const QByteArray none = FakeService::page({});
        const QByteArray one = FakeService::page({skillIn(1, "VIDEO")});
        QTest::newRow("no skills") << none << "ALL" << int(ContentState::loading) << int(ContentState::empty);
        // Skills already on screen stay there during a refresh, so the member does not see the
        // grid replaced by a progress bar and then drawn again.
        QTest::newRow("skills") << one << "ALL" << int(ContentState::content) << int(ContentState::content);
        // What counts is the filtered list, not the loaded one: a VIDEO skill is loaded, but
        // nothing is visible under COPY, so the area behaves as if the store were empty.
        QTest::newRow("none in the category")
            << one << "COPY" << int(ContentState::loading) << int(ContentState::empty);
    }
    void loadingEmptyOrGrid() {
        QFETCH(QByteArray, skills);
        QFETCH(QString, category);
        QFETCH(int, whileLoading);
        QFETCH(int, afterLoading);
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        f.service.answer("GET", "/api/v1/skills", FakeResponse::ok(skills));
        // This first load puts the row's skills in place, so the second, delayed one shows how the
        // area behaves with that list already known.
        QVERIFY(f.reload());
        // The category is set by a call and not by a click, because COPY has no chip when the one
        // loaded skill is in VIDEO.
        page->selectCategory(category);
        // Holds the answer back for 400 ms, which leaves time to look at the page while the
        // section is still loading.
        f.service.delay("GET", "/api/v1/skills", 400);
        QTest::mouseClick(page->refreshButton(), Qt::LeftButton);
        QTRY_VERIFY(f.controller->sectionLoading("skills"));
        f.settle();
        QCOMPARE(int(page->skillArea()->state()), whileLoading);
        QVERIFY(page->refreshButton()->isBusy());
        QCOMPARE(page->skillArea()->loadingIndicator()->isVisible(),
                 whileLoading == int(ContentState::loading));
        QVERIFY(f.waitForLoad());
        QCOMPARE(int(page->skillArea()->state()), afterLoading);
        QVERIFY(page->refreshButton()->isEnabled());
    }

    // Only running executions get a row; a skill that is not loaded shows "#" and its number; the
    // bar shows the progress within 0..100; no running execution, no panel.
    void executionRows() {
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        f.service.answer(
            "GET", "/api/v1/skills",
            FakeResponse::ok(FakeService::page({SocialFixture::skill(6, {{"name", "剪辑助手"}})})));
        // Five executions, three rows: 31 has finished, and 33 is left out because "running" in
        // lower case is not the status the page looks for. That leaves 30, 32 and 34, in the order
        // they were sent.
        f.service.answer("GET", "/api/v1/skills/executions/mine",
                         FakeResponse::ok(FakeService::page(
                             {SocialFixture::execution(30, 6, {{"progressPercent", 40}}),
                              SocialFixture::execution(31, 6, {{"status", "SUCCEEDED"}}),
                              SocialFixture::execution(32, 99, {{"progressPercent", 140}}),
                              SocialFixture::execution(33, 6, {{"status", "running"}}),
                              SocialFixture::execution(34, 6, {{"progressPercent", -5}})})));
        QVERIFY(f.reload());
        QVERIFY(page->runningPanel()->isVisible());
        const QList<ExecutionRow *> rows = page->executionRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0]->executionId(), 30);
        QCOMPARE(rows[0]->nameLabel()->text(), QStringLiteral("剪辑助手"));
        QCOMPARE(rows[0]->progressBar()->value(), 40);
        // Execution 32 belongs to skill 99, which is not in the loaded list, so there is no name
        // to show. Its progress of 140 is cut to 100, and the −5 of execution 34 is raised to 0.
        QCOMPARE(rows[1]->nameLabel()->text(), QStringLiteral("#99"));
        QCOMPARE(rows[1]->progressBar()->value(), 100);
        QCOMPARE(rows[2]->progressBar()->value(), 0);
        QCOMPARE(rows[0]->completeButton()->label(), QStringLiteral("完成运行"));

        f.service.answer("GET", "/api/v1/skills/executions/mine",
                         FakeResponse::ok(FakeService::page(
                             {SocialFixture::execution(31, 6, {{"status", "SUCCEEDED"}})})));
        // When the last running execution is gone the rows have to go as well as the panel, so
        // that no complete button for a finished execution is left behind.
        QVERIFY(f.reload());
        QVERIFY(!page->runningPanel()->isVisible());
        QVERIFY(page->executionRows().isEmpty());
    }

    // What a skill card shows: the name, the description, the version or "-", the category badge.
    void skillCard_data() {
        QTest::addColumn<QByteArray>("skill");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("description");
        QTest::newRow("with version") << SocialFixture::skill(6) << "1.2.0" << true;
        // Both version fields are null here, so neither can supply a text and the card falls back
        // to the dash.
        QTest::newRow("no version") << SocialFixture::skill(
                                           6, {{"latestVersionNo", nullptr}, {"latestVersion", nullptr}})
                                    << "-" << true;
        QTest::newRow("no description")
            << SocialFixture::skill(6, {{"description", nullptr}}) << "1.2.0" << false;
    }
    void skillCard() {
        QFETCH(QByteArray, skill);
        QFETCH(QString, version);
        QFETCH(bool, description);
        SocialFixture f(Screen::skills);
        f.service.answer("GET", "/api/v1/skills", FakeResponse::ok(FakeService::page({skill})));
        QVERIFY(f.reload());
        SkillCard *card = f.pageAs<SkillStorePage>()->skillCard(6);
        QVERIFY(card);
        QCOMPARE(card->nameText(), QStringLiteral("技能 6"));
        QCOMPARE(card->nameLines(), QStringList{QStringLiteral("技能 6")});
        QCOMPARE(card->versionText(), version);
        QCOMPARE(card->versionLines(), QStringList{version});
        // A missing description takes no room at all: its rectangle is empty and it has no lines,
        // so the version line moves up to follow the name.
        QCOMPARE(!card->descriptionRect().isEmpty(), description);
        QCOMPARE(card->descriptionLines().isEmpty(), !description);
        QCOMPARE(card->categoryText(), QStringLiteral("VIDEO"));
        QCOMPARE(card->runButton()->label(), QStringLiteral("运行技能"));
        QCOMPARE(card->accessibleName(), QStringLiteral("技能 6"));
        // Drawn, not held as widgets: the run button is the only control; it stands at the bottom,
        // across the card, below the version line; the badge at the right edge beside the tile.
        for (const QWidget *child : card->findChildren<QWidget *>())
            QVERIFY2(child == card->face() || child == card->runButton() || card->runButton()->isAncestorOf(child),
                     qPrintable(child->objectName()));
        QStringList drawn;
        for (const PaintedText &painted : card->paintedTexts())
            drawn.append(painted.text);
        QVERIFY2(drawn.contains(QStringLiteral("VIDEO")) && drawn.contains(version), qPrintable(drawn.join('|')));
        // The button may sit inside another child of the card, and its own geometry is relative to
        // its parent. mapTo gives its place in the card's coordinates, which the other rectangles
        // use.
        const QRect run(card->runButton()->mapTo(card, QPoint()), card->runButton()->size());
        QVERIFY(run.top() > card->versionRect().bottom());
        QCOMPARE(run.width(), card->width() - 2 * SkillCard::padding);
        QCOMPARE(run.bottom() + 1, card->boxRect().bottom() + 1 - SkillCard::padding);
        QCOMPARE(card->categoryRect().right() + 1, card->width() - SkillCard::padding);
        QVERIFY(card->tileRect().right() < card->categoryRect().left());
        // The version line is measured against whatever stands above it: the description if there
        // is one, otherwise the name.
        QVERIFY(card->versionRect().top() > (description ? card->descriptionRect() : card->nameRect()).bottom());
    }

    // Running a skill starts an execution with its client request id, reloads the section and
    // shows the standard success notice; completing sends the heartbeat, then the finish.
    void runAndComplete() {
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        f.service.answer("POST", "/api/v1/skills/6/executions", FakeResponse::ok(samples::skillExecution));
        // Forgets the requests of the page's first load, so the first one recorded below is the
        // POST and the GET count starts at zero.
        f.service.server().clearRequests();
        QTest::mouseClick(page->skillCard(6)->runButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("技能已启动"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success"));
        const QList<RecordedRequest> requests = f.service.server().requests();
        QCOMPARE(requests.first().path, QStringLiteral("/api/v1/skills/6/executions"));
        const QString requestId = QString::fromStdString(requests.first().jsonBody().at("clientRequestId"));
        // The id carries the skill's number followed by exactly 16 digits, for example
        // client-skill-6-1234567890123456. The anchors rule out anything before or after it.
        QVERIFY2(QRegularExpression(QStringLiteral("^client-skill-6-\\d{16}$")).match(requestId).hasMatch(),
                 qPrintable(requestId));
        QTRY_COMPARE(f.service.count("GET", "/api/v1/skills"), 1);

        // Execution 30 is the running one the fixture's page starts with. Both calls need an
        // answer, since completing it sends one after the other.
        f.service.answer("PUT", "/api/v1/skills/executions/30/heartbeat",
                         FakeResponse::ok(samples::skillExecution));
        f.service.answer("POST", "/api/v1/skills/executions/30/finish",
                         FakeResponse::ok(samples::skillExecution));
        f.service.server().clearRequests();
        ExecutionRow *row = page->executionRows().first();
        QTest::mouseClick(row->completeButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("技能运行已完成"));
        QTRY_COMPARE(f.service.count("GET", "/api/v1/skills/executions/mine"), 1);
        // The order matters and not just the presence of both calls. Only the first two entries
        // are compared, so the reload requests that follow may arrive in any order.
        const QStringList log = f.service.log();
        QCOMPARE(log.mid(0, 2), (QStringList{"PUT /api/v1/skills/executions/30/heartbeat",
                                             "POST /api/v1/skills/executions/30/finish"}));
    }

    // The run started but the reload after it fails: the run's success notice, then the red
    // load-failure notice; the lists stay as they were.
    void runSucceedsWhenTheReloadFails() {
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        // Notices are shown one after the other, so the load failure waits until the success
        // notice has had its time. 300 ms keeps that wait well within the time the polling check
        // allows.
        NoticeHost::of(page)->setDisplayTime(300);
        f.service.answer("POST", "/api/v1/skills/6/executions", FakeResponse::ok(samples::skillExecution));
        // Only the executions request fails and the skills request still succeeds; one failed part
        // is enough to raise the load-failure notice.
        f.service.answer("GET", "/api/v1/skills/executions/mine",
                         FakeResponse::failure(503, 50300, QStringLiteral("技能服务暂不可用")));
        QTest::mouseClick(page->skillCard(6)->runButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("技能已启动"));
        QTRY_COMPARE(f.noticeText(), QStringLiteral("技能服务暂不可用"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        QCOMPARE(page->executionRows().size(), 1);
        // The failed reload must not send the run again, which would start a second execution of
        // the same skill.
        QCOMPARE(f.service.count("POST", "/api/v1/skills/6/executions"), 1);
    }

    // A failed load, run or completion shows the red notice with the service's message and trace
    // number; the lists stay as they were.
    void failures_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("load") << "load";
        QTest::newRow("run") << "run";
        QTest::newRow("complete") << "complete";
    }
    // Each operation is refused at the first request it depends on: the executions list, the start
    // of the run, or the heartbeat. The notice has to read the same in the three cases.
    void failures() {
        QFETCH(QString, operation);
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        const FakeResponse refused = SocialFixture::refusal(QStringLiteral("技能已下架"), "tr-9");
        if (operation == QLatin1String("load")) {
            f.service.answer("GET", "/api/v1/skills/executions/mine", refused);
            QTest::mouseClick(page->refreshButton(), Qt::LeftButton);
        } else if (operation == QLatin1String("run")) {
            f.service.answer("POST", "/api/v1/skills/6/executions", refused);
            QTest::mouseClick(page->skillCard(6)->runButton(), Qt::LeftButton);
        } else {
            f.service.answer("PUT", "/api/v1/skills/executions/30/heartbeat", refused);
            QTest::mouseClick(page->executionRows().first()->completeButton(), Qt::LeftButton);
        }
        QTRY_COMPARE(f.noticeText(), QStringLiteral("技能已下架（追踪号 tr-9）"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        f.settle();
        QCOMPARE(page->visibleSkillCards().size(), 1);
        QCOMPARE(page->executionRows().size(), 1);
        // This counts in the "complete" case: a refused heartbeat ends the completion, so the
        // finish is not sent for an execution the service has just rejected.
        QCOMPARE(f.service.count("POST", "/api/v1/skills/executions/30/finish"), 0);
    }

    // While any action runs every run and complete button is disabled and the pressed one shows
    // its spinner; the refresh button waits only for the skills section.
    void busyRule() {
        SocialFixture f(Screen::skills);
        auto *page = f.pageAs<SkillStorePage>();
        f.service.answer(
            "GET", "/api/v1/skills",
            FakeResponse::ok(FakeService::page({SocialFixture::skill(6), SocialFixture::skill(7)})));
        QVERIFY(f.reload());
        f.service.answer("POST", "/api/v1/skills/7/executions",
                         SocialFixture::late(FakeResponse::ok(samples::skillExecution), 400));
        QTest::mouseClick(page->skillCard(7)->runButton(), Qt::LeftButton);
        // The action's key names both the operation and the skill, which lets the page tell the
        // pressed button, skill 7, from the others that are merely disabled.
        QTRY_COMPARE(f.controller->busyAction(), std::optional<QString>(QStringLiteral("start-skill:7")));
        f.settle();
        QVERIFY(page->skillCard(7)->runButton()->isBusy());
        QVERIFY(!page->skillCard(6)->runButton()->isEnabled());
        // Disabled and busy are separate states: skill 6 cannot be run now, but a spinner on it
        // would suggest that it was the one started.
        QVERIFY(!page->skillCard(6)->runButton()->isBusy());
        QVERIFY(!page->executionRows().first()->completeButton()->isEnabled());
        QVERIFY(page->refreshButton()->isEnabled());
        QTRY_VERIFY(!f.controller->busyAction());
        f.settle();
        QVERIFY(page->skillCard(6)->runButton()->isEnabled());
        QVERIFY(page->executionRows().first()->completeButton()->isEnabled());
    }

    // A result that arrives after the member left the store shows nothing and breaks nothing.
    void resultAfterLeaving() {
        SocialFixture f(Screen::skills);
        f.service.answer("POST", "/api/v1/skills/6/executions",
                         SocialFixture::late(FakeResponse::failure(500, 50000, QStringLiteral("busy")), 200));
        QTest::mouseClick(f.pageAs<SkillStorePage>()->skillCard(6)->runButton(), Qt::LeftButton);
        // Deletes the page while its request is still on the way; the answer arrives about 200 ms
        // later, when the button and the page that started it no longer exist.
        delete f.page;
        // The fixture would otherwise keep a pointer to the deleted page. The window outlives the
        // page and can stand in for it.
        f.page = f.window.get();
        QTRY_VERIFY(!f.controller->busyAction());
        // Gives a late notice time to appear before the check that there is none.
        QTest::qWait(20);
        QCOMPARE(f.noticeText(), QString());
    }

    // Service texts of any length and content are shown as written, in bounded cards.
    void hostileTexts() {
        SocialFixture f(Screen::skills, QSize(980, 700));
        auto *page = f.pageAs<SkillStorePage>();
        QString huge;
        // Each piece mixes markup, a link, a line break, a right-to-left mark and an override with
        // Hebrew text. It is 48 characters long, so 2000 of them make 96,000.
        for (int i = 0; i < 2000; ++i)
            huge += QStringLiteral("<b>bold</b> <a href='file:///etc'>x</a>\n\u200F\u202Eעברית ");
        huge = huge.left(100000);
        f.service.answer("GET", "/api/v1/skills",
                         FakeResponse::ok(FakeService::page(
                             {SocialFixture::skill(6, {{"name", huge.toStdString()},
                                                       {"description", huge.toStdString()},
                                                       {"category", huge.toStdString()},
                                                       {"latestVersionNo", huge.toStdString()}})})));
        QVERIFY(f.reload());
        SkillCard *card = page->skillCard(6);
        QCOMPARE(card->nameText(), huge);
        QVERIFY(card->isNameCut());
        QCOMPARE(card->nameLines().size(), SkillCard::nameMaxLines);
        QCOMPARE(card->descriptionLines().size(), SkillCard::descriptionMaxLines);
        QCOMPARE(card->versionLines().size(), 1);
        // The line limits have to bound the whole card: with a text this long in four fields, the
        // height still stays under 500 pixels.
        QVERIFY(card->height() < 500);
        QVERIFY(card->categoryRect().width() <= SkillCard::badgeMaxWidth);
        // Hovering shows the texts as written too, never their markup's rendering.
        QCOMPARE(shownToolTip(card, card->categoryRect().center()), card->categoryText());
        QVERIFY(card->categoryText().startsWith(QStringLiteral("<b>bold</b>")));
        // A tooltip is bounded too: the first 600 characters as written, then an ellipsis (U+2026)
        // in place of the rest.
        QCOMPARE(shownToolTip(card, card->nameRect().center()), huge.left(600) + QChar(0x2026));
        QCOMPARE(shownToolTip(card, card->versionRect().center()), huge.left(600) + QChar(0x2026));
        // The chips are "ALL" and the one huge category. The second must not grow wider than the
        // chip area, however long its text is.
        QCOMPARE(page->categoryChips()->chips().size(), 2);
        QVERIFY(page->categoryChips()->chips().last()->width() <= page->categoryChips()->width());
        QVERIFY_TEXT_FITS(f.window.get());
    }

    // Supplies the locale and size columns read below, one row for each combination of language
    // and window size.
    void textFits_data() { addLanguageSizeRows(); }
    void textFits() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        SocialFixture f(Screen::skills, size, locale.name(), SocialFixture::Frame::shell);
        f.service.answer(
            "GET", "/api/v1/skills",
            FakeResponse::ok(FakeService::page(
                {SocialFixture::skill(6, {{"name", "Short-video clipper"}}),
                 SocialFixture::skill(7, {{"category", "COPYWRITING"},
                                          {"description", "Writes scripts, hooks and captions for "
                                                          "product launches in six languages."}}),
                 SocialFixture::skill(
                     8,
                     {{"category", "IMAGE"}, {"latestVersionNo", nullptr}, {"latestVersion", nullptr}})})));
        // Execution 31 refers to skill 99, which is not among the three skills above, so the fit
        // check also covers a row that shows a number instead of a name.
        f.service.answer("GET", "/api/v1/skills/executions/mine",
                         FakeResponse::ok(FakeService::page(
                             {SocialFixture::execution(30, 6), SocialFixture::execution(31, 99)})));
        QVERIFY(f.reload());
        showAt(f.window.get(), size);
        f.screenshot(QStringLiteral("skills ") + QTest::currentDataTag());
        QVERIFY_TEXT_FITS(f.window.get());

        // The empty store and its panel.
        f.service.answer("GET", "/api/v1/skills", FakeResponse::ok(FakeService::page({})));
        // The executions are emptied as well, so the running panel disappears and the empty store
        // is checked on its own.
        f.service.answer("GET", "/api/v1/skills/executions/mine", FakeResponse::ok(FakeService::page({})));
        QVERIFY(f.reload());
        showAt(f.window.get(), size);
        QVERIFY(f.pageAs<SkillStorePage>()->emptyPanel()->isVisible());
        QVERIFY_TEXT_FITS(f.window.get());
    }
};

// Supplies a main function that creates the application object and runs the tests. The moc output
// is included after it because a class with Q_OBJECT declared in a .cpp file needs its generated
// code in the same translation unit.
QTEST_MAIN(TestSkillStore)
#include "tst_skill_store.moc"
