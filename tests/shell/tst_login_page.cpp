// The login screen: its validators, the send-code states and countdown, sign-in by Enter and by
// button, the error texts, the 900 breakpoint and a language switch that keeps the entered text.
#include "core/components/busy_button.h"
#include "core/components/notice_host.h"
#include "core/localization/app_localization.h"
#include "core/window/desktop_window.h"
#include "features/auth/login_page.h"
#include "features/platform/platform_controller.h"
#include "shell_fixture.h"
#include "support/widgets/screen_reader_check.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

// Drives the login page the way a person would, with key presses and mouse clicks, and checks what
// it shows and what reaches a fake service and a fake host. The two validation tests call static
// functions and need no page; the other tests each build their own Screen, so no state passes
// between them. Clicks travel through the page and its controller to the fake service, whose delay
// and failure switches are set before the click they should affect. Answers come back through the
// event loop, so results that depend on one are awaited with the QTRY macros.
class TestLoginPage : public QObject {
    Q_OBJECT

private:
    // Members are built from top to bottom and destroyed in reverse. The order matters: the
    // controller is made from the service address, host and folder, and the page holds on to the
    // controller and window, so the page has to be declared last and go first.
    struct Screen {
        QTemporaryDir folder;
        FakeHost host;
        FakeService service;
        AppLocalization scope{QLocale(QStringLiteral("zh_CN"))};
        std::unique_ptr<PlatformController> controller;
        DesktopWindow window{&host.messenger};
        std::unique_ptr<LoginPage> page;

        // The fakes are already complete here, because member initializers run before the
        // constructor body. The page is shown at once, since the tests ask isVisible(), which is
        // false for children of a hidden parent.
        Screen() {
            controller = makeController(service.server.baseUrl(), host, folder);
            page = std::make_unique<LoginPage>(controller.get(), scope.locale(), nullptr, &window);
            page->resize(1440, 848);
            page->show();
        }
        // The accessors search by object name on each call, so these names are a contract with the
        // page. After a rename findChild returns null and the tests crash on it rather than fail
        // with a message.
        QLineEdit *email() const { return page->findChild<QLineEdit *>(QStringLiteral("login-email")); }
        QLineEdit *code() const { return page->findChild<QLineEdit *>(QStringLiteral("login-code")); }
        QPushButton *send() const { return page->findChild<QPushButton *>(QStringLiteral("send-email-otp")); }
        BusyButton *submit() const { return page->findChild<BusyButton *>(QStringLiteral("login-submit")); }
        QLabel *label(const char *name) const { return page->findChild<QLabel *>(QString::fromLatin1(name)); }
    };

private Q_SLOTS:
    // Qt Test calls this slot once before the first test, so the theme is in place before a page
    // is built.
    void initTestCase() { installTheme(); }

