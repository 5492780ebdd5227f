#pragma once

#include "controller/fake_secure_session.h"
#include "controller/fake_service.h"
#include "core/localization/app_localization.h"
#include "engine/binary_messenger.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <memory>

namespace quorvel {
class AppDialog;
class DesktopWindow;
class MyTasksPage;
class PlatformController;
class WorkbenchPage;
} // namespace quorvel

namespace quorvel::test {

// The workbench and my-tasks screens as a member meets them: a scripted service, a controller
// signed in over it (account 42), and one of the two screens alone in a window of a given size,
// in a given language.
class WorkbenchFixture {
public:
    enum class Screen { workbench, myTasks };
    // Where the screen stands: alone in the window, or as the shell's section (title bar,
    // navigation), as the member sees it.
    enum class Frame { alone, shell };

    explicit WorkbenchFixture(Screen screen = Screen::workbench, QSize windowSize = QSize(1440, 900),
                              const QString &language = QStringLiteral("zh_CN"), Frame frame = Frame::alone);
    ~WorkbenchFixture();

    FakeService service;
    BinaryMessenger messenger;
    FakeSecureSession host{&messenger};
    QTemporaryDir folder;
    AppLocalization scope;
    std::unique_ptr<PlatformController> controller;
    std::unique_ptr<DesktopWindow> desktopWindow;
    std::unique_ptr<QWidget> window;
    WorkbenchPage *workbench = nullptr;
    MyTasksPage *myTasks = nullptr;

    // Answers the member's trades (JSON objects) of both roles, or the member's tasks; then
    // refresh() shows them.
    void setTrades(const QList<QByteArray> &buyer, const QList<QByteArray> &seller = {});
    void setMyTasks(const QList<QByteArray> &tasks, const QString &nextCursor = QString());
    bool refresh();
    // Lets the screen's coalesced sync run.
    void settle();
    QWidget *screen() const;
    // The dialog open over the screen, or null.
    AppDialog *dialog() const;
    // The notice in view: its text and its kind ("error", "success-green", ...), or empty.
    QString noticeText() const;
    QString noticeKind() const;
    // Requests that reached a path since the fixture was built (or the last clearRequests()).
    int count(const QByteArray &method, const QString &path) const;
    QList<RecordedRequest> requestsTo(const QString &path) const;
    void resize(QSize size);

    // Types `text` into `field` key by key as a person would: line breaks as Return, characters
    // outside ASCII (Chinese, Thai ...) as the text of their key press.
    static void typeInto(QWidget *field, const QString &text);

    // Records as the service sends them, with some keys replaced. The member is 42.
    static QByteArray trade(qint64 id, const QString &status, qint64 buyer, qint64 seller,
                            const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    static QByteArray myTask(qint64 id, const QString &status,
                             const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    // A checkout payment whose confirmation window, on the service's clock, ends `windowSeconds`
    // after its server time (which lies years before the local clock).
    static nlohmann::ordered_json checkout(const QString &status, qint64 windowSeconds,
                                           qint64 amountMinor = 250000,
                                           const QString &currency = QStringLiteral("VND"));
    // A payment instruction: "ACCOUNT" (with bank, holder and number) or "QR".
    static nlohmann::ordered_json instruction(const QString &destinationType, qint64 amountMinor = 250000,
                                              const QString &bankName = QStringLiteral("Vietcombank"));
};

} // namespace quorvel::test
