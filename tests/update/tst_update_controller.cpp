// The update controller's state machine over a real update service and a loopback server standing
// in for the update hosts: the transitions, the guards against overlapping work, the progress it
// reports, and that it never passes a failure on.
#include "core/update/update_failure_text.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_service.h"
#include "support/task_runner.h"
#include "update_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Status = WindowsUpdateStatus;

// There is no default branch, so a compiler that warns about unhandled enumerators can point here
// when a status is added. Until it gets a case, such a status comes out as a null string and the
// trail comparisons fail.
QString nameOf(Status status) {
    switch (status) {
    case Status::idle:
        return QStringLiteral("idle");
    case Status::checking:
        return QStringLiteral("checking");
    case Status::upToDate:
        return QStringLiteral("upToDate");
    case Status::available:
        return QStringLiteral("available");
    case Status::downloading:
        return QStringLiteral("downloading");
    case Status::installing:
        return QStringLiteral("installing");
    case Status::failed:
        return QStringLiteral("failed");
    }
    return {};
}

// Large enough to be cut into three chunks by the host below: 20000, 20000 and the remaining 10000
// bytes.
constexpr qint64 installerSize = 50000;

// The server side of one scenario: what the manifest and each installer request get.
struct UpdateHost {
    // The handler captures this, so the host must stay at its address for as long as the server
    // can still deliver requests. That is why each test keeps it as a local next to the fixture.
    explicit UpdateHost(UpdateFixture &fixture) : fixture(fixture), installer(installerBytes(installerSize)) {
        fixture.server.setHandler(
            fixture.signing([this](const RecordedRequest &request) { return answer(request); }));
    }

    // Any path other than the manifest's counts as an installer request. The tests that expect
    // exactly one installer request therefore rely on the signing wrapper answering the signature
    // request itself.
    FakeResponse answer(const RecordedRequest &request) {
        if (request.path == QLatin1String("/downloads/windows-update.json")) {
            ++manifestRequests;
            // Each request uses up one entry, so the lists script the answers in request order. A
            // request the controller should have suppressed would also shift every later answer.
            const QString kind = manifests.isEmpty() ? QStringLiteral("newer") : manifests.takeFirst();
            // The counter has already gone up, so failed requests are counted too. This answer
            // leaves before manifestDelayMs is applied and is sent without that delay.
            if (kind == QLatin1String("fail"))
                return FakeResponse::raw(500, "down");
            // Any word other than "current" yields version 1.6.0 with build 18, so a misspelt
            // entry behaves like "newer".
            const QString version =
                kind == QLatin1String("current") ? QStringLiteral("1.5.2") : QStringLiteral("1.6.0");
            const qint64 build = kind == QLatin1String("current") ? 17 : 18;
            // The manifest is built from the intact installer even when the next download is
            // scripted to be corrupt; that mismatch is what makes the download fail.
            FakeResponse response = FakeResponse::json(200, dump(manifestFor(installer, version, build)));
            response.headDelayMs = manifestDelayMs;
            return response;
        }
        ++installerRequests;
        const QString kind = installers.isEmpty() ? QStringLiteral("ok") : installers.takeFirst();
        // A shared copy that detaches on the first write, so corrupting it leaves the installer
        // member intact for a later "ok" answer.
        QByteArray body = installer;
        if (kind == QLatin1String("corrupt"))
            body[0] = char(body[0] ^ 0x20);
        FakeResponse response = FakeResponse::raw(200, QByteArray(), "application/octet-stream");
        // For 50000 bytes this gives 20000, 20000 and 10000. A corrupt body has one flipped bit
        // but the same length, so it arrives in full and differs only in content.
        response.chunks = {body.left(20000), body.mid(20000, 20000), body.mid(40000)};
        response.chunkDelayMs = chunkDelayMs;
        return response;
    }

    UpdateFixture &fixture;
    QByteArray installer;
    QStringList manifests;  // "newer", "current", "fail"; "newer" once the list is used up
    QStringList installers; // "ok", "corrupt"
    int manifestDelayMs = 0;
    // The pause between chunks lets progress be reported in steps; tests that need to act in
    // mid-download raise it.
    int chunkDelayMs = 30;
    int manifestRequests = 0;
    int installerRequests = 0;
};

