// The creator community as a member uses it: the summary with its defaults and the invite code's
// copy button, the leaderboard's ten rows and colours, the width rules, the feed and its like
// button, the new-post dialog with its validation and a failed publish that keeps the draft, the
// comments dialog with its loads, comments and failures (also after it closed), texts that fit in
// six languages at both window sizes, and service texts of any length shown as plain text.
#include "core/components/app_dialog.h"
#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/form_field.h"
#include "core/components/multi_line_field.h"
#include "core/components/notice_host.h"
#include "core/components/split_layout.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/components/wrapped_text.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"
#include "features/community/comments_dialog.h"
#include "features/community/community_figures.h"
#include "features/community/community_page.h"
#include "features/community/community_summary.h"
#include "features/community/leaderboard_panel.h"
#include "features/community/post_card.h"
#include "features/community/post_dialog.h"
#include "features/platform/platform_controller.h"
#include "models/record_samples.h"
#include "social_fixture.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Screen = SocialFixture::Screen;

// Reading the feed and publishing share this path, so answers and counts are told apart by their
// method, GET or POST.
const QString postsPath = QStringLiteral("/api/v1/social/posts");

// Comments come wrapped in a page like the feed's posts, while the leaderboard's answers are built
// with FakeService::list().
QByteArray commentPage(const QList<QByteArray> &comments) {
    return FakeService::page(comments);
}

// Opens the new-post dialog from the header button.
PostDialog *openPostDialog(SocialFixture &f) {
    // The dialog is polled for up to two seconds and the result is null when it does not appear.
    // Callers check that with QVERIFY, which cannot be used in here because it returns without a
    // value.
    QTest::mouseClick(f.pageAs<CommunityPage>()->createPostButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&f] { return qobject_cast<PostDialog *>(f.dialog()) != nullptr; }, 2000))
        return nullptr;
    return qobject_cast<PostDialog *>(f.dialog());
}

// Opens the comments of a post from its card.
CommentsDialog *openComments(SocialFixture &f, qint64 postId) {
    // The card is used without a null check, so the post must already be in the feed. The first
    // load of a fresh fixture brings post 12; any other id needs a scripted feed and a reload
    // first.
    QTest::mouseClick(f.pageAs<CommunityPage>()->postCard(postId)->commentButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&f] { return qobject_cast<CommentsDialog *>(f.dialog()) != nullptr; }, 2000))
        return nullptr;
    return qobject_cast<CommentsDialog *>(f.dialog());
}

// Copies the texts in list order at the moment of the call. QTRY_COMPARE evaluates the call again
// on each try, so it follows a list that is still being refilled.
QStringList commentTexts(const CommentsDialog *dialog) {
    QStringList texts;
    for (const WrappedText *text : dialog->commentTexts())
        texts.append(text->text());
    return texts;
}

// The texts a card draws, as it reports them to layout checks.
QStringList paintedTextsOf(const PostCard *card) {
    QStringList texts;
    for (const PaintedText &painted : card->paintedTexts())
        texts.append(painted.text);
    return texts;
}

// Asks the label for its colour and does not look at pixels, so the comparison does not depend on
// fonts or smoothing.
QColor painted(const ClampedLabel *label) {
    return label->color();
}

} // namespace

