#pragma once

#include <QDialog>

#include <QCoro/QCoroTask>

#include <optional>

namespace quorvel {

// Opens a dialog that is a window of its own (a file dialog of the platform, not one of the
// in-window dialogs of dialog_host.h) without blocking, and waits until it ends: its result code
// (QDialog::Accepted or Rejected), or nothing when the dialog was destroyed first (its parent
// window went away). After a destruction the operation resumes on a later turn of the event loop,
// never from inside the destructor. The caller keeps ownership of the dialog.
//
//     auto *dialog = new QFileDialog(window(), title);
//     const std::optional<int> result = co_await runWindowDialog(dialog);
//     if (!result) co_return;                        // the dialog is gone
QCoro::Task<std::optional<int>> runWindowDialog(QDialog *dialog);

} // namespace quorvel
