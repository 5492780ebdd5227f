// The message centre as a member uses it: the icon and colour of every notification type, the
// read and unread look of a row and its badges, the all / unread switch and the loads it starts,
// marking read by click or key (and the sidebar badge that follows), the failures, texts that fit
// in six languages at both window sizes, and notifications of any length shown as plain text.
#include "core/components/content_switch.h"
#include "core/components/segmented_control.h"
#include "core/theme/app_icons.h"
#include "features/messages/messages_page.h"
#include "features/messages/notification_look.h"
#include "features/messages/notification_row.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/desktop_sidebar.h"
#include "social_fixture.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/text_fit_check.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Screen = SocialFixture::Screen;

const QString listPath = QStringLiteral("/api/v1/notifications");

// The texts a row draws, as it reports them to layout checks.
QStringList paintedTextsOf(const NotificationRow *row) {
    QStringList texts;
    for (const PaintedText &painted : row->paintedTexts())
        texts.append(painted.text);
    return texts;
}

void answerList(SocialFixture &f, const QList<QByteArray> &items, qint64 unread) {
    f.service.answer("GET", listPath, FakeResponse::ok(FakeService::page(items)));
    f.service.answer("GET", "/api/v1/notifications/unread-count",
                     FakeResponse::ok(QByteArray::number(unread)));
}

QList<qint64> rowIds(const MessagesPage *page) {
    QList<qint64> ids;
    for (const NotificationRow *row : page->rows())
        ids.append(row->notificationId());
    return ids;
}

