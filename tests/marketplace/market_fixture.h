#pragma once

#include "controller/fake_secure_session.h"
#include "controller/fake_service.h"
#include "core/localization/app_localization.h"
#include "engine/binary_messenger.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <memory>

namespace quorvel {
class DesktopWindow;
class MarketplacePage;
class PlatformController;
class AppDialog;
} // namespace quorvel

namespace quorvel::test {

// The marketplace as a member meets it: a scripted service, a controller signed in over it
// (account 42), and the page inside a window of a given size, in a given language.
class MarketFixture {
public:
    // Where the page stands: alone in the window, or as the shell's marketplace section (title
    // bar, navigation), as the member sees it.
    enum class Frame { alone, shell };

    explicit MarketFixture(QSize windowSize = QSize(1440, 900),
                           const QString &language = QStringLiteral("zh_CN"), bool offerTestFunds = false,
                           Frame frame = Frame::alone);
    ~MarketFixture();

    FakeService service;
    BinaryMessenger messenger;
    FakeSecureSession host{&messenger};
    QTemporaryDir folder;
    AppLocalization scope;
    std::unique_ptr<PlatformController> controller;
    std::unique_ptr<DesktopWindow> desktopWindow;
    std::unique_ptr<QWidget> window;
    MarketplacePage *page = nullptr;

    // Answers the pool with these tasks (JSON objects) and the trades of both roles; then refreshes.
    void setPool(const QList<QByteArray> &tasks);
    void setTrades(const QList<QByteArray> &buyer, const QList<QByteArray> &seller = {});
    bool refresh();
    // Lets the page's coalesced sync run.
    void settle();
    // The dialog open over the page, or null.
    AppDialog *dialog() const;
    // The notice in view: its text, and its kind ("error", "success-green", "plain"), or empty.
    QString noticeText() const;
    QString noticeKind() const;
    // Makes the window this size and lays it out.
    void resize(QSize size);
    // Saves a picture of the window under $QUORVEL_BUILD_DIR/screenshots/marketplace/<name>.png.
    QString screenshot(const QString &name) const;

    // A task of the pool as JSON text with some keys replaced.
    static QByteArray task(qint64 id,
                           const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
    static QByteArray trade(qint64 id, const QString &status,
                            const nlohmann::ordered_json &changes = nlohmann::ordered_json::object());
};

} // namespace quorvel::test
