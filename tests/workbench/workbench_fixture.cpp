/*
 * Stands up a member's screen over a scripted service and lets a test drive it. The constructor
 * scripts empty lists, logs the controller in, then shows one page in a window, with the
 * controller's requests going to the fake service. A test scripts new answers with the set
 * methods, calls refresh() to load them, and reads the outcome through dialog(), the notice
 * getters or the request log. Both refresh() and resize() end in settle(), because the screen
 * catches up through the event loop. The static builders make the JSON that the scripted answers
 * carry.
 */
#include "workbench_fixture.h"

#include "core/components/app_dialog.h"
#include "core/components/notice_host.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/navigation_items.h"
#include "features/shell/section_fader.h"
#include "features/tasks/my_tasks_page.h"
#include "features/workbench/workbench_page.h"
#include "models/record_samples.h"
#include "support/task_runner.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace quorvel::test {

namespace {

// The theme goes onto the application object, which outlives each fixture, so a static flag limits
// this to one install per process. qApp must already exist.
void installThemeOnce() {
    static bool installed = false;
    if (!installed) {
        AppTheme::light().install(*qApp);
        installed = true;
    }
}

std::string isoTime(const QDateTime &time) {
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

} // namespace

WorkbenchFixture::WorkbenchFixture(Screen screen, QSize windowSize, const QString &language, Frame frame)
    : scope(QLocale(language)) {
    installThemeOnce();
    // Empty pages are scripted before the login and before a page exists, so a list request made
    // by either finds an answer.
    setTrades({}, {});
    setMyTasks({});
    controller = std::make_unique<PlatformController>(
        std::make_unique<PlatformApi>(service.baseUrl()),
        std::make_unique<SecureSessionStore>(&messenger,
                                             FileSessionStore(folder.filePath(QStringLiteral("s.json")))));
    runTask(controller->login(QStringLiteral("member@example.com"), QStringLiteral("123456")));
    // Drops the requests the login made, so count() and requestsTo() start from the screen's own
    // traffic.
    service.server().clearRequests();

    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("test-window"));
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    if (frame == Frame::shell) {
        // Built before the shell, which is handed a raw pointer to it.
        desktopWindow = std::make_unique<DesktopWindow>(&messenger);
        auto *shell = new AppShell(controller.get(), scope.locale(), nullptr, desktopWindow.get());
        layout->addWidget(shell);
        shell->selectSection(screen == Screen::workbench ? workbenchSection : myTasksSection);
        // The cast gives null when the current page is of the other type, so at most one of the
        // two page pointers is set, as in the frameless branches.
        workbench = qobject_cast<WorkbenchPage *>(shell->currentPage());
        myTasks = qobject_cast<MyTasksPage *>(shell->currentPage());
    } else if (screen == Screen::workbench) {
        workbench = new WorkbenchPage(controller.get());
        layout->addWidget(workbench);
    } else {
        myTasks = new MyTasksPage(controller.get());
        layout->addWidget(myTasks);
    }
    window->resize(windowSize);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Present only when the window holds a fader. QTRY_VERIFY keeps the event loop running while
    // it polls, which lets the fade reach its end before a test looks at the page.
    if (auto *fader = window->findChild<SectionFader *>())
        QTRY_VERIFY(!fader->isFading());
    settle();
}

WorkbenchFixture::~WorkbenchFixture() {
    // The window goes first because its pages hold raw pointers to the controller, and the shell
    // one to desktopWindow. Members would fall in this same order by themselves; the explicit
    // resets make room to run the event loop in between, while the service and messenger are still
    // alive.
    window.reset();
    desktopWindow.reset();
    // Let aborted requests finish before the server goes.
    QTest::qWait(10);
    controller.reset();
    finishEndedRequests();
}

QWidget *WorkbenchFixture::screen() const {
    return workbench ? static_cast<QWidget *>(workbench) : static_cast<QWidget *>(myTasks);
}

void WorkbenchFixture::setTrades(const QList<QByteArray> &buyer, const QList<QByteArray> &seller) {
    service.answer("GET", "/api/v1/trades/mine?role=buyer", FakeResponse::ok(FakeService::page(buyer)));
    service.answer("GET", "/api/v1/trades/mine?role=seller", FakeResponse::ok(FakeService::page(seller)));
}

// An empty cursor gives a plain page. Otherwise the page is assembled by hand: cursor "c2" ends it
// with "nextCursor":"c2","hasMore":true. The cursor is inserted unescaped, so it must not contain
// quotes or backslashes.
void WorkbenchFixture::setMyTasks(const QList<QByteArray> &tasks, const QString &nextCursor) {
    const QByteArray page = nextCursor.isEmpty()
                                ? FakeService::page(tasks)
                                : R"({"items":)" + FakeService::list(tasks) + R"(,"nextCursor":")" +
                                      nextCursor.toUtf8() + R"(","hasMore":true})";
    service.answer("GET", "/api/v1/tasks/mine", FakeResponse::ok(page));
}

// Settles on failure too, so whatever the screen shows for a failed refresh can be read on return.
bool WorkbenchFixture::refresh() {
    const bool ok = runTask(controller->refresh()).succeeded();
    settle();
    return ok;
}

