#pragma once

#include "controller/fake_secure_session.h"
#include "controller/fake_service.h"
#include "core/localization/app_localization.h"
#include "engine/binary_messenger.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <memory>

class QFileDialog;

namespace quorvel {
class AppDialog;
class AppShell;
class DesktopWindow;
class PlatformController;
class ProfilePage;
} // namespace quorvel

namespace quorvel::test {

// The profile as a member meets it: a scripted service, a controller signed in over it (account
// 42, unless `signIn` is false), and the page inside a window of a given size and language, alone
// or as the shell's profile section. The page has loaded its section when the constructor returns
// (unless the service is made to wait). With `buildPage` false the test scripts the service first
// and then calls build().
class ProfileFixture {
public:
    enum class Frame { alone, shell };

    explicit ProfileFixture(QSize windowSize = QSize(1440, 900),
                            const QString &language = QStringLiteral("zh_CN"), Frame frame = Frame::alone,
                            bool signIn = true, bool buildPage = true);
    ~ProfileFixture();

    FakeService service;
    BinaryMessenger messenger;
    FakeSecureSession host{&messenger};
    QTemporaryDir folder;
    AppLocalization scope;
    std::unique_ptr<PlatformController> controller;
    std::unique_ptr<DesktopWindow> desktopWindow;
    std::unique_ptr<QWidget> window;
    AppShell *shell = nullptr;
    ProfilePage *page = nullptr;
    // The locales the page asked the application to switch to.
    QList<QLocale> localeRequests;

    // Builds the page (done by the constructor unless `buildPage` is false there).
    void build(Frame frame = Frame::alone);
    // Lets queued syncs run.
    void settle();
    // Waits until the profile section is loaded and the page shows it.
    bool waitLoaded();
    // Reloads the profile section through the controller.
    bool reload();
    // The dialog open over the page, or null.
    AppDialog *dialog() const;
    template <typename T> T *dialogAs() const { return qobject_cast<T *>(dialog()); }
    // The notice in view: its text and kind ("error", "success", ...), or empty.
    QString noticeText() const;
    QString noticeKind() const;
    void resize(QSize size);

    // Answers of the profile endpoints (JSON texts of the records).
    void setPaymentMethods(const QList<QByteArray> &methods);
    void setDevices(const QList<QByteArray> &devices);
    void setPreferences(const QByteArray &preferences);

    // Records as the service sends them, with some keys replaced.
    static QByteArray qrMethod(const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    static QByteArray accountMethod(const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    static QByteArray device(qint64 id,
                             const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    // Preferences with e-mail on or off and this map.
    static QByteArray preferences(bool emailEnabled, const nlohmann::ordered_json &typeEnabled);

    // Every text a person can read in the window (labels, buttons, fields, painted texts).
    QStringList visibleTexts() const;
};

// Pictures and files for the QR tests.
QByteArray pngBytes(QSize size = QSize(64, 64), QColor color = Qt::black);
QByteArray jpegBytes(QSize size = QSize(64, 64));
// Writes `bytes` to `path` and returns the path.
QString writeFile(const QString &path, const QByteArray &bytes);

// The file dialog the picker shows (a window of its own), once it is open.
QFileDialog *openFileDialog(int timeoutMs = 5000);
// Types `path` into the open file dialog's name field and presses Enter, as a person would.
bool chooseInFileDialog(const QString &path);
// Presses the file dialog's cancel button.
bool cancelFileDialog();

} // namespace quorvel::test