// Every status the controller notified, consecutive repeats (progress reports) folded into one.
struct StatusTrail {
    // The status at the time of connecting is not recorded, only later notifications. The
    // controller is the connection's context, so the connection ends with the controller and not
    // with the trail: the trail must not be moved, and must not be gone while notifications can
    // still come.
    explicit StatusTrail(WindowsUpdateController &controller) {
        QObject::connect(&controller, &WindowsUpdateController::changed, &controller, [this, &controller] {
            const QString name = nameOf(controller.status());
            // Only neighbours are folded: checking, available, checking, available stays four
            // entries, while three reports during one download become a single "downloading".
            if (statuses.isEmpty() || statuses.last() != name)
                statuses.append(name);
            // Progress is not folded, so repeated values within one status stay visible to the
            // ordering check.
            progress.append(controller.progress());
            ++notifications;
        });
    }
    QStringList statuses;
    QList<double> progress;
    int notifications = 0;
};

// Handing out a unique_ptr lets a test destroy the controller in the middle of an operation.
std::unique_ptr<WindowsUpdateController> makeController(UpdateFixture &fixture) {
    return std::make_unique<WindowsUpdateController>(fixture.makeService());
}

} // namespace

class TestUpdateController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The two lists script the host, the actions run one after another, and expected is the folded
    // trail. The launches column counts attempts to start the installer, including one that fails.
    void transitions_data() {
        QTest::addColumn<QStringList>("manifests");
        QTest::addColumn<QStringList>("installers");
        QTest::addColumn<bool>("launcherSucceeds");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("launches");

        QTest::newRow("newer build") << QStringList{"newer"} << QStringList{} << true << QStringList{"check"}
                                     << QStringList{"checking", "available"} << 0;
        QTest::newRow("up to date") << QStringList{"current"} << QStringList{} << true << QStringList{"check"}
                                    << QStringList{"checking", "upToDate"} << 0;
        QTest::newRow("check fails") << QStringList{"fail"} << QStringList{} << true << QStringList{"check"}
                                     << QStringList{"checking", "failed"} << 0;
        QTest::newRow("download and install")
            << QStringList{"newer"} << QStringList{"ok"} << true << QStringList{"check", "download"}
            << QStringList{"checking", "available", "downloading", "installing"} << 1;
        // The corrupt body is rejected before "installing" is ever notified, hence no launch
        // attempt.
        QTest::newRow("download fails")
            << QStringList{"newer"} << QStringList{"corrupt"} << true << QStringList{"check", "download"}
            << QStringList{"checking", "available", "downloading", "failed"} << 0;
        // "installing" is notified before the launcher's result is known, so a launch that fails
        // adds "failed" after it and still counts as one attempt.
        QTest::newRow("installer cannot start")
            << QStringList{"newer"} << QStringList{"ok"} << false << QStringList{"check", "download"}
            << QStringList{"checking", "available", "downloading", "installing", "failed"} << 1;
        // The second download needs no new check: the release survives the failure, and the trail
        // goes straight from "failed" to "downloading".
        QTest::newRow("retry after a failed download")
            << QStringList{"newer"} << QStringList{"corrupt", "ok"} << true
            << QStringList{"check", "download", "download"}
            << QStringList{"checking", "available", "downloading", "failed", "downloading", "installing"}
            << 1;
        // The same build 18 is offered twice and accepted both times, so a build equal to the
        // accepted one is not treated as a replay.
        QTest::newRow("check again") << QStringList{"newer", "newer"} << QStringList{} << true
                                     << QStringList{"check", "check"}
                                     << QStringList{"checking", "available", "checking", "available"} << 0;
        // Build 18 was offered and accepted; an offer of build 17 afterwards is a replay.
        QTest::newRow("lower build after a newer one")
            << QStringList{"newer", "current"} << QStringList{} << true << QStringList{"check", "check"}
            << QStringList{"checking", "available", "checking", "failed"} << 0;
        // A check that fails leaves the earlier release in place, so the download still has
        // something to fetch.
        QTest::newRow("download after a failed second check")
            << QStringList{"newer", "fail"} << QStringList{"ok"} << true
            << QStringList{"check", "check", "download"}
            << QStringList{"checking", "available", "checking", "failed", "downloading", "installing"} << 1;
        // Both downloads find no release, one before any check and one after an up-to-date answer.
        // Neither notifies a status, which is why the trail begins with "checking" and ends with
        // "upToDate".
        QTest::newRow("download without a release")
            << QStringList{"current"} << QStringList{} << true << QStringList{"download", "check", "download"}
            << QStringList{"checking", "upToDate"} << 0;
    }

    void transitions() {
        QFETCH(QStringList, manifests);
        QFETCH(QStringList, installers);
        QFETCH(bool, launcherSucceeds);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, expected);
        QFETCH(int, launches);
        UpdateFixture fixture;
        fixture.launcherSucceeds = launcherSucceeds;
        UpdateHost host(fixture);
        host.manifests = manifests;
        host.installers = installers;
        auto controller = makeController(fixture);
        StatusTrail trail(*controller);
        // Each action runs to its end before the next begins; overlapping calls have their own
        // test. Any word other than "check" starts a download.
        for (const QString &action : actions) {
            // Neither operation ever fails.
            const auto outcome = runTask(action == QLatin1String("check") ? controller->check()
                                                                          : controller->downloadAndInstall());
            QVERIFY(outcome.succeeded());
        }
        QCOMPARE(trail.statuses, expected);
        QCOMPARE(fixture.launchedPrograms.size(), launches);
        // An exit with code 0 is expected only when the installer really started. In the row where
        // it cannot start, launches is 1 but launcherSucceeds is false, so the list must be empty.
        QCOMPARE(fixture.exitCodes, launches && launcherSucceeds ? QList<int>{0} : QList<int>{});
    }

    void progressRunsFromZeroToOne() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        host.installers = {"corrupt", "ok"};
        auto controller = makeController(fixture);
        QVERIFY(runTask(controller->check()).succeeded());
        // Attached after the check, so the trail holds reports from the downloads only.
        StatusTrail trail(*controller);
        QVERIFY(runTask(controller->downloadAndInstall()).succeeded());
        QCOMPARE(controller->status(), Status::failed);
        // The failed download keeps the progress it had reached. A value above 0 is needed here,
        // or the retry's first report of 0 would not prove a reset.
        const double reached = controller->progress();
        QVERIFY(reached > 0.0);

        // The retry starts at 0 again and climbs with every chunk; installing stands at 1.
        trail.progress.clear();
        // Without clearing, the first attempt's "downloading" and "failed" would still stand in
        // front of the retry's statuses.
        trail.statuses.clear();
        QVERIFY(runTask(controller->downloadAndInstall()).succeeded());
        QCOMPARE(trail.progress.first(), 0.0);
        // The opening 0 and a report for each of the three chunks already make four.
        QVERIFY(trail.progress.size() >= 4);
        // Equal neighbours pass, so 1.0 may be reported by the last chunk and again on installing.
        QVERIFY(std::is_sorted(trail.progress.begin(), trail.progress.end()));
        QCOMPARE(trail.progress.last(), 1.0);
        QCOMPARE(controller->status(), Status::installing);
        QCOMPARE(trail.statuses, QStringList({"downloading", "installing"}));
    }

    void checkIsIgnoredWhileWorkRuns() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        host.manifestDelayMs = 200;
        host.chunkDelayMs = 200;
        auto controller = makeController(fixture);
        StatusTrail trail(*controller);

        // The task is held instead of run, which leaves the check in flight. The status must
        // already be "checking" when the call returns, because the guard against a second call
        // depends on it.
        auto first = controller->check();
        QCOMPARE(controller->status(), Status::checking);
        QVERIFY(runTask(controller->check()).succeeded()); // ignored at once
        QVERIFY(runTask(std::move(first)).succeeded());
        QCOMPARE(host.manifestRequests, 1);
        QCOMPARE(trail.statuses, QStringList({"checking", "available"}));

        auto download = controller->downloadAndInstall();
        QCOMPARE(controller->status(), Status::downloading);
        // A running download blocks both operations; the request counts below show that neither
        // call reached the server.
        QVERIFY(runTask(controller->check()).succeeded());
        QVERIFY(runTask(controller->downloadAndInstall()).succeeded());
        QVERIFY(runTask(std::move(download)).succeeded());
        QCOMPARE(host.manifestRequests, 1);
        QCOMPARE(host.installerRequests, 1);
        QCOMPARE(controller->status(), Status::installing);
        // Installing blocks them as well, although the download task has finished. Otherwise a
        // second installer could be started beside the first.
        QVERIFY(runTask(controller->check()).succeeded());
        QVERIFY(runTask(controller->downloadAndInstall()).succeeded());
        QCOMPARE(host.manifestRequests, 1);
        QCOMPARE(host.installerRequests, 1);
        QCOMPARE(fixture.launchedPrograms.size(), 1);
    }

    void failedCheckKeepsTheRelease() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        host.manifests = {"newer", "fail"};
        auto controller = makeController(fixture);
        QVERIFY(runTask(controller->check()).succeeded());
        QVERIFY(runTask(controller->check()).succeeded());
        QCOMPARE(controller->status(), Status::failed);
        QVERIFY(controller->release());
        // Still the release from the first check, since the second one brought no manifest.
        QCOMPARE(controller->release()->version, QStringLiteral("1.6.0"));
        // An installation that has accepted no manifest yet (build 18 above would make build 17 a
        // replay) and is up to date.
        QVERIFY(QFile::remove(fixture.markPath()));
        // The first two entries have been used up, so this sets the answer for the third check.
        host.manifests = {"current"};
        QVERIFY(runTask(controller->check()).succeeded());
        QCOMPARE(controller->status(), Status::upToDate);
        // Unlike a failed check, a successful one that finds nothing newer drops the release.
        QVERIFY(!controller->release());
    }

    // The failure's code is kept for the card's text, and goes with the failed state.
    void failureCodeIsKept() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        // In order: build 18 is accepted, build 17 is refused as a rollback, the server answers
        // 500, and build 18 is offered again.
        host.manifests = {"newer", "current", "fail", "newer"};
        auto controller = makeController(fixture);
        QVERIFY(runTask(controller->check()).succeeded());
        QCOMPARE(controller->failureCode(), QString());
        QVERIFY(runTask(controller->check()).succeeded());
        QCOMPARE(controller->status(), Status::failed);
        QCOMPARE(controller->failureCode(), QStringLiteral("manifest_rollback"));
        QCOMPARE(updateFailureTextKey(controller->failureCode()), QStringLiteral("updateManifestRollback"));
        QVERIFY(runTask(controller->check()).succeeded());
        // The newer failure replaces the rollback code of the check before it.
        QCOMPARE(controller->failureCode(), QStringLiteral("request_failed"));
        QCOMPARE(updateFailureTextKey(controller->failureCode()), QStringLiteral("updateFailed"));
        QVERIFY(runTask(controller->check()).succeeded());
        QCOMPARE(controller->status(), Status::available);
        QCOMPARE(controller->failureCode(), QString());
    }

    void disposeClosesTheServiceAndFallsSilent() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        // Twice the 1500 ms allowed for the pending task below, so the task can finish in time
        // only if dispose ends the request and does not wait for the answer.
        host.manifestDelayMs = 3000;
        auto controller = makeController(fixture);
        StatusTrail trail(*controller);
        auto pending = controller->check();
        // Makes sure the request has reached the server, so that dispose meets work in flight and
        // not a check that has yet to send anything.
        QVERIFY(fixture.server.waitForRequests(1));
        controller->dispose();
        QVERIFY(runTask(std::move(pending), std::chrono::milliseconds(1500)).succeeded());
        // The status still changes after dispose; only the notification is withheld.
        QCOMPARE(controller->status(), Status::failed);
        QCOMPARE(trail.statuses, QStringList{"checking"}); // nothing notified after dispose
        // A service made separately has its own client, so closing this one does not close a
        // client shared between services.
        QVERIFY(fixture.makeService()->httpClient() != controller->service()->httpClient());
        QVERIFY(controller->service()->httpClient()->isClosed());
    }

    void controllerGoneWhileWorkRuns() {
        UpdateFixture fixture;
        UpdateHost host(fixture);
        // Two pauses of 300 ms between the three chunks keep the download running while the
        // controller is destroyed.
        host.chunkDelayMs = 300;
        auto controller = makeController(fixture);
        QVERIFY(runTask(controller->check()).succeeded());
        auto download = controller->downloadAndInstall();
        QVERIFY(fixture.server.waitForRequests(3)); // the manifest, its signature, the installer
        // The task outlives its controller here, so the rest of the operation must get by without
        // touching it. It still has to complete successfully, leave no partial file and launch
        // nothing.
        controller.reset();
        QVERIFY(runTask(std::move(download), std::chrono::milliseconds(2000)).succeeded());
        QVERIFY(fixture.partialFiles().isEmpty());
        QVERIFY(fixture.launchedPrograms.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUpdateController)
#include "tst_update_controller.moc"
