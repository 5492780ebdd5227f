// The profile screen as a member uses it: the load after the first frame and its progress
// indicator, the identity, qualification and wallet panels with and without data, the 560, 760
// and 620 breakpoints, the devices with register and status report, the language selector, the
// e-mail switches with their enabling rules and the maps they save, and sign-out.
#include "profile_fixture.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/icon_tile.h"
#include "core/components/page_header.h"
#include "core/components/toggle_switch.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "features/platform/platform_controller.h"
#include "features/profile/devices_panel.h"
#include "features/profile/identity_panel.h"
#include "features/profile/language_panel.h"
#include "features/profile/locale_dropdown.h"
#include "features/profile/notification_preferences_panel.h"
#include "features/profile/profile_page.h"
#include "features/profile/qualification_panel.h"
#include "features/profile/score_row.h"
#include "features/profile/wallet_panel.h"
#include "models/record_samples.h"
#include "support/task_runner.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The answers, delays and request counts of the preference cases share this one path. A change
// here moves the stubbed answer and the assertion together, so they cannot drift apart.
const QString preferencesPath = QStringLiteral("/api/v1/notifications/preferences");

// Makes `target` exactly `width` wide by widening or narrowing the window.
bool widen(ProfileFixture &f, QWidget *target, int width) {
    // Each pass adds the remaining difference to the window width: a target of 700 in a window of
    // 1000, wanted at 560, gives 1000 + 560 - 700 = 860. One pass is enough while the target
    // follows the window pixel for pixel. The further tries cover layouts where it does not, and
    // the limit of four stops a target that cannot reach the width from looping forever.
    for (int attempt = 0; attempt < 4 && target->width() != width; ++attempt)
        f.resize(QSize(f.window->width() + width - target->width(), f.window->height()));
    // The outcome is returned rather than assumed, so a caller's QVERIFY stops the case instead of
    // testing a breakpoint at the wrong width.
    return target->width() == width;
}

// Bodies are compared as parsed JSON, so key order and spacing do not matter, while value types
// do: the number 4 is not equal to the string "4". A body that is not valid JSON makes parse()
// throw.
nlohmann::json sentJson(const RecordedRequest &request) {
    return nlohmann::json::parse(request.body.toStdString());
}

// Method and path must both match exactly, so a GET and a POST on the devices path are kept apart.
// The result holds copies in the order of the server's own list, and stays usable while the server
// records further requests.
QList<RecordedRequest> requestsTo(ProfileFixture &f, const QByteArray &method, const QString &path) {
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : f.service.server().requests())
        if (request.method == method && request.path == path)
            found.append(request);
    return found;
}

} // namespace

