/*
 * Builds a signed-in screen over a scripted service and makes the JSON records that service
 * answers with. The constructor goes in a fixed order: theme, controller, login, window, page,
 * first section load; the destructor takes the widgets down before the controller they point to.
 * The screen kind picks the page class, the shell index, the section key and the reload call, so
 * the switches over it have to agree. A test scripts an answer, calls reload() and then reads the
 * page, the dialog or the notice.
 */
#include "social_fixture.h"

#include "core/components/app_dialog.h"
#include "core/components/notice_host.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/community/community_page.h"
#include "features/messages/messages_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/skills/skill_store_page.h"
#include "models/record_samples.h"
#include "support/task_runner.h"
#include "support/widgets/text_fit_check.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace quorvel::test {

namespace {

// The theme is installed on the application object, which outlives each fixture, so one install
// per process is enough.
void installThemeOnce() {
    static bool installed = false;
    if (!installed) {
        AppTheme::light().install(*qApp);
        installed = true;
    }
}

// `all` holds the fixture's own defaults and `changes` is laid over them key by key, so the caller
// wins: post(12, {{"likeCount", 5}}) keeps the default title and adds the count, while a given
// title would replace the default one.
QByteArray withChanges(const char *sample, nlohmann::ordered_json all,
                       const nlohmann::ordered_json &changes) {
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return FakeService::record(sample, all);
}

int sectionIndex(SocialFixture::Screen screen) {
    switch (screen) {
    case SocialFixture::Screen::skills:
        return 3;
    case SocialFixture::Screen::community:
        return 4;
    case SocialFixture::Screen::messages:
        return 5;
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // warn when a screen is added and has no index here.
    return 3;
}

} // namespace

SocialFixture::SocialFixture(Screen screen, QSize windowSize, const QString &language, Frame frame,
                             bool awaitLoad)
    : scope(QLocale(language)), _screen(screen) {
    installThemeOnce();
    controller = std::make_unique<PlatformController>(
        std::make_unique<PlatformApi>(service.baseUrl()),
        std::make_unique<SecureSessionStore>(&messenger,
                                             FileSessionStore(folder.filePath(QStringLiteral("s.json")))));
    runTask(controller->login(QStringLiteral("member@example.com"), QStringLiteral("123456")));
    // Drops the login's requests. The wait below takes a non-empty request log as a sign that the
    // section load has begun, and tests count requests from this point.
    service.server().clearRequests();

    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("test-window"));
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    if (frame == Frame::shell) {
        desktopWindow = std::make_unique<DesktopWindow>(&messenger);
        shell = new AppShell(controller.get(), scope.locale(), nullptr, desktopWindow.get());
        // The layout gives the shell to the window as its parent, so `shell` is a borrowed pointer
        // that is gone after window.reset().
        layout->addWidget(shell);
        shell->selectSection(sectionIndex(screen));
        page = shell->currentPage();
    } else {
        switch (screen) {
        case Screen::skills:
            page = new SkillStorePage(controller.get());
            break;
        case Screen::community:
            page = new CommunityPage(controller.get());
            break;
        case Screen::messages:
            page = new MessagesPage(controller.get());
            break;
        }
        layout->addWidget(page);
    }
    window->resize(windowSize);
    window->show();
    // A failed check returns from this constructor only; the test function that made the fixture
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The first frame starts the section load; wait for it to begin and to end.
    QTRY_VERIFY(controller->sectionLoading(section()) || !service.server().requests().isEmpty());
    if (!awaitLoad)
        return;
    QVERIFY(waitForLoad());
    if (shell)
        QTest::qWait(300); // the cross-fade into the section
}

SocialFixture::~SocialFixture() {
    // The page holds a raw pointer to the controller and the shell one to desktopWindow, so the
    // window and its children go before both.
    window.reset();
    desktopWindow.reset();
    // Let aborted requests finish before the server goes.
    QTest::qWait(10);
    controller.reset();
    finishEndedRequests();
}

// The key must be the one the controller uses for its loading state; for the messages screen that
// is "notifications", not the screen's name.
QString SocialFixture::section() const {
    switch (_screen) {
    case Screen::skills:
        return QStringLiteral("skills");
    case Screen::community:
        return QStringLiteral("community");
    case Screen::messages:
        return QStringLiteral("notifications");
    }
    return {};
}

