// The update card over the application, driven as a member meets it: the one check after the first
// frame, when the card shows and when it stays away, Later and the close button, the progress text,
// the failure and the retry, the note in the interface language, the placement at every width, and
// the card above dialogs opened later, and every state's texts in the six languages at both window
// sizes (pictures in <build>/screens).
#include "core/components/app_dialog.h"
#include "core/screen_kit/dialog_host.h"
#include "core/theme/app_theme.h"
#include "core/update/update_card.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_overlay.h"
#include "support/task_runner.h"
#include "support/widgets/text_fit_check.h"
#include "ui/image_checks.h"
#include "update_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Status = WindowsUpdateStatus;

// A round thousand makes progress easy to read off: 424 bytes served is a progress of 0.424, shown
// as 42%, and the bar stands at 424.
constexpr qint64 installerSize = 1000;

// The server side: the manifest ("newer", "current" or "fail") and the installer, whose body can
// be held at a given length for a while.
struct UpdateHost {
    // Hooks answer() into the fixture's server through signing(). The handler keeps a pointer to
    // this object, so the host must stay at its address for as long as the server can receive
    // requests.
    explicit UpdateHost(UpdateFixture &fixture) : installer(installerBytes(installerSize)) {
        fixture.server.setHandler(
            fixture.signing([this](const RecordedRequest &request) { return answer(request); }));
    }

    // Reads the fields at the moment of each request, so a test can change manifest, corrupt or
    // pieces between two requests and the next reply follows the change. Any path other than the
    // manifest's gets the installer; the signature has no branch of its own here.
    FakeResponse answer(const RecordedRequest &request) {
        if (request.path == QLatin1String("/downloads/windows-update.json")) {
            if (manifest == QLatin1String("fail"))
                return FakeResponse::raw(503, "maintenance");
            const bool newer = manifest == QLatin1String("newer");
            // Any value other than "newer" and "fail" yields version 1.5.2 with build 17. The
            // manifest is made from the untouched installer, even when the body served later is
            // corrupt.
            Json body = manifestFor(installer, newer ? "1.6.0" : "1.5.2", newer ? 18 : 17);
            body["notes"] = notes;
            return FakeResponse::json(200, dump(body));
        }
        QByteArray body = installer;
        // Flips a single bit of the fourth byte. The length stays the same, so the transfer itself
        // completes and only the content differs from what the manifest was made for.
        if (corrupt)
            body[3] = char(body[3] ^ 0x10);
        FakeResponse response = FakeResponse::raw(200, QByteArray(), "application/octet-stream");
        // Cuts the body at the lengths in pieces: {424, 1} gives chunks of 424, 1 and 575 bytes.
        // With no pieces the loop is skipped and the whole body goes out as one chunk.
        qsizetype at = 0;
        for (const qsizetype piece : pieces) {
            response.chunks.append(body.mid(at, piece));
            at += piece;
        }
        response.chunks.append(body.mid(at));
        response.chunkDelayMs = pieceDelayMs;
        return response;
    }

    QByteArray installer;
    QString manifest = QStringLiteral("newer");
    Json notes = {
        {"zh", "quorvel 1.6.0：改进了工作台的收款确认倒计时，并修复了若干问题。"},
        {"en", "quorvel 1.6.0: a clearer receipt countdown on the workbench, and several fixes."},
        {"vi", "quorvel 1.6.0: đồng hồ xác nhận thanh toán rõ ràng hơn và nhiều bản sửa lỗi."},
        {"th", "quorvel 1.6.0: นับถอยหลังยืนยันการรับเงินชัดเจนขึ้น และแก้ไขปัญหาหลายรายการ"},
        {"hi", "quorvel 1.6.0: भुगतान पुष्टि की उलटी गिनती अब अधिक स्पष्ट, और कई सुधार।"},
        {"fil", "quorvel 1.6.0: mas malinaw na countdown ng pagkumpirma ng bayad, at ilang pag-aayos."}};
    QList<qsizetype> pieces; // lengths of the first body pieces; the rest follows as one
    // Hold between the chunks in milliseconds; it gives a test time to observe the progress
    // reached so far.
    int pieceDelayMs = 0;
    bool corrupt = false;
};