// The "unreadOnly" query of every list request so far.
QStringList unreadQueries(SocialFixture &f) {
    QStringList values;
    for (const RecordedRequest &request : f.service.server().requests())
        if (request.method == "GET" && request.path == listPath)
            values.append(request.queryValue(QStringLiteral("unreadOnly")));
    return values;
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fifteen known types and some others: icon and colour each by their own first match.
    void typeLook_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        const QString bell = QLatin1String(icons::bell), cloud = QLatin1String(icons::cloudDone),
                      verified = QLatin1String(icons::verified), gavel = QLatin1String(icons::gavel),
                      group = QLatin1String(icons::group);
        const QColor accent(0x5B5CE2), green(0x17A673), red(0xE5484D), amber(0xF79009);
        QTest::newRow("TASK_CANCELLED") << "TASK_CANCELLED" << bell << accent;
        QTest::newRow("TASK_EXPIRED") << "TASK_EXPIRED" << bell << accent;
        QTest::newRow("TASK_CLAIMED") << "TASK_CLAIMED" << bell << accent;
        QTest::newRow("TASK_CLAIM_SUCCESS") << "TASK_CLAIM_SUCCESS" << bell << accent;
        QTest::newRow("TRADE_DELIVERED") << "TRADE_DELIVERED" << cloud << amber;
        QTest::newRow("TRADE_REWORK") << "TRADE_REWORK" << bell << red;
        QTest::newRow("TRADE_DISPUTED") << "TRADE_DISPUTED" << gavel << red;
        QTest::newRow("TRADE_DISPUTE_RESOLVED") << "TRADE_DISPUTE_RESOLVED" << gavel << red;
        QTest::newRow("MERCHANT_PAYMENT_TIMEOUT") << "MERCHANT_PAYMENT_TIMEOUT" << bell << accent;
        QTest::newRow("MERCHANT_MARKED_PAID") << "MERCHANT_MARKED_PAID" << bell << accent;
        QTest::newRow("SELLER_CONFIRMED_RECEIPT") << "SELLER_CONFIRMED_RECEIPT" << bell << accent;
        QTest::newRow("RECEIPT_CONFIRMATION_OVERDUE") << "RECEIPT_CONFIRMATION_OVERDUE" << bell << accent;
        QTest::newRow("TRADE_COMPLETED") << "TRADE_COMPLETED" << verified << green;
        QTest::newRow("INVITE_ACCEPTED") << "INVITE_ACCEPTED" << verified << green;
        QTest::newRow("TEAM_MEMBER_JOINED") << "TEAM_MEMBER_JOINED" << group << accent;
        QTest::newRow("unknown") << "SYSTEM_BROADCAST" << bell << accent;
        QTest::newRow("lower case is another word") << "trade_delivered" << bell << accent;
        QTest::newRow("delivered and completed") << "DELIVERED_COMPLETED" << cloud << green;
        QTest::newRow("empty") << "" << bell << accent;
    }
    void typeLook() {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QFETCH(QColor, color);
        QCOMPARE(notificationIcon(type), icon);
        QCOMPARE(notificationColor(type).rgb(), color.rgb());
    }

    // Unread: faint accent background, bold title with a dot; read: none, medium title, no dot.
    // Badges: the raw type, and the business kind with its number or "-".
    void rowLook_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("unread");
        QTest::addColumn<QString>("business"); // empty: no second badge
        QTest::newRow("unread trade") << SocialFixture::notification(55) << true << "TRADE #77";
        QTest::newRow("read") << SocialFixture::notification(55, {{"read", true}}) << false << "TRADE #77";
        QTest::newRow("number as a JSON number")
            << SocialFixture::notification(55, {{"businessId", 42}}) << true << "TRADE #42";
        QTest::newRow("no number") << SocialFixture::notification(55, {{"businessId", nullptr}}) << true
                                   << "TRADE #-";
        QTest::newRow("no business") << SocialFixture::notification(55, {{"businessType", nullptr}}) << true
                                     << "";
        QTest::newRow("read as text is not read")
            << SocialFixture::notification(55, {{"read", false}}) << true << "TRADE #77";
    }
    void rowLook() {
        QFETCH(QByteArray, item);
        QFETCH(bool, unread);
        QFETCH(QString, business);
        SocialFixture f(Screen::messages);
        answerList(f, {item}, unread ? 1 : 0);
        QVERIFY(f.reload());
        NotificationRow *row = f.pageAs<MessagesPage>()->row(55);
        QVERIFY(row);
        QCOMPARE(row->isUnread(), unread);
        QCOMPARE(row->background().alpha(), unread ? qRound(0.035 * 255) : 0);
        if (unread)
            QCOMPARE(row->background().rgb(), QColor(0x5B5CE2).rgb());
        QCOMPARE(row->titleFont().weight(), unread ? QFont::Bold : QFont::Medium);
        QCOMPARE(row->showsUnreadDot(), unread);
        QCOMPARE(row->tileIcon(), QLatin1String(icons::cloudDone));
        QCOMPARE(row->tileColor().rgb(), QColor(0xF79009).rgb());
        QCOMPARE(NotificationRow::tileTint, 0.10);
        QCOMPARE(row->tileRect().size(), QSize(42, 42));
        QCOMPARE(row->titleText(), QStringLiteral("交易 55 已交付"));
        QCOMPARE(row->titleLines(), QStringList{QStringLiteral("交易 55 已交付")});
        QCOMPARE(row->contentText(), QStringLiteral("Trade 77 delivered"));
        QCOMPARE(row->typeBadgeText(), QStringLiteral("TRADE_DELIVERED"));
        QCOMPARE(!row->businessBadgeRect().isEmpty(), !business.isEmpty());
        if (!business.isEmpty())
            QCOMPARE(row->businessBadgeText(), business);
        // The dot follows the title on its line; the parts are drawn by the row, not held as widgets.
        if (unread)
            QVERIFY(row->titleRect().right() < row->unreadDotRect().left());
        QVERIFY(row->findChildren<QWidget *>().isEmpty());
        const QStringList drawn = paintedTextsOf(row);
        QVERIFY2(drawn.contains(QStringLiteral("TRADE_DELIVERED")), qPrintable(drawn.join(QLatin1Char('|'))));
        QVERIFY(drawn.contains(QStringLiteral("Trade 77 delivered")));
        QCOMPARE(drawn.contains(business), !business.isEmpty());
        QCOMPARE(row->isClickable(), unread);
        QCOMPARE(row->cursor().shape(), unread ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // The first load asks for all; the switch loads with its flag; empty lists say so alike.
    void filter() {
        SocialFixture f(Screen::messages);
        auto *page = f.pageAs<MessagesPage>();
        QCOMPARE(unreadQueries(f), QStringList{"false"});
        QCOMPARE(page->filter()->selected(), QStringLiteral("all"));
        QCOMPARE(page->filter()->segment("all")->text(), QStringLiteral("全部消息"));
        QCOMPARE(page->filter()->segment("unread")->text(), QStringLiteral("未读"));
        QCOMPARE(rowIds(page), QList<qint64>{55});

        answerList(f, {}, 0);
        QTest::mouseClick(page->filter()->segment("unread"), Qt::LeftButton);
        QVERIFY(page->unreadOnly());
        QTRY_COMPARE(unreadQueries(f), (QStringList{"false", "true"}));
        QVERIFY(f.waitForLoad());
        QCOMPARE(page->filter()->selected(), QStringLiteral("unread"));
        QCOMPARE(page->listArea()->state(), ContentState::empty);
        QCOMPARE(page->emptyLabel()->text(), QStringLiteral("当前没有消息"));
        QVERIFY(page->emptyLabel()->isVisible());

        // An empty list while loading shows the progress indicator.
        f.service.answer("GET", listPath, SocialFixture::late(FakeResponse::ok(FakeService::page({})), 300));
        QTest::mouseClick(page->filter()->segment("all"), Qt::LeftButton);
        QTRY_VERIFY(f.controller->sectionLoading("notifications"));
        f.settle();
        QCOMPARE(page->listArea()->state(), ContentState::loading);
        QVERIFY(f.waitForLoad());
        QCOMPARE(page->listArea()->state(), ContentState::empty);
    }

    // A switch chosen while a load runs: the last choice is loaded when the running load ends,
    // so the list under the chosen part is that part's list.
    void switchDuringALoad() {
        SocialFixture f(Screen::messages);
        auto *page = f.pageAs<MessagesPage>();
        f.service.answer(
            "GET", listPath,
            SocialFixture::late(FakeResponse::ok(FakeService::page({SocialFixture::notification(60)})), 300));
        QTest::mouseClick(page->filter()->segment("unread"), Qt::LeftButton);
        QTRY_COMPARE(unreadQueries(f), (QStringList{"false", "true"}));
        answerList(f, {SocialFixture::notification(61), SocialFixture::notification(62, {{"read", true}})},
                   1);
        QTest::mouseClick(page->filter()->segment("all"), Qt::LeftButton);
        QVERIFY(f.waitForLoad());
        QCOMPARE(unreadQueries(f), (QStringList{"false", "true", "false"}));
        QVERIFY(!page->unreadOnly());
        QCOMPARE(page->filter()->selected(), QStringLiteral("all"));
        QCOMPARE(rowIds(page), (QList<qint64>{61, 62}));
    }

    // Clicking an unread notification marks it read and reloads the notifications with the
    // switch's filter (on unread: the unread ones); the sidebar badge goes down by one. Read rows
    // and rows during an action do nothing.
    void markRead() {
        SocialFixture f(Screen::messages, QSize(1440, 900), QStringLiteral("zh_CN"),
                        SocialFixture::Frame::shell);
        auto *page = f.pageAs<MessagesPage>();
        answerList(f,
                   {SocialFixture::notification(55), SocialFixture::notification(56),
                    SocialFixture::notification(57, {{"read", true}})},
                   2);
        QVERIFY(f.reload());
        QCOMPARE(f.shell->sidebar()->messagesItem()->badgeCount(), 2);
        page->setUnreadOnly(true);
        QVERIFY(f.waitForLoad());
        answerList(f,
                   {SocialFixture::notification(55), SocialFixture::notification(56),
                    SocialFixture::notification(57, {{"read", true}})},
                   2);
        f.service.server().clearRequests();

        QTest::mouseClick(page->row(57), Qt::LeftButton); // read already
        QTest::qWait(50);
        QCOMPARE(f.service.count("POST", "/api/v1/notifications/57/read"), 0);

        f.service.answer(
            "POST", "/api/v1/notifications/56/read",
            SocialFixture::late(FakeResponse::ok(SocialFixture::notification(56, {{"read", true}})), 200));
        answerList(f, {SocialFixture::notification(55)}, 1);
        QTest::mouseClick(page->row(56), Qt::LeftButton);
        QTRY_VERIFY(f.controller->busyAction());
        f.settle();
        QVERIFY(!page->row(55)->isClickable());
        QTest::mouseClick(page->row(55), Qt::LeftButton); // another action runs
        QTRY_VERIFY(!f.controller->busyAction());
        f.settle();
        QCOMPARE(f.service.count("POST", "/api/v1/notifications/55/read"), 0);
        QCOMPARE(f.service.count("POST", "/api/v1/notifications/56/read"), 1);
        QCOMPARE(unreadQueries(f), QStringList{"true"});
        QCOMPARE(rowIds(page), QList<qint64>{55});
        QCOMPARE(page->filter()->selected(), QStringLiteral("unread"));
        QCOMPARE(f.controller->unreadNotificationCount(), 1);
        QCOMPARE(f.shell->sidebar()->messagesItem()->badgeCount(), 1);
        QCOMPARE(f.noticeText(), QString()); // success says nothing

        // The keyboard reaches an unread row as well.
        f.service.answer("POST", "/api/v1/notifications/55/read",
                         FakeResponse::ok(SocialFixture::notification(55)));
        page->row(55)->setFocus();
        QTest::keyClick(page->row(55), Qt::Key_Return);
        QTRY_COMPARE(f.service.count("POST", "/api/v1/notifications/55/read"), 1);
    }

    // A failed mark-read leaves the row unread with a plain notice; a failed load keeps the list
    // with a plain notice on the error colour.
    void failures() {
        SocialFixture f(Screen::messages);
        auto *page = f.pageAs<MessagesPage>();
        f.service.answer("POST", "/api/v1/notifications/55/read",
                         SocialFixture::refusal(QStringLiteral("通知不存在"), "tr-7"));
        QTest::mouseClick(page->row(55), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("通知不存在（追踪号 tr-7）"));
        QCOMPARE(f.noticeKind(), QStringLiteral("plain"));
        QVERIFY(page->row(55)->isUnread());

        f.service.answer("GET", "/api/v1/notifications/unread-count",
                         FakeResponse::failure(503, 50300, QStringLiteral("稍后再试")));
        QTest::mouseClick(page->filter()->segment("unread"), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("稍后再试"));
        QCOMPARE(f.noticeKind(), QStringLiteral("plain-error"));
        QCOMPARE(rowIds(page), QList<qint64>{55});
        QCOMPARE(f.controller->unreadNotificationCount(), 4);
    }

    // Marked read, but the reload after it fails: no mark-read failure (the notification is read
    // at the service); the load-failure notice on the error colour, and the list as it was.
    void markReadSucceedsWhenTheReloadFails() {
        SocialFixture f(Screen::messages);
        auto *page = f.pageAs<MessagesPage>();
        f.service.answer("POST", "/api/v1/notifications/55/read",
                         FakeResponse::ok(SocialFixture::notification(55, {{"read", true}})));
        f.service.answer("GET", listPath, FakeResponse::failure(503, 50300, QStringLiteral("消息暂不可用")));
        QTest::mouseClick(page->row(55), Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("消息暂不可用"));
        QCOMPARE(f.noticeKind(), QStringLiteral("plain-error"));
        QVERIFY(!f.controller->busyAction());
        QCOMPARE(rowIds(page), QList<qint64>{55});
        QCOMPARE(f.service.count("POST", "/api/v1/notifications/55/read"), 1);
    }

    // Any text in any amount: shown whole and as written; an unknown type gets the bell.
    void hostileTexts() {
        SocialFixture f(Screen::messages, QSize(980, 700));
        QString huge;
        while (huge.size() < 100000)
            huge +=
                QStringLiteral("<script>alert(1)</script> <a href='file:///'>open</a>\n\u200F\u202Eעברית ");
        huge.truncate(100000);
        const std::string text = huge.toStdString();
        answerList(
            f,
            {SocialFixture::notification(
                 55,
                 {{"type", "<b>NEW_KIND</b>"}, {"title", text}, {"content", text}, {"businessType", text}}),
             SocialFixture::notification(56, {{"type", text}})},
            2);
        QVERIFY(f.reload());
        auto *page = f.pageAs<MessagesPage>();
        NotificationRow *row = page->row(55);
        QCOMPARE(row->contentText(), huge);
        QVERIFY(row->contentLineCount() > 1000);
        QCOMPARE(row->titleText(), huge);
        QVERIFY(row->isTitleCut());
        QCOMPARE(row->titleLines().size(), NotificationRow::titleMaxLines);
        QCOMPARE(row->tileIcon(), QLatin1String(icons::bell));
        QCOMPARE(row->typeBadgeText(), QStringLiteral("<b>NEW_KIND</b>"));
        QVERIFY(row->businessBadgeText().size() <= NotificationRow::badgeTextLength);
        NotificationRow *other = page->row(56);
        QVERIFY(other->rect().contains(other->typeBadgeRect()));
        // Hovering shows the texts as written too, never their markup's rendering.
        QCOMPARE(shownToolTip(row, row->typeBadgeRect().center()), QStringLiteral("<b>NEW_KIND</b>"));
        QCOMPARE(shownToolTip(row, row->businessBadgeRect().center()), row->businessBadgeText());
        QCOMPARE(shownToolTip(row, row->titleRect().center()), huge.left(600) + QChar(0x2026));
        QVERIFY_TEXT_FITS(f.window.get());
        QVERIFY_SCREEN_READABLE(f.window.get());
    }

    // The row's drawn texts reach the text-fit check: at its own height for a width all fits, and
    // squeezed narrower at the same height its content runs past the bottom, which is reported.
    void drawnTextsAreChecked() {
        NotificationRow row;
        NotificationItem item;
        item.id = 7;
        item.type = QStringLiteral("TRADE_DELIVERED");
        item.title = QStringLiteral("Trade #77 delivered");
        item.content = QStringLiteral("The seller delivered the work for trade 77; review it within three days "
                                      "or it is accepted for you.");
        item.businessType = QStringLiteral("TRADE");
        item.businessId = QStringLiteral("77");
        row.sync({item, true, true, true});
        const int wide = 640;
        row.resize(wide, row.heightForWidth(wide));
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QVERIFY_TEXT_FITS(&row);
        QCOMPARE(row.contentLineCount(), 1);

        row.resize(220, row.height());
        QVERIFY(row.heightForWidth(220) > row.height());
        const QStringList problems = textFitProblems(&row);
        QVERIFY2(std::any_of(problems.cbegin(), problems.cend(),
                             [](const QString &p) { return p.contains(QLatin1String("NotificationRow#notification-row-7")); }),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void textFits_data() { addLanguageSizeRows(); }
    void textFits() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        SocialFixture f(Screen::messages, size, locale.name(), SocialFixture::Frame::shell);
        answerList(f,
                   {SocialFixture::notification(
                        61, {{"type", "TRADE_COMPLETED"},
                             {"title", "Trade #88 completed"},
                             {"content", "The buyer accepted your delivery; the claim deposit was "
                                         "released to your funds account."}}),
                    SocialFixture::notification(
                        62, {{"type", "TRADE_DISPUTED"}, {"title", "Dispute opened on trade #90"}}),
                    SocialFixture::notification(63, {{"type", "TEAM_MEMBER_JOINED"},
                                                     {"read", true},
                                                     {"businessType", nullptr},
                                                     {"title", "A new member joined your team"}}),
                    SocialFixture::notification(64, {{"read", true}, {"businessId", nullptr}})},
                   2);
        QVERIFY(f.reload());
        showAt(f.window.get(), size);
        f.screenshot(QStringLiteral("messages ") + QTest::currentDataTag());
        QVERIFY_TEXT_FITS(f.window.get());

        answerList(f, {}, 0);
        QVERIFY(f.reload());
        showAt(f.window.get(), size);
        QVERIFY(f.pageAs<MessagesPage>()->emptyLabel()->isVisible());
        QVERIFY_TEXT_FITS(f.window.get());
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
