// One version number: the project's version and build number (CMakeLists.txt, given to this test by
// CMake) against every place that names them. The files made from them are read as the build made
// them; the files that cannot be made from them (vcpkg.json, read before CMake runs; the Debian
// changelog and the AppStream release, written by hand) must agree; and no source writes the version
// out where it should come from the build.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString version = QStringLiteral(QUORVEL_EXPECTED_VERSION);
const QString build = QString::number(QUORVEL_EXPECTED_BUILD);

QString readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString sourceFile(const QString &relative) {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/") + relative;
}

QString buildFile(const QString &relative) {
    return QStringLiteral(QUORVEL_BINARY_DIR "/") + relative;
}

// Every capture of the pattern's first group in the text.
QStringList capturesOf(const QString &text, const QString &pattern) {
    QStringList found;
    QRegularExpressionMatchIterator it =
        QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

} // namespace

class TestVersionNumbers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(),
                 qPrintable(version));
    }

    // Each place: the file, a pattern whose first group is the version there, and what it must read.
    // A place may name it more than once (README); each occurrence must agree, and at least one must
    // be there.
    void everyPlaceAgrees_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        const QString generated = buildFile(QStringLiteral("generated/"));
        QTest::newRow("update check: version") << generated + QStringLiteral("config/build_config.h")
                                               << QStringLiteral("appVersion = \"([^\"]*)\";") << version;
        QTest::newRow("update check: build number") << generated + QStringLiteral("config/build_config.h")
                                                    << QStringLiteral("appBuildNumber = (\\d+);") << build;
        QTest::newRow("version resource: text")
            << generated + QStringLiteral("host/win/version_info.h")
            << QStringLiteral("#define QUORVEL_VERSION_TEXT \"([^\"]*)\"") << version + u'+' + build;
        QTest::newRow("version resource: build number")
            << generated + QStringLiteral("host/win/version_info.h")
            << QStringLiteral("#define QUORVEL_BUILD_NUMBER (\\d+)") << build;
        QTest::newRow("Debian package: version")
            << buildFile(QStringLiteral("CPackConfig.cmake"))
            << QStringLiteral("^set\\(CPACK_PACKAGE_VERSION \"([^\"]*)\"\\)") << version;
        QTest::newRow("Debian changelog: latest entry")
            << sourceFile(QStringLiteral("packaging/debian/changelog"))
            << QStringLiteral("\\Aquorvel \\(([^)]*)\\)") << version + QStringLiteral("-1");
        QTest::newRow("AppStream: latest release")
            << sourceFile(QStringLiteral("packaging/linux/com.lumora.quorvel.metainfo.xml"))
            << QStringLiteral("<releases>\\s*<release version=\"([^\"]*)\"") << version;
        QTest::newRow("README: Debian package name")
            << sourceFile(QStringLiteral("README.md")) << QStringLiteral("quorvel_([0-9.]+)-1_amd64\\.deb")
            << version;
        QTest::newRow("README: installer name")
            << sourceFile(QStringLiteral("README.md"))
            << QStringLiteral("quorvel-windows-x64-([0-9.]+)\\.exe") << version;
    }
    void everyPlaceAgrees() {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QString text = readFile(file);
        QVERIFY2(!text.isEmpty(), qPrintable(file + QStringLiteral(" cannot be read")));
        const QStringList found = capturesOf(text, pattern);
        QVERIFY2(!found.isEmpty(), qPrintable(file + QStringLiteral(" does not name the version")));
        for (const QString &value : found)
            QCOMPARE(value, expected);
    }

    // vcpkg reads its manifest before CMake runs, so its version is written there by hand.
    void vcpkgManifest() {
        const QJsonDocument manifest =
            QJsonDocument::fromJson(readFile(sourceFile(QStringLiteral("vcpkg.json"))).toUtf8());
        QVERIFY(manifest.isObject());
        QCOMPARE(manifest.object().value(QStringLiteral("version")).toString(), version);
    }

    // The templates take the version from the build instead of writing it.
    void templatesUseTheBuildValues_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("update check") << QStringLiteral("app/config/build_config.h.in")
                                      << QStringList{"@PROJECT_VERSION@", "@QUORVEL_BUILD_NUMBER@"};
        QTest::newRow("version resource")
            << QStringLiteral("host/win/version_info.h.in")
            << QStringList{"@PROJECT_VERSION_MAJOR@", "@PROJECT_VERSION_MINOR@", "@PROJECT_VERSION_PATCH@",
                           "@PROJECT_VERSION@", "@QUORVEL_BUILD_NUMBER@"};
        QTest::newRow("resource script")
            << QStringLiteral("host/win/quorvel.rc")
            << QStringList{"#include \"version_info.h\"", "FILEVERSION QUORVEL_VERSION_MAJOR",
                           "PRODUCTVERSION QUORVEL_VERSION_MAJOR", "\"FileVersion\", QUORVEL_VERSION_TEXT",
                           "\"ProductVersion\", QUORVEL_VERSION_TEXT"};
    }
    void templatesUseTheBuildValues() {
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        const QString text = readFile(sourceFile(file));
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        for (const QString &name : names)
            QVERIFY2(text.contains(name), qPrintable(file + QStringLiteral(" lacks ") + name));
    }

    // No source of the program, its installer or its packaging writes the version out: as a quoted
    // text, with the build number, or as the four numbers of a version resource. The two files that
    // must name it are checked above.
    void noSourceWritesTheVersion() {
        const QStringList parts = version.split(u'.');
        const QString quoted = QRegularExpression::escape(u'"' + version + u'"');
        const QString withBuild =
            QRegularExpression::escape(version) + QStringLiteral("[+.]") + build + QStringLiteral("\\b");
        const QString resourceForm = QStringLiteral("\\b") + parts.join(QStringLiteral("\\s*,\\s*")) +
                                     QStringLiteral("\\s*,\\s*") + build + QStringLiteral("\\b");
        const QRegularExpression written(quoted + u'|' + withBuild + u'|' + resourceForm);
        const QStringList exempt{QStringLiteral("packaging/linux/com.lumora.quorvel.metainfo.xml"),
                                 QStringLiteral("packaging/debian/changelog")};
        const QDir root(QStringLiteral(QUORVEL_SOURCE_DIR));
        QStringList files{QStringLiteral("CMakeLists.txt"), QStringLiteral("CMakePresets.json")};
        for (const QString &folder : {QStringLiteral("app"), QStringLiteral("engine"), QStringLiteral("host"),
                                      QStringLiteral("installer"), QStringLiteral("cmake"),
                                      QStringLiteral("packaging"), QStringLiteral("scripts")}) {
            QDirIterator it(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(root.relativeFilePath(it.next()));
        }
        QVERIFY(files.contains(QStringLiteral("app/core/update/windows_update_controller.cpp")));
        QStringList offenders;
        for (const QString &file : files) {
            if (exempt.contains(file) || file.endsWith(QLatin1String(".ico")) ||
                file.endsWith(QLatin1String(".png")))
                continue;
            const QString text = readFile(root.filePath(file));
            const QRegularExpressionMatch match = written.match(text);
            if (match.hasMatch())
                offenders.append(file + QStringLiteral(": ") + match.captured(0));
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestVersionNumbers)
#include "tst_version_numbers.moc"