// Qt Test runs each private slot as a case, and a slot whose name ends in _data supplies the rows
// for the slot of the same name, which then runs once per row. Every case builds its own fixture
// or its own panels, so no state passes from one case or row to the next and they can be run
// singly.
class TestProfilePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The section loads once, after the first frame; until the first profile arrives only the
    // progress indicator shows.
    void loadsAfterFirstFrameWithProgress() {
        // The final false goes with the explicit build() further down: the delays have to be in
        // place before the page exists, or the load could finish before the loading state is
        // looked at.
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // Both answers are held back so that the loading state lasts long enough to be observed.
        // Without the delay the checks on the progress indicator would race against the reply.
        for (const char *path : {"/api/v1/members/me", "/api/v1/members/me/devices"})
            f.service.delay("GET", QString::fromLatin1(path), 400);
        // A count of zero before build() gives the final count of one its meaning: that request
        // was caused by the page.
        QCOMPARE(f.service.count("GET", QStringLiteral("/api/v1/members/me")), 0);
        f.build();
        // The load begins after the first frame, not inside build(), so its start has to be waited
        // for. QTRY_VERIFY runs the event loop until the condition holds or its time is up.
        QTRY_VERIFY(f.controller->sectionLoading(QStringLiteral("profile")));
        f.settle();
        QVERIFY(f.page->progress()->isVisible());
        QVERIFY(!f.page->panels()->isVisible());
        // Sign-out does not depend on the profile, so its button has to be there while the panels
        // are still hidden.
        QVERIFY(f.page->logoutButton()->isVisible());
        QVERIFY(f.waitLoaded());
        QVERIFY(f.page->panels()->isVisible());
        QVERIFY(!f.page->progress()->isVisible());
        QCOMPARE(f.page->identityPanel()->nameLabel()->text(), QStringLiteral("Lan"));
        QCOMPARE(f.service.count("GET", QStringLiteral("/api/v1/members/me")), 1);
    }

    // A failed load shows the error and, without any profile, the panels with their defaults.
    void loadFailureShowsDefaults() {
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // The failure has to be set before build(), since the page loads by itself. Its message is
        // the very text the notice is expected to show further down, so the case also covers the
        // way from the service's answer to the screen.
        f.service.answer("GET", QStringLiteral("/api/v1/members/me"),
                         FakeResponse::failure(500, 50000, QStringLiteral("服务繁忙")));
        f.build();
        // The wait has to succeed after a failed load too: here "loaded" means that the load has
        // ended, not that a profile arrived.
        QVERIFY(f.waitLoaded());
        QTRY_COMPARE(f.noticeText(), QStringLiteral("服务繁忙"));
        QCOMPARE(f.noticeKind(), QStringLiteral("error"));
        QVERIFY(f.page->panels()->isVisible());
        // The account id is known without the profile, so the name falls back to the account
        // number instead of staying empty. The row "account only" in identity_data() expects the
        // same text from the panel alone.
        QCOMPARE(f.page->identityPanel()->nameLabel()->text(), QStringLiteral("账户 #42"));
        QCOMPARE(f.page->qualificationPanel()->tierBadge()->text(), QStringLiteral("STANDARD"));
        QVERIFY(!f.page->notificationPanel()->masterSwitch()->isEnabled());
    }

    // The rows fix how the panel derives its texts. The avatar takes the first two digits of the
    // account id, so 987654 gives 98 and 7 stays 7. The name is the profile's, or the account
    // number when there is no profile. The badges are the account's roles followed by the
    // profile's status, and the last figure is the number of permissions.
    void identity_data() {
        QTest::addColumn<bool>("hasAccount");
        // The ids are written as qint64(...) in the rows because Qt Test checks the type of each
        // streamed value against its column. A plain int literal would not match a qint64 column.
        QTest::addColumn<qint64>("accountId");
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QString>("permissions");
        // With no account the panel counts the id as 0, which yields both the avatar "0" and the
        // account number in the name. The list of badges is then empty.
        QTest::newRow("nothing loaded") << false << qint64(0) << false << "0"
                                        << "账户 #0" << QStringList() << "权限: 0";
        QTest::newRow("account only") << true << qint64(42) << false << "42"
                                      << "账户 #42" << QStringList{"BUYER", "SELLER"} << "权限: 2";
        QTest::newRow("one digit") << true << qint64(7) << true << "7"
                                   << "Lan" << QStringList{"BUYER", "SELLER", "ACTIVE"} << "权限: 2";
        QTest::newRow("long id") << true << qint64(987654) << true << "98"
                                 << "Lan" << QStringList{"BUYER", "SELLER", "ACTIVE"} << "权限: 2";
    }
    void identity() {
        QFETCH(bool, hasAccount);
        QFETCH(qint64, accountId);
        QFETCH(bool, hasProfile);
        QFETCH(QString, avatar);
        QFETCH(QString, name);
        QFETCH(QStringList, badges);
        QFETCH(QString, permissions);
        AppLocalization scope(QLocale(QStringLiteral("zh_CN")));
        IdentityPanel panel;
        // Account and profile are separate optionals because they can arrive independently. The
        // row "account only" exists for the state between the two, where the roles are known and
        // the status is not.
        std::optional<AccountInfo> account;
        if (hasAccount)
            account = AccountInfo{accountId, {"BUYER", "SELLER"}, {"task:claim", "task:publish"}};
        std::optional<MemberProfile> profile;
        if (hasProfile)
            profile = MemberProfile{QStringLiteral("Lan"), QStringLiteral("ACTIVE")};
        panel.sync(scope.strings(), account, profile);
        panel.resize(700, 200);
        panel.show();
        QCOMPARE(panel.avatar()->text(), avatar);
        QCOMPARE(panel.nameLabel()->text(), name);
        QStringList shown;
        for (AppBadge *badge : panel.badges())
            shown.append(badge->text());
        QCOMPARE(shown, badges);
        // The status badge exists only with a profile and comes after the roles, so last() finds
        // it. The guard also keeps last() from being called on the empty list of the row "nothing
        // loaded".
        if (hasProfile) {
            AppBadge *status = panel.badges().last();
            QCOMPARE(status->foreground(), QColor(0x17, 0xA6, 0x73));
            QCOMPARE(status->background(), QColor(0xE9, 0xF8, 0xF2));
        }
        QCOMPARE(panel.permissionsLabel()->text(), permissions);
    }

    // The text and the bar of a score have separate expectations because they can differ: a
    // stability of 120 is written as 120 while its bar stops at 100. Amounts are given in
    // hundredths for CNY, so 123450 becomes 1,234.50 and 5 becomes 0.05. The default of VND 0 is
    // shown without decimals.
    void qualificationAndWallet_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<int>("creditBar");
        QTest::addColumn<QString>("stability");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("frozen");
        QTest::newRow("nothing loaded") << false << "STANDARD"
                                        << "0" << 0 << "0"
                                        << "完成任务: 0  ·  技能成功: 0"
                                        << "VND 0"
                                        << "冻结余额: VND 0";
        QTest::newRow("loaded") << true << "PREMIUM"
                                << "88" << 88 << "120"
                                << "完成任务: 12  ·  技能成功: 5"
                                << "CNY 1,234.50"
                                << "冻结余额: CNY 0.05";
    }
    void qualificationAndWallet() {
        QFETCH(bool, loaded);
        QFETCH(QString, tier);
        QFETCH(QString, credit);
        QFETCH(int, creditBar);
        QFETCH(QString, stability);
        QFETCH(QString, counts);
        QFETCH(QString, available);
        QFETCH(QString, frozen);
        AppLocalization scope(QLocale(QStringLiteral("zh_CN")));
        QualificationPanel qualification;
        WalletPanel wallet;
        // Both branches of a conditional need a common type, so the value is wrapped in
        // std::optional and std::nullopt converts to it. The panels are never shown here: texts
        // and bar values are read straight after sync().
        qualification.sync(scope.strings(),
                           loaded ? std::optional(SellerQualification{"PREMIUM", 88, 12, 5, 120})
                                  : std::nullopt);
        wallet.sync(scope.strings(), loaded ? std::optional(FundAccount{"CNY", 123450, 5}) : std::nullopt);
        QCOMPARE(qualification.tierBadge()->text(), tier);
        QCOMPARE(qualification.creditRow()->label()->text(), QStringLiteral("信用分"));
        QCOMPARE(qualification.creditRow()->value()->text(), credit);
        QCOMPARE(qualification.creditRow()->bar()->value(), creditBar);
        QCOMPARE(qualification.stabilityRow()->label()->text(), QStringLiteral("设备稳定度"));
        QCOMPARE(qualification.stabilityRow()->value()->text(), stability);
        // A score above 100 fills the bar, no more.
        QCOMPARE(qualification.stabilityRow()->bar()->value(), loaded ? 100 : 0);
        QCOMPARE(qualification.countsLabel()->text(), counts);
        QCOMPARE(wallet.availableValue()->text(), available);
        QCOMPARE(wallet.availableLabel()->text(), QStringLiteral("可用余额"));
        QCOMPARE(wallet.frozenLabel()->text(), frozen);
    }

    // Each rule at its exact width and one pixel below.
    void breakpoints_data() {
        // The width means the part the rule measures, not the window: the panel itself for
        // identity, the row holding both panels for scores, and the space inside the padding for
        // language.
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("identity 560") << "identity" << 560 << true;
        QTest::newRow("identity 559") << "identity" << 559 << false;
        QTest::newRow("scores 760") << "scores" << 760 << true;
        QTest::newRow("scores 759") << "scores" << 759 << false;
        QTest::newRow("language inner 620") << "language" << 620 << true;
        QTest::newRow("language inner 619") << "language" << 619 << false;
    }
    void breakpoints() {
        QFETCH(QString, part);
        QFETCH(int, width);
        QFETCH(bool, beside);
        // The window size is just a starting point; widen() then brings the measured part to the
        // width of the row. The load is awaited first because the panels stay hidden until it
        // ends.
        ProfileFixture f(QSize(1000, 900));
        QVERIFY(f.waitLoaded());
        ProfilePage *page = f.page;
        if (part == QLatin1String("identity")) {
            IdentityPanel *panel = page->identityPanel();
            QVERIFY(widen(f, panel, width));
            QCOMPARE(panel->avatarBesideTexts(), beside);
            const QRect avatar = panel->avatar()->geometry();
            // The label sits in a container of its own, and geometry() is relative to the parent.
            // The container's rectangle is therefore the one to compare with the avatar's.
            const QRect name = panel->nameLabel()->parentWidget()->geometry();
            // The two comparisons exclude each other: side by side the avatar ends left of the
            // texts but not above them, and stacked it is the other way round. This checks the
            // real layout and not just the flag reported by avatarBesideTexts().
            QCOMPARE(avatar.right() < name.left(), beside);
            QCOMPARE(avatar.bottom() < name.top(), !beside);
        } else if (part == QLatin1String("scores")) {
            // The row is found by its object name, so the name in the page and the one here have
            // to change together.
            QWidget *row = page->findChild<QWidget *>(QStringLiteral("profile-score-row"));
            QVERIFY(widen(f, row, width));
            QCOMPARE(page->walletBesideQualification(), beside);
            const QRect qualification = page->qualificationPanel()->geometry();
            const QRect wallet = page->walletPanel()->geometry();
            if (beside) {
                // The gap is taken off before halving, so both panels get an equal share of what
                // remains. The division is in whole pixels and rounds down.
                QCOMPARE(qualification.width(), (width - ProfilePage::panelGap) / 2);
                // QRect::right() is the last pixel inside the rectangle: a panel at 0 with a width
                // of 370 has a right() of 369. The added 1 leads to the first pixel beyond it,
                // where the gap begins. The same holds for bottom() in the stacked case.
                QCOMPARE(wallet.left(), qualification.right() + 1 + ProfilePage::panelGap);
                QCOMPARE(wallet.height(), qualification.height());
            } else {
                QCOMPARE(qualification.width(), width);
                QCOMPARE(wallet.top(), qualification.bottom() + 1 + ProfilePage::panelGap);
            }
        } else {
            LanguagePanel *panel = page->languagePanel();
            // The rule looks at the width within the padding, so the padding of both sides is
            // added to get the panel's outer width. Testing the panel at 620 itself would land
            // below the breakpoint.
            QVERIFY(widen(f, panel, width + 2 * panel->padding()));
            QCOMPARE(panel->selectorBesideTexts(), beside);
            LocaleDropdown *selector = panel->selector();
            // Beside the texts the selector has its fixed width; below them it fills the whole
            // inner width, which is 619 in the second language row.
            QCOMPARE(selector->width(), beside ? LanguagePanel::selectorWidth : width);
        }
    }

    void devices() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        // The list is replaced after the first load, so it reaches the page through reload().
        // Device 8 keeps the fixture's default fields, which are what its subtitle is checked
        // against, while 7 and 9 override the type and the system name.
        f.setDevices({f.device(7, {{"deviceType", "ANDROID"}, {"osName", "android"}}), f.device(8),
                      f.device(9, {{"deviceType", "MACOS"}, {"osName", "macos"}})});
        QVERIFY(f.reload());
        const QList<DeviceRow *> rows = f.page->devicesPanel()->rows();
        QCOMPARE(rows.size(), 3);
        // The type picks the icon: ANDROID gets the phone, MACOS and the fixture's default device
        // the desktop. The rows are read by index, so this also expects them in the order of the
        // list.
        QCOMPARE(rows[0]->icon()->icon(), QLatin1String(icons::phone));
        QCOMPARE(rows[1]->icon()->icon(), QLatin1String(icons::desktop));
        QCOMPARE(rows[2]->icon()->icon(), QLatin1String(icons::desktop));
        QCOMPARE(rows[0]->titleLabel()->text(), QStringLiteral("ANDROID · android"));
        QCOMPARE(rows[1]->subtitleLabel()->text(), QStringLiteral("8 CPU · 16384 MB · 稳定度 95"));
        QCOMPARE(rows[1]->heartbeatButton()->toolTip(), QStringLiteral("更新设备状态"));
        QVERIFY(!f.page->devicesPanel()->emptyLabel()->isVisible());

        // Going from three devices to none checks that old rows are removed and that the hidden
        // label comes back, which a start with an empty list would not show.
        f.setDevices({});
        QVERIFY(f.reload());
        QVERIFY(f.page->devicesPanel()->rows().isEmpty());
        QVERIFY(f.page->devicesPanel()->emptyLabel()->isVisible());
        QCOMPARE(f.page->devicesPanel()->emptyLabel()->text(), QStringLiteral("尚未登记设备"));
    }

    // A long list: every device gets a row, and a reload keeps the rows it already has.
    void twoHundredDevices() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        QList<QByteArray> many;
        // The remainder keeps the score within 0 to 100 for any id: 100 gives 100, 101 starts
        // again at 0 and 200 gives 99.
        for (qint64 id = 1; id <= 200; ++id)
            many.append(f.device(id, {{"stabilityScore", id % 101}}));
        f.setDevices(many);
        QVERIFY(f.reload());
        const QList<DeviceRow *> rows = f.page->devicesPanel()->rows();
        QCOMPARE(rows.size(), 200);
        QCOMPARE(rows.last()->device().id, 200);
        QVERIFY(f.reload());
        // The lists hold pointers, so equality means the same row widgets in the same order. Rows
        // rebuilt with identical contents would not pass.
        QCOMPARE(f.page->devicesPanel()->rows(), rows);
    }

    // Registering: the fixed figures and the fingerprint go out; while it runs its button is busy
    // and the status buttons wait; then the notice and the reloaded list.
    void registerDevice() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        f.service.answer("POST", QStringLiteral("/api/v1/members/me/devices"),
                         FakeResponse::ok(f.device(12)));
        // The delay keeps the action running while the busy state is checked. Without it the
        // button could be idle again before the first look.
        f.service.delay("POST", QStringLiteral("/api/v1/members/me/devices"), 300);
        DevicesPanel *panel = f.page->devicesPanel();
        QCOMPARE(panel->registerButton()->label(), QStringLiteral("登记当前设备"));
        QTest::mouseClick(panel->registerButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->registerButton()->isBusy());
        // One action runs at a time, so the status buttons are locked while a registration is
        // under way. heartbeat() checks the same rule from the other side.
        QVERIFY(!panel->rows().first()->heartbeatButton()->isEnabled());
        QTRY_COMPARE(f.noticeText(), QStringLiteral("当前设备已登记"));
        QCOMPARE(f.noticeKind(), QStringLiteral("success"));
        f.settle();
        QVERIFY(!panel->registerButton()->isBusy());
        QVERIFY(panel->registerButton()->isEnabled());
        const QList<RecordedRequest> sent =
            requestsTo(f, "POST", QStringLiteral("/api/v1/members/me/devices"));
        QCOMPARE(sent.size(), 1);
        // The fingerprint joins the device type, the account id 42 and the service's base URL, and
        // is built here from the fixture's URL instead of being written out. The whole object is
        // compared, so an additional field in the request fails the case as much as a missing one.
        const nlohmann::json expected = {{"fingerprint", ("WINDOWS-42-" + f.service.baseUrl()).toStdString()},
                                         {"deviceType", "WINDOWS"},
                                         {"osName", "windows"},
                                         {"cpuCores", 4},
                                         {"memoryMb", 4096}};
        QCOMPARE(sentJson(sent.first()), expected);
        // One request belongs to the first load and one to the reload after registering. The check
        // is a lower bound, so a further reload does not break it.
        QVERIFY(f.service.count("GET", QStringLiteral("/api/v1/members/me/devices")) >= 2);
    }

    // A status report names its device in the path, and the row is looked up by the same id 7. A
    // change of the fixture's default devices that drops this id stops the case at the check on
    // the row.
    void heartbeat() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        const QString path = QStringLiteral("/api/v1/members/me/devices/7/heartbeat");
        f.service.answer("PUT", path, FakeResponse::ok(f.device(7)));
        f.service.delay("PUT", path, 300);
        DeviceRow *row = f.page->devicesPanel()->row(7);
        QVERIFY(row);
        QTest::mouseClick(row->heartbeatButton(), Qt::LeftButton);
        // The row that was pressed shows the busy state, and the register button is locked along
        // with it, since it would start a second action.
        QTRY_VERIFY(row->isBusy());
        QVERIFY(!row->heartbeatButton()->isEnabled());
        QVERIFY(!f.page->devicesPanel()->registerButton()->isEnabled());
        QTRY_COMPARE(f.noticeText(), QStringLiteral("设备状态已更新"));
        const QList<RecordedRequest> sent = requestsTo(f, "PUT", path);
        QCOMPARE(sent.size(), 1);
        // The figures are those of the fixture's default device, as its subtitle in devices()
        // shows, not the fixed 4 and 4096 sent when registering. The body holds no id because the
        // path already carries it.
        QCOMPARE(sentJson(sent.first()), (nlohmann::json{{"cpuCores", 8}, {"memoryMb", 16384}}));
        // The row was fetched before the press and is asked again afterwards, so this relies on
        // the panel keeping its widget through any refresh of the list.
        f.settle();
        QVERIFY(!row->isBusy());
    }

    // The enabling rules of the switches: what is loaded, the master switch, and which action runs.
    void switchRules_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("masterOn");
        QTest::addColumn<bool>("masterEnabled");
        QTest::addColumn<bool>("typesEnabled");
        QTest::newRow("no preferences") << "none" << false << false << false;
        QTest::newRow("loaded, e-mail on") << "on" << true << true << true;
        QTest::newRow("loaded, e-mail off") << "off" << false << true << false;
        // Another action does not disable the switches. A press is accepted and then refused with
        // a notice, which failedSaveKeepsPosition() checks; a running preference save locks them
        // all.
        QTest::newRow("another action runs") << "register" << true << true << true;
        QTest::newRow("a preference save runs") << "saving" << true << false << false;
    }
    void switchRules() {
        QFETCH(QString, state);
        QFETCH(bool, masterOn);
        QFETCH(bool, masterEnabled);
        QFETCH(bool, typesEnabled);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        // The map names two of the fifteen types on purpose. The other thirteen are missing from
        // it and have to show as on, so TRADE_REWORK is the single switch expected off.
        const nlohmann::ordered_json map = {{"TRADE_REWORK", false}, {"TASK_EXPIRED", true}};
        if (state == QLatin1String("none"))
            f.service.answer("GET", preferencesPath,
                             FakeResponse::failure(500, 50000, QStringLiteral("服务繁忙")));
        else
            f.setPreferences(f.preferences(state != QLatin1String("off"), map));
        f.build();
        QVERIFY(f.waitLoaded());
        if (state == QLatin1String("register")) {
            f.service.delay("POST", QStringLiteral("/api/v1/members/me/devices"), 400);
            QTest::mouseClick(f.page->devicesPanel()->registerButton(), Qt::LeftButton);
        } else if (state == QLatin1String("saving")) {
            f.service.answer("PUT", preferencesPath, FakeResponse::ok(f.preferences(true, map)));
            f.service.delay("PUT", preferencesPath, 400);
            QTest::mouseClick(f.page->notificationPanel()->typeSwitch(QStringLiteral("TASK_CLAIMED")),
                              Qt::LeftButton);
        }
        // For the two states that start an action this waits until it is running; for the others
        // the condition is true at once. The checks below have to happen before the delayed answer
        // arrives, since that would end the state under test.
        QTRY_VERIFY(state == QLatin1String("register") || state == QLatin1String("saving")
                        ? f.controller->busyAction().has_value()
                        : true);
        f.settle();

        NotificationPreferencesPanel *panel = f.page->notificationPanel();
        QCOMPARE(panel->masterSwitch()->isChecked(), masterOn);
        QCOMPARE(panel->masterSwitch()->isEnabled(), masterEnabled);
        // The rows do not come from the loaded map: all fifteen are there even when the
        // preferences failed to load.
        QCOMPARE(panel->typeRows().size(), 15);
        for (SwitchRow *row : panel->typeRows()) {
            // Without preferences TRADE_REWORK is on like the rest, because the map that turns it
            // off was never received. With e-mail off as a whole the switch still shows its own
            // stored position.
            const bool off = state != QLatin1String("none") &&
                             row->toggle()->objectName() == QLatin1String("email-notification-TRADE_REWORK");
            QCOMPARE(row->toggle()->isChecked(), !off);
            QCOMPARE(row->toggle()->isEnabled(), typesEnabled);
        }
        // The running action is allowed to end before the fixture goes away, so no delayed answer
        // is left over when the row finishes.
        QTRY_VERIFY(!f.controller->busyAction().has_value());
    }

    // The fifteen switches in their order, with their labels and identifiers.
    void switchOrder() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        const QStringList types = {"TASK_CANCELLED",
                                   "TASK_EXPIRED",
                                   "TASK_CLAIMED",
                                   "TASK_CLAIM_SUCCESS",
                                   "TRADE_DELIVERED",
                                   "TRADE_REWORK",
                                   "TRADE_DISPUTED",
                                   "TRADE_DISPUTE_RESOLVED",
                                   "MERCHANT_PAYMENT_TIMEOUT",
                                   "MERCHANT_MARKED_PAID",
                                   "SELLER_CONFIRMED_RECEIPT",
                                   "RECEIPT_CONFIRMATION_OVERDUE",
                                   "TRADE_COMPLETED",
                                   "INVITE_ACCEPTED",
                                   "TEAM_MEMBER_JOINED"};
        const QList<SwitchRow *> rows = f.page->notificationPanel()->typeRows();
        // A failed QCOMPARE leaves the function, so the loop below can index both lists with one
        // counter.
        QCOMPARE(rows.size(), types.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i]->toggle()->objectName(), QStringLiteral("email-notification-") + types[i]);
        QCOMPARE(rows.first()->titleLabel()->text(), QStringLiteral("任务取消"));
        QCOMPARE(rows.last()->titleLabel()->text(), QStringLiteral("新成员加入"));
        QCOMPARE(f.page->notificationPanel()->masterSwitch()->objectName(),
                 QStringLiteral("email-notifications-master"));
        QCOMPARE(f.page->notificationPanel()->securityNotice()->text(),
                 QStringLiteral("关闭通知邮件不会影响登录验证码等安全邮件。"));
    }

    // A press sends the whole map with one entry changed (or the master flag), and the switch moves
    // only when the service's answer has come.
    void savedMaps_data() {
        // Each expected map serves twice in savedMaps(): as the body the page has to send and as
        // the service's answer. TRADE_REWORK starts as false, so its press has to send true and
        // leave the other entry as it is.
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("a type in the map") << "TRADE_REWORK"
                                           << QByteArray(R"({"emailEnabled":true,"typeEnabled":)"
                                                         R"({"TASK_EXPIRED":true,"TRADE_REWORK":true}})");
        // A missing type counts as on, so the press turns it off and adds it to the map as false.
        // The other missing types are not filled in, which keeps the map at three entries.
        QTest::newRow("a type missing from the map")
            << "TASK_CLAIMED"
            << QByteArray(R"({"emailEnabled":true,"typeEnabled":)"
                          R"({"TASK_CLAIMED":false,"TASK_EXPIRED":true,"TRADE_REWORK":false}})");
        // The master switch changes just its own flag. The map goes out untouched, so the choices
        // for the types survive turning e-mail off.
        QTest::newRow("the master switch off")
            << "master"
            << QByteArray(R"({"emailEnabled":false,"typeEnabled":)"
                          R"({"TASK_EXPIRED":true,"TRADE_REWORK":false}})");
    }
    void savedMaps() {
        QFETCH(QString, pressed);
        QFETCH(QByteArray, expected);
        ProfileFixture f(QSize(1440, 900), QStringLiteral("zh_CN"), ProfileFixture::Frame::alone, true,
                         false);
        f.setPreferences(f.preferences(true, {{"TRADE_REWORK", false}, {"TASK_EXPIRED", true}}));
        f.build();
        QVERIFY(f.waitLoaded());
        const nlohmann::json sentBody = nlohmann::json::parse(expected.toStdString());
        f.service.answer("PUT", preferencesPath, FakeResponse::ok(expected));
        f.service.delay("PUT", preferencesPath, 300);
        NotificationPreferencesPanel *panel = f.page->notificationPanel();
        ToggleSwitch *toggle =
            pressed == QLatin1String("master") ? panel->masterSwitch() : panel->typeSwitch(pressed);
        // The starting position is read rather than fixed, because it differs between the rows:
        // TRADE_REWORK starts off, TASK_CLAIMED and the master switch start on.
        const bool before = toggle->isChecked();
        QTest::mouseClick(toggle, Qt::LeftButton);
        // The name of the action proves that the press started a preference save. value_or() turns
        // "nothing running" into an empty string, so the comparison can be repeated until the
        // action begins.
        QTRY_COMPARE(f.controller->busyAction().value_or(QString()),
                     QStringLiteral("notification-preferences"));
        f.settle();
        // The answer is still held back here, so a switch that had moved on the press alone would
        // be caught. After the answer the position has to be the opposite.
        QCOMPARE(toggle->isChecked(), before);
        QTRY_VERIFY(!f.controller->busyAction().has_value());
        f.settle();
        QCOMPARE(toggle->isChecked(), !before);
        const QList<RecordedRequest> sent = requestsTo(f, "PUT", preferencesPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentJson(sent.first()), sentBody);
        if (pressed == QLatin1String("master")) {
            // Off as a whole: every type switch waits, keeping its position.
            for (SwitchRow *row : panel->typeRows())
                QVERIFY(!row->toggle()->isEnabled());
            // One type stored as off and one missing from the map are checked, so locking the
            // switches must neither turn them all off nor reset them to on.
            QVERIFY(!panel->typeSwitch(QStringLiteral("TRADE_REWORK"))->isChecked());
            QVERIFY(panel->typeSwitch(QStringLiteral("TASK_CLAIMED"))->isChecked());
        }
        // No reload of the profile after a preference save.
        QCOMPARE(f.service.count("GET", QStringLiteral("/api/v1/members/me")), 1);
    }

    // A refused save leaves the switch where it was and says why; so does a press while another
    // action runs.
    void failedSaveKeepsPosition() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        f.service.answer("PUT", preferencesPath,
                         FakeResponse::failure(400, 40001, QStringLiteral("偏好无效")));
        ToggleSwitch *toggle = f.page->notificationPanel()->typeSwitch(QStringLiteral("TASK_CANCELLED"));
        QVERIFY(toggle->isChecked());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("偏好无效"));
        f.settle();
        QVERIFY(toggle->isChecked());
        // The lock that a save puts on the switches has to be lifted after a refusal too, or the
        // member could not try again.
        QVERIFY(toggle->isEnabled());

        // The second half needs an action other than a preference save. The switch stays enabled
        // during a registration, so the press reaches the page and is turned down there with a
        // notice.
        f.service.delay("POST", QStringLiteral("/api/v1/members/me/devices"), 400);
        QTest::mouseClick(f.page->devicesPanel()->registerButton(), Qt::LeftButton);
        QTRY_VERIFY(f.controller->busyAction().has_value());
        f.settle();
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_COMPARE(f.noticeText(), QStringLiteral("另一项操作正在处理中"));
        QVERIFY(toggle->isChecked());
        QTRY_VERIFY(!f.controller->busyAction().has_value());
    }

    // The selector shows the current language and lists the six; choosing one asks the
    // application to switch; the page follows the new language.
    void language() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        LocaleDropdown *selector = f.page->languagePanel()->selector();
        QCOMPARE(selector->objectName(), QStringLiteral("profile-locale-selector"));
        QCOMPARE(selector->toolTip(), QStringLiteral("选择语言"));
        // The selector paints its own text, so it is read from what was painted; the last piece is
        // the name of the language.
        QCOMPARE(selector->paintedTexts().last().text, QStringLiteral("简体中文"));
        QTest::mouseClick(selector, Qt::LeftButton);
        QTRY_VERIFY(selector->menu()->isVisible());
        QStringList names;
        for (QAction *entry : selector->entries())
            names.append(entry->text());
        // Each language is listed under its own name, so the list reads the same whichever
        // language is active. The order matters further down, where entries are picked by index.
        QCOMPARE(names, (QStringList{"简体中文", "English", "Tiếng Việt", "ไทย", "हिन्दी", "Filipino"}));
        QCOMPARE(selector->entries().first()->property("current").toBool(), true);
        QCOMPARE(selector->entries()[1]->property("current").toBool(), false);
        QCOMPARE(selector->menu()->actionGeometry(selector->entries().first()).height(),
                 LocaleDropdown::entryHeight);
        // The menu opens on the current language; Down and Enter choose the next one.
        QCOMPARE(selector->menu()->activeAction(), selector->entries().first());
        QTest::keyClick(selector->menu(), Qt::Key_Down);
        QTest::keyClick(selector->menu(), Qt::Key_Return);
        // Exactly one request is expected from the two key presses: moving with Down must not ask
        // for a switch by itself. The subtag alone is compared, so a region in the requested
        // locale would not matter.
        QCOMPARE(f.localeRequests.size(), 1);
        QCOMPARE(AppStrings::languageSubtagOf(f.localeRequests.first()), QStringLiteral("en"));
        // Index 3 is Thai in the list above. Triggering the action directly covers the choice
        // without the menu being open.
        selector->entries()[3]->trigger();
        QCOMPARE(f.localeRequests.size(), 2);
        QCOMPARE(AppStrings::languageSubtagOf(f.localeRequests.last()), QStringLiteral("th"));

        // The fixture records the requested locales, and the case sets the new one itself. The
        // page must follow this change of locale, not its own request: English is set here
        // although Thai was asked for last.
        f.scope.setLocale(QLocale(QStringLiteral("en")));
        f.settle();
        QCOMPARE(selector->paintedTexts().last().text, QStringLiteral("English"));
        QCOMPARE(selector->toolTip(), QStringLiteral("Select language"));
        QVERIFY(selector->entries()[1]->property("current").toBool());
        QCOMPARE(f.page->header()->titleLabel()->text(), QStringLiteral("Account and preferences"));
        QCOMPARE(f.page->logoutButton()->label(), QStringLiteral("Sign out"));
    }

    // The header's button signs out at once, whatever else runs.
    void signOut() {
        ProfileFixture f;
        QVERIFY(f.waitLoaded());
        // The delayed registration keeps an action running during the press, which is the
        // situation where a button bound to the busy rule would be locked.
        f.service.delay("POST", QStringLiteral("/api/v1/members/me/devices"), 400);
        QTest::mouseClick(f.page->devicesPanel()->registerButton(), Qt::LeftButton);
        QTRY_VERIFY(f.controller->busyAction().has_value());
        QVERIFY(f.page->logoutButton()->isEnabled());
        QCOMPARE(f.page->logoutButton()->objectName(), QStringLiteral("profile-logout"));
        QTest::mouseClick(f.page->logoutButton(), Qt::LeftButton);
        // Signing out is waited for rather than checked at once, since it involves a request. The
        // count then shows that a single press sent that request once.
        QTRY_VERIFY(!f.controller->isAuthenticated());
        QCOMPARE(f.service.count("POST", QStringLiteral("/api/v1/auth/logout")), 1);
    }
};

// The macro supplies main() with the application object that widgets need and runs the cases. The
// moc output is included after it because a class with Q_OBJECT defined in a .cpp file needs its
// generated code in the same translation unit.
QTEST_MAIN(TestProfilePage)
#include "tst_profile_page.moc"
