/*
 * Drives the real controller and profile widgets against a scripted service, and gives tests the
 * helpers to read the screen, change the service's answers and make records, pictures and picked
 * files. The constructor signs in before it builds the page, so an answer meant for the first load
 * must be scripted before build() runs; one set later shows only after another load. Requests,
 * dialogs and layout passes finish in the Qt event loop, so the helpers run that loop instead of
 * blocking. Teardown takes the widgets first, then the controller, while the service member is
 * still alive.
 */
#include "profile_fixture.h"

#include "core/components/app_dialog.h"
#include "core/components/notice_host.h"
#include "core/components/painted_text.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"
#include "core/window/desktop_window.h"
#include "data/network/platform_api.h"
#include "data/storage/session_store.h"
#include "features/platform/platform_controller.h"
#include "features/profile/profile_page.h"
#include "features/shell/app_shell.h"
#include "models/record_samples.h"
#include "support/task_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace quorvel::test {

namespace {

// The flag lasts for the whole process, so the fixtures of one test program share a single install
// on the application object. It needs qApp, so it runs from the constructor and not during static
// initialisation.
void installThemeOnce() {
    static bool installed = false;
    if (!installed) {
        AppTheme::light().install(*qApp);
        installed = true;
    }
}

QByteArray withChanges(const char *sample, const nlohmann::ordered_json &changes) {
    return FakeService::record(sample, changes);
}

} // namespace

ProfileFixture::ProfileFixture(QSize windowSize, const QString &language, Frame frame, bool signIn,
                               bool buildPage)
    : scope(QLocale(language)) {
    installThemeOnce();
    // The session file lies in this fixture's own temporary folder, so no session stored by an
    // earlier fixture is found here.
    controller = std::make_unique<PlatformController>(
        std::make_unique<PlatformApi>(service.baseUrl()),
        std::make_unique<SecureSessionStore>(&messenger,
                                             FileSessionStore(folder.filePath(QStringLiteral("s.json")))));
    runTask(controller->initialize());
    if (signIn)
        runTask(controller->login(QStringLiteral("member@example.com"), QStringLiteral("123456")));
    // Start-up and sign-in leave requests behind. Dropping them makes later counts start with the
    // page, which waitLoaded() relies on.
    service.server().clearRequests();

    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("test-window"));
    auto *layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    window->resize(windowSize);
    if (buildPage)
        build(frame);
}

void ProfileFixture::build(Frame frame) {
    QLayout *layout = window->layout();
    // Requested locales are only recorded, so the test's language stays as it was. The callback
    // holds `this`, so the page must go before the fixture does.
    const auto onLocale = [this](const QLocale &locale) { localeRequests.append(locale); };
    if (frame == Frame::shell) {
        desktopWindow = std::make_unique<DesktopWindow>(&messenger);
        shell = new AppShell(controller.get(), scope.locale(), onLocale, desktopWindow.get());
        layout->addWidget(shell);
        // Index 6 has to select the profile section, since the wait below looks for a ProfilePage
        // as the current page.
        shell->selectSection(6);
    } else {
        page = new ProfilePage(controller.get(), scope.locale(), onLocale);
        layout->addWidget(page);
    }
    window->show();
    // On failure QVERIFY returns from build() alone, not from the test. In the shell frame `page`
    // is then still null, which dialog() and the notice readers allow for.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (shell) {
        QTRY_VERIFY(qobject_cast<ProfilePage *>(shell->currentPage()));
        page = qobject_cast<ProfilePage *>(shell->currentPage());
    }
    settle();
}

ProfileFixture::~ProfileFixture() {
    // The window owns the shell and the page, and these hold plain pointers to the controller and
    // the desktop window, so both must outlive it.
    window.reset();
    desktopWindow.reset();
    // Let aborted requests finish before the server goes.
    QTest::qWait(10);
    controller.reset();
    finishEndedRequests();
}

// Handling one event can post another, so the queue is run more than once. Layout requests are
// delivered explicitly, and the last pass handles what the new layout posted. This does not wait
// for network answers; those need a polling check.
void ProfileFixture::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// The request count covers the moment before the load starts, when the section is not loading
// either. The count stays above zero after the first load, so a second call can return at once;
// reload() is the way to wait for fresh data.
bool ProfileFixture::waitLoaded() {
    const bool loaded = QTest::qWaitFor(
        [this] {
            return service.count("GET", QStringLiteral("/api/v1/members/me")) > 0 &&
                   !controller->sectionLoading(QStringLiteral("profile"));
        },
        5000);
    settle();
    return loaded;
}

bool ProfileFixture::reload() {
    const bool ok = runTask(controller->loadProfile()).succeeded();
    settle();
    return ok;
}

AppDialog *ProfileFixture::dialog() const {
    return page ? DialogHost::of(page)->current() : nullptr;
}

QString ProfileFixture::noticeText() const {
    NoticeBar *bar = page ? NoticeHost::of(page)->current() : nullptr;
    return bar ? bar->text() : QString();
}

QString ProfileFixture::noticeKind() const {
    NoticeBar *bar = page ? NoticeHost::of(page)->current() : nullptr;
    return bar ? bar->style().kind : QString();
}

