/*
 * Asks for a free text and hands it back trimmed through accept(). The constructor builds the
 * field and the two buttons; a click on the confirming one runs confirm(), which either leaves the
 * dialog open with an error or closes it with the text. The hint is kept as a member because it
 * serves twice, as placeholder and as error message.
 */
#include "features/workbench/reason_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/multi_line_field.h"
#include "core/localization/app_strings.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

ReasonDialog::ReasonDialog(const AppStrings &s, const QString &titleKey, const QString &hintKey,
                           QWidget *parent)
    : AppDialog(dialogWidth, parent), _hint(s.t(hintKey)) {
    setObjectName(QStringLiteral("reason-dialog"));
    setTitle(s.t(titleKey));
    setDismissibleByTappingOutside(true);

    _field = new MultiLineField(3, 6);
    _field->setObjectName(QStringLiteral("reason-text"));
    _field->setPlaceholderText(_hint);
    _field->setAccessibleName(_hint);
    _reason = new FormField(_field);
    // The hint inside the field says what to write; the field has no label above it.
    _reason->label()->hide();
    bodyLayout()->addWidget(_reason);

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("reason-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _confirm = addButton(QStringLiteral("filled"));
    _confirm->setObjectName(QStringLiteral("reason-confirm"));
    _confirm->setLabel(s.t(QStringLiteral("confirm")));
    setCancelButton(cancel);
    setDefaultButton(_confirm);
    setInitialFocus(_field);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_confirm, &QPushButton::clicked, this, [this] { confirm(); });
}

void ReasonDialog::confirm() {
    const QString reason = _field->toPlainText().trimmed();
    // Runs on each attempt, before the check below, so a try with text replaces an earlier message
    // with an empty one. Typing only spaces and a line break trims to an empty text and shows the
    // hint.
    _reason->setError(reason.isEmpty() ? _hint : QString());
    if (reason.isEmpty())
        return;
    accept(reason);
}

} // namespace quorvel
