#pragma once

#include "core/components/app_dialog.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <any>
#include <optional>

namespace quorvel {

// The in-window dialogs of one window: a scrim over the whole window and the open dialog's card
// centred on it (at its preferred width, at most the window's width less the margins; as high as
// its content, at most the window's height less the margins, when only its body scrolls). While a dialog is open nothing below it gets a click, a
// wheel turn or a key: not even the window's shortcuts (F5, Ctrl+1 ...). The keyboard focus moves
// into the card and returns to where it was when the card closes.
//
// Dialogs opened while one is open stack; only the top one shows. A dialog opened on behalf of a
// screen closes with no result when that screen is destroyed, and the awaiting operation then
// resumes with nothing (so it stops before touching the screen).
//
//     std::optional<CreateTaskInput> input = co_await showDialog<CreateTaskInput>(this, dialog);
class DialogHost : public QWidget {
    Q_OBJECT
public:
    static constexpr int margin = 24;

    ~DialogHost() override;

    // The host of `widget`'s window, created on first use.
    static DialogHost *of(QWidget *widget);

    // Shows `dialog` (the host takes it) on behalf of `screen` (may be null).
    void open(AppDialog *dialog, QWidget *screen);
    // The dialog on top, or null.
    AppDialog *current() const;
    int openCount() const { return int(_stack.size()); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        AppDialog *raw; // for finding the entry while the card is being destroyed
        QPointer<AppDialog> dialog;
        QPointer<QWidget> screen;
        QPointer<QWidget> previousFocus;
    };

    explicit DialogHost(QWidget *window);
    void place();
    void remove(AppDialog *dialog, bool destroying);
    void showTop();

    QWidget *_window;
    QList<Entry> _stack;
    bool _pressedOutside = false;
};

// Opens `dialog` over `screen`'s window and waits until it ends: its result as T, or nothing when
// it was cancelled, dismissed, or closed because the screen went away.
template <typename T> QCoro::Task<std::optional<T>> showDialog(QWidget *screen, AppDialog *dialog) {
    AppDialog::Outcome outcome = dialog->outcome();
    DialogHost::of(screen)->open(dialog, screen);
    std::any value = co_await outcome;
    if (const T *result = std::any_cast<T>(&value))
        co_return *result;
    co_return std::nullopt;
}

} // namespace quorvel