void ProfileFixture::resize(QSize size) {
    window->resize(size);
    settle();
}

void ProfileFixture::setPaymentMethods(const QList<QByteArray> &methods) {
    service.answer("GET", QStringLiteral("/api/v1/members/me/payment-collection-codes"),
                   FakeResponse::ok(FakeService::list(methods)));
}

void ProfileFixture::setDevices(const QList<QByteArray> &devices) {
    service.answer("GET", QStringLiteral("/api/v1/members/me/devices"),
                   FakeResponse::ok(FakeService::list(devices)));
}

void ProfileFixture::setPreferences(const QByteArray &preferences) {
    service.answer("GET", QStringLiteral("/api/v1/notifications/preferences"), FakeResponse::ok(preferences));
}

QByteArray ProfileFixture::qrMethod(const nlohmann::ordered_json &changes) {
    nlohmann::ordered_json all = {{"id", 4},
                                  {"destinationType", "QR"},
                                  {"paymentChannel", "WECHAT_PAY"},
                                  {"currency", "CNY"},
                                  {"qrAssetId", 900001},
                                  {"accountHolder", nullptr},
                                  {"accountNumber", nullptr},
                                  {"bankName", nullptr}};
    // The caller's keys win over the defaults. For example {"qrAssetId", nullptr} sends the key
    // with a null value instead of leaving it out, and the other defaults stay.
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return withChanges(samples::paymentCollectionMethod, all);
}

QByteArray ProfileFixture::accountMethod(const nlohmann::ordered_json &changes) {
    nlohmann::ordered_json all = {
        {"accountHolder", "Nguyen Lan"}, {"accountNumber", "6222020200112233"}, {"bankName", "VCB"}};
    for (const auto &[key, value] : changes.items())
        all[key] = value;
    return withChanges(samples::paymentCollectionMethod, all);
}

QByteArray ProfileFixture::device(qint64 id, const nlohmann::ordered_json &changes) {
    nlohmann::ordered_json all = changes;
    // Set after the copy, so the argument wins over an "id" among the changes.
    all["id"] = id;
    return withChanges(samples::memberDevice, all);
}

QByteArray ProfileFixture::preferences(bool emailEnabled, const nlohmann::ordered_json &typeEnabled) {
    nlohmann::ordered_json value = {{"emailEnabled", emailEnabled}, {"typeEnabled", typeEnabled}};
    return QByteArray::fromStdString(value.dump());
}

QStringList ProfileFixture::visibleTexts() const {
    QStringList texts;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // A widget counts as hidden when one of its ancestors is hidden, but not when it is merely
        // scrolled out of view.
        if (!widget->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append(button->text());
        else if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            texts.append(field->text());
        // Tested apart from the chain above, so a label or button that also paints text gives
        // both.
        if (const auto *painted = dynamic_cast<const PaintedTextSource *>(widget))
            for (const PaintedText &text : painted->paintedTexts())
                texts.append(text.text);
        texts.append(widget->toolTip());
        texts.append(widget->accessibleName());
    }
    texts.removeAll(QString());
    return texts;
}

QByteArray pngBytes(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Draws a checkerboard of 8-pixel squares. Bands at y = 0, 16, ... start at x = 0 and those at
    // y = 8, 24, ... at x = 8, so a 64 by 64 picture gets 32 coloured squares. The inner bounds
    // cut the squares off at the edges.
    for (int y = 0; y < size.height(); y += 8)
        for (int x = (y / 8) % 2 * 8; x < size.width(); x += 16)
            for (int dy = 0; dy < 8 && y + dy < size.height(); ++dy)
                for (int dx = 0; dx < 8 && x + dx < size.width(); ++dx)
                    image.setPixelColor(x + dx, y + dy, color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray jpegBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QString writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// Finds only a dialog drawn with Qt's own widgets among the top-level windows. Returns null when
// none is visible in time.
QFileDialog *openFileDialog(int timeoutMs) {
    QFileDialog *found = nullptr;
    [[maybe_unused]] const bool shown = QTest::qWaitFor(
        [&found] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QFileDialog *>(top); dialog && dialog->isVisible())
                    found = dialog;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

bool chooseInFileDialog(const QString &path) {
    QFileDialog *dialog = openFileDialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return false;
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return false;
    // The dialog fills its name field as it reads its first folder; the path goes in after that.
    QTest::qWait(100);
    // Pasted into the name field, as a person pastes a path, then Enter.
    for (int attempt = 0; attempt < 3 && dialog->isVisible(); ++attempt) {
        name->setFocus();
        name->selectAll();
        name->insert(path);
        QTest::keyClick(name, Qt::Key_Return);
        if (QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 1000))
            break;
    }
    return QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 3000);
}

bool cancelFileDialog() {
    QFileDialog *dialog = openFileDialog();
    if (!dialog)
        return false;
    // "buttonBox" is the object name Qt gives this child, as "fileNameEdit" is for the name field
    // above.
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!buttons || !buttons->button(QDialogButtonBox::Cancel))
        return false;
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    return QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 5000);
}

} // namespace quorvel::test
