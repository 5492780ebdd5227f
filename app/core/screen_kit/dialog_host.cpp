/*
 * Shows dialog cards inside a window, over a scrim that keeps input from the page below. open()
 * pushes an entry on a stack, and finishing, destruction of the card or destruction of its screen
 * all lead to remove(), which takes it off again. showTop() then makes the last entry the visible
 * one and place() centres it. An event filter on the window follows its size, while one on the
 * application, installed only while the stack has entries, holds back shortcuts.
 */
#include "core/screen_kit/dialog_host.h"

#include "core/components/soft_shadow.h"
#include "core/theme/app_theme.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace quorvel {

namespace {

const QString hostName = QStringLiteral("quorvel-dialog-host");

// The widget a shortcut or action belongs to, for telling which window it acts in.
QWidget *ownerWidget(QObject *object) {
    if (qobject_cast<QShortcut *>(object) || qobject_cast<QAction *>(object))
        return qobject_cast<QWidget *>(object->parent());
    return nullptr;
}

} // namespace

DialogHost::DialogHost(QWidget *window) : QWidget(window), _window(window) {
    // of() finds the host by this name; without it each call would create another one.
    setObjectName(hostName);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    _window->installEventFilter(this);
}

DialogHost::~DialogHost() {
    // The cards go first, while the stack they report to still exists (closed cards waiting for
    // their deferred deletion too).
    qApp->removeEventFilter(this);
    _stack.clear();
    for (AppDialog *dialog : findChildren<AppDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Cuts the finished and destroyed handlers, so deleting a card does not call back into
        // remove().
        disconnect(dialog, nullptr, this, nullptr);
        delete dialog;
    }
}

DialogHost *DialogHost::of(QWidget *widget) {
    QWidget *window = widget->window();
    if (auto *host = window->findChild<DialogHost *>(hostName, Qt::FindDirectChildrenOnly))
        return host;
    return new DialogHost(window);
}

void DialogHost::open(AppDialog *dialog, QWidget *screen) {
    Entry entry{dialog, dialog, screen, nullptr};
    QWidget *focused = QApplication::focusWidget();
    // Must run before the new entry is appended, while current() still means the card underneath.
    // Focus on the page is remembered directly; otherwise the lower card's own focus widget is
    // taken.
    if (focused && focused->window() == _window && !isAncestorOf(focused))
        entry.previousFocus = focused;
    else if (AppDialog *below = current())
        entry.previousFocus = below->focusWidget();

    dialog->setParent(this);
    dialog->setFocusPolicy(Qt::ClickFocus);
    // The card is the sender of this signal, so it is deleted later and not here. Its destroyed
    // signal then calls remove() again, which finds no entry and returns.
    connect(dialog, &AppDialog::finished, this, [this, dialog] {
        remove(dialog, false);
        dialog->deleteLater();
    });
    // Covers a card deleted without finishing. The flag keeps remove() from calling hide() on a
    // half-destroyed widget.
    connect(dialog, &QObject::destroyed, this, [this, dialog] { remove(dialog, true); });
    connect(dialog, &AppDialog::contentResized, this, [this, dialog] {
        if (current() == dialog)
            place();
    });
    if (screen) {
        // A widget announces its destruction while its children and guards still stand, so the
        // operation is resumed on the next turn of the event loop, when the screen is gone for
        // good; the card leaves at once.
        connect(screen, &QObject::destroyed, dialog, [this, dialog] {
            for (Entry &open : _stack)
                if (open.raw == dialog)
                    open.previousFocus = nullptr; // the screen's own widgets are going away
            remove(dialog, false);
            QMetaObject::invokeMethod(dialog, &AppDialog::reject, Qt::QueuedConnection);
        });
    }
    _stack.append(entry);
    // Shortcut events go to the QShortcut or QAction object, not to the window, so only an
    // application-wide filter sees them all. remove() takes it off with the last entry.
    if (_stack.size() == 1)
        qApp->installEventFilter(this);

    // Set before showTop(), because place() centres the card by the host's size.
    setGeometry(_window->rect());
    show();
    raise();
    showTop();
    if (QWidget *first = dialog->initialFocus())
        first->setFocus(Qt::PopupFocusReason);
    else
        dialog->setFocus(Qt::PopupFocusReason);
}

