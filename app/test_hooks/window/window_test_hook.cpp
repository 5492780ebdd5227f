// A control channel into the running window for the screen sweep of the test suite; built into
// development builds only (QUORVEL_WINDOW_TEST_HOOK) and listening only when the environment names
// a local socket in QUORVEL_WINDOW_TEST_HOOK.
//
// One JSON object per line in each direction; every request gets one answer, given once the window
// has settled (no spinner showing, the controller not refreshing, no pending layout):
//
//   {"do": "state"}                      -> {"screen": "shell", "section": 0, "sections": 7, "dialogs": 0}
//   {"do": "size", "width": w, "height": h}   window resized (device-independent pixels)
//   {"do": "locale", "tag": "th"}        chosen as from the title bar's language menu
//   {"do": "section", "index": i}        a freshly built screen of section i
//   {"do": "openers"}                    -> {"keys": [...]}: the buttons of the current screen a
//                                           person can press, each under a key that stays the same
//                                           across languages, sizes and runs
//   {"do": "click", "key": k}            presses the first button under that key
//                                        -> {"dialog": "<title>" or "", "screen": ..., "section": i}
//   {"do": "close"}                      every dialog, menu and modal window closed without a result
//   {"do": "check"}                      -> {"problems": [...]}: the text-fit and wrapped-lines
//                                        checks over the window
//   {"do": "check", "plant": true}       the same with a label cut on purpose standing in the window
//
// Unknown requests answer {"error": "..."}. The hook attaches itself to the application's root
// widget as the library is loaded; nothing else calls it.

#include "core/components/app_dialog.h"
#include "core/components/busy_spinner.h"
#include "core/screen_kit/dialog_host.h"
#include "features/auth/login_page.h"
#include "features/shell/app_shell.h"
#include "features/shell/desktop_title_bar.h"
#include "features/shell/navigation_items.h"
#include "support/widgets/lone_line_check.h"
#include "support/widgets/text_fit_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace quorvel {

