#pragma once

#include "core/components/app_dialog.h"

#include <QString>

class QLineEdit;

namespace quorvel {

class AppStrings;
class BusyButton;
class FormField;
class MultiLineField;

// What the seller delivers: the address of the work and optional notes, both trimmed.
struct DeliveryInput {
    QString workUrl;
    QString notes;
    bool operator==(const DeliveryInput &) const = default;
};

// Submitting a delivery, 500 wide, not closed by tapping outside: the work address (a link icon
// in front, pre-filled with a sample address) and the notes (3 to 5 lines, optional). The address
// is judged when the member submits: trimmed of surrounding white space (a pasted address often
// ends in a line break), it must be a URI with a scheme (RFC 3986, any scheme); otherwise the field
// says what is wrong and the dialog stays.
class DeliveryDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 500;
    static inline const QString sampleWorkUrl =
        QStringLiteral("https://media.example.com/deliveries/final-cut.mp4");

    explicit DeliveryDialog(const AppStrings &strings, QWidget *parent = nullptr);

    QLineEdit *workUrlField() const { return _workUrlField; }
    MultiLineField *notesField() const { return _notesField; }
    FormField *workUrl() const { return _workUrl; }
    BusyButton *submitButton() const { return _submit; }

    // Validates and, when valid, closes with the DeliveryInput.
    void submit();

private:
    QLineEdit *_workUrlField;
    MultiLineField *_notesField;
    FormField *_workUrl;
    BusyButton *_submit;
    QString _invalidWorkUrl;
};

} // namespace quorvel