// The usual path of a test: make a fixture, script answers, reload, act through the real buttons
// and fields, then wait with QTRY for the effect. Each test makes its own objects, so nothing
// scripted in one reaches the next. A slot ending in _data supplies the rows for the slot of the
// same name.
class TestCommunity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void avatarText_data() {
        QTest::addColumn<qint64>("accountId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit") << qint64(7) << "7";
        QTest::newRow("two digits") << qint64(42) << "42";
        QTest::newRow("six digits") << qint64(123456) << "12";
        // The cut is made after two characters of the number's text and the minus sign is one of
        // them: -35 gives "-3", just as 123456 gives "12".
        QTest::newRow("negative") << qint64(-35) << "-3";
    }
    void avatarText() {
        QFETCH(qint64, accountId);
        QFETCH(QString, expected);
        // Qualified, because inside this class the bare name finds the test slot and not the
        // function being tested.
        QCOMPARE(quorvel::avatarText(accountId), expected);
    }

    // While the first load runs the posts show the progress indicator, and the summary and the
    // leaderboard already stand with their defaults: level 1, 0 points, "-", no ranking.
    void firstLoad() {
        FakeService::record(samples::communityPost); // the sample is valid
        // The last argument keeps the constructor from waiting for the load to end; otherwise the
        // progress state and the default values would be gone before the first check.
        SocialFixture f(Screen::community, QSize(1440, 900), QStringLiteral("zh_CN"),
                        SocialFixture::Frame::alone, false);
        auto *page = f.pageAs<CommunityPage>();
        QVERIFY(f.controller->sectionLoading("community"));
        // Lets the page's pending sync run, so that the posts area has taken up the loading state
        // before it is read.
        f.settle();
        QCOMPARE(page->postArea()->state(), ContentState::loading);
        QCOMPARE(page->summary()->levelValue()->text(), QStringLiteral("1"));
        QCOMPARE(page->summary()->pointsValue()->text(), QStringLiteral("0"));
        QCOMPARE(page->summary()->inviteCodeValue()->text(), QStringLiteral("-"));
        QVERIFY(!page->summary()->copyInviteButton()->isVisible());
        QVERIFY(page->leaderboard()->emptyLabel()->isVisible());
        QCOMPARE(page->leaderboard()->emptyLabel()->text(), QStringLiteral("暂无排行数据"));
        QVERIFY(f.waitForLoad());
        QCOMPARE(page->postArea()->state(), ContentState::content);
        // These three values come from the fake service's default answers, so a change there also
        // changes what this test and inviteCodeCopy() expect. They arrive in the same labels that
        // held the defaults a moment ago.
        QCOMPARE(page->summary()->levelValue()->text(), QStringLiteral("2"));
        QCOMPARE(page->summary()->pointsValue()->text(), QStringLiteral("100"));
        QCOMPARE(page->summary()->inviteCodeValue()->text(), QStringLiteral("ABC123"));
    }

    // Values can be selected; the invite code's button copies it whole and says so.
    void inviteCodeCopy() {
        SocialFixture f(Screen::community);
        auto *page = f.pageAs<CommunityPage>();
        QVERIFY(page->summary()->inviteCodeValue()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(page->summary()->levelValue()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // The clipboard outlives a single test. Emptied first, it cannot pass the check below with
        // a code that was copied earlier.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(page->summary()->copyInviteButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABC123"));
        QCOMPARE(f.noticeText(), QStringLiteral("邀请码已复制"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success"));
    }

    // The first ten entries in the service's order; ranks 1 to 3 amber, others grey; counts of
    // any size stay inside the panel.
    void leaderboardRows() {
        SocialFixture f(Screen::community, QSize(1440, 900));
        QList<QByteArray> entries;
        // Twenty entries for ten rows, out of order and with the ranks 0 and -5 among them. The
        // panel may neither sort nor drop entries, only stop after ten: rows 0 to 9 carry ranks 3,
        // 1, 2, 4, 0, -5, 9, 8, 7 and 6.
        const QList<qint64> ranks = {3, 1, 2, 4, 0, -5, 9, 8, 7, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        // The account number tells which entry a row came from, and the counts fall by one per
        // entry: row 0 is account 9000 with 100. Entry 3 gets a negative count in place of 97.
        for (int i = 0; i < ranks.size(); ++i)
            entries.append(SocialFixture::leaderboardEntry(ranks[i], 9000 + i, i == 3 ? -7 : 100 - i));
        // Same rank and account as before, but with the largest 64-bit count. Its 19 digits are
        // the width test for the count column.
        entries[6] = SocialFixture::leaderboardEntry(9, 9006, std::numeric_limits<qint64>::max());
        f.service.answer("GET", "/api/v1/social/leaderboard", FakeResponse::ok(FakeService::list(entries)));
        QVERIFY(f.reload());
        LeaderboardPanel *board = f.pageAs<CommunityPage>()->leaderboard();
        QCOMPARE(board->rowCount(), 10);
        QVERIFY(!board->emptyLabel()->isVisible());
        QCOMPARE(board->rankLabel(0)->text(), QStringLiteral("#3"));
        QCOMPARE(board->accountLabel(0)->text(), QStringLiteral("9000"));
        QCOMPARE(board->countLabel(0)->text(), QStringLiteral("100"));
        const QColor amber(0xF79009), grey(0x697386), accent(0x5B5CE2);
        // The colour follows the rank and not the row: row 0 is amber for rank 3, while rows 4 and
        // 5 are grey although their ranks, 0 and -5, are below 3. The amber range therefore needs
        // its lower bound of 1 as well as its upper one.
        for (int row : {0, 1, 2})
            QCOMPARE(painted(board->rankLabel(row)).rgb(), amber.rgb());
        for (int row : {3, 4, 5, 6, 9})
            QCOMPARE(painted(board->rankLabel(row)).rgb(), grey.rgb());
        QCOMPARE(painted(board->countLabel(0)).rgb(), accent.rgb());
        QCOMPARE(board->countLabel(3)->text(), QStringLiteral("-7"));
        QCOMPARE(board->countLabel(6)->text(), QStringLiteral("9223372036854775807"));
        QVERIFY(board->countLabel(6)->geometry().right() < board->width());
        // Row names count from 0, so an eleventh row would be called leaderboard-row-10. Searching
        // for it also finds a row that exists as a child widget without being counted by
        // rowCount().
        QVERIFY(!board->findChild<QWidget *>(QStringLiteral("leaderboard-row-10")));
        // The layout the new rows asked for runs before the window is painted again.
        QCoreApplication::processEvents();
        QVERIFY_TEXT_FITS(f.window.get());
    }

    // Summary tiles side by side from 720, stacked below; leaderboard beside the posts from 820,
    // above them below 820 (819.9 on screen).
    void widths_data() {
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<bool>("tilesInARow");
        QTest::addColumn<bool>("leaderboardBeside");
        // Both limits are inclusive and are tried on each side. The rows 819 and 720 show that
        // they are independent: the tiles still stand in a row while the leaderboard has already
        // moved above the posts.
        QTest::newRow("1180") << 1180 << true << true;
        QTest::newRow("exactly 820") << 820 << true << true;
        QTest::newRow("819") << 819 << true << false;
        QTest::newRow("exactly 720") << 720 << true << false;
        QTest::newRow("719") << 719 << false << false;
    }
    void widths() {
        QFETCH(int, columnWidth);
        QFETCH(bool, tilesInARow);
        QFETCH(bool, leaderboardBeside);
        SocialFixture f(Screen::community);
        auto *page = f.pageAs<CommunityPage>();
        // 64 is a first estimate of what the window needs besides the column; the next lines
        // measure the result and correct it.
        f.resize(QSize(columnWidth + 64, 900));
        const int actual = page->summary()->width();
        // The window is changed by exactly the missing width. If 820 is wanted and 812 came out,
        // it goes from 884 to 892. Without this, a row such as 819 could land on the wrong side of
        // its limit.
        if (actual != columnWidth)
            f.resize(QSize(columnWidth + 64 + (columnWidth - actual), 900));
        QCOMPARE(page->summary()->width(), columnWidth);
        const auto *level = page->summary()->findChild<QWidget *>(QStringLiteral("summary-level"));
        const auto *invite = page->summary()->findChild<QWidget *>(QStringLiteral("summary-invite"));
        if (tilesInARow) {
            QCOMPARE(level->y(), invite->y());
            // Three equal tiles share the column with two gaps of 12 between them: at 1180 that is
            // (1180 - 24) / 3 = 385. One pixel either way is left for the rounding.
            QVERIFY(qAbs(level->width() - (columnWidth - 2 * 12) / 3) <= 1);
            // QRect::right() is the last pixel inside the rectangle, so the edge is one further.
            // The same holds for bottom(), which is why the gaps below subtract one more.
            QCOMPARE(invite->geometry().right() + 1, columnWidth);
        } else {
            QCOMPARE(level->width(), columnWidth);
            // When stacked, the last tile must start below the first one with at least one free
            // pixel between them.
            QCOMPARE(invite->y() - level->geometry().bottom() - 1 > 0, true);
        }
        QCOMPARE(page->leaderboardBesidePosts(), leaderboardBeside);
        const QWidget *board = page->leaderboard();
        const QWidget *posts = page->postArea();
        // The same feedGap separates the two panels in both arrangements, across when they stand
        // side by side and down when they are stacked. Only beside the posts does the leaderboard
        // have its fixed width; above them it takes the whole column.
        if (leaderboardBeside) {
            QCOMPARE(board->width(), LeaderboardPanel::panelWidth);
            QCOMPARE(board->x() - posts->geometry().right() - 1, CommunityPage::feedGap);
        } else {
            QCOMPARE(board->width(), columnWidth);
            QCOMPARE(posts->y() - board->geometry().bottom() - 1, CommunityPage::feedGap);
        }
    }

    // A post card: avatar, author line, category badge, title, content, counts. The card draws its
    // parts itself; only its two buttons are widgets.
    void postCard() {
        SocialFixture f(Screen::community);
        // Post 12 has each part of a card, with counts that differ so they cannot be mixed up.
        // Post 13 sends null as its content, which has to give a card with no content area at all.
        f.service.answer("GET", postsPath,
                         FakeResponse::ok(FakeService::page(
                             {SocialFixture::post(
                                  12, {{"authorAccountId", 123456}, {"likeCount", 5}, {"commentCount", 2}}),
                              SocialFixture::post(13, {{"authorAccountId", 7}, {"content", nullptr}})})));
        QVERIFY(f.reload());
        auto *page = f.pageAs<CommunityPage>();
        QCOMPARE(page->postCards().size(), 2);
        PostCard *card = page->postCard(12);
        // This "12" comes from the author's account 123456 and only happens to equal the post's
        // id. Post 13 further down settles it: its avatar shows "7", from its author.
        QCOMPARE(card->avatarText(), QStringLiteral("12"));
        QCOMPARE(card->authorText(), QStringLiteral("创作者 #123456"));
        // The category is the sample record's own, because SocialFixture::post() sets no default
        // for it.
        QCOMPARE(card->categoryText(), QStringLiteral("SHOWCASE"));
        QCOMPARE(card->titleText(), QStringLiteral("作品分享 12"));
        QCOMPARE(card->titleLines(), QStringList{QStringLiteral("作品分享 12")});
        QCOMPARE(card->contentLines(), QStringList{QStringLiteral("用三步完成一条产品短视频。")});
        QCOMPARE(card->likeButton()->label(), QStringLiteral("5"));
        QCOMPARE(card->commentButton()->label(), QStringLiteral("2"));
        // The visible label is a bare number, which would tell a screen reader's user nothing
        // about the button, so the accessible name adds the action to the count.
        QCOMPARE(card->likeButton()->accessibleName(), QStringLiteral("点赞 (5)"));
        QCOMPARE(card->accessibleName(), QStringLiteral("作品分享 12"));
        QVERIFY(card->accessibleDescription().startsWith(QStringLiteral("创作者 #123456")));
        // The accessors above return what the card holds; this list shows that the same texts also
        // reach the painting. On a failure the message prints all the texts that were drawn.
        const QStringList drawn = paintedTextsOf(card);
        for (const QString &text : {QStringLiteral("12"), QStringLiteral("创作者 #123456"),
                                    QStringLiteral("SHOWCASE"), QStringLiteral("作品分享 12")})
            QVERIFY2(drawn.contains(text), qPrintable(drawn.join(QLatin1Char('|'))));
        // Allowed are the card's face, its two buttons and whatever lies inside the buttons. A
        // label added to the card for some text would fail here, and the message gives its object
        // name.
        for (const QWidget *child : card->findChildren<QWidget *>())
            QVERIFY2(child == card->face() || child == card->likeButton() || child == card->commentButton() ||
                         card->likeButton()->isAncestorOf(child) || card->commentButton()->isAncestorOf(child),
                     qPrintable(child->objectName()));
        // Avatar, author and badge in a row, the badge at the right; the title, the content and the
        // buttons below, in this order.
        QVERIFY(card->avatarRect().right() < card->authorRect().left());
        QVERIFY(card->authorRect().right() < card->categoryRect().left());
        // The badge ends exactly at the card's padding, so it is aligned to the right edge and
        // does not merely follow the author line.
        QCOMPARE(card->categoryRect().right() + 1, card->width() - PostCard::padding);
        QVERIFY(card->titleRect().top() > card->avatarRect().bottom());
        QVERIFY(card->contentRect().top() > card->titleRect().bottom());
        // A button's geometry() is relative to its parent. mapTo() brings it into the card's
        // coordinates, the ones the text rectangles are compared in.
        const QRect like(card->likeButton()->mapTo(card, QPoint()), card->likeButton()->size());
        const QRect comment(card->commentButton()->mapTo(card, QPoint()), card->commentButton()->size());
        QVERIFY(like.top() > card->contentRect().bottom());
        QVERIFY(comment.left() > like.right());
        QVERIFY(card->rect().contains(comment));
        // The column must give the card exactly the height it asks for at its width: less would
        // cut the buttons or the text, more would leave a hole.
        QCOMPARE(card->height(), card->heightForWidth(card->width()));

        PostCard *bare = page->postCard(13);
        QCOMPARE(bare->avatarText(), QStringLiteral("7"));
        // Null content takes no room: the rectangle is empty, there are no lines, and the whole
        // card is lower than its neighbour.
        QVERIFY(bare->contentRect().isEmpty());
        QVERIFY(bare->contentLines().isEmpty());
        QVERIFY(bare->height() < card->height());
        QVERIFY(page->postCard(12)->y() < page->postCard(13)->y());

        // A page without posts is a successful load, so reload() still returns true; only the
        // area's state and its text change.
        f.service.answer("GET", postsPath, FakeResponse::ok(FakeService::page({})));
        QVERIFY(f.reload());
        QCOMPARE(page->postArea()->state(), ContentState::empty);
        QCOMPARE(page->emptyPanel()->textLabel()->text(), QStringLiteral("社区还没有动态"));
    }

    // While hovered the box lifts, and what the card draws and its buttons lift with it.
    void postCardHover() {
        // The card is tested alone, without a fixture, so the language has to be set up here,
        // before AppStrings::of() is read for the card's texts.
        AppLocalization scope(QLocale(QStringLiteral("zh_CN")));
        PostCard card;
        CommunityPost post;
        post.id = 7;
        post.authorAccountId = 42;
        post.category = QStringLiteral("WORKFLOW");
        post.title = QStringLiteral("Prompt chain for product clips");
        post.content = QStringLiteral("Three steps, one model.");
        card.sync(AppStrings::of(), {post, true, false, QStringLiteral("zh")});
        // No layout manages this card, so the test gives it the height it asks for at 560. With
        // any smaller height the text check below would report a cut.
        card.resize(560, card.heightForWidth(560));
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        const QRect title = card.titleRect();
        const QPoint like = card.likeButton()->mapTo(&card, QPoint());
        // The event is sent straight to the card, so the hover starts wherever the real mouse
        // pointer happens to be.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), card.mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(&card, &enter);
        // The lift is animated. Positions read before the progress reaches 1.0 would lie somewhere
        // between the two end points.
        QTRY_COMPARE(card.hoverProgress(), 1.0);
        // Both positions are compared with those taken before the hover. The title is painted and
        // the button is a widget, so they move by different means and could come apart; each must
        // be exactly HoverCard::lift higher.
        QCOMPARE(card.titleRect(), title.translated(0, -HoverCard::lift));
        QCOMPARE(card.likeButton()->mapTo(&card, QPoint()), like - QPoint(0, HoverCard::lift));
        QVERIFY_TEXT_FITS(&card);

        // Squeezed narrower at the same height, the content runs past the bottom: the check sees it.
        card.resize(200, card.height());
        // Makes sure the next check has something to find: at a width of 200 the content needs
        // more height than the card was left with. Otherwise an empty problem list would say
        // nothing about the checker.
        QVERIFY(card.heightForWidth(200) > card.height());
        const QStringList problems = textFitProblems(&card);
        // Other problems may be listed too, so one that names this card is enough. The 7 at the
        // end of the name is the post's id.
        QVERIFY2(std::any_of(problems.cbegin(), problems.cend(),
                             [](const QString &p) { return p.contains(QLatin1String("PostCard#post-card-7")); }),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A like is sent and the feed reloads; while it runs the like and create buttons wait and the
    // comment buttons do not; a refused like shows the red notice.
    void like() {
        SocialFixture f(Screen::community);
        // Two posts are needed: one shows the busy button, the other shows that its like button
        // waits while its comment button stays usable.
        f.service.answer(
            "GET", postsPath,
            FakeResponse::ok(FakeService::page({SocialFixture::post(12), SocialFixture::post(13)})));
        QVERIFY(f.reload());
        auto *page = f.pageAs<CommunityPage>();
        // The 300 ms delay holds the action open long enough to read the busy state and to replace
        // the feed's answer.
        f.service.answer(
            "POST", "/api/v1/social/posts/13/likes",
            SocialFixture::late(FakeResponse::ok(SocialFixture::post(13, {{"likeCount", 6}})), 300));
        // After this the log starts empty, so the count of one GET further down stands for the
        // reload alone, without the two earlier loads.
        f.service.server().clearRequests();
        QTest::mouseClick(page->postCard(13)->likeButton(), Qt::LeftButton);
        // The action's name contains the post's id. That is what lets the page show progress on
        // this one button and merely disable the like button of the other card.
        QTRY_COMPARE(f.controller->busyAction(), std::optional<QString>(QStringLiteral("like-post:13")));
        f.settle();
        QVERIFY(page->postCard(13)->likeButton()->isBusy());
        QVERIFY(!page->postCard(12)->likeButton()->isEnabled());
        QVERIFY(!page->createPostButton()->isEnabled());
        QVERIFY(page->postCard(12)->commentButton()->isEnabled());
        // Replaced while the like is still on its way, because the reload follows its answer at
        // once and must already find the new count.
        f.service.answer("GET", postsPath,
                         FakeResponse::ok(FakeService::page(
                             {SocialFixture::post(12), SocialFixture::post(13, {{"likeCount", 6}})})));
        // The action counts as busy until the feed has been reloaded too, so once this wait is
        // over the card can be expected to show 6.
        QTRY_VERIFY(!f.controller->busyAction());
        f.settle();
        QCOMPARE(page->postCard(13)->likeButton()->label(), QStringLiteral("6"));
        QVERIFY(page->createPostButton()->isEnabled());
        QCOMPARE(f.noticeText(), QString()); // a like shows no notice
        QCOMPARE(f.service.count("GET", postsPath), 1);

        // The refusal is for the other post and comes without a delay; the notice joins the
        // service's message with the trace number from the response header.
        f.service.answer("POST", "/api/v1/social/posts/12/likes",
                         SocialFixture::refusal(QStringLiteral("已经赞过")));
        QTest::mouseClick(page->postCard(12)->likeButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("已经赞过（追踪号 tr-4）"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
    }

    // Validation runs on publish only: blank title, blank content, or both, each under its field.
    void postValidation_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("titleError");
        QTest::addColumn<bool>("contentError");
        QTest::newRow("title of spaces") << "   "
                                         << "Body" << true << false;
        // Blank covers line breaks and tabs as well as spaces, which matters in a field of several
        // lines.
        QTest::newRow("content of spaces") << "Title"
                                           << " \n\t " << false << true;
        QTest::newRow("both blank") << ""
                                    << "" << true << true;
    }
    void postValidation() {
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(bool, titleError);
        QFETCH(bool, contentError);
        SocialFixture f(Screen::community);
        PostDialog *dialog = openPostDialog(f);
        QVERIFY(dialog);
        // The dialog opens on the first of three categories. Other tests choose by position: index
        // 1 is WORKFLOW and index 2 is HELP, so a new order in the selector would break them.
        QCOMPARE(dialog->categorySelector()->currentText(), QStringLiteral("SHOWCASE"));
        QCOMPARE(dialog->categorySelector()->count(), 3);
        QTest::keyClicks(dialog->titleField(), title);
        dialog->contentField()->setPlainText(content);
        QVERIFY(!dialog->title()->hasError()); // nothing is judged while typing
        QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
        // Comparing pointers shows that the same dialog is still open, with what the member typed,
        // and not a fresh one in its place.
        QCOMPARE(f.dialog(), dialog);
        QCOMPARE(dialog->title()->hasError(), titleError);
        QCOMPARE(dialog->content()->hasError(), contentError);
        if (titleError)
            QCOMPARE(dialog->title()->error(), QStringLiteral("动态标题"));
        if (contentError)
            QCOMPARE(dialog->content()->error(), QStringLiteral("分享内容"));
        QCOMPARE(f.service.count("POST", postsPath), 0);
    }

    // The title takes 160 characters, the content 5000; both show their counters.
    void postLimits() {
        SocialFixture f(Screen::community);
        PostDialog *dialog = openPostDialog(f);
        QVERIFY(dialog);
        // One key more than the field takes: 161 are typed, the last has no effect and the counter
        // stops at 160/160.
        QTest::keyClicks(dialog->titleField(), QString(161, QLatin1Char('t')));
        QCOMPARE(dialog->titleField()->text().size(), 160);
        QCOMPARE(dialog->title()->counterLabel()->text(), QStringLiteral("160/160"));
        dialog->contentField()->setPlainText(QString(5000, QLatin1Char('c')));
        QCOMPARE(dialog->contentField()->toPlainText().size(), 5000);
        // setPlainText() leaves the cursor at the start. It is moved so that the three extra keys
        // are typed at the end, where a full field must refuse them: the size stays at 5000.
        dialog->contentField()->moveCursor(QTextCursor::End);
        QTest::keyClicks(dialog->contentField(), QStringLiteral("xyz"));
        QCOMPARE(dialog->contentField()->toPlainText().size(), 5000);
        QCOMPARE(dialog->content()->counterLabel()->text(), QStringLiteral("5000/5000"));
        // Escape dismisses the dialog although both fields are full.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!f.dialog());
    }

    // Publishing sends the chosen category with the trimmed texts and says so; cancelling sends
    // nothing.
    void publish() {
        SocialFixture f(Screen::community);
        PostDialog *dialog = openPostDialog(f);
        QVERIFY(dialog);
        // The cancelled round comes first, while no POST has been made, so a count of zero is a
        // complete check that cancelling sends nothing.
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.dialog());
        QCOMPARE(f.service.count("POST", postsPath), 0);

        // The answer is just a valid record and does not repeat what is sent below; the texts are
        // checked in the recorded request instead.
        f.service.answer("POST", postsPath, FakeResponse::ok(samples::communityPost));
        dialog = openPostDialog(f);
        QVERIFY(dialog);
        dialog->categorySelector()->setCurrentIndex(1);
        // QTest's key clicks are made for ASCII characters, so the Chinese text is inserted
        // directly. The spaces around it, and the line breaks in the content below, are what
        // trimming has to remove.
        dialog->titleField()->insert(QStringLiteral("  我的工作流  "));
        dialog->contentField()->setPlainText(QStringLiteral("\n 先写脚本，再生成画面。 \n"));
        QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("动态已发布"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success"));
        QVERIFY(!f.dialog());
        const QList<RecordedRequest> requests = f.service.server().requests();
        // The log also holds the GETs of the first load and perhaps of the reload, so the POST is
        // looked up by its method and not by its position.
        const auto sent = std::find_if(requests.begin(), requests.end(),
                                       [](const RecordedRequest &r) { return r.method == "POST"; });
        QVERIFY(sent != requests.end());
        // The body is compared as text, so the three keys must come in this order and nothing else
        // may be sent along. Trimming touches the ends only; the punctuation inside the content
        // stays.
        QCOMPARE(QString::fromStdString(sent->jsonBody().dump()),
                 QStringLiteral(
                     R"({"category":"WORKFLOW","title":"我的工作流","content":"先写脚本，再生成画面。"})"));
        QTRY_COMPARE(f.service.count("GET", postsPath), 2); // the first load, then the reload
    }

    // A publish that fails shows the red notice and loses nothing: the next dialog offers the draft;
    // dismissing that dialog lets it go.
    void failedPublishKeepsTheDraft() {
        SocialFixture f(Screen::community);
        auto *page = f.pageAs<CommunityPage>();
        f.service.answer("POST", postsPath, SocialFixture::refusal(QStringLiteral("内容包含敏感词")));
        PostDialog *dialog = openPostDialog(f);
        QVERIFY(dialog);
        // A category other than the default, so that the next dialog can show that the choice
        // belongs to the draft as much as the two texts do.
        dialog->categorySelector()->setCurrentIndex(2);
        dialog->titleField()->insert(QStringLiteral("求助"));
        dialog->contentField()->setPlainText(QStringLiteral("如何导出 4K？"));
        QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("内容包含敏感词（追踪号 tr-4）"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        // The page keeps the draft, not the dialog, which is how a newly opened dialog can be
        // filled from it.
        QVERIFY(page->unsentDraft());

        dialog = openPostDialog(f);
        QVERIFY(dialog);
        QCOMPARE(dialog->categorySelector()->currentText(), QStringLiteral("HELP"));
        QCOMPARE(dialog->titleField()->text(), QStringLiteral("求助"));
        QCOMPARE(dialog->contentField()->toPlainText(), QStringLiteral("如何导出 4K？"));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.dialog());
        // Cancelling the dialog that offered the draft is taken as giving it up. The third dialog
        // then starts with an empty title and the default category.
        QVERIFY(!page->unsentDraft());
        dialog = openPostDialog(f);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleField()->text(), QString());
        QCOMPARE(dialog->categorySelector()->currentText(), QStringLiteral("SHOWCASE"));
    }

    // The post or comment is stored but the feed's reload after it fails: the action reports
    // success (the post dialog keeps no draft, the comment field is cleared, so pressing again
    // would not send it twice), then the page shows its red load-failure notice.
    void storedWhenTheReloadFails_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("post") << "post";
        QTest::newRow("comment") << "comment";
    }
    void storedWhenTheReloadFails() {
        QFETCH(QString, action);
        SocialFixture f(Screen::community);
        auto *page = f.pageAs<CommunityPage>();
        // With a short display time the failure notice can follow the success notice well within
        // the five seconds that QTRY_COMPARE waits.
        NoticeHost::of(page)->setDisplayTime(300);
        f.service.answer("POST", postsPath, FakeResponse::ok(samples::communityPost));
        f.service.answer("POST", "/api/v1/social/posts/12/comments",
                         FakeResponse::ok(samples::communityComment));
        f.service.answer("GET", "/api/v1/social/posts/12/comments", FakeResponse::ok(commentPage({})));
        // This answer is used only after the first load has ended. The leaderboard is part of the
        // community load, so its failure alone makes the reload fail, while the feed's own GET
        // still answers.
        const FakeResponse unavailable = FakeResponse::failure(500, 50000, QStringLiteral("社区暂不可用"));
        if (action == "post") {
            f.service.answer("GET", "/api/v1/social/leaderboard", unavailable);
            PostDialog *dialog = openPostDialog(f);
            QVERIFY(dialog);
            dialog->titleField()->insert(QStringLiteral("标题"));
            dialog->contentField()->setPlainText(QStringLiteral("内容"));
            QTest::mouseClick(dialog->publishButton(), Qt::LeftButton);
            QTRY_COMPARE(f.noticeText(), QStringLiteral("动态已发布"));
            QVERIFY(!page->unsentDraft());
            // The stored post was sent exactly once; the failing reload must not lead to a second
            // try at publishing.
            QCOMPARE(f.service.count("POST", postsPath), 1);
        } else {
            CommentsDialog *dialog = openComments(f, 12);
            QVERIFY(dialog);
            QTRY_VERIFY(!dialog->isLoading());
            // Set only after the dialog has loaded, so the failure falls on the reload that
            // follows the comment. The comments' own GET keeps answering, so nothing goes wrong
            // inside the dialog.
            f.service.answer("GET", "/api/v1/social/leaderboard", unavailable);
            dialog->commentField()->insert(QStringLiteral("好作品"));
            QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
            // The emptied field is the sign of success this branch waits for. If the failed reload
            // were taken for a failed comment, the text would stay in the field.
            QTRY_COMPARE(dialog->commentField()->text(), QString());
            QCOMPARE(f.service.count("POST", "/api/v1/social/posts/12/comments"), 1);
        }
        QTRY_COMPARE(f.noticeText(), QStringLiteral("社区暂不可用"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        // A failed reload leaves the post from the first load on the page and does not clear the
        // feed.
        QCOMPARE(page->postCards().size(), 1);
    }

    // The page the comments dialog asked for on opening arrives after the page asked for after a
    // new comment: the later page, with the new comment, stays.
    void laterCommentPageWins() {
        SocialFixture f(Screen::community);
        f.service.answer(
            "GET", "/api/v1/social/posts/12/comments",
            SocialFixture::late(
                FakeResponse::ok(commentPage({SocialFixture::comment(1, QStringLiteral("旧评论"))})), 400));
        CommentsDialog *dialog = openComments(f, 12);
        QVERIFY(dialog);
        // The first GET must have reached the service before its answer is replaced below.
        // Otherwise that request could be given the new page, and no old one would arrive late.
        QTRY_COMPARE(f.service.count("GET", "/api/v1/social/posts/12/comments"), 1);
        f.service.answer("POST", "/api/v1/social/posts/12/comments",
                         FakeResponse::ok(samples::communityComment));
        f.service.answer(
            "GET", "/api/v1/social/posts/12/comments",
            FakeResponse::ok(commentPage({SocialFixture::comment(1, QStringLiteral("旧评论")),
                                          SocialFixture::comment(42, QStringLiteral("新评论"))})));
        dialog->commentField()->insert(QStringLiteral("新评论"));
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QTRY_COMPARE(commentTexts(dialog), (QStringList{"旧评论", "新评论"}));
        QTest::qWait(500); // the first page has arrived meanwhile
        // The same comparison a second time: the 500 ms are longer than the first answer's delay
        // of 400, so a dialog that takes whatever comes last would show only the old comment by
        // now.
        QCOMPARE(commentTexts(dialog), (QStringList{"旧评论", "新评论"}));
        // Dropping the outdated page must not leave the progress state behind.
        QVERIFY(!dialog->isLoading());
    }

    // What the member types in an open dialog survives every sync of the screen.
    void typingSurvivesSyncs() {
        SocialFixture f(Screen::community);
        PostDialog *dialog = openPostDialog(f);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->titleField(), QStringLiteral("Draft title"));
        dialog->contentField()->setPlainText(QStringLiteral("Draft body"));
        // The new feed holds a different post, so the reload really changes the page underneath
        // the open dialog.
        f.service.answer("GET", postsPath, FakeResponse::ok(FakeService::page({SocialFixture::post(99)})));
        QVERIFY(f.reload());
        // One more sync with no new data, as the screen may run at any time while the member
        // types.
        f.pageAs<CommunityPage>()->sync();
        // A dialog that had been built anew would have another address, and the typed text would
        // have gone with the old one.
        QCOMPARE(f.dialog(), dialog);
        QCOMPARE(dialog->titleField()->text(), QStringLiteral("Draft title"));
        QCOMPARE(dialog->contentField()->toPlainText(), QStringLiteral("Draft body"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!f.dialog());

        // Post 99 has a card only because of the reload above; openComments() needs that card to
        // click on.
        CommentsDialog *comments = openComments(f, 99);
        QVERIFY(comments);
        QTest::keyClicks(comments->commentField(), QStringLiteral("half a thought"));
        QVERIFY(f.reload());
        QCOMPARE(comments->commentField()->text(), QStringLiteral("half a thought"));
    }

    // The comments load on opening (progress meanwhile) and show in the service's order with
    // their author lines; none gives the empty text; a failed load shows no notice.
    void commentsList_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("empty");
        QTest::newRow("two") << FakeResponse::ok(
                                    commentPage({SocialFixture::comment(43, QStringLiteral("好看")),
                                                 SocialFixture::comment(8, QStringLiteral("求教程"))}))
                             << QStringList{"好看", "求教程"} << false;
        QTest::newRow("none") << FakeResponse::ok(commentPage({})) << QStringList() << true;
        // A failed load is meant to look the same as a post without comments, so `empty` is true
        // in both rows. The difference would only show in a notice, and the test expects none.
        QTest::newRow("failed") << FakeResponse::failure(500, 50000, QStringLiteral("down")) << QStringList()
                                << true;
    }
    void commentsList() {
        QFETCH(FakeResponse, answer);
        QFETCH(QStringList, texts);
        QFETCH(bool, empty);
        SocialFixture f(Screen::community);
        // All rows answer 300 ms late, which gives the test time to see the progress state before
        // the result.
        f.service.answer("GET", "/api/v1/social/posts/12/comments", SocialFixture::late(answer, 300));
        CommentsDialog *dialog = openComments(f, 12);
        QVERIFY(dialog);
        // The title is that of post 12 in the service's default feed, since this test scripts only
        // the comments.
        QCOMPARE(dialog->title(), QStringLiteral("My clip"));
        QVERIFY(dialog->isLoading());
        QCOMPARE(dialog->listArea()->state(), ContentState::loading);
        QTRY_VERIFY(!dialog->isLoading());
        QCOMPARE(commentTexts(dialog), texts);
        QCOMPARE(dialog->listArea()->state(), empty ? ContentState::empty : ContentState::content);
        // Only the first comment's author is checked; findChild() returns one match, and the order
        // of the comments is already covered by their texts.
        if (empty)
            QCOMPARE(dialog->emptyLabel()->text(), QStringLiteral("还没有评论"));
        else
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("comment-author"))->text(),
                     QStringLiteral("创作者 #43"));
        QCOMPARE(f.noticeText(), QString());
        const QList<RecordedRequest> requests = f.service.server().requests();
        // The dialog's GET is the newest request at this point, so it is the last in the log. The
        // dialog asks for 50 comments at once.
        QCOMPARE(requests.last().queryValue(QStringLiteral("size")), QStringLiteral("50"));
    }

    // Sending: blank text sends nothing; a comment is sent trimmed, the field empties and the list
    // reloads in place; a refused comment keeps the field and shows the plain notice, also when
    // another action runs elsewhere; the send button never waits.
    void sendComment() {
        SocialFixture f(Screen::community);
        f.service.answer("GET", "/api/v1/social/posts/12/comments", FakeResponse::ok(commentPage({})));
        CommentsDialog *dialog = openComments(f, 12);
        QVERIFY(dialog);
        QTRY_VERIFY(!dialog->isLoading());

        QTest::keyClicks(dialog->commentField(), QStringLiteral("   "));
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        // When nothing is sent there is no event to wait for, so a short pause gives a wrongly
        // sent request time to reach the service.
        QTest::qWait(50);
        QCOMPARE(f.service.count("POST", "/api/v1/social/posts/12/comments"), 0);
        // Blank input is left as it was typed; the field is emptied only after a comment has been
        // stored.
        QCOMPARE(dialog->commentField()->text(), QStringLiteral("   "));
        dialog->commentField()->clear();

        // The delay of 200 ms keeps the action running while the button and the dialog are
        // checked.
        f.service.answer("POST", "/api/v1/social/posts/12/comments",
                         SocialFixture::late(FakeResponse::ok(samples::communityComment), 200));
        // Scripted before sending, because the list reloads as soon as the POST has succeeded and
        // must find the new comment.
        f.service.answer(
            "GET", "/api/v1/social/posts/12/comments",
            FakeResponse::ok(commentPage({SocialFixture::comment(42, QStringLiteral("第一条评论"))})));
        dialog->commentField()->insert(QStringLiteral("  第一条评论 "));
        // This comment goes out by the Return key and the others by the button, so both ways of
        // sending are covered.
        QTest::keyClick(dialog->commentField(), Qt::Key_Return);
        QTRY_VERIFY(f.controller->busyAction());
        // The page's like and create buttons are disabled during an action, but this one is not. A
        // click at such a time is answered with a notice, as the last part of the test shows.
        QVERIFY(dialog->sendButton()->isEnabled());
        QCOMPARE(f.dialog(), dialog); // Enter sent the comment; it did not close the dialog
        QTRY_COMPARE(commentTexts(dialog), QStringList{"第一条评论"});
        QCOMPARE(dialog->commentField()->text(), QString());
        QVERIFY(!dialog->isLoading());
        const QList<RecordedRequest> requests = f.service.server().requests();
        // The first POST in the log is this comment, because the blank attempt before it sent
        // none.
        const auto sent = std::find_if(requests.begin(), requests.end(),
                                       [](const RecordedRequest &r) { return r.method == "POST"; });
        QCOMPARE(QString::fromStdString(sent->jsonBody().dump()),
                 QStringLiteral(R"({"content":"第一条评论"})"));

        f.service.answer("POST", "/api/v1/social/posts/12/comments",
                         SocialFixture::refusal(QStringLiteral("评论太频繁")));
        dialog->commentField()->insert(QStringLiteral("再来一条"));
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("评论太频繁（追踪号 tr-4）"));
        // A refused like on the page gives an "error" notice; the same refusal inside this dialog
        // is "plain".
        QCOMPARE(f.noticeKind(), QStringLiteral("plain"));
        QCOMPARE(dialog->commentField()->text(), QStringLiteral("再来一条"));

        // Another action runs: the controller refuses, the dialog says so and keeps the text.
        f.service.answer("POST", "/api/v1/social/posts/12/likes",
                         SocialFixture::late(FakeResponse::ok(samples::communityPost), 400));
        // The like is started on the controller itself, since the dialog is open over the page's
        // buttons. Its answer takes 400 ms, long enough for the click on send to meet a busy
        // controller, and the returned value is kept until the test ends.
        auto like = f.controller->likeCommunityPost(12);
        QTRY_VERIFY(f.controller->busyAction());
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        // The controller runs one action at a time. The text left from the refused comment is
        // still in the field, so the click has something to send and is turned down only because
        // of the like.
        QTRY_COMPARE(f.noticeText(), QStringLiteral("另一项操作正在处理中"));
        QCOMPARE(dialog->commentField()->text(), QStringLiteral("再来一条"));
        // Lets the delayed like finish before the fixture is taken down.
        QTRY_VERIFY(!f.controller->busyAction());
    }

    // A dialog closed while its comments load, or while a comment is sent, drops what arrives.
    void closedWhileRunning() {
        SocialFixture f(Screen::community);
        f.service.answer(
            "GET", "/api/v1/social/posts/12/comments",
            SocialFixture::late(
                FakeResponse::ok(commentPage({SocialFixture::comment(1, QStringLiteral("late"))})), 300));
        CommentsDialog *dialog = openComments(f, 12);
        QVERIFY(dialog);
        // A QPointer turns null when its object is deleted. The host no longer showing the dialog
        // is not enough: the late answer is to find the dialog destroyed, so the test waits for
        // both.
        QPointer<CommentsDialog> guard(dialog);
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.dialog());
        QTRY_VERIFY(!guard);
        // Longer than the answer's delay of 300 ms, so the comments arrive during this pause.
        // Anything that still used the deleted dialog would run here.
        QTest::qWait(400);

        f.service.answer("GET", "/api/v1/social/posts/12/comments", FakeResponse::ok(commentPage({})));
        // The answer is a refusal because that is the outcome which normally shows a notice; a
        // stored comment would leave less to see.
        f.service.answer("POST", "/api/v1/social/posts/12/comments",
                         SocialFixture::late(SocialFixture::refusal(QStringLiteral("late failure")), 300));
        dialog = openComments(f, 12);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->commentField(), QStringLiteral("sent, then closed"));
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        // Closes the dialog while the POST still waits for its late answer.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!f.dialog());
        // The end of the action is the moment when a notice would be raised. The 50 ms after it
        // give a posted one time to appear, so the check for none means something.
        QTRY_VERIFY(!f.controller->busyAction());
        QTest::qWait(50);
        QCOMPARE(f.noticeText(), QString());
    }

    // Posts and comments of any length and content: shown as written, never as markup, in cards
    // of bounded height; a comment shows in full.
    void hostileTexts() {
        SocialFixture f(Screen::community, QSize(980, 700));
        QString huge;
        while (huge.size() < 100000)
            huge += QStringLiteral(
                "<img src=x onerror=alert(1)> <a href='https://x'>link</a>\n\u200F\u202Eעברית ");
        // Cuts to exactly 100000 UTF-16 units, wherever that falls in the repeated piece. The
        // characters used take one unit each, so none of them is split.
        huge.truncate(100000);
        // One text serves as title, content and category, each of which has its own limit on the
        // card.
        const std::string text = huge.toStdString();
        f.service.answer("GET", postsPath,
                         FakeResponse::ok(FakeService::page({SocialFixture::post(
                             12, {{"title", text},
                                  {"content", text},
                                  {"category", text},
                                  {"likeCount", std::numeric_limits<qint64>::min()}})})));
        f.service.answer(
            "GET", "/api/v1/social/invites/me",
            FakeResponse::ok(FakeService::record(samples::inviteInfo, {{"inviteCode", "<b>QV-8F3K</b>"}})));
        QVERIFY(f.reload());
        auto *page = f.pageAs<CommunityPage>();
        PostCard *card = page->postCard(12);
        // titleText() still returns all 100000 characters. The limit applies to the lines that are
        // laid out, which is why the cut is checked apart from the text.
        QCOMPARE(card->titleText(), huge);
        QVERIFY(card->isTitleCut());
        QCOMPARE(card->titleLines().size(), PostCard::titleMaxLines);
        QVERIFY(card->isContentCut());
        QCOMPARE(card->contentLines().size(), PostCard::contentMaxLines);
        // Unlike titleText(), categoryText() is already the shortened text of the badge, so its
        // size has a bound of its own.
        QVERIFY(card->categoryText().size() <= PostCard::badgeTextLength);
        QVERIFY(card->height() < 600);
        // The smallest 64-bit number is shown digit for digit, with its minus sign.
        QCOMPARE(card->likeButton()->label(), QStringLiteral("-9223372036854775808"));
        QCOMPARE(page->summary()->inviteCodeValue()->textFormat(), Qt::PlainText);
        QCOMPARE(page->summary()->inviteCodeValue()->text(), QStringLiteral("<b>QV-8F3K</b>"));
        // Hovering shows the texts as written too, never their markup's rendering.
        QCOMPARE(shownToolTip(card, card->categoryRect().center()), card->categoryText());
        QVERIFY(card->categoryText().startsWith(QStringLiteral("<img src=x")));
        // Tooltips have a limit too: the first 600 characters and an ellipsis, 601 in all. The
        // position passed to shownToolTip() decides which part of the card answers.
        QCOMPARE(shownToolTip(card, card->titleRect().center()), huge.left(600) + QChar(0x2026));
        QCOMPARE(shownToolTip(card, card->contentRect().center()), huge.left(600) + QChar(0x2026));
        QVERIFY_SCREEN_READABLE(f.window.get());

        f.service.answer("GET", "/api/v1/social/posts/12/comments",
                         FakeResponse::ok(commentPage({SocialFixture::comment(43, huge)})));
        CommentsDialog *dialog = openComments(f, 12);
        QVERIFY(dialog);
        QTRY_VERIFY(!dialog->isLoading());
        QCOMPARE(dialog->titleLabel()->textFormat(), Qt::PlainText);
        // The dialog shortens the title it shows, so only its length and its beginning are
        // compared with the post's.
        QVERIFY(dialog->title().size() <= CommentsDialog::titleMaxLength);
        QVERIFY(dialog->title().startsWith(QStringLiteral("<img src=x")));
        const QString titleTip = shownToolTip(dialog->titleLabel());
        QVERIFY2(titleTip.startsWith(QStringLiteral("<img src=x onerror")), qPrintable(titleTip.left(80)));
        // A comment is not cut as a card's text is: all 100000 characters are there, over more
        // than 1000 lines.
        QCOMPARE(commentTexts(dialog), QStringList{huge});
        QVERIFY(dialog->commentTexts().first()->lineCount() > 1000);
        // The long comment may grow the list's content but not the dialog, which stays within a
        // window 700 high.
        QVERIFY(dialog->height() <= f.window->height());
        QVERIFY_TEXT_FITS(f.window.get());
    }

    // Adds one row for each pairing of language and window size, with the `locale` and `size`
    // columns that are fetched below.
    void textFits_data() { addLanguageSizeRows(); }
    void textFits() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        // The shell frame is used so that the title bar and the navigation are checked together
        // with the section, in the same language.
        SocialFixture f(Screen::community, size, locale.name(), SocialFixture::Frame::shell);
        QList<QByteArray> entries;
        // Twelve entries are more than the ten rows the panel shows, so it is at its full height.
        for (int rank = 1; rank <= 12; ++rank)
            entries.append(SocialFixture::leaderboardEntry(rank, 20000 + rank, 90 - rank));
        f.service.answer("GET", "/api/v1/social/leaderboard", FakeResponse::ok(FakeService::list(entries)));
        // The three cards differ in what takes up room: a long content, large counts and no
        // content.
        f.service.answer(
            "GET", postsPath,
            FakeResponse::ok(FakeService::page(
                {SocialFixture::post(12,
                                     {{"title", "Spring launch teaser"},
                                      {"content", "Storyboard, voice-over and a 30-second cut for the spring "
                                                  "launch. Happy to share the prompt chain."}}),
                 SocialFixture::post(13,
                                     {{"category", "WORKFLOW"}, {"likeCount", 1280}, {"commentCount", 64}}),
                 SocialFixture::post(14, {{"category", "HELP"}, {"content", nullptr}})})));
        f.service.answer(
            "GET", "/api/v1/social/posts/12/comments",
            FakeResponse::ok(commentPage({SocialFixture::comment(43, QStringLiteral("Love the pacing!")),
                                          SocialFixture::comment(8, QStringLiteral("Which model?"))})));
        QVERIFY(f.reload());
        // The row's tag goes into the picture names, so one language or size does not overwrite
        // another's pictures.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        showAt(f.window.get(), size);
        f.screenshot(QStringLiteral("community ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());

        PostDialog *post = openPostDialog(f);
        QVERIFY(post);
        QTest::mouseClick(post->publishButton(), Qt::LeftButton); // both errors showing
        showAt(f.window.get(), size);
        f.screenshot(QStringLiteral("community-post-dialog ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
        QVERIFY_NO_LONE_LINES(f.window.get());
        // The post dialog has to be gone first: openComments() clicks on a card in the page
        // underneath it.
        QTest::keyClick(post, Qt::Key_Escape);
        QTRY_VERIFY(!f.dialog());

        CommentsDialog *comments = openComments(f, 12);
        QVERIFY(comments);
        // Without this wait the picture and the text check could see the progress state and not
        // the comments.
        QTRY_VERIFY(!comments->isLoading());
        showAt(f.window.get(), size);
        f.screenshot(QStringLiteral("community-comments-dialog ") + tag);
        QVERIFY_TEXT_FITS(f.window.get());
    }
};

// QTEST_MAIN creates the QApplication that widgets need and runs the slots. The moc file is
// included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCommunity)
#include "tst_community.moc"