// The second pass handles work that the first one has posted or left over.
void SocialFixture::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool SocialFixture::waitForLoad() {
    // The limit is 5 seconds. The screen is settled after a timeout as well, so a failing test
    // still looks at an up-to-date page.
    const bool ended = QTest::qWaitFor([this] { return !controller->sectionLoading(section()); }, 5000);
    settle();
    return ended;
}

// Calls the controller's load directly, not through the page, so the result tells whether the
// service's answers were accepted; settle() then lets the page take over the new data.
bool SocialFixture::reload() {
    bool ok = false;
    switch (_screen) {
    case Screen::skills:
        ok = runTask(controller->loadSkills()).succeeded();
        break;
    case Screen::community:
        ok = runTask(controller->loadCommunity()).succeeded();
        break;
    case Screen::messages:
        ok = runTask(controller->loadNotifications()).succeeded();
        break;
    }
    settle();
    return ok;
}

AppDialog *SocialFixture::dialog() const {
    return DialogHost::of(page)->current();
}

QString SocialFixture::noticeText() const {
    NoticeBar *bar = NoticeHost::of(page)->current();
    return bar ? bar->text() : QString();
}

QString SocialFixture::noticeKind() const {
    NoticeBar *bar = NoticeHost::of(page)->current();
    return bar ? bar->style().kind : QString();
}

void SocialFixture::resize(QSize size) {
    window->resize(size);
    settle();
    // A null receiver means all objects: layout requests still waiting are delivered now, so
    // geometry read after resize() belongs to the new size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    settle();
}

void SocialFixture::screenshot(const QString &name) const {
    saveScreenshot(window.get(), QStringLiteral("social-") + name);
}

// The response is taken by value, so the caller's own copy keeps its delay. The head is what
// waits, so the client sees no status before `ms` has passed.
FakeResponse SocialFixture::late(FakeResponse response, int ms) {
    response.headDelayMs = ms;
    return response;
}

// The trace number travels in a header, not in the message; the screens append it, as in "已经赞过（追踪号
// tr-4）".
FakeResponse SocialFixture::refusal(const QString &message, const QByteArray &traceId) {
    FakeResponse response = FakeResponse::failure(409, 40900, message);
    response.headers.append(qMakePair(QByteArray("X-Trace-Id"), traceId));
    return response;
}

QByteArray SocialFixture::skill(qint64 id, const Changes &changes) {
    return withChanges(samples::skillItem,
                       {{"id", id},
                        {"name", "技能 " + std::to_string(id)},
                        {"description", "把长视频剪成适合短视频平台的片段"},
                        {"category", "VIDEO"}},
                       changes);
}

QByteArray SocialFixture::execution(qint64 id, qint64 skillId, const Changes &changes) {
    return withChanges(samples::skillExecution, {{"id", id}, {"skillId", skillId}}, changes);
}

// Author and title are derived from the id, so posts in one feed can be told apart: post(12) is by
// account 7312.
QByteArray SocialFixture::post(qint64 id, const Changes &changes) {
    return withChanges(samples::communityPost,
                       {{"id", id},
                        {"authorAccountId", 7300 + id},
                        {"title", "作品分享 " + std::to_string(id)},
                        {"content", "用三步完成一条产品短视频。"}},
                       changes);
}

QByteArray SocialFixture::comment(qint64 authorId, const QString &content) {
    // toStdString() gives UTF-8, the encoding the JSON library expects for its strings.
    return withChanges(samples::communityComment,
                       {{"authorAccountId", authorId}, {"content", content.toStdString()}},
                       Changes::object());
}

QByteArray SocialFixture::leaderboardEntry(qint64 rank, qint64 accountId, qint64 completed) {
    return withChanges(samples::leaderboardEntry,
                       {{"rank", rank}, {"accountId", accountId}, {"completedTaskCount", completed}},
                       Changes::object());
}

QByteArray SocialFixture::notification(qint64 id, const Changes &changes) {
    return withChanges(samples::notificationItem,
                       {{"id", id}, {"title", "交易 " + std::to_string(id) + " 已交付"}}, changes);
}

} // namespace quorvel::test
