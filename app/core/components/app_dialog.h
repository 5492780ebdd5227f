#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <any>
#include <coroutine>
#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class BusyButton;

// The card of an in-window dialog: a title, a scrollable body and a row of buttons, on a white
// rounded card of a preferred width. The card grows with its body; when the window is too low,
// only the body scrolls (with a visible scroll bar) and the title and buttons stay whole. DialogHost (screen_kit/dialog_host.h) shows it above the
// window behind a scrim; a screen operation awaits its result:
//
//     auto *dialog = new AppDialog(460);
//     dialog->setTitle(strings.t("claimTask"));
//     dialog->bodyLayout()->addWidget(...);
//     dialog->addButton("outlined")->...;                 // then setCancelButton / setDefaultButton
//     std::optional<bool> confirmed = co_await showDialog<bool>(this, dialog);
//     if (!confirmed || !self) co_return;                 // dismissed, or the screen went away
//
// Keyboard: Esc presses the cancel button (or closes without a result); Enter presses the focused
// push button, else the default button when it is enabled (a multi-line field keeps its Enter; a
// focused switch or tick box leaves Enter to the default button); Tab and
// Shift+Tab cycle through the card's own controls only.
//
// A dialog ends once: accept(value) or reject() (no result). Ending it, or destroying it while it
// is open, resumes the operation that awaits it.
class AppDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 24;
    static constexpr int radius = 16;

    explicit AppDialog(int preferredWidth, QWidget *parent = nullptr);
    ~AppDialog() override;

    int preferredWidth() const { return _preferredWidth; }
    void setTitle(const QString &title);
    QString title() const;
    QLabel *titleLabel() const { return _title; }

    // The body: fields and texts go here; it scrolls when the window is too low for it.
    QWidget *body() const { return _body; }
    QVBoxLayout *bodyLayout() const { return _bodyLayout; }
    QScrollArea *bodyScroll() const { return _scroll; }

    // A button at the end of the button row (variant as BusyButton's: "filled", "outlined", "text").
    BusyButton *addButton(const QString &variant, const QString &icon = QString());
    QList<QAbstractButton *> buttons() const { return _buttons; }
    // Esc presses the cancel button; without one Esc closes with no result.
    void setCancelButton(QAbstractButton *button) { _cancelButton = button; }
    QAbstractButton *cancelButton() const { return _cancelButton; }
    // Enter presses the default button when it is enabled.
    void setDefaultButton(QAbstractButton *button) { _defaultButton = button; }
    QAbstractButton *defaultButton() const { return _defaultButton; }

    // Whether tapping the scrim outside the card closes it with no result (off by default).
    void setDismissibleByTappingOutside(bool dismissible) { _dismissible = dismissible; }
    bool dismissibleByTappingOutside() const { return _dismissible; }
    // The control that gets the keyboard focus when the dialog opens (else the first field, else the
    // default button when it is enabled, else the first control).
    void setInitialFocus(QWidget *widget) { _initialFocus = widget; }
    QWidget *initialFocus() const;

    // Ends the dialog with a result, or without one. Only the first call counts.
    void accept(std::any result = std::any(true));
    void reject();
    bool isFinished() const { return _outcome->finished; }
    bool hasResult() const { return _outcome->value.has_value(); }

    // The height the card wants at a width (title, whole body and buttons, no scrolling).
    int naturalHeight(int width) const;
    // The height the card takes at a width when at most `available` is free: its natural height
    // when that fits, else the title, the buttons and as much of the body as fits, ending after
    // the last of the body's parts that shows whole. The title and the buttons always show; only
    // the body scrolls, with its scroll bar shown.
    int heightWithin(int width, int available) const;

    // Awaiting the end of a dialog: the value given to accept(), or an empty std::any.
    class Outcome {
    public:
        bool await_ready() const noexcept { return _state->finished; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { _state->waiter = waiter; }
        std::any await_resume() { return std::move(_state->value); }

    private:
        friend class AppDialog;
        struct State {
            bool finished = false;
            std::any value;
            std::coroutine_handle<> waiter;
        };
        explicit Outcome(std::shared_ptr<State> state) : _state(std::move(state)) {}
        std::shared_ptr<State> _state;
    };
    Outcome outcome() const { return Outcome(_outcome); }

Q_SIGNALS:
    // Emitted once when the dialog ends (before the awaiting operation resumes).
    void finished();
    // The content changed its size (an error text appeared, a section was shown): the host places
    // the card again at its new natural height.
    void contentResized();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Heights at the inner width (the card's less its padding).
    int titleHeight(int inner) const;
    int buttonsHeight(int inner) const;
    int bodyHeight(int inner) const;
    // Everything but the body: padding, title, buttons and the gaps between.
    int fixedHeight(int inner) const;
    // How much of the body shows in `room`.
    int shownBodyHeight(int inner, int room) const;
    // Title at the top, buttons at the bottom, the body between them.
    void placeParts();
    void finish(std::any result, bool announce);
    QList<QWidget *> focusChain() const;

    int _preferredWidth;
    QLabel *_title;
    QScrollArea *_scroll;
    QWidget *_body;
    QVBoxLayout *_bodyLayout;
    QWidget *_buttonRow;
    QList<QAbstractButton *> _buttons;
    QPointer<QAbstractButton> _cancelButton;
    QPointer<QAbstractButton> _defaultButton;
    QPointer<QWidget> _initialFocus;
    bool _dismissible = false;
    std::shared_ptr<Outcome::State> _outcome;
};

} // namespace quorvel
