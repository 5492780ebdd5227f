#pragma once

#include "core/components/app_dialog.h"

#include <QString>

class QLabel;

namespace quorvel {

class BusyButton;

// A question with two answers: a text, a cancelling button that closes with false and a filled
// confirming button (with an optional icon) that closes with true. Enter confirms, Esc cancels.
// Content that belongs above the text (an amount to check, say) goes into bodyLayout() at index 0.
//
//     auto *dialog = new ConfirmDialog(s.t("cancelTask"), s.t("confirmCancelTask"), s.t("cancel"),
//                                      s.t("confirm"));
//     dialog->setDismissibleByTappingOutside(true);           // tapping outside: no result
//     const std::optional<bool> confirmed = co_await showDialog<bool>(this, dialog);
//     if (!confirmed || !*confirmed) co_return;
class ConfirmDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 480;

    ConfirmDialog(const QString &title, const QString &text, const QString &cancelLabel,
                  const QString &confirmLabel, const QString &confirmIcon = QString(),
                  int width = defaultWidth, QWidget *parent = nullptr);

    QLabel *textLabel() const { return _text; }
    BusyButton *cancelAnswer() const { return _cancel; }
    BusyButton *confirmAnswer() const { return _confirm; }

private:
    QLabel *_text;
    BusyButton *_cancel;
    BusyButton *_confirm;
};

} // namespace quorvel
