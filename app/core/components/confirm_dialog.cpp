/*
 * Builds a dialog body with one wrapped text and two buttons, and turns a click on either into the
 * dialog's boolean result. Everything is wired in the constructor; afterwards the accessors let
 * the caller adjust the text and buttons.
 */
#include "core/components/confirm_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

ConfirmDialog::ConfirmDialog(const QString &title, const QString &text, const QString &cancelLabel,
                             const QString &confirmLabel, const QString &confirmIcon, int width,
                             QWidget *parent)
    : AppDialog(width, parent) {
    setObjectName(QStringLiteral("confirm-dialog"));
    setTitle(title);
    _text = new TextLabel(text);
    _text->setObjectName(QStringLiteral("confirm-dialog-text"));
    _text->setWordWrap(true);
    // Plain text shows names or other inserted values literally, even when they contain characters
    // that look like markup.
    _text->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(_text, TextRole::bodyMedium);
    bodyLayout()->addWidget(_text);

    _cancel = addButton(QStringLiteral("outlined"));
    _cancel->setObjectName(QStringLiteral("confirm-dialog-cancel"));
    _cancel->setLabel(cancelLabel);
    _confirm = addButton(QStringLiteral("filled"), confirmIcon);
    _confirm->setObjectName(QStringLiteral("confirm-dialog-confirm"));
    _confirm->setLabel(confirmLabel);
    setCancelButton(_cancel);
    setDefaultButton(_confirm);
    // Cancelling also goes through accept, with false, so an explicit no stays distinct from a
    // dialog closed without a result.
    connect(_cancel, &QPushButton::clicked, this, [this] { accept(false); });
    connect(_confirm, &QPushButton::clicked, this, [this] { accept(true); });
}

} // namespace quorvel
