// The application shell: navigation by width (900), the unread badge, the bottom bar's
// highlighting rule, the payment-QR reminder (and its 620 rule), sections created afresh and
// kept on re-selection, the title bar's maximize rule, refresh and the keyboard shortcuts.
#include "core/components/busy_spinner.h"
#include "core/components/notice_host.h"
#include "core/components/page_header.h"
#include "core/localization/app_localization.h"
#include "core/window/desktop_window.h"
#include "data/models/platform_models.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/bottom_navigation.h"
#include "features/shell/desktop_sidebar.h"
#include "features/shell/desktop_title_bar.h"
#include "features/shell/navigation_items.h"
#include "features/shell/payment_qr_reminder.h"
#include "features/shell/section_fader.h"
#include "features/shell/section_page.h"
#include "features/shell/title_bar_parts.h"
#include "shell_fixture.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

class TestAppShell : public QObject {
    Q_OBJECT

private:
    struct Shell {
        QTemporaryDir folder;
        FakeHost host;
        FakeService service;
        AppLocalization scope{QLocale(QStringLiteral("zh_CN"))};
        std::unique_ptr<PlatformController> controller;
        DesktopWindow window{&host.messenger};
        std::unique_ptr<AppShell> shell;

        // Signs the member in (unless `signIn` is false), then builds the shell at `width`.
        explicit Shell(int width = 1440, bool signIn = true) {
            controller = makeController(service.server.baseUrl(), host, folder);
            QCoro::waitFor(controller->initialize());
            if (signIn)
                QCoro::waitFor(
                    controller->login(QStringLiteral("user@example.com"), QStringLiteral("123456")));
            build(width);
        }
        void build(int width) {
            shell = std::make_unique<AppShell>(controller.get(), scope.locale(), nullptr, &window);
            shell->resize(width, 860);
            shell->show();
            QCoreApplication::processEvents();
        }
        int pageSection() const { return shell->currentPage()->property("section").toInt(); }
        void settle() {
            QTRY_VERIFY(!shell->findChild<SectionFader *>()->isFading());
            QCoreApplication::processEvents();
        }
    };

    static AccountInfo memberOfThreeRoles(qint64 accountId) {
        AccountInfo account;
        account.accountId = accountId;
        account.roles = {QStringLiteral("MEMBER"), QStringLiteral("BUYER"), QStringLiteral("SELLER")};
        return account;
    }

    // A sidebar alone in `window` at its full height, section 0 selected and 3 unread.
    static DesktopSidebar *shownSidebar(QWidget *window, const AppStrings &strings,
                                        const AccountInfo &account) {
        auto *sidebar = new DesktopSidebar(window);
        sidebar->sync(strings, 0, 3, account);
        showAt(window, QSize(DesktopSidebar::sidebarWidth, 700));
        sidebar->resize(DesktopSidebar::sidebarWidth, 700);
        QCoreApplication::processEvents();
        return sidebar;
    }

private Q_SLOTS:
    void initTestCase() { installTheme(); }

