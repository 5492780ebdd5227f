#pragma once

#include "core/components/app_dialog.h"
#include "data/models/trade_models.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

class AmountField;
class AppStrings;
class BusyButton;
class FormField;

// Publishing a task, 540 wide, not closed by tapping outside: title, description (3 to 5 lines),
// type, and one row of amount (twice as wide), currency (VND or CNY) and delivery days (3, 7, 14,
// 30). It starts as AI video, VND, 7 days and 200000. Fields are judged when the member publishes:
// a blank title or description, or an amount that is not above zero in the selected currency,
// keeps the dialog open with the field's label as its message. The result is a CreateTaskInput
// whose deadline is the moment of publishing plus whole 24-hour days.
class CreateTaskDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 540;
    static constexpr int titleMaxLength = 500;
    static constexpr int descriptionMaxLength = 10000;

    using Clock = std::function<CreateTaskInput::Deadline()>;

    CreateTaskDialog(const AppStrings &strings, QWidget *parent = nullptr);

    // The clock read when publishing (tests fix it).
    void setClock(Clock clock) { _clock = std::move(clock); }

    QLineEdit *titleField() const { return _titleField; }
    QPlainTextEdit *descriptionField() const { return _descriptionField; }
    QComboBox *typeSelector() const { return _typeBox; }
    AmountField *amountField() const { return _amountField; }
    QComboBox *currencySelector() const { return _currencyBox; }
    QComboBox *daysSelector() const { return _daysBox; }
    FormField *title() const { return _title; }
    FormField *description() const { return _description; }
    FormField *amount() const { return _amount; }
    BusyButton *publishButton() const { return _publish; }

    // Validates and, when valid, closes with the CreateTaskInput.
    void publish();

private:
    Clock _clock;
    QLineEdit *_titleField;
    QPlainTextEdit *_descriptionField;
    QComboBox *_typeBox;
    AmountField *_amountField;
    QComboBox *_currencyBox;
    QComboBox *_daysBox;
    FormField *_title;
    FormField *_description;
    FormField *_amount;
    BusyButton *_publish;
};

} // namespace quorvel
