/*
 * Puts a marketplace page on screen, signed in against a fake HTTP service, and lets tests change
 * the service's answers and read what the page shows. The constructor prepares the answers, signs
 * in through the controller, then shows the page alone or within the whole shell. Changing the
 * pool or trades afterwards alters only the service; refresh makes the controller fetch again and
 * lets queued events run. Dialogs and notices are found through the page, so these readers need a
 * live page.
 */
#include "market_fixture.h"

#include "core/components/app_dialog.h"
#include "core/components/notice_host.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/marketplace/marketplace_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "models/record_samples.h"
#include "support/task_runner.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

namespace quorvel::test {

namespace {

// The theme belongs to the application, not to one fixture, so the static flag limits the
// installation to once per process. The QApplication must already exist.
void installThemeOnce() {
    static bool installed = false;
    if (!installed) {
        AppTheme::light().install(*qApp);
        installed = true;
    }
}

} // namespace

MarketFixture::MarketFixture(QSize windowSize, const QString &language, bool offerTestFunds, Frame frame)
    : scope(QLocale(language)) {
    installThemeOnce();
    using namespace samples;
    // The answers are in place before sign-in, so a request started by it already finds them: two
    // tasks and no trades on either side.
    service.answer("GET", "/api/v1/tasks/pool/cursor",
                   FakeResponse::ok(FakeService::page({task(101), task(102)})));
    service.answer("GET", "/api/v1/trades/mine?role=buyer", FakeResponse::ok(FakeService::page({})));
    service.answer("GET", "/api/v1/trades/mine?role=seller", FakeResponse::ok(FakeService::page({})));
    controller = std::make_unique<PlatformController>(
        std::make_unique<PlatformApi>(service.baseUrl()),
        std::make_unique<SecureSessionStore>(&messenger,
                                             FileSessionStore(folder.filePath(QStringLiteral("s.json")))));
    runTask(controller->login(QStringLiteral("member@example.com"), QStringLiteral("123456")));
    // Forgets the requests made by sign-in, so a test sees only those that come after it.
    service.server().clearRequests();

    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("test-window"));
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    if (frame == Frame::shell) {
        // Created before the shell, which receives a plain pointer to it.
        desktopWindow = std::make_unique<DesktopWindow>(&messenger);
        auto *shell = new AppShell(controller.get(), scope.locale(), nullptr, desktopWindow.get());
        layout->addWidget(shell);
        // The cast gives null if the shell opens on another page, and the members that use the
        // page rely on it being set.
        page = qobject_cast<MarketplacePage *>(shell->currentPage());
    } else {
        // The offerTestFunds argument is used only here; with the shell frame it has no effect.
        page = new MarketplacePage(controller.get(), offerTestFunds);
        layout->addWidget(page);
    }
    window->resize(windowSize);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    settle();
}

MarketFixture::~MarketFixture() {
    // The widgets go first because the page and shell were given plain pointers to the controller
    // and the desktop window, which must outlive them.
    window.reset();
    desktopWindow.reset();
    // Let aborted requests finish before the server goes.
    QTest::qWait(10);
    controller.reset();
    finishEndedRequests();
}

void MarketFixture::setPool(const QList<QByteArray> &tasks) {
    service.answer("GET", "/api/v1/tasks/pool/cursor", FakeResponse::ok(FakeService::page(tasks)));
}

void MarketFixture::setTrades(const QList<QByteArray> &buyer, const QList<QByteArray> &seller) {
    service.answer("GET", "/api/v1/trades/mine?role=buyer", FakeResponse::ok(FakeService::page(buyer)));
    service.answer("GET", "/api/v1/trades/mine?role=seller", FakeResponse::ok(FakeService::page(seller)));
}

bool MarketFixture::refresh() {
    const bool ok = runTask(controller->refresh()).succeeded();
    settle();
    return ok;
}

void MarketFixture::settle() {
    QCoreApplication::processEvents();
    // The second pass handles events that the first one caused to be posted.
    QCoreApplication::processEvents();
}

AppDialog *MarketFixture::dialog() const {
    return DialogHost::of(page)->current();
}

// No notice gives an empty string, so tests need no null check.
QString MarketFixture::noticeText() const {
    NoticeBar *bar = NoticeHost::of(page)->current();
    return bar ? bar->text() : QString();
}

QString MarketFixture::noticeKind() const {
    NoticeBar *bar = NoticeHost::of(page)->current();
    return bar ? bar->style().kind : QString();
}

void MarketFixture::resize(QSize size) {
    window->resize(size);
    settle();
    // Delivers pending layout requests to all receivers at once, so sizes are up to date when a
    // test measures them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    settle();
}

QString MarketFixture::screenshot(const QString &name) const {
    const QByteArray buildDir = qgetenv("QUORVEL_BUILD_DIR");
    const QString folder = (buildDir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(buildDir)) +
                           QStringLiteral("/screenshots/marketplace");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    window->grab().save(path);
    return path;
}

QByteArray MarketFixture::task(qint64 id, const nlohmann::ordered_json &changes) {
    nlohmann::ordered_json all = {{"id", id},
                                  {"publisherAccountId", 7300 + id},
                                  {"title", "任务 " + std::to_string(id)},
                                  {"description", "为新品制作 30 秒短视频"},
                                  {"deadlineAt", "2030-01-01T00:00:00Z"}};
    // Changes are applied last and replace the defaults: task(101) has publisher 7401 unless the
    // test passes its own publisherAccountId.
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return FakeService::record(samples::taskItem, all);
}

QByteArray MarketFixture::trade(qint64 id, const QString &status, const nlohmann::ordered_json &changes) {
    nlohmann::ordered_json all = {{"id", id}, {"status", status.toStdString()}};
    // A change may replace even the id or status given as arguments.
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return FakeService::record(samples::tradeOrder, all);
}

} // namespace quorvel::test