// A page-coloured window holding the overlay over a stand-in for the screens.
struct Window {
    // The overlay gets no parent here, so it is a window of its own and its deletion falls to the
    // destructor. The size is set before the first show, so the card is first placed at the width
    // under test.
    Window(WindowsUpdateController *controller, const QLocale &locale, QSize size = {1440, 900}) {
        auto *screens = new QWidget;
        screens->setObjectName(QStringLiteral("screens"));
        AppTheme::setSurface(screens, QStringLiteral("page"));
        overlay = new WindowsUpdateOverlay(controller, locale, screens);
        overlay->resize(size);
    }
    ~Window() { delete overlay; }

    // Waits until the window is really exposed, since the overlay's check depends on the first
    // frame. The result is false when that does not happen in time, so callers wrap it in QVERIFY.
    bool show() {
        overlay->show();
        return QTest::qWaitForWindowExposed(overlay);
    }
    UpdateCard *card() const { return overlay->card(); }
    // Looks the widget up by object name among the card's descendants. Null stands for no card, no
    // such name, or a widget of another type than T.
    template <typename T> T *find(const char *name) const {
        return card() ? card()->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // Asks for visibility relative to the card, so a widget inside a hidden group counts as hidden
    // too. That test says nothing about the card itself, which is why cardShown() is asked first.
    bool shows(const char *name) const {
        const QWidget *widget = find<QWidget>(name);
        return overlay->cardShown() && widget && widget->isVisibleTo(card());
    }
    // The text of a label or button as shown; empty while it is hidden.
    QString text(const char *name) const {
        // A misspelt name also ends up here and gives an empty text, so comparing with an empty
        // string does not prove that the widget exists.
        if (!shows(name))
            return {};
        if (auto *label = find<QLabel>(name))
            return label->text();
        // For a button this is the accessible name rather than text(), so the comparisons in the
        // tests hold what a screen reader is given.
        if (auto *button = find<QPushButton>(name))
            return button->accessibleName();
        // The card's geometry includes the margins around it that hold the shadow; without them
        // the visible box remains. Needs an existing card, unlike find(), which checks for one.
        return {};
    }
    // The card's box in the window.
    QRect box() const { return card()->geometry().marginsRemoved(card()->shadowMargins()); }

    WindowsUpdateOverlay *overlay;
};

std::unique_ptr<WindowsUpdateController> makeController(UpdateFixture &fixture) {
    WindowsUpdateTimeouts timeouts = fastTimeouts();
    // Pieces are held for up to 700 ms. The limit for one installer chunk is therefore raised to a
    // minute, so that a deliberate pause does not end the download as a failure.
    timeouts.installerChunk = std::chrono::milliseconds(60000);
    return std::make_unique<WindowsUpdateController>(fixture.makeService(manifestUrl(), timeouts));
}

// A failed QVERIFY returns from this helper only. The test is marked as failed, but the calling
// function goes on with its next statement.
void click(QWidget *widget) {
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

const QLocale zh(QStringLiteral("zh_CN"));
const QLocale en(QStringLiteral("en"));

} // namespace

// Each test builds its own fixture, host and controller, so requests, statuses and dismissals do
// not carry over from one test to the next; the installed theme is what they share. Conditions
// expected to come true are awaited with QTRY macros, while something that must not happen is
// checked after a short fixed wait.
class TestUpdateOverlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void checksOnceAfterTheFirstFrame() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        host.manifest = QStringLiteral("current");
        auto controller = makeController(fixture);
        Window window(controller.get(), zh);
        // Runs the event loop while the overlay exists but is not shown, so a check started from
        // the constructor would be counted by the server.
        QTest::qWait(50);
        QCOMPARE(fixture.server.requestCount(), 0); // nothing before the window is shown
        QVERIFY(window.show());
        QTRY_COMPARE(controller->status(), Status::upToDate);
        // Showing the window again brings another first frame. The wait that follows leaves time
        // for a wrong second check to reach the server.
        window.overlay->hide();
        window.overlay->show();
        QTest::qWait(100);
        QCOMPARE(fixture.server.requestCount(),
                 2); // a running application checks once: manifest and signature
    }

    void overlayGoneBeforeItsCheck() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        auto controller = makeController(fixture);
        {
            Window window(controller.get(), zh);
            // Does not wait for exposure, unlike Window::show(): the overlay has to be destroyed
            // while its check is still pending. The controller lives on outside the block, so a
            // check that was started after all would show in its status.
            window.overlay->show();
        }
        QTest::qWait(100);
        QCOMPARE(controller->status(), Status::idle);
        QCOMPARE(fixture.server.requestCount(), 0);
    }

    void cardShowsOnlyForARelease_data() {
        QTest::addColumn<QString>("manifest");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("newer build") << "newer" << int(Status::available) << true;
        QTest::newRow("up to date") << "current" << int(Status::upToDate) << false;
        QTest::newRow("check fails") << "fail" << int(Status::failed) << false;
    }

    void cardShowsOnlyForARelease() {
        QFETCH(QString, manifest);
        QFETCH(int, status);
        QFETCH(bool, shown);
        UpdateFixture fixture;
        UpdateHost host(fixture);
        host.manifest = manifest;
        auto controller = makeController(fixture);
        Window window(controller.get(), zh);
        QVERIFY(window.show());
        QTRY_COMPARE(int(controller->status()), status);
        // The card is compared once, after a pause, instead of with QTRY_COMPARE: in the rows that
        // expect no card a retrying comparison would pass at once, before a wrongly shown card
        // could appear.
        QTest::qWait(20);
        QCOMPARE(window.overlay->cardShown(), shown);
        if (!shown)
            return;
        QCOMPARE(window.text("update-card-title"), QStringLiteral("发现新版本"));
        QCOMPARE(window.text("update-card-description"), QStringLiteral("quorvel 可更新至版本 1.6.0"));
        QCOMPARE(window.text("update-card-note"),
                 QStringLiteral("quorvel 1.6.0：改进了工作台的收款确认倒计时，并修复了若干问题。"));
        QCOMPARE(window.text("update-card-later"), QStringLiteral("稍后"));
        QCOMPARE(window.text("update-card-action"), QStringLiteral("立即更新"));
        QCOMPARE(window.find<QPushButton>("update-card-close")->toolTip(), QStringLiteral("稍后"));
        QVERIFY(!window.shows("update-card-progress"));
        QVERIFY(!window.shows("update-card-failure"));
    }

    void laterHidesTheCardForTheRun_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Later") << "update-card-later";
        QTest::newRow("close button") << "update-card-close";
    }

    void laterHidesTheCardForTheRun() {
        QFETCH(QString, button);
        UpdateFixture fixture;
        UpdateHost host(fixture);
        auto controller = makeController(fixture);
        Window window(controller.get(), en);
        QVERIFY(window.show());
        QTRY_VERIFY(window.overlay->cardShown());
        click(window.find<QPushButton>(button.toLatin1().constData()));
        QTRY_VERIFY(!window.overlay->cardShown());
        // Hiding the card is not enough: the overlay also has to remember the dismissal, otherwise
        // the next status change could bring the card back.
        QVERIFY(!window.overlay->mayShowCard());
        // Later changes that bring no release on offer leave it hidden.
        host.manifest = QStringLiteral("fail");
        // The task succeeds although the check fails: the failure is reported through the
        // controller's status, which is why both are looked at.
        QVERIFY(runTask(controller->check()).succeeded());
        QCOMPARE(controller->status(), Status::failed);
        QTest::qWait(20);
        QVERIFY(!window.overlay->cardShown());
        QCOMPARE(controller->status(), Status::failed);
    }

    void downloadShowsItsProgress() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        // Chunks of 424, 1 and 575 bytes, with 700 ms to see each step. The single byte tests the
        // rounding: 42.4 becomes 42%, while 42.5 becomes 43%; cutting off the decimals would leave
        // the text at 42%.
        host.pieces = {424, 1};
        host.pieceDelayMs = 700;
        auto controller = makeController(fixture);
        Window window(controller.get(), en);
        QVERIFY(window.show());
        QTRY_VERIFY(window.overlay->cardShown());
        click(window.find<QPushButton>("update-card-action"));

        // Busy: neither the close button nor the buttons, so it can be neither dismissed nor
        // started twice.
        QTRY_COMPARE(window.text("update-card-progress-text"), QStringLiteral("Secure download 0%"));
        QVERIFY(window.shows("update-card-progress"));
        QVERIFY(!window.shows("update-card-close"));
        QVERIFY(!window.shows("update-card-buttons"));
        QTRY_COMPARE(window.text("update-card-progress-text"), QStringLiteral("Secure download 42%"));
        QCOMPARE(controller->progress(), 0.424);
        // The bar counts in thousandths, so it moves more finely than the whole percentages of the
        // text.
        QCOMPARE(window.find<QProgressBar>("update-card-progress")->value(), 424);
        QTRY_COMPARE(window.text("update-card-progress-text"), QStringLiteral("Secure download 43%"));
        QCOMPARE(controller->progress(), 0.425);

        QTRY_COMPARE(controller->status(), Status::installing);
        QTest::qWait(20);
        QCOMPARE(window.text("update-card-progress-text"),
                 QStringLiteral("Verified. Installing and restarting…"));
        QCOMPARE(window.find<QProgressBar>("update-card-progress")->maximum(), 0); // running without a value
        QVERIFY(!window.shows("update-card-buttons"));
        // The run ends with exactly one exit request, with code 0; a second one would make the
        // list longer.
        QTRY_COMPARE(fixture.exitCodes, QList<int>{0});
    }

    void failedDownloadOffersARetry() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        host.corrupt = true;
        auto controller = makeController(fixture);
        Window window(controller.get(), zh);
        QVERIFY(window.show());
        QTRY_VERIFY(window.overlay->cardShown());
        click(window.find<QPushButton>("update-card-action"));
        QTRY_COMPARE(controller->status(), Status::failed);
        QTest::qWait(20);
        // The status is the same as after a failed check, which shows no card. Here the member has
        // started the update, so the card has to stay and say what happened.
        QVERIFY(window.overlay->cardShown());
        QVERIFY(window.shows("update-card-failure"));
        QCOMPARE(window.text("update-card-failure"), QStringLiteral("更新未完成，请检查网络后重试。"));
        QVERIFY(
            containsColor(window.find<QLabel>("update-card-failure")->grab().toImage(), QColor(0xE5484D)));
        QCOMPARE(window.text("update-card-action"), QStringLiteral("重试更新"));
        QVERIFY(window.shows("update-card-close"));

        // The retry starts over at 0 %.
        host.corrupt = false;
        // 100 of 1000 bytes is the 10% awaited below. The first attempt had no pieces, so these
        // fields matter to the retry only.
        host.pieces = {100};
        host.pieceDelayMs = 500;
        click(window.find<QPushButton>("update-card-action"));
        QTRY_COMPARE(window.text("update-card-progress-text"), QStringLiteral("正在安全下载 0%"));
        QVERIFY(!window.shows("update-card-failure"));
        QTRY_COMPARE(window.text("update-card-progress-text"), QStringLiteral("正在安全下载 10%"));
        QTRY_COMPARE(controller->status(), Status::installing);
    }

    void noteInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("notes");
        QTest::addColumn<QString>("expected");
        // The notes hold both English and Chinese, so the row settles which of the two stands in
        // for a missing language.
        QTest::newRow("Filipino falls back to English")
            << "fil" << QByteArray(R"({"en": "Several fixes.", "zh": "修复"})") << "Several fixes.";
        QTest::newRow("Filipino note")
            << "fil" << QByteArray(R"({"en": "Several fixes.", "fil": "Mga pag-aayos."})")
            << "Mga pag-aayos.";
        QTest::newRow("Thai note") << "th" << QByteArray(R"({"en": "Several fixes.", "th": "แก้ไขปัญหา"})")
                                   << "แก้ไขปัญหา";
        QTest::newRow("white space trimmed")
            << "en" << QByteArray(R"({"en": "\n  Several fixes.  \n"})") << "Several fixes.";
        // Trimming leaves nothing, and an empty note has to hide its label rather than leave a
        // blank line in the card.
        QTest::newRow("only white space") << "en" << QByteArray(R"({"en": "  \n "})") << "";
        QTest::newRow("no notes") << "fil" << QByteArray("{}") << "";
    }

    void noteInTheInterfaceLanguage() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, notes);
        QFETCH(QString, expected);
        UpdateFixture fixture;
        UpdateHost host(fixture);
        // Replaces the host's notes in six languages. This has to come before the window is shown,
        // because the manifest is fetched soon after the first frame.
        host.notes = Json::parse(notes.toStdString());
        auto controller = makeController(fixture);
        Window window(controller.get(), QLocale(locale));
        QVERIFY(window.show());
        QTRY_VERIFY(window.overlay->cardShown());
        QCOMPARE(window.card()->noteText(), expected);
        QCOMPARE(window.shows("update-card-note"), !expected.isEmpty());
    }

    // Below 540 the card fills the window less 16 on either side: 539 - 32 = 507. From 540 on it
    // is 420 wide and keeps to the right: 540 - 16 - 420 = 104. The rows 539 and 540 hold the two
    // sides of that limit.
    void placement_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("expected"); // height ignored
        QTest::newRow("500") << 500 << QRect(16, 16, 468, 0);
        QTest::newRow("539") << 539 << QRect(16, 16, 507, 0);
        QTest::newRow("540") << 540 << QRect(104, 16, 420, 0);
        QTest::newRow("980") << 980 << QRect(544, 16, 420, 0);
        QTest::newRow("1200") << 1200 << QRect(764, 16, 420, 0);
        QTest::newRow("1440") << 1440 << QRect(1004, 16, 420, 0);
    }

    void placement() {
        QFETCH(int, width);
        QFETCH(QRect, expected);
        UpdateFixture fixture;
        UpdateHost host(fixture);
        auto controller = makeController(fixture);
        Window window(controller.get(), en, {1440, 900});
        QVERIFY(window.show());
        QTRY_VERIFY(window.overlay->cardShown());
        // The card already stands at 1440 when the width changes, so this tests moving a visible
        // card, not only its first placement. From 540 up its width is 420 before and after, so
        // the wait below passes at once and the position must already be right.
        window.overlay->resize(width, 700);
        QTRY_COMPARE(window.box().width(), expected.width());
        QCOMPARE(window.box().topLeft(), expected.topLeft());
        // QRect::right() is the last column inside the box, hence the extra 1: at 540 the box runs
        // from 104 to 523, which is 540 - 16 - 1.
        QCOMPARE(window.box().right(), width - 16 - 1);
        // Everything in the card fits its width.
        for (QWidget *child : window.card()->findChildren<QWidget *>()) {
            if (child->isVisibleTo(window.card()))
                QVERIFY2(window.card()->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    void cardFloatsAboveDialogsOpenedLater() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        auto controller = makeController(fixture);
        // The overlay inside a window, as in the application; a dialog opens over the window.
        QWidget top;
        top.resize(1200, 800);
        auto *screens = new QWidget;
        auto *overlay = new WindowsUpdateOverlay(controller.get(), en, screens, &top);
        // The outer window has no layout, so the overlay is given its full area by hand.
        overlay->setGeometry(top.rect());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QTRY_VERIFY(overlay->cardShown());
        // The card is a child of the outer window and not of the overlay, so its stacking order is
        // decided among that window's children.
        QCOMPARE(overlay->card()->parentWidget(), &top);

        auto *dialog = new AppDialog(1000);
        dialog->setTitle(QStringLiteral("A dialog as wide as the window"));
        dialog->addButton(QStringLiteral("filled"));
        DialogHost::of(screens)->open(dialog, screens);
        QTest::qWait(20);
        QVERIFY(dialog->isVisible());
        QPushButton *later = overlay->card()->findChild<QPushButton *>("update-card-later");
        const QPoint point = later->mapTo(&top, later->rect().center());
        // childAt() gives the topmost widget at the point, so it returns the button only when no
        // part of the dialog lies over it.
        QCOMPARE(top.childAt(point), later);
        // A dialog opened again later, while the card shows.
        dialog->reject();
        QVERIFY(runTask(controller->check()).succeeded());
        QTRY_VERIFY(overlay->cardShown());
        auto *second = new AppDialog(1000);
        second->setTitle(QStringLiteral("Another dialog"));
        DialogHost::of(screens)->open(second, screens);
        QTest::qWait(20);
        QVERIFY(second->isVisible());
        // Uses the point worked out before the first dialog, so it also holds that the card has
        // not moved in between.
        QCOMPARE(top.childAt(point), later);

        click(later);
        QTRY_VERIFY(!overlay->cardShown());
        // The click must reach the card alone: the dialog underneath stays open and has no result
        // yet.
        QVERIFY(!second->isFinished());
    }

    void languageAndControllerCanChange() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        auto first = makeController(fixture);
        Window window(first.get(), zh);
        QVERIFY(window.show());
        QTRY_VERIFY(window.overlay->cardShown());
        // Changes the language while the card is showing; the title and the note have to follow
        // without another check.
        window.overlay->setLocale(en);
        QTRY_COMPARE(window.text("update-card-title"), QStringLiteral("Update available"));
        QCOMPARE(window.text("update-card-note"),
                 QStringLiteral(
                     "quorvel 1.6.0: a clearer receipt countdown on the workbench, and several fixes."));

        // Another controller: the listener moves; the old one is no longer followed.
        UpdateFixture other;
        UpdateHost otherHost(other);
        otherHost.manifest = QStringLiteral("current");
        auto second = makeController(other);
        window.overlay->setController(second.get());
        QTRY_VERIFY(!window.overlay->cardShown()); // idle: nothing to show
        // The first controller goes through a whole update, with all its status changes. If the
        // overlay were still listening to it, the card would appear again.
        QVERIFY(runTask(first->downloadAndInstall()).succeeded());
        QTest::qWait(20);
        QVERIFY(!window.overlay->cardShown());
        QVERIFY(runTask(second->check()).succeeded());
        QTest::qWait(20);
        QVERIFY(!window.overlay->cardShown());
        // The overlay never disposes of a controller.
        QVERIFY(!first->service()->httpClient()->isClosed());
    }

    // Every state of the card in the six languages at both window sizes: every text fits, nothing
    // overlaps, and a picture of each goes to <build>/screens.
    void cardTextsFit_data() { addLanguageSizeRows(); }

    void cardTextsFit() {
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        UpdateFixture fixture;
        UpdateHost host(fixture);
        // The first download has to fail so that the failed state can be pictured; the retry
        // further down is served intact.
        host.corrupt = true;
        auto controller = makeController(fixture);
        Window window(controller.get(), locale, size);
        showAt(window.overlay, size);
        QTRY_COMPARE(controller->status(), Status::available);

        // Takes the picture and measures the texts for one state. A failed check inside returns
        // from the lambda only, so the states after it are still run.
        const auto check = [&](const QString &state) {
            QTRY_VERIFY(window.overlay->cardShown());
            QTest::qWait(20);
            saveScreenshot(window.overlay,
                           QStringLiteral("update-card-%1 %2").arg(state, QTest::currentDataTag()));
            QVERIFY_TEXT_FITS(window.overlay);
        };
        check(QStringLiteral("available"));
        // As with a failed check, the task itself succeeds and the status carries the failure.
        QVERIFY(runTask(controller->downloadAndInstall()).succeeded());
        QCOMPARE(controller->status(), Status::failed);
        check(QStringLiteral("failed"));

        host.corrupt = false;
        // Holds the body at 424 of 1000 bytes for 700 ms, which leaves time to picture the
        // downloading state before the rest arrives.
        host.pieces = {424};
        host.pieceDelayMs = 700;
        // The task is kept and not awaited yet, so the test can look at the card in the middle of
        // the download. It is handed to runTask at the end, which waits for it to finish.
        auto download = controller->downloadAndInstall();
        QTRY_COMPARE(controller->progress(), 0.424);
        check(QStringLiteral("downloading"));
        QTRY_COMPARE_WITH_TIMEOUT(controller->status(), Status::installing, 5000);
        check(QStringLiteral("installing"));
        QVERIFY(runTask(std::move(download)).succeeded());
    }
};

// Supplies main() and the application object that initTestCase reaches through qApp. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestUpdateOverlay)
#include "tst_update_overlay.moc"
