// End-to-end: the skill store, the creator community and the message centre in the real quorvel
// window against a started devserver. The member runs a skill and completes the run, publishes a
// post, likes it and comments on it, opens the message centre, switches to unread and marks a
// notification read, after which the sidebar's badge shows one less. Where a control has to be
// clicked, its position comes from a replica of the same screen built in this process. Screenshots
// of the three screens and their dialogs, in Chinese and English, at 1440 x 900 and 980 x 700, are
// saved to <build>/e2e-screenshots/tst_e2e_social.
#include "core/localization/app_localization.h"
#include "core/window/desktop_window.h"
#include "e2e_harness.h"
#include "features/community/community_page.h"
#include "features/messages/messages_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/desktop_sidebar.h"
#include "support/task_runner.h"

#include <QRegularExpression>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Language of the replicas while the window runs with the stored locale "zh". Text widths move
// controls, so a replica in another language than the window's would give wrong click positions.
const QLocale chinese(QStringLiteral("zh_CN"));
const QLocale english(QStringLiteral("en"));

// The log covers the whole run, so an equal line may already be there from an earlier step.
// Callers take the count before an action and wait for it to grow, instead of only looking for the
// line.
int occurrences(const QString &log, const QString &needle) {
    return int(log.count(needle));
}

// How far apart two pictures of the same size are: the mean difference of their channels.
double distance(const QImage &a, const QImage &b) {
    // Pictures of unequal size, or two null ones, count as very far apart, so they can't pass for
    // a match. Testing `a` alone for null is enough once the sizes are equal.
    if (a.size() != b.size() || a.isNull())
        return 1e9;
    // Format_RGB32 holds each pixel in 32 bits, which is what lets the scan lines below be read as
    // QRgb whatever format the pictures came in.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                   std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    // The result runs from 0 (same colours) to 255 (black against white). For 10 x 10 pictures
    // where one pixel differs by 30 in each channel, the sum is 90 and the result 90 / 300 = 0.3.
    return sum / (3.0 * left.width() * left.height());
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one signed-in window:
// initTestCase signs in, the next three work in Chinese, and inEnglish switches the language last
// because the earlier ones look up positions with the Chinese locale. Each step acts on the real
// window, waits for the devserver's log to show the request, then reloads the replica to learn the
// ids and counts that resulted.
class TestE2eSocial : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    // Handed by pointer to the DesktopWindow built in replicaMessagesItem; as a member it outlives
    // each of those short-lived windows.
    BinaryMessenger _messenger;

    // The sidebar's message entry as the replica draws it with the replica's unread count, and
    // where it stands in the window.
    QImage replicaMessagesItem(QRect *where = nullptr) {
        // Locals are destroyed in reverse order, so the shell goes first, then the window it
        // points to, and this localization scope last.
        AppLocalization scope(chinese);
        DesktopWindow window(&_messenger);
        AppShell shell(_window.replica(), chinese, nullptr, &window);
        // The rectangle handed back is later cut out of the real window's picture, so it fits only
        // while that window is also 1440 x 900.
        shell.resize(1440, 900);
        shell.show();
        // Sections count from 0 while the shortcuts count from 1: Ctrl+6 is section 5, Ctrl+5 is 4
        // and Ctrl+4 is 3. The message centre is selected here because the real window has it open
        // when the pictures are compared.
        shell.selectSection(5);
        // Runs the event loop so that layout and painting can settle before the entry is measured
        // and grabbed.
        QTest::qWait(400);
        SidebarItem *item = shell.sidebar()->messagesItem();
        // Maps the entry's top-left corner into the shell's coordinates, which serve as the
        // window's own. Callers that want only the picture pass nothing.
        if (where)
            *where = QRect(item->mapTo(&shell, QPoint()), item->size());
        return item->grab().toImage();
    }

    // The part of the window's picture where the message entry stands.
    QImage windowMessagesItem(const QRect &where) { return _window.grab().copy(where); }

    // Runs the load to its end and tells whether it succeeded. The replica's lists are only as new
    // as its last load, so the tests call this after each change they want to read back.
    bool loadReplica(QCoro::Task<void> load) {
        const auto outcome = runTask(std::move(load));
        return outcome.succeeded();
    }

private Q_SLOTS:
    // A skip or failure here keeps the other test slots from running. The locale is stored before
    // the window starts, so that it opens in Chinese, and the sign-in comes last because the three
    // screens are used as a signed-in member.
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        QVERIFY2(_window.setStoredLocale(QStringLiteral("zh")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
    }

    void cleanupTestCase() { _window.stop(); }

    // Ctrl+4 opens the skill store; the member runs the first skill and completes the run.
    void runAndCompleteASkill() {
        // Stops the test here when there is no replica, since the lines below use the pointer
        // unchecked.
        QVERIFY(_window.replica());
        _window.focusWindow();
        _window.keys({"ctrl+4"});
        QVERIFY2(_window.waitForLog(QStringLiteral("GET /api/v1/skills/executions/mine"), 10000),
                 qPrintable(_window.lastError()));
        QVERIFY(loadReplica(_window.replica()->loadSkills()));
        const QList<SkillItem> skills = _window.replica()->skills();
        QVERIFY(!skills.isEmpty());
        // The id ties the replica to the real window: with id 7 the button is looked up as
        // "skill-run-7" and the click must log "POST /api/v1/skills/7/executions -> 200".
        const qint64 skillId = skills.first().id;
        QTest::qWait(500);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("skills-zh")), qPrintable(_window.lastError()));

        const QPoint run = _window.shellPoint(QStringLiteral("skill-run-%1").arg(skillId), chinese, 3);
        // A null point, (0, 0), is taken as a control that wasn't found. Checking it first makes
        // the test fail here, not later as a time-out after a click in the window's corner.
        QVERIFY(!run.isNull());
        _window.click(run);
        QVERIFY2(_window.waitForLog(QStringLiteral("POST /api/v1/skills/%1/executions -> 200").arg(skillId),
                                    10000),
                 qPrintable(_window.lastError()));
        // The run was started by the other process, so the replica must load again before it knows
        // the execution and its id.
        QVERIFY(loadReplica(_window.replica()->loadSkills()));
        // 0 stands for "none found". Skill and status must both match, so a finished run of the
        // same skill isn't picked up; of several running ones the last in the list wins.
        qint64 executionId = 0;
        for (const SkillExecution &execution : _window.replica()->skillExecutions())
            if (execution.skillId == skillId && execution.status == QLatin1String("RUNNING"))
                executionId = execution.id;
        QVERIFY(executionId > 0);
        // The log line proves only that the service answered. The pause lets the window redraw
        // with the running execution before it is pictured and clicked.
        QTest::qWait(800);
        _window.grab(QStringLiteral("skills-running-zh"));

        const QPoint complete =
            _window.shellPoint(QStringLiteral("execution-complete-%1").arg(executionId), chinese, 3);
        QVERIFY(!complete.isNull());
        _window.click(complete);
        QVERIFY2(
            _window.waitForLog(
                QStringLiteral("POST /api/v1/skills/executions/%1/finish -> 200").arg(executionId), 10000),
            qPrintable(_window.lastError()));
        QVERIFY(loadReplica(_window.replica()->loadSkills()));
        for (const SkillExecution &execution : _window.replica()->skillExecutions())
            if (execution.id == executionId)
                QVERIFY(execution.status != QLatin1String("RUNNING"));
    }

    // Ctrl+5 opens the community: a new post, a like on it and a comment under it.
    void postLikeAndComment() {
        QVERIFY(_window.replica());
        _window.focusWindow();
        _window.keys({"ctrl+5"});
        QVERIFY2(_window.waitForLog(QStringLiteral("GET /api/v1/social/leaderboard"), 10000),
                 qPrintable(_window.lastError()));
        QTest::qWait(500);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("community-zh")), qPrintable(_window.lastError()));

        _window.click(_window.shellPoint(QStringLiteral("create-post"), chinese, 4));
        QTest::qWait(600);
        // Typed text goes to whatever has the focus, so this relies on the dialog opening with the
        // title field focused and on Tab leading to the body. The title is also how the post is
        // found again below.
        _window.typeText(QStringLiteral("E2E spring teaser"));
        _window.keys({"Tab"});
        _window.typeText(QStringLiteral("Storyboard first, then the voice-over."));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("community-post-dialog-zh")),
                 qPrintable(_window.lastError()));
        // The publish button belongs to the dialog, so the callback opens the same dialog on the
        // replica's community page before the button's position is looked up.
        const QPoint publish =
            _window.shellPoint(QStringLiteral("post-publish"), chinese, 4, [](AppShell &shell) {
                if (auto *page = qobject_cast<CommunityPage *>(shell.currentPage()))
                    page->createPost();
            });
        QVERIFY(!publish.isNull());
        // Counted right before the click. The wait below asks for exactly one more, so a click
        // that published twice would fail: from 0 the count must reach 1, and 2 is not accepted.
        const int postsBefore =
            occurrences(_window.devserverLog(), QStringLiteral("POST /api/v1/social/posts -> 200"));
        _window.click(publish);
        QTRY_VERIFY_WITH_TIMEOUT(
            occurrences(_window.devserverLog(), QStringLiteral("POST /api/v1/social/posts -> 200")) ==
                postsBefore + 1,
            10000);
        // The service gives the post its id, so the replica reloads and finds it by the title
        // typed above.
        QVERIFY(loadReplica(_window.replica()->loadCommunity()));
        qint64 postId = 0;
        for (const CommunityPost &post : _window.replica()->communityPosts())
            if (post.title == QLatin1String("E2E spring teaser"))
                postId = post.id;
        QVERIFY(postId > 0);
        QTest::qWait(800);

        const QPoint like = _window.shellPoint(QStringLiteral("post-like-%1").arg(postId), chinese, 4);
        QVERIFY(!like.isNull());
        _window.click(like);
        // A plain wait is enough here, without counting, because the path holds the id of a post
        // that was created moments ago.
        QVERIFY2(_window.waitForLog(QStringLiteral("POST /api/v1/social/posts/%1/likes -> 200").arg(postId),
                                    10000),
                 qPrintable(_window.lastError()));
        QTest::qWait(800);

        const QPoint comments =
            _window.shellPoint(QStringLiteral("post-comments-%1").arg(postId), chinese, 4);
        QVERIFY(!comments.isNull());
        _window.click(comments);
        QVERIFY2(
            _window.waitForLog(QStringLiteral("GET /api/v1/social/posts/%1/comments").arg(postId), 10000),
            qPrintable(_window.lastError()));
        QTest::qWait(500);
        // Typed without a click first, so the comments dialog must open with its input focused;
        // Return then sends the comment.
        _window.typeText(QStringLiteral("Great pacing"));
        _window.keys({"Return"});
        QVERIFY2(_window.waitForLog(
                     QStringLiteral("POST /api/v1/social/posts/%1/comments -> 200").arg(postId), 10000),
                 qPrintable(_window.lastError()));
        QTest::qWait(800);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("community-comments-dialog-zh")),
                 qPrintable(_window.lastError()));
        _window.keys({"Escape"});
        QTest::qWait(500);

        QVERIFY(loadReplica(_window.replica()->loadCommunity()));
        for (const CommunityPost &post : _window.replica()->communityPosts()) {
            if (post.id == postId) {
                // Exactly 1 holds because the post was created in this test and has had one like
                // and one comment from this member.
                QCOMPARE(post.likeCount, 1);
                QCOMPARE(post.commentCount, 1);
            }
        }
    }

    // Ctrl+6 opens the message centre; on the unread list the member marks a notification read and
    // the sidebar's badge shows one less.
    void markANotificationRead() {
        QVERIFY(_window.replica());
        // The invitation and team events of a new member fall due a minute or so after sign-in.
        QVERIFY2(_window.control(QStringLiteral("/__test/advance-clock"), R"({"seconds": 180})"),
                 qPrintable(_window.lastError()));
        _window.focusWindow();
        // The list may have been fetched before, so only a request beyond this count shows that
        // the shortcut opened the message centre. More than one new request is accepted.
        const int listsBefore =
            occurrences(_window.devserverLog(), QStringLiteral("GET /api/v1/notifications -> 200"));
        _window.keys({"ctrl+6"});
        QTRY_VERIFY_WITH_TIMEOUT(
            occurrences(_window.devserverLog(), QStringLiteral("GET /api/v1/notifications -> 200")) >
                listsBefore,
            10000);
        QVERIFY(loadReplica(_window.replica()->loadNotifications(true)));
        const qint64 unread = _window.replica()->unreadNotificationCount();
        // Also guards the first() below, which must not be called on an empty list.
        QVERIFY2(unread >= 1, "the devserver left no unread notification");
        const qint64 notificationId = _window.replica()->notifications().first().id;
        QTest::qWait(600);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("messages-zh")), qPrintable(_window.lastError()));

        // Covers the whole sidebar entry, not just the badge. Both pictures of the old count, the
        // replica's and the window's, have to be taken before the click that marks the
        // notification read.
        QRect badge;
        const QImage withUnread = replicaMessagesItem(&badge);
        QVERIFY(badge.isValid());
        const QImage before = windowMessagesItem(badge);

        // Counted afresh, since the requests made so far would otherwise satisfy the wait for the
        // unread list.
        const int unreadLists =
            occurrences(_window.devserverLog(), QStringLiteral("GET /api/v1/notifications -> 200"));
        _window.click(_window.shellPoint(QStringLiteral("segment-unread"), chinese, 5));
        QTRY_VERIFY_WITH_TIMEOUT(
            occurrences(_window.devserverLog(), QStringLiteral("GET /api/v1/notifications -> 200")) >
                unreadLists,
            10000);
        QTest::qWait(500);
        _window.grab(QStringLiteral("messages-unread-zh"));

        // Filtering moves the rows, so the replica's page is switched to unread as well; a
        // position from the full list could hit another notification.
        const QPoint row = _window.shellPoint(
            QStringLiteral("notification-row-%1").arg(notificationId), chinese, 5, [](AppShell &shell) {
                if (auto *page = qobject_cast<MessagesPage *>(shell.currentPage()))
                    page->setUnreadOnly(true);
            });
        QVERIFY(!row.isNull());
        _window.click(row);
        QVERIFY2(_window.waitForLog(
                     QStringLiteral("POST /api/v1/notifications/%1/read -> 200").arg(notificationId), 10000),
                 qPrintable(_window.lastError()));
        // Brings the new unread count into the replica, which the check below and the next picture
        // both depend on. If there were 3 unread, it must now be exactly 2.
        QVERIFY(_window.refreshReplica());
        QCOMPARE(_window.replica()->unreadNotificationCount(), unread - 1);
        const QImage withOneLess = replicaMessagesItem();
        // If both counts were drawn alike, the comparisons below could not tell them apart, so the
        // two replica pictures must differ first.
        QVERIFY(distance(withUnread, withOneLess) > 0);
        // The window's entry now looks like the replica's with one unread less, no longer like before.
        QTRY_VERIFY_WITH_TIMEOUT(distance(windowMessagesItem(badge), withOneLess) <
                                     distance(windowMessagesItem(badge), withUnread),
                                 10000);
        // The same measure applied to the picture from before the click must favour the old count.
        // This shows that the entry changed, and didn't look like one less from the start.
        QVERIFY(distance(before, withUnread) < distance(before, withOneLess));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("messages-read-zh")), qPrintable(_window.lastError()));
    }

    // The three screens once more in English.
    void inEnglish() {
        QVERIFY(_window.replica());
        _window.click(_window.shellPoint(QStringLiteral("top-locale-selector"), chinese));
        QTest::qWait(500);
        // Chooses by position: two steps down must land on English, so the keys depend on the
        // order of the menu's entries. The stored locale checked next confirms the choice.
        _window.keys({"Down", "Down", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(_window.storedLocale(), QStringLiteral("en"), 10000);
        QTest::qWait(500);
        for (const auto &[shortcut, name] :
             {std::pair{"ctrl+4", "skills-en"}, std::pair{"ctrl+5", "community-en"},
              std::pair{"ctrl+6", "messages-en"}}) {
            // Nothing is clicked in this loop, so a fixed pause after each shortcut takes the
            // place of a wait for a certain request.
            _window.focusWindow();
            _window.keys({QString::fromLatin1(shortcut)});
            QTest::qWait(1200);
            QVERIFY2(_window.shootBothSizes(QString::fromLatin1(name)), qPrintable(_window.lastError()));
        }
        // The loop ended on the message centre, so the community has to be opened again for its
        // two dialogs.
        _window.keys({"ctrl+5"});
        QTest::qWait(1200);
        _window.click(_window.shellPoint(QStringLiteral("create-post"), english, 4));
        QTest::qWait(600);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("community-post-dialog-en")),
                 qPrintable(_window.lastError()));
        // Leaves the dialog without publishing, so that the comments button behind it can be
        // clicked next.
        _window.keys({"Escape"});
        QTest::qWait(400);
        QVERIFY(loadReplica(_window.replica()->loadCommunity()));
        // Any post will do for the picture, but the list must not be empty; the post published in
        // Chinese earlier is still there when that test passed.
        const qint64 postId = _window.replica()->communityPosts().first().id;
        _window.click(_window.shellPoint(QStringLiteral("post-comments-%1").arg(postId), english, 4));
        QTest::qWait(1000);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("community-comments-dialog-en")),
                 qPrintable(_window.lastError()));
        _window.keys({"Escape"});
    }
};

// Creates the QApplication that the replica's widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestE2eSocial)
#include "tst_e2e_social.moc"
