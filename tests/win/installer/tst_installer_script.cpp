// The Inno Setup script of the Windows installer, read as Inno Setup reads it (sections, [Setup]
// directives, entries of "Name: value" parameters, the preprocessor's #define defaults). Inno Setup
// does not run here, so these checks hold what the self-update relies on: the file name it
// downloads, a per-user installation it can replace without rights, and a restart after
// "/AUTOUPDATE=1" that also happens in very silent mode and starts the program only once.
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString readSource(const QString &relativePath) {
    QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// One entry of a section such as [Run]: its parameters by lower-case name.
using Entry = QHash<QString, QString>;

struct InstallerScript {
    QHash<QString, QString> defines;       // #define Name "value" (the first one of each name)
    QHash<QString, QString> setup;         // [Setup] directives by lower-case name
    QHash<QString, QList<Entry>> sections; // entries by lower-case section name
    QString code;                          // the [Code] section as written

    // Replaces {#Name} with the value of the preprocessor define.
    QString expand(QString text) const {
        static const QRegularExpression use(QStringLiteral("\\{#(\\w+)\\}"));
        QRegularExpressionMatch match;
        while ((match = use.match(text)).hasMatch())
            text.replace(match.capturedStart(), match.capturedLength(), defines.value(match.captured(1)));
        return text;
    }
};

// Splits "Name: value; Name: "quoted; value"" into parameters.
Entry parseEntry(const QString &line) {
    Entry entry;
    QStringList parts;
    QString current;
    bool quoted = false;
    for (const QChar ch : line) {
        if (ch == u'"')
            quoted = !quoted;
        if (ch == u';' && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    parts.append(current);
    for (const QString &part : parts) {
        const qsizetype colon = part.indexOf(u':');
        if (colon < 0)
            continue;
        QString value = part.mid(colon + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        entry.insert(part.left(colon).trimmed().toLower(), value);
    }
    return entry;
}

InstallerScript parseScript(const QString &text) {
    static const QRegularExpression define(QStringLiteral("^#\\s*define\\s+(\\w+)\\s+\"([^\"]*)\""));
    static const QRegularExpression sectionHeader(QStringLiteral("^\\[(\\w+)\\]$"));
    InstallerScript script;
    QString section;
    for (const QString &rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        const QRegularExpressionMatch header = sectionHeader.match(line);
        if (header.hasMatch()) {
            section = header.captured(1).toLower();
            continue;
        }
        if (section == QLatin1String("code")) {
            script.code += rawLine + u'\n';
            continue;
        }
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'#')) {
            const QRegularExpressionMatch match = define.match(line);
            if (match.hasMatch() && !script.defines.contains(match.captured(1)))
                script.defines.insert(match.captured(1), match.captured(2));
            continue;
        }
        if (section == QLatin1String("setup")) {
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0)
                script.setup.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
        } else if (!section.isEmpty()) {
            script.sections[section].append(parseEntry(line));
        }
    }
    return script;
}

QStringList flagsOf(const Entry &entry) {
    return entry.value(QStringLiteral("flags")).toLower().split(u' ', Qt::SkipEmptyParts);
}

bool startsTheProgram(const Entry &entry) {
    return entry.value(QStringLiteral("filename"))
               .compare(QStringLiteral("{app}\\quorvel.exe"), Qt::CaseInsensitive) == 0;
}

} // namespace

class TestInstallerScript : public QObject {
    Q_OBJECT

private:
    InstallerScript _script;

private Q_SLOTS:
    void initTestCase() {
        const QString text = readSource(QStringLiteral("installer/quorvel.iss"));
        QVERIFY2(!text.isEmpty(), "installer/quorvel.iss cannot be read");
        _script = parseScript(text);
        QVERIFY(!_script.setup.isEmpty());
    }

    // The self-update downloads "quorvel-windows-x64-" + version + ".exe": the installer must carry
    // that name for the version CMake builds, and the version and build number of quorvel.exe's
    // resource. Both come from the installer target's /D defines (CMakeLists.txt), never from the
    // script itself.
    void versionAndFileName() {
        for (const char *name : {"AppVersion", "AppBuild"})
            QVERIFY2(!_script.defines.contains(QLatin1String(name)),
                     qPrintable(QStringLiteral("the script defines its own ") + QLatin1String(name)));
        InstallerScript built = _script;
        for (const QString &define : QStringLiteral(QUORVEL_INSTALLER_DEFINES).split(u'|')) {
            const qsizetype equals = define.indexOf(u'=');
            QVERIFY2(equals > 0, qPrintable(define));
            built.defines.insert(define.left(equals), define.mid(equals + 1));
        }
        const QString version = QStringLiteral(QUORVEL_EXPECTED_VERSION);
        const QString build = QString::number(QUORVEL_EXPECTED_BUILD);
        QCOMPARE(built.expand(built.setup.value(QStringLiteral("outputbasefilename"))),
                 QStringLiteral("quorvel-windows-x64-") + version);
        QCOMPARE(built.expand(built.setup.value(QStringLiteral("appversion"))), version);
        QCOMPARE(built.expand(built.setup.value(QStringLiteral("versioninfoversion"))),
                 version + u'.' + build);
    }