    // Each row gives an input and the expected message key. The rows fix both ends of the length
    // rule for the last domain part: one letter is refused, 63 are accepted and 64 are refused.
    void emailValidation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key"); // empty: valid
        const QString tld63(63, QLatin1Char('a'));
        const QString tld64(64, QLatin1Char('a'));
        QTest::newRow("empty") << ""
                               << "emailRequired";
        // Blank input counts as missing, not malformed, so the text has to be trimmed before the
        // empty check.
        QTest::newRow("spaces only") << "   \t"
                                     << "emailRequired";
        QTest::newRow("plain") << "name@example.com"
                               << "";
        QTest::newRow("surrounding spaces") << "  name@example.com  "
                                            << "";
        QTest::newRow("upper case and symbols") << "A.B_c%d+e-f@Mail-1.Example.ORG"
                                                << "";
        QTest::newRow("one-letter top-level part") << "name@example.c"
                                                   << "emailInvalid";
        // The explicit QString keeps the stored type equal to the column type even in builds where
        // + yields a string builder expression.
        QTest::newRow("63-letter top-level part") << QString("a@b." + tld63) << "";
        QTest::newRow("64-letter top-level part") << QString("a@b." + tld64) << "emailInvalid";
        QTest::newRow("no at sign") << "name.example.com"
                                    << "emailInvalid";
        QTest::newRow("space inside") << "na me@example.com"
                                      << "emailInvalid";
        QTest::newRow("digits in top-level part") << "name@example.c0m"
                                                  << "emailInvalid";
        QTest::newRow("non-Latin letters") << "名字@例子.中国"
                                           << "emailInvalid";
        // The first line alone would be a valid address. The row makes sure the whole text is
        // matched and not just one line of it.
        QTest::newRow("line break inside") << "name@example.com\nx@y.zz"
                                           << "emailInvalid";
    }
    // A valid address yields no key, which value_or turns into an empty string to compare with the
    // row. The yes/no check has to agree with the key on the same input, so the two functions
    // can't drift apart.
    void emailValidation() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(LoginPage::emailValidationKey(text).value_or(QString()), key);
        QCOMPARE(LoginPage::_isValidEmail(text), key.isEmpty());
    }

    // Unlike the email, the code has a single message: an empty code gets the same key as a
    // malformed one.
    void codeValidation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("six digits") << "123456" << true;
        QTest::newRow("six digits with spaces around") << "  123456 " << true;
        QTest::newRow("five digits") << "12345" << false;
        QTest::newRow("seven digits") << "1234567" << false;
        QTest::newRow("a letter") << "12a456" << false;
        QTest::newRow("empty") << "" << false;
        // These are digits in Unicode, and QChar::isDigit would accept them, so the row holds the
        // validator to ASCII 0 to 9.
        QTest::newRow("full-width digits") << "１２３４５６" << false;
        QTest::newRow("space inside") << "123 456" << false;
    }
    void codeValidation() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(LoginPage::codeValidationKey(text).value_or(QString()),
                 valid ? QString() : QStringLiteral("otpInvalidFormat"));
    }

    // Eight keys are typed and the last two are dropped, leaving the first six in place.
    void codeFieldTakesSixCharactersAtMost() {
        Screen s;
        QTest::keyClicks(s.code(), QStringLiteral("12345678"));
        QCOMPARE(s.code()->text(), QStringLiteral("123456"));
    }

    // Submitting an invalid form shows the field messages, keeps the text and sends nothing.
    void invalidSubmitShowsFieldMessages() {
        Screen s;
        QTest::keyClicks(s.email(), QStringLiteral("not-an-address"));
        QTest::keyClicks(s.code(), QStringLiteral("12345"));
        QTest::mouseClick(s.submit(), Qt::LeftButton);
        // Gives a request sent by mistake time to arrive. Without the wait the count below could
        // be zero simply because nothing had been delivered yet.
        QTest::qWait(50);
        QVERIFY(s.label("login-email-error")->isVisible());
        QCOMPARE(s.label("login-email-error")->text(), QStringLiteral("请输入有效的邮箱地址"));
        QCOMPARE(s.label("login-code-error")->text(), QStringLiteral("请输入 6 位数字验证码"));
        QVERIFY(s.label("login-code-error")->isVisible());
        QCOMPARE(s.email()->text(), QStringLiteral("not-an-address"));
        QCOMPARE(s.service.server.requestCount(), 0);

        // Emptying the field and submitting again has to replace the malformed-address message
        // with the one for a missing address.
        s.email()->clear();
        QTest::mouseClick(s.submit(), Qt::LeftButton);
        QCOMPARE(s.label("login-email-error")->text(), QStringLiteral("请输入邮箱地址"));
    }

    // A malformed address stops the code request with the form's error text, not a field message.
    void sendCodeWithInvalidAddress() {
        Screen s;
        // The domain has no dot and so no top-level part, which makes the address invalid although
        // it has an at sign.
        QTest::keyClicks(s.email(), QStringLiteral("name@example"));
        QTest::mouseClick(s.send(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(s.page->errorText(), QStringLiteral("请输入有效的邮箱地址"));
        QVERIFY(s.label("login-error")->isVisible());
        QVERIFY(s.label("login-email-error")->isHidden());
        QCOMPARE(s.service.server.requestCount(), 0);
        QCOMPARE(s.send()->text(), QStringLiteral("发送验证码"));
    }

    // Sending: the busy label, then the trimmed address and the screen's language go out, the
    // countdown starts at 60 with the button disabled and the confirmation notice shows.
    void sendCodeStatesAndCountdown() {
        Screen s;
        // The delayed answer keeps the request pending long enough for the busy state to be
        // checked right after the click.
        s.service.emailOtpDelayMs = 300;
        s.page->setResendTickInterval(60 * 60 * 1000); // the test steps the countdown itself
        QTest::keyClicks(s.email(), QStringLiteral("  user@example.com "));
        QTest::mouseClick(s.send(), Qt::LeftButton);
        QCOMPARE(s.send()->text(), QStringLiteral("发送中…"));
        QVERIFY(!s.send()->isEnabled());
        QVERIFY(s.page->sendingCode());

        QTRY_VERIFY(!s.page->sendingCode());
        QCOMPARE(s.page->errorText(), QString());
        const QList<RecordedRequest> sent = s.service.requestsTo(QStringLiteral("/api/v1/auth/email-otp"));
        QCOMPARE(sent.size(), 1);
        // The address was typed with two spaces before it and one after; the service must receive
        // it without them.
        QCOMPARE(QString::fromStdString(sent[0].jsonBody()["email"].get<std::string>()),
                 QStringLiteral("user@example.com"));
        // The screen runs in zh_CN, but only the language part is sent, without the territory.
        QCOMPARE(QString::fromStdString(sent[0].jsonBody()["language"].get<std::string>()),
                 QStringLiteral("zh"));
        QCOMPARE(s.page->resendSeconds(), 60);
        QCOMPARE(s.send()->text(), QStringLiteral("60 秒后重发"));
        QVERIFY(!s.send()->isEnabled());
        NoticeBar *notice = NoticeHost::of(s.page.get())->current();
        // QVERIFY leaves the test on failure, so a missing notice is reported here instead of
        // being dereferenced on the next line.
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("验证码已发送，请检查收件箱和垃圾邮件目录"));

        // 59 steps take the counter from 60 to 1, where the button must still be locked. The
        // single tick after the loop reaches 0 and releases it.
        for (int i = 0; i < 59; ++i)
            s.page->tick();
        QCOMPARE(s.send()->text(), QStringLiteral("1 秒后重发"));
        QVERIFY(!s.send()->isEnabled());
        s.page->tick();
        QCOMPARE(s.page->resendSeconds(), 0);
        QCOMPARE(s.send()->text(), QStringLiteral("发送验证码"));
        QVERIFY(s.send()->isEnabled());
    }

    // The real timer counts down to the end and frees the button again.
    void countdownTimerRunsOut() {
        Screen s;
        // At 2 ms a step the 60 steps take roughly 120 ms instead of a minute.
        s.page->setResendTickInterval(2);
        QTest::keyClicks(s.email(), QStringLiteral("user@example.com"));
        QTest::mouseClick(s.send(), Qt::LeftButton);
        // The counter is also 0 before the answer arrives, so the test first has to see it
        // running. Otherwise the wait for 0 would succeed before the countdown had begun.
        QTRY_VERIFY(s.page->resendSeconds() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(s.page->resendSeconds(), 0, 5000);
        QVERIFY(s.send()->isEnabled());
        // Reaching zero only unlocks the button; it must not request another code by itself.
        QCOMPARE(s.service.count(QStringLiteral("/api/v1/auth/email-otp")), 1);
    }

    // A refused request shows the error with its trace number and starts no countdown, so the
    // button is usable again at once with its normal text.
    void sendCodeRefused() {
        Screen s;
        s.service.emailOtpFails = true;
        QTest::keyClicks(s.email(), QStringLiteral("user@example.com"));
        QTest::mouseClick(s.send(), Qt::LeftButton);
        QTRY_VERIFY(!s.page->sendingCode());
        QCOMPARE(s.page->errorText(), QStringLiteral("请求过于频繁（追踪号 trace-7）"));
        QCOMPARE(s.label("login-error")->text(), s.page->errorText());
        QCOMPARE(s.page->resendSeconds(), 0);
        QVERIFY(s.send()->isEnabled());
        QCOMPARE(s.send()->text(), QStringLiteral("发送验证码"));
    }

    // Enter in the code field signs in like the button; while the sign-in runs the button is busy
    // and a second Enter sends nothing more.
    void enterSignsInOnce() {
        Screen s;
        // Holds the first sign-in open so that the second Enter falls while it is still running.
        s.service.loginDelayMs = 300;
        QTest::keyClicks(s.email(), QStringLiteral("user@example.com"));
        QTest::keyClicks(s.code(), QStringLiteral("123456"));
        QTest::keyClick(s.code(), Qt::Key_Return);
        QTRY_VERIFY(s.submit()->isBusy());
        QVERIFY(!s.submit()->isEnabled());
        QCOMPARE(s.submit()->label(), QStringLiteral("正在连接…"));
        QTest::keyClick(s.code(), Qt::Key_Return);
        QTRY_VERIFY(s.controller->isAuthenticated());
        const QList<RecordedRequest> logins = s.service.requestsTo(QStringLiteral("/api/v1/auth/login"));
        QCOMPARE(logins.size(), 1);
        // The controller may report success before the page has released its button, so this is
        // awaited separately.
        QTRY_VERIFY(!s.submit()->isBusy());
        QCOMPARE(s.submit()->label(), QStringLiteral("登录 / 注册"));
        QCOMPARE(s.page->errorText(), QString());
    }

    // A well-formed code passes the page's own check, so the refusal comes from the service.
    // Besides showing the error, a failed sign-in must leave no session stored in the host.
    void signInRefused() {
        Screen s;
        s.service.loginFails = true;
        s.email()->setText(QStringLiteral("user@example.com"));
        s.code()->setText(QStringLiteral("654321"));
        QTest::mouseClick(s.submit(), Qt::LeftButton);
        QTRY_COMPARE(s.page->errorText(), QStringLiteral("验证码错误或已过期"));
        QVERIFY(s.label("login-error")->isVisible());
        QVERIFY(!s.controller->isAuthenticated());
        QVERIFY(!s.host.storedSession.has_value());
    }

    // The shared rows supply the width and whether it counts as wide. Only the width varies; the
    // height stays at 700.
    void showcaseBreakpoint_data() { addBreakpointRows(); }
    void showcaseBreakpoint() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        const bool shown = wide;
        Screen s;
        s.email()->setText(QStringLiteral("kept@example.com"));
        s.page->resize(width, 700);
        // Lets events queued by the resize run before the layout is checked.
        QCoreApplication::processEvents();
        QCOMPARE(s.page->showcaseShown(), shown);
        QCOMPARE(s.page->findChild<QWidget *>(QStringLiteral("login-showcase"))->isVisible(), shown);
        QVERIFY(s.page->findChild<QWidget *>(QStringLiteral("login-form-panel"))->isVisible());
        QCOMPARE(s.email()->text(), QStringLiteral("kept@example.com"));
    }

    // A language change switches every text at once and keeps what was entered.
    void languageSwitchKeepsInput() {
        // The error is raised before the switch, so the test also covers a message already on
        // screen: it has to be translated again, not left in the old language or cleared.
        Screen s;
        QTest::keyClicks(s.email(), QStringLiteral("bad"));
        QTest::mouseClick(s.send(), Qt::LeftButton);
        QCOMPARE(s.page->errorText(), QStringLiteral("请输入有效的邮箱地址"));
        s.scope.setLocale(QLocale(QStringLiteral("en")));
        QCOMPARE(s.label("login-welcome")->text(), QStringLiteral("Welcome back to quorvel"));
        QCOMPARE(s.send()->text(), QStringLiteral("Send code"));
        QCOMPARE(s.submit()->label(), QStringLiteral("Sign in / Register"));
        QCOMPARE(s.page->errorText(), QStringLiteral("Enter a valid email address"));
        QCOMPARE(s.email()->text(), QStringLiteral("bad"));
    }

    // Every control a person can reach has an accessible name in the interface language, the
    // icons the toolkit draws as buttons inside the two fields too (in every language, see below).
    void controlsHaveAccessibleNames() {
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(s.page.get()));
        QVERIFY_SCREEN_READABLE(s.page.get());
        // Returns an empty name unless the field holds exactly one tool button, so a missing or
        // additional icon fails the comparison instead of causing a bad index.
        const auto iconName = [](QLineEdit *field) {
            const QList<QToolButton *> icons = field->findChildren<QToolButton *>();
            return icons.size() == 1
                       ? QAccessible::queryAccessibleInterface(icons[0])->text(QAccessible::Name)
                       : QString();
        };
        QCOMPARE(iconName(s.email()), QStringLiteral("邮箱地址"));
        QCOMPARE(iconName(s.code()), QStringLiteral("验证码"));
        s.scope.setLocale(QLocale(QStringLiteral("en")));
        // The icon's name may follow the language change a little later than the call, so it is
        // polled.
        QTRY_COMPARE(iconName(s.email()), QStringLiteral("Email address"));
        QVERIFY_SCREEN_READABLE(s.page.get());
    }

    // In every language and at both window sizes every text fits, nothing overlaps and every
    // character is drawn: as first shown, and with the countdown, a field message and an error.
    // The showcase's footer stands clear of the feature rows, at least twice as far from the last
    // one as the rows are from each other, also under the three-line Filipino title at 980 x 700.
    void textFits_data() { addLanguageSizeRows(); }
    void textFits() {
        // The page is built in Chinese and then switched, so the measured texts are those set by a
        // language change.
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        Screen s;
        s.scope.setLocale(locale);
        showAt(s.page.get(), size);
        saveScreenshot(s.page.get(), QStringLiteral("login ") + QLatin1String(QTest::currentDataTag()));
        QVERIFY_TEXT_FITS(s.page.get());
        QVERIFY_SCREEN_READABLE(s.page.get());
        QVERIFY_NO_LONE_LINES(s.page.get());
        // Geometry is relative to the parent widget, so the gaps below mean something only while
        // these labels share one parent.
        const auto box = [&s](const QString &name) { return s.page->findChild<QLabel *>(name)->geometry(); };
        // QRect::bottom() is the last row inside the rectangle, so each gap is one more than the
        // free pixels. With 10 free pixels between the rows, rowGap is 11, footerGap must reach
        // 22, and the footer needs at least 21 free pixels.
        const int rowGap = box(QStringLiteral("login-showcase-feature-2")).top() -
                           box(QStringLiteral("login-showcase-feature-1")).bottom();
        const int footerGap = box(QStringLiteral("login-showcase-footer")).top() -
                              box(QStringLiteral("login-showcase-feature-2")).bottom();
        QVERIFY2(footerGap >= 2 * rowGap,
                 qPrintable(QStringLiteral("footer %1 < 2 x %2").arg(footerGap).arg(rowGap)));

        // Only the sign-in is set to fail; the code request still succeeds, so the countdown and a
        // refusal can both be produced in one run.
        s.service.loginFails = true;
        s.email()->setText(QStringLiteral("user@example.com"));
        QTest::mouseClick(s.send(), Qt::LeftButton);
        QTRY_VERIFY(!s.send()->isEnabled() && s.page->errorText().isEmpty());
        // The button is disabled while sending too, so the wait above can end before the countdown
        // starts. The number 60 is looked for because it doesn't depend on the language.
        QTRY_VERIFY(s.send()->text().contains(QLatin1String("60")));
        QTest::mouseClick(s.submit(), Qt::LeftButton); // no code: the field message
        s.code()->setText(QStringLiteral("123456"));
        QTest::mouseClick(s.submit(), Qt::LeftButton); // refused: the error under the form
        QTRY_VERIFY(!s.page->errorText().isEmpty());
        // An empty code is invalid, so this last submit brings the field message back before the
        // second round of layout checks.
        s.code()->clear();
        QTest::mouseClick(s.submit(), Qt::LeftButton);
        showAt(s.page.get(), size);
        saveScreenshot(s.page.get(),
                       QStringLiteral("login-messages ") + QLatin1String(QTest::currentDataTag()));
        QVERIFY_TEXT_FITS(s.page.get());
        QVERIFY_SCREEN_READABLE(s.page.get());
        QVERIFY_NO_LONE_LINES(s.page.get());
    }

    // Title-bar buttons reach the window channel; a host without the channel changes nothing.
    void titleBarDrivesWindow() {
        Screen s;
        QTest::mouseClick(s.page->findChild<QAbstractButton *>(QStringLiteral("window-maximize")),
                          Qt::LeftButton);
        QTest::mouseClick(s.page->findChild<QAbstractButton *>(QStringLiteral("window-minimize")),
                          Qt::LeftButton);
        // The list is compared as a whole, so it checks the order of the calls as well as their
        // names.
        QTRY_COMPARE(s.host.windowCalls, QStringList({"toggleMaximize", "minimize"}));
        s.host.setWindowChannelAvailable(false);
        QTest::mouseClick(s.page->findChild<QAbstractButton *>(QStringLiteral("window-close")),
                          Qt::LeftButton);
        // Leaves time for a stray call to show up; the count must stay at the two calls made while
        // the channel was available.
        QTest::qWait(50);
        QCOMPARE(s.host.windowCalls.size(), 2);
        QVERIFY(s.page->isVisible());
    }
};

QTEST_MAIN(TestLoginPage)
#include "tst_login_page.moc"
