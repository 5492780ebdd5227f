/*
 * Checks that AppLibrary loads an application library from a data folder and hands out an entry
 * point that can be called, and that a failed load leaves a null entry point and an error text
 * naming the cause. The fixture's entry point appends "entered" to the launch arguments, which
 * proves that it ran.
 */
#include <QtTest>

#include "engine/app_library.h"

using namespace quorvel;

class AppLibraryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsAndStartsTheEntryPoint() {
        AppLibrary library;
        QVERIFY2(library.load(QUORVEL_FIXTURE_DATA_DIR), qPrintable(library.errorString()));
        QVERIFY(library.errorString().isEmpty());
        AppLaunch launch;
        launch.arguments = {"--flag"};
        library.entryPoint()(&launch);
        // The flag set before the call still comes first, so the entry point worked on the
        // caller's own AppLaunch.
        QCOMPARE(launch.arguments, (QStringList{"--flag", "entered"}));
    }

    void failuresSayWhatIsMissing_data() {
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no library") << QDir::temp().filePath("quorvel-no-such-folder")
                                    << "could not be loaded";
        QTest::newRow("no entry point")
            << QString(QUORVEL_FIXTURE_NO_ENTRY_DIR) << "has no entry point quorvel_app_main";
    }
    void failuresSayWhatIsMissing() {
        QFETCH(QString, dataDir);
        QFETCH(QString, expected);
        AppLibrary library;
        QVERIFY(!library.load(dataDir));
        QVERIFY(library.entryPoint() == nullptr);
        QVERIFY2(library.errorString().contains(expected), qPrintable(library.errorString()));
    }

    void defaultDataDirIsBesideTheExecutable() {
        QCOMPARE(AppLibrary::defaultDataDir(), QCoreApplication::applicationDirPath() + "/data");
    }
};

QTEST_GUILESS_MAIN(AppLibraryTest)
#include "tst_app_library.moc"