AppDialog *DialogHost::current() const {
    return _stack.isEmpty() ? nullptr : _stack.last().dialog.data();
}

void DialogHost::remove(AppDialog *dialog, bool destroying) {
    QPointer<QWidget> focusBack;
    bool found = false;
    for (qsizetype i = 0; i < _stack.size(); ++i) {
        // Compares the raw pointer because the QPointer is already cleared when destroyed is
        // emitted.
        if (_stack.at(i).raw == dialog) {
            focusBack = _stack.at(i).previousFocus;
            _stack.removeAt(i);
            found = true;
            break;
        }
    }
    if (!found)
        return;
    if (!destroying)
        dialog->hide();
    if (_stack.isEmpty()) {
        qApp->removeEventFilter(this);
        hide();
    } else {
        showTop();
    }
    // Comes after showTop(), as a widget in the card underneath is visible again only then.
    if (focusBack && focusBack->isVisible())
        focusBack->setFocus(Qt::PopupFocusReason);
}

void DialogHost::showTop() {
    for (qsizetype i = 0; i < _stack.size(); ++i) {
        AppDialog *dialog = _stack.at(i).dialog;
        if (dialog)
            dialog->setVisible(i == _stack.size() - 1);
    }
    place();
    update();
}

void DialogHost::place() {
    AppDialog *dialog = current();
    if (!dialog)
        return;
    // In a window 1000 wide, a preferred 480 stays 480 at x 260; in one 400 wide it becomes 352 at
    // x 24. Below 48 the result would be negative, hence the floor of 0. The height is asked for
    // the final width.
    const int width = std::max(0, std::min(dialog->preferredWidth(), this->width() - 2 * margin));
    const int height = std::max(0, dialog->heightWithin(width, this->height() - 2 * margin));
    dialog->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

void DialogHost::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QColor scrim = AppTheme::current().color(ColorRole::text);
    scrim.setAlphaF(0.42f);
    painter.fillRect(rect(), scrim);
    // The shadow lies outside the card's own area, so the host paints it; the card, a child, is
    // drawn on top.
    if (AppDialog *dialog = current())
        paintSoftShadow(painter, dialog->geometry(), ShadowSpec::floating(AppDialog::radius));
}

void DialogHost::mousePressEvent(QMouseEvent *event) {
    AppDialog *dialog = current();
    // Remembered so that only a press and a release both outside the card dismiss it. A drag from
    // the card onto the scrim leaves it open.
    _pressedOutside = dialog && !dialog->geometry().contains(event->position().toPoint());
    event->accept();
}

void DialogHost::mouseReleaseEvent(QMouseEvent *event) {
    AppDialog *dialog = current();
    const bool outside = dialog && !dialog->geometry().contains(event->position().toPoint());
    if (_pressedOutside && outside && event->button() == Qt::LeftButton &&
        dialog->dismissibleByTappingOutside())
        dialog->reject();
    _pressedOutside = false;
    event->accept();
}

void DialogHost::wheelEvent(QWheelEvent *event) {
    // The page below does not scroll while a dialog is open.
    event->accept();
}

bool DialogHost::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _window) {
        if (event->type() == QEvent::Resize && !_stack.isEmpty()) {
            setGeometry(_window->rect());
            place();
        } else if (event->type() == QEvent::ChildAdded && !_stack.isEmpty()) {
            // Widgets added to the window later (a notice stays above; anything else below).
            raise();
        }
        return false;
    }
    // Swallows shortcuts owned by widgets of this window outside the host. Those inside a card, or
    // in another window, pass through.
    if (event->type() == QEvent::Shortcut && !_stack.isEmpty()) {
        QWidget *owner = ownerWidget(watched);
        if (owner && owner->window() == _window && !isAncestorOf(owner) && owner != this)
            return true;
    }
    return false;
}

} // namespace quorvel