    void navigationByWidth_data() { addBreakpointRows(); }
    void navigationByWidth() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        const bool sidebar = wide;
        Shell s(width);
        QCOMPARE(s.shell->sidebarShown(), sidebar);
        QCOMPARE(s.shell->bottomNavigationShown(), !sidebar);
        QCOMPARE(s.shell->sidebar()->isVisible(), sidebar);
        QCOMPARE(s.shell->bottomNavigation()->isVisible(), !sidebar);
        if (sidebar)
            QCOMPARE(s.shell->sidebar()->width(), DesktopSidebar::sidebarWidth);
        QCOMPARE(s.shell->currentPage()->isVisible(), true);
    }

    void unreadBadge_data() {
        QTest::addColumn<qint64>("unread");
        QTest::newRow("none") << qint64(0);
        QTest::newRow("one") << qint64(1);
        QTest::newRow("no cap at 120") << qint64(120);
    }
    void unreadBadge() {
        QFETCH(qint64, unread);
        Shell s;
        s.service.unreadCount = unread;
        QCoro::waitFor(s.controller->refresh());
        QTRY_COMPARE(s.shell->sidebar()->messagesItem()->badgeCount(), unread);
        const QString name = s.shell->sidebar()->messagesItem()->accessibleName();
        QCOMPARE(name, unread > 0 ? QStringLiteral("消息中心 (%1)").arg(unread) : QStringLiteral("消息中心"));
    }

    // Community selected wide, then narrowed: its screen stays and the first destination is lit;
    // choosing a destination selects its section.
    void bottomNavigationHighlighting() {
        Shell s;
        QTest::mouseClick(s.shell->sidebar()->items()[4], Qt::LeftButton);
        s.settle();
        QCOMPARE(s.pageSection(), 4);
        s.shell->resize(800, 860);
        QCoreApplication::processEvents();
        QVERIFY(s.shell->bottomNavigationShown());
        QCOMPARE(s.shell->bottomNavigation()->highlightedDestination(), 0);
        QCOMPARE(s.pageSection(), 4);
        QTest::mouseClick(s.shell->bottomNavigation()->destinations()[0], Qt::LeftButton);
        s.settle();
        QCOMPARE(s.shell->selectedIndex(), 0);
        QCOMPARE(s.pageSection(), 0);
        QTest::mouseClick(s.shell->bottomNavigation()->destinations()[3], Qt::LeftButton);
        s.settle();
        QCOMPARE(s.shell->selectedIndex(), 5);
        QCOMPARE(s.shell->bottomNavigation()->highlightedDestination(), 3);
        QTest::mouseClick(s.shell->bottomNavigation()->destinations()[4], Qt::LeftButton);
        QCOMPARE(s.shell->selectedIndex(), 6);
        QCOMPARE(s.shell->bottomNavigation()->highlightedDestination(), 4);
    }

    void reminderFollowsPaymentMethods_data() {
        QTest::addColumn<QByteArray>("methods");
        QTest::addColumn<bool>("fetchFails");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no method") << QByteArray("[]") << false << true;
        QTest::newRow("account only") << FakeService::accountMethod() << false << true;
        QTest::newRow("active QR") << FakeService::activeQrMethod() << false << false;
        QTest::newRow("fetch failed") << QByteArray("[]") << true << false;
    }
    void reminderFollowsPaymentMethods() {
        QFETCH(QByteArray, methods);
        QFETCH(bool, fetchFails);
        QFETCH(bool, shown);
        Shell s(1440, false);
        s.service.paymentMethods = methods;
        s.service.paymentMethodsFail = fetchFails;
        QCoro::waitFor(s.controller->login(QStringLiteral("user@example.com"), QStringLiteral("123456")));
        s.build(1440);
        QCOMPARE(s.shell->reminderShown(), shown);
        if (shown) {
            QCOMPARE(
                s.shell->reminder()->findChild<QLabel *>(QStringLiteral("payment-qr-reminder-title"))->text(),
                QStringLiteral("尚未配置个人收款二维码"));
            QVERIFY(s.shell->reminder()->actionButton()->isVisible());
        }
    }

    // The strip leaves by itself once an active QR method is reported; its button opens the profile.
    void reminderDisappearsAndOpensProfile() {
        Shell s;
        QVERIFY(s.shell->reminderShown());
        QTest::mouseClick(s.shell->reminder()->actionButton(), Qt::LeftButton);
        QCOMPARE(s.shell->selectedIndex(), 6);
        s.settle();
        QTest::mouseClick(s.shell->sidebar()->items()[0], Qt::LeftButton);
        QTest::mouseClick(s.shell->reminder(), Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(s.shell->selectedIndex(), 6);
        s.service.paymentMethods = FakeService::activeQrMethod();
        QCoro::waitFor(s.controller->refresh());
        QTRY_VERIFY(!s.shell->reminderShown());
    }

    void reminderDescriptionWidth_data() {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<bool>("description");
        QTest::newRow("620") << 620 << true;
        QTest::newRow("619") << 619 << false;
    }
    void reminderDescriptionWidth() {
        QFETCH(int, contentWidth);
        QFETCH(bool, description);
        AppLocalization scope(QLocale(QStringLiteral("zh_CN")));
        PaymentQrReminder reminder;
        reminder.retranslate(scope.strings());
        reminder.show();
        reminder.resize(contentWidth + (reminder.width() - reminder.contentWidth()), 80);
        QCoreApplication::processEvents();
        QCOMPARE(reminder.contentWidth(), contentWidth);
        QCOMPARE(reminder.descriptionShown(), description);
    }

    // A new section's screen is created afresh; re-selecting the current one keeps it.
    void sectionsCreatedAfreshAndKept() {
        Shell s;
        QPointer<QWidget> first = s.shell->currentPage();
        s.shell->selectSection(0);
        QCOMPARE(s.shell->currentPage(), first.data());
        s.shell->selectSection(2);
        QVERIFY(s.shell->findChild<SectionFader *>()->isFading());
        QVERIFY(!first || !first->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(s.pageSection(), 2);
        s.settle();
        QVERIFY(!s.shell->currentPage()->graphicsEffect());
        s.shell->selectSection(0);
        QCOMPARE(s.pageSection(), 0);
    }

    // A control on a page that switches the section finishes its own signal before its page goes:
    // the outgoing page is hidden at once and deleted afterwards, never inside the switch.
    void pageControlSwitchesSection() {
        Shell s;
        auto *control = new QPushButton(QStringLiteral("Open my tasks"), s.shell->currentPage());
        control->show();
        QPointer<QWidget> page = s.shell->currentPage();
        bool aliveAfterSwitch = false;
        connect(control, &QPushButton::clicked, control, [&s, &aliveAfterSwitch, control] {
            QPointer<QPushButton> self(control);
            s.shell->selectSection(2);
            aliveAfterSwitch = !self.isNull();
            if (self)
                self->setText(QStringLiteral("done")); // the control is still whole here
        });
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(aliveAfterSwitch);
        QCOMPARE(s.pageSection(), 2);
        QVERIFY(!page->isVisible());
        QTRY_VERIFY(page.isNull());
    }

    // The restore icon follows only the bar's own maximize answers, never the window's state.
    void maximizeRule() {
        Shell s;
        s.host.maximized = true; // maximized by other means before the shell was built
        s.build(1440);
        DesktopTitleBar *bar = s.shell->titleBar();
        QVERIFY(!bar->maximized());
        QCOMPARE(bar->maximizeButton()->iconName(), QStringLiteral("crop_square"));
        QTest::mouseClick(bar->maximizeButton(), Qt::LeftButton); // the host restores: false
        QTRY_COMPARE(s.host.windowCalls.size(), 1);
        QTRY_VERIFY(!bar->maximized());
        QTest::mouseClick(bar->maximizeButton(), Qt::LeftButton);
        QTRY_VERIFY(bar->maximized());
        QCOMPARE(bar->maximizeButton()->iconName(), QStringLiteral("filter_none"));
        QTest::mouseDClick(bar->dragArea(), Qt::LeftButton);
        QTRY_VERIFY(!bar->maximized());
        QCOMPARE(s.host.windowCalls, QStringList({"toggleMaximize", "toggleMaximize", "toggleMaximize"}));
    }

    void refreshButtonShowsItsRun() {
        Shell s;
        s.service.coreDelayMs = 400;
        const int before = s.service.count(QStringLiteral("/api/v1/tasks/pool/cursor"));
        QTest::mouseClick(s.shell->titleBar()->refreshButton(), Qt::LeftButton);
        QTRY_VERIFY(!s.shell->titleBar()->refreshButton()->isEnabled());
        QVERIFY(s.shell->titleBar()->refreshSpinner()->isVisible());
        QTRY_VERIFY(s.shell->titleBar()->refreshButton()->isEnabled());
        QVERIFY(!s.shell->titleBar()->refreshSpinner()->isVisible());
        QCOMPARE(s.service.count(QStringLiteral("/api/v1/tasks/pool/cursor")), before + 1);
    }

    void keyboardShortcuts() {
        Shell s;
        s.shell->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.shell.get()));
        for (int section = 0; section < 7; ++section) {
            QTest::keyClick(s.shell.get(), Qt::Key(Qt::Key_1 + section), Qt::ControlModifier);
            QCOMPARE(s.shell->selectedIndex(), section);
        }
        const int before = s.service.count(QStringLiteral("/api/v1/tasks/pool/cursor"));
        QTest::keyClick(s.shell.get(), Qt::Key_F5);
        QTRY_COMPARE(s.service.count(QStringLiteral("/api/v1/tasks/pool/cursor")), before + 1);
    }

    // Without the window channel the title bar's buttons change nothing and show nothing.
    void missingWindowChannelChangesNothing() {
        Shell s;
        s.host.setWindowChannelAvailable(false);
        DesktopTitleBar *bar = s.shell->titleBar();
        for (const char *name : {"window-minimize", "window-maximize", "window-close"})
            QTest::mouseClick(bar->findChild<QAbstractButton *>(QString::fromLatin1(name)), Qt::LeftButton);
        QTest::mouseDClick(bar->dragArea(), Qt::LeftButton);
        QTest::mousePress(bar->dragArea(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(bar->dragArea(), QPoint(60, 30));
        QTest::mouseRelease(bar->dragArea(), Qt::LeftButton, {}, QPoint(60, 30));
        QTest::qWait(100);
        QVERIFY(!bar->maximized());
        QVERIFY(s.host.windowCalls.isEmpty());
        QVERIFY(!NoticeHost::of(s.shell.get())->current());
        QVERIFY(s.shell->isVisible());
    }

    // Any width, with any section selected, lays out without losing the section or the navigation.
    void resizeSweep() {
        Shell s;
        for (int width = 560; width <= 1900; width += 47) {
            s.shell->selectSection(width % 7);
            s.shell->resize(width, 500 + width % 300);
            QCoreApplication::processEvents();
            QCOMPARE(s.shell->sidebarShown(), width >= 900);
            QCOMPARE(s.shell->bottomNavigationShown(), width < 900);
            QCOMPARE(s.pageSection(), width % 7);
        }
        // Tab walks the controls and comes round without trouble.
        s.shell->activateWindow();
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s.shell.get(),
                            Qt::Key_Tab);
        QVERIFY(s.shell->isVisible());
    }

    // Every control of the shell a person can reach, in each section and both layouts, has an
    // accessible name (fields, and the icons the toolkit draws as buttons inside them, included).
    void controlsHaveAccessibleNames_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("sidebar") << 1440;
        QTest::newRow("bottom bar") << 800;
    }
    void controlsHaveAccessibleNames() {
        QFETCH(int, width);
        Shell s(width);
        for (int section = 0; section < 7; ++section) {
            s.shell->selectSection(section);
            s.settle();
            int buttons = 0;
            for (QAbstractButton *control : s.shell->findChildren<QAbstractButton *>())
                buttons += control->isVisible() ? 1 : 0;
            QVERIFY(buttons >= 10);
            const QStringList problems = unnamedControls(s.shell.get()) + markupLabels(s.shell.get());
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("section %1:\n").arg(section) +
                                                    problems.join(QLatin1Char('\n'))));
        }
    }

    // In every language, at both window sizes and in the narrow layout with the bottom bar, the
    // title bar, the reminder, the navigation and every section's header show whole texts, nothing
    // overlaps and every character is drawn.
    void textFits_data() {
        addLanguageSizeRows();
        const QStringList names = {"zh-CN", "en", "vi", "th", "hi", "fil"};
        for (int i = 0; i < names.size(); ++i)
            QTest::addRow("%s 820x700", qPrintable(names[i])) << interfaceLocales()[i] << QSize(820, 700);
    }
    void textFits() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        Shell s;
        s.scope.setLocale(locale);
        QVERIFY(s.shell->reminderShown());
        for (int section = 0; section < 7; ++section) {
            s.shell->selectSection(section);
            s.settle();
            showAt(s.shell.get(), size);
            if (section == 0 || section == 6) {
                QTest::qWait(200); // the selected item's highlight fades in
                saveScreenshot(
                    s.shell.get(),
                    QStringLiteral("shell-%1 %2").arg(section).arg(QLatin1String(QTest::currentDataTag())));
            }
            const QStringList problems = textFitProblems(s.shell.get()) + unnamedControls(s.shell.get()) +
                                         markupLabels(s.shell.get()) + loneLineProblems(s.shell.get());
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("section %1:\n").arg(section) +
                                                    problems.join(QLatin1Char('\n'))));
        }
    }

    void accountCard() {
        Shell s;
        SidebarAccountCard *card = s.shell->sidebar()->accountCard();
        QCOMPARE(card->title(), QStringLiteral("账户 #42"));
        QCOMPARE(card->subtitle(), QStringLiteral("BUYER · SELLER"));
        QVERIFY(!card->isSelected());
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(s.shell->selectedIndex(), 6);
        QVERIFY(card->isSelected());

        Shell signedOut(1440, false);
        QCOMPARE(signedOut.shell->sidebar()->accountCard()->title(), QStringLiteral("账户 #-"));
        QCOMPARE(signedOut.shell->sidebar()->accountCard()->subtitle(), QStringLiteral("买家"));
    }

    // Roles too long for one line wrap onto a second and the card grows, rather than being cut;
    // long navigation labels take two lines in the sidebar's fixed width.
    void longSidebarTexts() {
        AppLocalization scope(QLocale(QStringLiteral("en")));
        QWidget window;
        const AccountInfo account = memberOfThreeRoles(1234567);
        DesktopSidebar *sidebar = shownSidebar(&window, scope.strings(), account);
        QVERIFY(sidebar->accountCard()->height() > 60);
        QVERIFY_TEXT_FITS(&window);

        scope.setLocale(QLocale(QStringLiteral("fil")));
        sidebar->sync(scope.strings(), 4, 3, account);
        QCoreApplication::processEvents();
        QVERIFY(sidebar->items()[communitySection]->labelWraps());
        QVERIFY(!sidebar->items()[workbenchSection]->labelWraps());
        QVERIFY_TEXT_FITS(&window);
        QVERIFY_NO_LONE_LINES(&window);
    }

    // A label of two lines keeps room above and below its lines inside its own entry (the entry
    // grows), as a label of one line does, in the languages whose labels wrap; the roles never
    // break after their separator.
    void twoLineSidebarItemsKeepTheirRoom_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("vi") << "vi";
        QTest::newRow("fil") << "fil";
    }
    void twoLineSidebarItemsKeepTheirRoom() {
        QFETCH(QString, locale);
        AppLocalization scope{QLocale(locale)};
        QWidget window;
        const DesktopSidebar *sidebar = shownSidebar(&window, scope.strings(), memberOfThreeRoles(10003));
        // The room between an entry's edge and its lines, above and below.
        const auto room = [](const SidebarItem *item) {
            const PaintedText label = item->paintedTexts().first();
            const QRect lines = QFontMetrics(label.font).boundingRect(label.box, label.flags, label.text);
            return std::min(lines.top(), item->height() - 1 - lines.bottom());
        };
        const SidebarItem *oneLine = sidebar->items()[marketplaceSection];
        QVERIFY(!oneLine->labelWraps());
        const SidebarItem *community = sidebar->items()[communitySection];
        QVERIFY2(community->labelWraps(), "the community label fits one line: the row shows nothing");
        QVERIFY2(room(community) >= 8, qPrintable(QStringLiteral("%1 px").arg(room(community))));
        QVERIFY(room(oneLine) >= 8);
        QVERIFY(community->height() > oneLine->height());
        saveScreenshot(&window, QStringLiteral("sidebar-two-line ") + locale);
        QVERIFY_TEXT_FITS(&window);
        QVERIFY_NO_LONE_LINES(&window);
    }

    // Latin headings are upper-cased, others stay as they are; every text switches with the language.
    void headingAndLanguage() {
        Shell s;
        QCOMPARE(s.shell->sidebar()->heading()->text(), QStringLiteral("工作空间"));
        QCOMPARE(s.shell->sidebar()->items()[0]->label(), QStringLiteral("任务市场"));
        s.shell->selectSection(3);
        s.scope.setLocale(QLocale(QStringLiteral("en")));
        QCOMPARE(s.shell->sidebar()->heading()->text(), QStringLiteral("WORKSPACE"));
        QCOMPARE(s.shell->sidebar()->items()[0]->label(), QStringLiteral("Marketplace"));
        QCOMPARE(s.shell->selectedIndex(), 3);
        s.settle();
        auto *header = s.shell->currentPage()->findChild<PageHeader *>();
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("Discover professional AI skills"));
    }
};

QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