// The second pass can pick up work that handlers in the first one queued. Neither pass waits for
// replies still under way or timers not yet due.
void WorkbenchFixture::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

AppDialog *WorkbenchFixture::dialog() const {
    return DialogHost::of(screen())->current();
}

// With no notice in view this is a null string, for which isEmpty() holds.
QString WorkbenchFixture::noticeText() const {
    NoticeBar *bar = NoticeHost::of(screen())->current();
    return bar ? bar->text() : QString();
}

QString WorkbenchFixture::noticeKind() const {
    NoticeBar *bar = NoticeHost::of(screen())->current();
    return bar ? bar->style().kind : QString();
}

int WorkbenchFixture::count(const QByteArray &method, const QString &path) const {
    return service.count(method, path);
}

QList<RecordedRequest> WorkbenchFixture::requestsTo(const QString &path) const {
    QList<RecordedRequest> found;
    // The cast is needed only because server() is not const; the log is just read. Matches keep
    // their logged order, whatever their method.
    const QList<RecordedRequest> all = const_cast<FakeService &>(service).server().requests();
    for (const RecordedRequest &request : all)
        if (request.path == path)
            found.append(request);
    return found;
}

void WorkbenchFixture::resize(QSize size) {
    window->resize(size);
    settle();
    // Delivers pending layout requests for every widget at once; the settle() after it handles
    // what the new layout sets off in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    settle();
}

void WorkbenchFixture::typeInto(QWidget *field, const QString &text) {
    // Walks UTF-16 units, so a character beyond the basic plane arrives as two key events. Codes
    // 0x20 to 0x7E are sent as real keys; other control characters, such as a tab, take the last
    // branch and carry only their text.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(field, Qt::Key_Return);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QByteArray WorkbenchFixture::trade(qint64 id, const QString &status, qint64 buyer, qint64 seller,
                                   const nlohmann::ordered_json &changes) {
    // The task id follows from the trade id: trade 7 belongs to task 507. Payment and delivery
    // start as null, so a trade has them only when `changes` supplies them.
    nlohmann::ordered_json all = {{"id", id},
                                  {"taskId", 500 + id},
                                  {"buyerAccountId", buyer},
                                  {"sellerAccountId", seller},
                                  {"status", status.toStdString()},
                                  {"paymentInstruction", nullptr},
                                  {"checkoutPayment", nullptr},
                                  {"currentDelivery", nullptr}};
    // Applied last, so `changes` wins over the arguments too. A nested object replaces the earlier
    // value whole; it is not merged.
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return FakeService::record(samples::tradeOrder, all);
}

QByteArray WorkbenchFixture::myTask(qint64 id, const QString &status, const nlohmann::ordered_json &changes) {
    nlohmann::ordered_json all = {{"id", id},
                                  {"publisherAccountId", 42},
                                  {"title", "任务 " + std::to_string(id)},
                                  {"description", "为新品制作 30 秒短视频"},
                                  {"status", status.toStdString()},
                                  {"deadlineAt", "2030-01-01T00:00:00Z"}};
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return FakeService::record(samples::taskItem, all);
}

// With a window of 90 the server time is 09:00:00.000Z and the confirmation deadline
// 09:01:30.000Z. Zero puts the deadline at the server time itself, and a negative window gives one
// already past. The status does not alter the other fields: sellerConfirmedAt stays null for any
// of them.
nlohmann::ordered_json WorkbenchFixture::checkout(const QString &status, qint64 windowSeconds,
                                                  qint64 amountMinor, const QString &currency) {
    // The service's clock is deliberately far from the local one: only the window counts.
    const QDateTime serverTime = QDateTime::fromString(QStringLiteral("2024-03-05T09:00:00Z"), Qt::ISODate);
    return {{"status", status.toStdString()},
            {"amountMinor", amountMinor},
            {"currency", currency.toStdString()},
            {"paymentDeadlineAt", nullptr},
            {"merchantMarkedPaidAt", isoTime(serverTime)},
            {"receiptConfirmationDeadlineAt", isoTime(serverTime.addSecs(windowSeconds))},
            {"sellerConfirmedAt", nullptr},
            {"serverTime", isoTime(serverTime)}};
}

nlohmann::ordered_json WorkbenchFixture::instruction(const QString &destinationType, qint64 amountMinor,
                                                     const QString &bankName) {
    // Any type other than "ACCOUNT" takes the QR shape: an asset id, null bank fields, and
    // `bankName` ignored. The account shape has the bank fields and a null asset id.
    const bool account = destinationType == QLatin1String("ACCOUNT");
    return {
        {"id", 4},
        {"destinationType", destinationType.toStdString()},
        {"paymentChannel", account ? "BANK_TRANSFER" : "MOMO"},
        {"currency", "VND"},
        {"amountMinor", amountMinor},
        {"qrAssetId", account ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(12)},
        {"qrContentPath", nullptr},
        {"accountHolder", account ? nlohmann::ordered_json("Nguyen Lan") : nlohmann::ordered_json(nullptr)},
        {"accountNumber",
         account ? nlohmann::ordered_json("9704 0000 1234 5678") : nlohmann::ordered_json(nullptr)},
        {"bankName",
         account ? nlohmann::ordered_json(bankName.toStdString()) : nlohmann::ordered_json(nullptr)}};
}

} // namespace quorvel::test
