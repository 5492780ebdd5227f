#pragma once

#include "core/components/app_dialog.h"

#include <QString>

namespace quorvel {

class AppStrings;
class BusyButton;
class FormField;
class MultiLineField;

// Asking for a reason, 480 wide: the title and the field's hint come from two catalogue keys
// (rework: "requestRework" and "reworkReason"; dispute: "raiseDispute" and "disputeReason"). The
// field is 3 to 6 lines high; a reason that is only white space keeps the dialog open with the
// hint as its message. The result is the trimmed text. Tapping outside closes it without one.
class ReasonDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 480;

    ReasonDialog(const AppStrings &strings, const QString &titleKey, const QString &hintKey,
                 QWidget *parent = nullptr);

    MultiLineField *reasonField() const { return _field; }
    FormField *reason() const { return _reason; }
    BusyButton *confirmButton() const { return _confirm; }

    // Validates and, when valid, closes with the trimmed reason.
    void confirm();

private:
    QString _hint;
    MultiLineField *_field;
    FormField *_reason;
    BusyButton *_confirm;
};

} // namespace quorvel
