/*
 * Builds the whole form once in the constructor and wires its two buttons: cancel rejects at once,
 * while the other runs submit(). That method reads the fields afresh on each attempt and either
 * marks the address field, leaving the dialog open, or accepts with the trimmed values.
 */
#include "features/workbench/delivery_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/multi_line_field.h"
#include "core/format/uri_reference.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvel {

DeliveryDialog::DeliveryDialog(const AppStrings &s, QWidget *parent) : AppDialog(dialogWidth, parent) {
    setObjectName(QStringLiteral("delivery-dialog"));
    setTitle(s.t(QStringLiteral("submitDelivery")));
    const AppTheme &theme = AppTheme::current();

    _workUrlField = new QLineEdit(sampleWorkUrl);
    _workUrlField->setObjectName(QStringLiteral("delivery-work-url"));
    QAction *linkIcon = _workUrlField->addAction(
        AppIcons::icon(QLatin1String(icons::link), theme.color(ColorRole::mutedText)),
        QLineEdit::LeadingPosition);
    _workUrl = new FormField(_workUrlField);
    // This comes before the icon's text is set below, because that text is copied from the label
    // once.
    _workUrl->setLabel(s.t(QStringLiteral("workUrl")));
    // The toolkit draws the icon as a small button; screen readers read it by the field's name.
    linkIcon->setText(_workUrl->label()->text());
    // Kept as a member because submit() runs later, when the strings passed to the constructor are
    // no longer at hand.
    _invalidWorkUrl = s.t(QStringLiteral("workUrlInvalid"));
    bodyLayout()->addWidget(_workUrl);

    _notesField = new MultiLineField(3, 5);
    _notesField->setObjectName(QStringLiteral("delivery-notes"));
    auto *notes = new FormField(_notesField);
    notes->setLabel(s.t(QStringLiteral("deliveryNotes")));
    bodyLayout()->addWidget(notes);

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("delivery-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _submit = addButton(QStringLiteral("filled"), QLatin1String(icons::upload));
    _submit->setObjectName(QStringLiteral("delivery-submit"));
    _submit->setLabel(s.t(QStringLiteral("submitDelivery")));
    setCancelButton(cancel);
    setDefaultButton(_submit);
    setInitialFocus(_workUrlField);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_submit, &QPushButton::clicked, this, [this] { submit(); });
}

void DeliveryDialog::submit() {
    // A pasted address often brings a line break or spaces along; what is sent is the trimmed
    // address, so that is what is judged.
    const QString address = _workUrlField->text().trimmed();
    const bool valid = isUriWithScheme(address);
    // Set on every attempt, so the empty text also clears an error left by an earlier one.
    _workUrl->setError(valid ? QString() : _invalidWorkUrl);
    if (!valid)
        return;
    // The notes are not judged: when empty or only white space they arrive as an empty string.
    accept(DeliveryInput{address, _notesField->toPlainText().trimmed()});
}

} // namespace quorvel