    // Per user, with its uninstaller registered, replaceable by the member's own self-update, and
    // one identity across versions so an update installs over the old files.
    void perUserInstallation() {
        QCOMPARE(_script.setup.value(QStringLiteral("privilegesrequired")).toLower(),
                 QStringLiteral("lowest"));
        QVERIFY2(!_script.setup.contains(QStringLiteral("privilegesrequiredoverridesallowed")),
                 "an all-users installation could not be replaced by the self-update");
        QVERIFY(
            _script.setup.value(QStringLiteral("defaultdirname")).startsWith(QStringLiteral("{autopf}\\")));
        QVERIFY(_script.setup.value(QStringLiteral("uninstallable"), QStringLiteral("yes")).toLower() !=
                QStringLiteral("no"));
        const QRegularExpression fixedGuid(
            QStringLiteral("^\\{\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
        QVERIFY2(fixedGuid.match(_script.setup.value(QStringLiteral("appid"))).hasMatch(),
                 "AppId must be one fixed GUID");
    }

    // "/CLOSEAPPLICATIONS" works only while the script lets Setup close applications; the Restart
    // Manager must not restart them as well, or the program would start twice after an update.
    void closesTheRunningProgram() {
        const QString close =
            _script.setup.value(QStringLiteral("closeapplications"), QStringLiteral("yes")).toLower();
        QVERIFY2(close == QStringLiteral("yes") || close == QStringLiteral("force"), qPrintable(close));
        QCOMPARE(_script.setup.value(QStringLiteral("restartapplications")).toLower(), QStringLiteral("no"));
    }

    // After "/AUTOUPDATE=1" the program starts again exactly once: one entry checked by the
    // parameter, run in very silent mode and not waited for; every other entry that starts the
    // program is skipped when silent.
    void restartsAfterAutomaticUpdate() {
        int restarts = 0;
        for (const Entry &entry : _script.sections.value(QStringLiteral("run"))) {
            if (!startsTheProgram(entry))
                continue;
            const QStringList flags = flagsOf(entry);
            if (entry.value(QStringLiteral("check")) == QStringLiteral("IsAutoUpdate")) {
                ++restarts;
                QVERIFY2(flags.contains(QStringLiteral("nowait")), "Setup would wait until the program ends");
                for (const QString &blocking :
                     {QStringLiteral("skipifsilent"), QStringLiteral("postinstall"),
                      QStringLiteral("unchecked"), QStringLiteral("waituntilterminated")})
                    QVERIFY2(!flags.contains(blocking), qPrintable(blocking));
            } else {
                QVERIFY2(flags.contains(QStringLiteral("skipifsilent")),
                         "a second start of the program during a silent update");
            }
        }
        QCOMPARE(restarts, 1);

        const QRegularExpression check(
            QStringLiteral("function\\s+IsAutoUpdate\\s*:\\s*Boolean;\\s*begin\\s*Result\\s*:=\\s*"
                           "ExpandConstant\\('\\{param:AUTOUPDATE\\|0\\}'\\)\\s*=\\s*'1';\\s*end;"),
            QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(check.match(_script.code).hasMatch(), "IsAutoUpdate must be true exactly for /AUTOUPDATE=1");
    }

    // The host finds the application library in data\ beside quorvel.exe: the staged folder is
    // installed as a whole into the program folder.
    void installsTheStagedFolder() {
        bool staged = false;
        for (const Entry &entry : _script.sections.value(QStringLiteral("files"))) {
            if (entry.value(QStringLiteral("source")) != QStringLiteral("{#StageDir}\\*"))
                continue;
            staged = true;
            QCOMPARE(entry.value(QStringLiteral("destdir")), QStringLiteral("{app}"));
            QVERIFY(flagsOf(entry).contains(QStringLiteral("recursesubdirs")));
        }
        QVERIFY(staged);
    }
};

QTEST_GUILESS_MAIN(TestInstallerScript)
#include "tst_installer_script.moc"
