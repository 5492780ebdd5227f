#pragma once

#include "controller/fake_secure_session.h"
#include "controller/fake_service.h"
#include "core/localization/app_localization.h"
#include "engine/binary_messenger.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <memory>

namespace quorvel {
class AppDialog;
class AppShell;
class DesktopWindow;
class PlatformController;
} // namespace quorvel

namespace quorvel::test {

// One of the three social screens as a member meets it: a scripted service, a controller signed
// in over it (account 42), and the screen in a window of a given size and language, alone or as
// the shell's section (title bar, navigation). The screen has drawn its first frame and its
// section load has ended when the fixture is made.
class SocialFixture {
public:
    enum class Screen { skills, community, messages };
    enum class Frame { alone, shell };

    // `awaitLoad` false: the fixture returns as soon as the first load has started.
    explicit SocialFixture(Screen screen, QSize windowSize = QSize(1440, 900),
                           const QString &language = QStringLiteral("zh_CN"), Frame frame = Frame::alone,
                           bool awaitLoad = true);
    ~SocialFixture();

    FakeService service;
    BinaryMessenger messenger;
    FakeSecureSession host{&messenger};
    QTemporaryDir folder;
    AppLocalization scope;
    std::unique_ptr<PlatformController> controller;
    std::unique_ptr<DesktopWindow> desktopWindow;
    std::unique_ptr<QWidget> window;
    AppShell *shell = nullptr;
    QWidget *page = nullptr;

    template <typename Page> Page *pageAs() const { return qobject_cast<Page *>(page); }
    // The section the screen loads ("skills", "community", "notifications").
    QString section() const;

    // Lets the screen's coalesced sync run.
    void settle();
    // Waits until no load of the screen's section runs, then settles; false when it never ends.
    bool waitForLoad();
    // Runs the screen's section load to its end again (after the service's answers changed).
    bool reload();
    // The dialog open over the screen, or null.
    AppDialog *dialog() const;
    // The notice in view: its text and its kind ("error", "success", "plain", "plain-error"), or empty.
    QString noticeText() const;
    QString noticeKind() const;
    // Makes the window this size and lays it out.
    void resize(QSize size);
    // Saves a picture of the window as <build>/screens/social-<name>.png.
    void screenshot(const QString &name) const;

    // An answer `ms` milliseconds late.
    static FakeResponse late(FakeResponse response, int ms);
    // A refusal in the service's envelope (HTTP 409) with a trace number.
    static FakeResponse refusal(const QString &message, const QByteArray &traceId = "tr-4");

    // Records as the service sends them (JSON text), with some keys replaced.
    using Changes = nlohmann::ordered_json;
    static QByteArray skill(qint64 id, const Changes &changes = Changes::object());
    static QByteArray execution(qint64 id, qint64 skillId, const Changes &changes = Changes::object());
    static QByteArray post(qint64 id, const Changes &changes = Changes::object());
    static QByteArray comment(qint64 authorId, const QString &content);
    static QByteArray leaderboardEntry(qint64 rank, qint64 accountId, qint64 completed);
    static QByteArray notification(qint64 id, const Changes &changes = Changes::object());

private:
    Screen _screen;
};

} // namespace quorvel::test