namespace {

// A wait long enough for a section's cross-fade and a first frame's deferred load to start.
constexpr int minimumSettleMs = 450;
constexpr int maximumSettleMs = 8000;

class WindowTestHook : public QObject {
public:
    WindowTestHook(QWidget *root, const QString &socketName) : QObject(root), _root(root) {
        _server.setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(socketName);
        if (!_server.listen(socketName)) {
            qWarning("window test hook: cannot listen on %s", qPrintable(socketName));
            return;
        }
        connect(&_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = _server.nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QWidget *window() const { return _root->window(); }

    AppShell *shell() const {
        for (AppShell *shell : _root->findChildren<AppShell *>())
            if (shell->isVisible())
                return shell;
        return nullptr;
    }

    QString screen() const {
        if (shell())
            return QStringLiteral("shell");
        for (LoginPage *login : _root->findChildren<LoginPage *>())
            if (login->isVisible())
                return QStringLiteral("login");
        return QStringLiteral("splash");
    }

    DialogHost *dialogs() const { return window()->findChild<DialogHost *>(); }

    QString dialogTitle() const {
        DialogHost *host = dialogs();
        AppDialog *dialog = host ? host->current() : nullptr;
        if (!dialog)
            return {};
        const QString title = dialog->title();
        return title.isEmpty() ? QStringLiteral("(untitled %1)").arg(dialog->objectName()) : title;
    }

    QJsonObject state() const {
        AppShell *current = shell();
        QJsonObject answer{{"screen", screen()},
                           {"sections", sectionCount},
                           {"dialogs", dialogs() ? dialogs()->openCount() : 0},
                           {"dialog", dialogTitle()}};
        answer.insert(QStringLiteral("section"), current ? current->selectedIndex() : -1);
        // A menu or a window of the toolkit's own (a file chooser) opened instead of an in-window dialog.
        if (QWidget *popup = QApplication::activePopupWidget())
            answer.insert(QStringLiteral("popup"), QString::fromLatin1(popup->metaObject()->className()));
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != window())
            answer.insert(QStringLiteral("modal"), QString::fromLatin1(modal->metaObject()->className()));
        return answer;
    }

    // What a person can press on the current screen: buttons that are not on/off switches (those
    // change settings rather than open anything), and other widgets that show the pointing hand.
    // Each is keyed by its object name with numbers taken out (so the first of a list of cards
    // stands for all of them), or, without a name, by its nearest named ancestor, its class and
    // its place among its kind under that ancestor.
    QList<QPair<QString, QWidget *>> openers() const {
        QList<QPair<QString, QWidget *>> found;
        AppShell *current = shell();
        QWidget *page = current ? current->currentPage() : nullptr;
        if (!page)
            return found;
        static const QRegularExpression digits(QStringLiteral("[0-9]+"));
        QHash<QString, int> ordinals;
        QSet<QString> seen;
        for (QWidget *widget : page->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window()) || !widget->isEnabled())
                continue;
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            const bool pointing =
                widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
            if (button ? button->isCheckable() : !pointing)
                continue;
            if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
                qobject_cast<QPlainTextEdit *>(widget))
                continue;
            QString key = widget->objectName();
            if (key.isEmpty()) {
                const QWidget *named = widget->parentWidget();
                while (named && named != page && named->objectName().isEmpty())
                    named = named->parentWidget();
                const QString anchor =
                    QStringLiteral("%1@%2").arg(named ? named->objectName() : QString(),
                                                QString::number(reinterpret_cast<quintptr>(named), 16));
                const QString kind =
                    anchor + QLatin1Char('/') + QString::fromLatin1(widget->metaObject()->className());
                key = (named ? named->objectName() : QString()) + QLatin1Char('/') +
                      QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(':') +
                      QString::number(ordinals[kind]++);
            }
            key.replace(digits, QStringLiteral("#"));
            if (!seen.contains(key)) {
                seen.insert(key);
                found.append({key, widget});
            }
        }
        return found;
    }

    void press(QWidget *widget) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return;
        }
        QPointer<QWidget> target(widget);
        QTimer::singleShot(0, this, [target] {
            if (!target)
                return;
            const QPointF centre = QRectF(target->rect()).center();
            const QPointF global = target->mapToGlobal(centre);
            QMouseEvent down(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(target, &down);
            if (!target)
                return;
            QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            QCoreApplication::sendEvent(target, &up);
        });
    }

    void closeEverything() {
        while (QWidget *popup = QApplication::activePopupWidget()) {
            if (!popup->close())
                break;
        }
        while (QWidget *modal = QApplication::activeModalWidget()) {
            if (modal == window() || !modal->close())
                break;
        }
        if (DialogHost *host = dialogs()) {
            for (int guard = host->openCount(); guard > 0 && host->current(); --guard)
                host->current()->reject();
        }
    }

    bool busy() const {
        for (BusySpinner *spinner : window()->findChildren<BusySpinner *>())
            if (spinner->isVisible())
                return true;
        return false;
    }

    // Answers once the window has settled: the minimum wait is over and no spinner has shown for
    // two looks in a row (or the maximum wait is over).
    void answerWhenSettled(QLocalSocket *socket, std::function<QJsonObject()> answer) {
        auto *timer = new QTimer(this);
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        auto quiet = std::make_shared<int>(0);
        QPointer<QLocalSocket> target(socket);
        connect(timer, &QTimer::timeout, this, [this, timer, elapsed, quiet, target, answer] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            *quiet = busy() ? 0 : *quiet + 1;
            const bool settled = elapsed->elapsed() >= minimumSettleMs && *quiet >= 2;
            if (!settled && elapsed->elapsed() < maximumSettleMs)
                return;
            timer->stop();
            timer->deleteLater();
            QJsonObject reply = answer();
            reply.insert(QStringLiteral("settled"), settled);
            send(target, reply);
        });
        timer->start(100);
    }

    void send(QLocalSocket *socket, const QJsonObject &reply) {
        if (!socket)
            return;
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }

    void read(QLocalSocket *socket) {
        while (socket->canReadLine()) {
            const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
            handle(socket, request);
        }
    }

    void handle(QLocalSocket *socket, const QJsonObject &request) {
        const QString what = request.value(QStringLiteral("do")).toString();
        const auto currentState = [this] { return state(); };
        if (what == QLatin1String("state")) {
            answerWhenSettled(socket, currentState);
        } else if (what == QLatin1String("size")) {
            window()->resize(request.value(QStringLiteral("width")).toInt(),
                             request.value(QStringLiteral("height")).toInt());
            answerWhenSettled(socket, [this] {
                QJsonObject answer = state();
                answer.insert(QStringLiteral("width"), window()->width());
                answer.insert(QStringLiteral("height"), window()->height());
                return answer;
            });
        } else if (what == QLatin1String("locale")) {
            AppShell *current = shell();
            if (!current)
                return send(socket, {{"error", "no shell"}});
            Q_EMIT current->titleBar()->localeSelected(
                QLocale(request.value(QStringLiteral("tag")).toString()));
            answerWhenSettled(socket, currentState);
        } else if (what == QLatin1String("section")) {
            AppShell *current = shell();
            const int index = request.value(QStringLiteral("index")).toInt(-1);
            if (!current || index < 0 || index >= sectionCount)
                return send(socket, {{"error", "no shell or no such section"}});
            closeEverything();
            // Away and back, so the section's screen is built afresh.
            if (current->selectedIndex() == index)
                current->selectSection((index + 1) % sectionCount);
            current->selectSection(index);
            answerWhenSettled(socket, currentState);
        } else if (what == QLatin1String("openers")) {
            QJsonArray keys;
            for (const auto &[key, widget] : openers())
                keys.append(key);
            send(socket, {{"keys", keys}});
        } else if (what == QLatin1String("click")) {
            const QString key = request.value(QStringLiteral("key")).toString();
            for (const auto &[candidate, widget] : openers()) {
                if (candidate == key) {
                    press(widget);
                    return answerWhenSettled(socket, currentState);
                }
            }
            send(socket, {{"error", "no such control: " + key}});
        } else if (what == QLatin1String("close")) {
            closeEverything();
            answerWhenSettled(socket, currentState);
        } else if (what == QLatin1String("check")) {
            // With "plant", a label too narrow for its text stands in the window while it is checked,
            // so a test can see that the check reaches the live window.
            std::unique_ptr<QLabel> planted;
            if (request.value(QStringLiteral("plant")).toBool()) {
                planted =
                    std::make_unique<QLabel>(QStringLiteral("A text far too long for its box"), window());
                planted->setObjectName(QStringLiteral("planted-cut-label"));
                planted->setGeometry(40, 200, 40, 30);
                planted->show();
                planted->raise();
            }
            // The window with its in-window dialogs, and a menu open over it. A window of the
            // toolkit's own (a file chooser) is left out: its texts are not ours to fit.
            QStringList problems = test::textFitProblems(window()) + test::loneLineProblems(window());
            if (QWidget *popup = QApplication::activePopupWidget())
                problems += test::textFitProblems(popup) + test::loneLineProblems(popup);
            send(socket, {{"problems", QJsonArray::fromStringList(problems)}});
        } else {
            send(socket, {{"error", "unknown request: " + what}});
        }
    }

    QWidget *_root;
    QLocalServer _server;
};

} // namespace

namespace {

// Runs as the library is loaded into the host (the application object exists by then): waits for
// the application's root widget and attaches the hook to it.
void attachWhenRootAppears() {
    const QString socketName = qEnvironmentVariable("QUORVEL_WINDOW_TEST_HOOK");
    if (socketName.isEmpty())
        return;
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, socketName] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *root = top->findChild<QWidget *>(QStringLiteral("lumora-app"))) {
                poll->stop();
                poll->deleteLater();
                new WindowTestHook(root, socketName);
                return;
            }
        }
    });
    poll->start(50);
}

Q_COREAPP_STARTUP_FUNCTION(attachWhenRootAppears)

} // namespace

} // namespace quorvel
