/*
 * Collects the data for a new task and closes with a CreateTaskInput once it is valid. The
 * constructor builds the fields with their defaults and connects the currency box to the amount
 * field, so that the amount is read in the selected currency. Nothing is checked while typing
 * apart from the length limits. publish reads the controls, marks missing or invalid entries and
 * either returns with the dialog still open or accepts the finished input.
 */
#include "features/marketplace/create_task_dialog.h"

#include "core/components/amount_field.h"
#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace quorvel {

namespace {

const QStringList currencies = {QStringLiteral("VND"), QStringLiteral("CNY")};
const QList<int> deliveryDays = {3, 7, 14, 30};
// Has to be one of deliveryDays. Otherwise indexOf gives -1, the box starts with no selection, and
// its data would read as 0 days.
constexpr int defaultDays = 7;
const QString defaultAmount = QStringLiteral("200000");

// A plain-text field that keeps to its length limit (QPlainTextEdit has none of its own).
void limitLength(QPlainTextEdit *edit, int limit) {
    // The edit is also the connection's context object, so the handler goes away with it. The
    // setPlainText below emits textChanged again; that nested call finds the text at the limit and
    // returns, which ends the recursion.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const QString text = edit->toPlainText();
        if (text.size() <= limit)
            return;
        QTextCursor cursor = edit->textCursor();
        // Read before the text is replaced, because setPlainText moves the cursor to the start.
        // With a limit of 5, a cursor at 7 goes to 5 and one at 3 stays at 3.
        const int position = std::min(cursor.position(), limit);
        // The cut is made at the end, not at the insertion: typing in the middle of a full field
        // pushes out its last character. Replacing the text this way also clears the undo history.
        edit->setPlainText(text.left(limit));
        cursor = edit->textCursor();
        cursor.setPosition(position);
        // textCursor returns a copy, so the moved cursor has to be handed back to take effect.
        edit->setTextCursor(cursor);
    });
}

} // namespace

CreateTaskDialog::CreateTaskDialog(const AppStrings &s, QWidget *parent)
    : AppDialog(dialogWidth, parent), _clock([] {
          return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
      }) {
    setObjectName(QStringLiteral("create-task-dialog"));
    setTitle(s.t(QStringLiteral("newTask")));

    _titleField = new QLineEdit;
    _titleField->setObjectName(QStringLiteral("new-task-title"));
    _titleField->setMaxLength(titleMaxLength);
    _title = new FormField(_titleField);
    _title->setLabel(s.t(QStringLiteral("taskTitle")));
    bodyLayout()->addWidget(_title);

    _descriptionField = new QPlainTextEdit;
    _descriptionField->setObjectName(QStringLiteral("new-task-description"));
    // Otherwise Tab would insert a tab character and keep keyboard users in this field.
    _descriptionField->setTabChangesFocus(true);
    limitLength(_descriptionField, descriptionMaxLength);
    const QFontMetrics metrics(_descriptionField->font());
    const int frame = 2 * 11; // the style sheet's padding and border
    // Between three and five lines high: with a line spacing of 16 that is 3 * 16 + 22 = 70 to 5 *
    // 16 + 22 = 102.
    _descriptionField->setMinimumHeight(3 * metrics.lineSpacing() + frame);
    _descriptionField->setMaximumHeight(5 * metrics.lineSpacing() + frame);
    _description = new FormField(_descriptionField);
    _description->setLabel(s.t(QStringLiteral("taskDescription")));
    bodyLayout()->addWidget(_description);

    _typeBox = new QComboBox;
    _typeBox->setObjectName(QStringLiteral("new-task-type"));
    for (const QString &code : taskTypeCodes())
        _typeBox->addItem(taskTypeLabel(s, code), code);
    auto *type = new FormField(_typeBox);
    type->setLabel(s.t(QStringLiteral("taskType")));
    bodyLayout()->addWidget(type);

    // Starts in the same currency that the box below selects by itself, its first item, so the two
    // agree before any change is signalled.
    _amountField = new AmountField(currencies.first());
    _amountField->setObjectName(QStringLiteral("new-task-amount"));
    _amountField->setText(defaultAmount);
    _amount = new FormField(_amountField);
    _amount->setLabel(s.t(QStringLiteral("amount")));
    _currencyBox = new QComboBox;
    _currencyBox->setObjectName(QStringLiteral("new-task-currency"));
    for (const QString &code : currencies)
        _currencyBox->addItem(code, code);
    auto *currency = new FormField(_currencyBox);
    currency->setLabel(s.t(QStringLiteral("currency")));
    _daysBox = new QComboBox;
    _daysBox->setObjectName(QStringLiteral("new-task-days"));
    for (int days : deliveryDays)
        _daysBox->addItem(QString::number(days), days);
    _daysBox->setCurrentIndex(int(deliveryDays.indexOf(defaultDays)));
    auto *days = new FormField(_daysBox);
    days->setLabel(s.t(QStringLiteral("deadlineDays")));
    auto *row = new QGridLayout;
    row->setHorizontalSpacing(12);
    row->addWidget(_amount, 0, 0, Qt::AlignTop);
    row->addWidget(currency, 0, 1, Qt::AlignTop);
    row->addWidget(days, 0, 2, Qt::AlignTop);
    // The amount gets twice the share of each selector when the row's width is divided.
    row->setColumnStretch(0, 2);
    row->setColumnStretch(1, 1);
    row->setColumnStretch(2, 1);
    bodyLayout()->addLayout(row);
    FormField::alignLabels({_amount, currency, days});
    connect(_currencyBox, &QComboBox::currentIndexChanged, this,
            [this] { _amountField->setCurrency(_currencyBox->currentData().toString()); });

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("new-task-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _publish = addButton(QStringLiteral("filled"), QLatin1String(icons::publish));
    _publish->setObjectName(QStringLiteral("new-task-publish"));
    _publish->setLabel(s.t(QStringLiteral("publishAndFreeze")));
    setCancelButton(cancel);
    setDefaultButton(_publish);
    setInitialFocus(_titleField);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_publish, &QPushButton::clicked, this, [this] { publish(); });
}

// Validates all three entries before returning, so every problem is marked in one attempt. Each
// error text is the field's own label, and an empty string clears an earlier error.
void CreateTaskDialog::publish() {
    // Trimmed before the check, so a title of spaces alone counts as empty and the result carries
    // no outer spaces.
    const QString title = _titleField->text().trimmed();
    const QString description = _descriptionField->toPlainText().trimmed();
    const std::optional<qint64> amount = _amountField->amountMinor();
    // Zero is refused here as well as an amount that cannot be read.
    const bool amountValid = amount && *amount > 0;
    _title->setError(title.isEmpty() ? _title->label()->text() : QString());
    _description->setError(description.isEmpty() ? _description->label()->text() : QString());
    _amount->setError(amountValid ? QString() : _amount->label()->text());
    if (title.isEmpty() || description.isEmpty() || !amountValid)
        return;
    CreateTaskInput input;
    input.type = _typeBox->currentData().toString();
    input.title = title;
    input.description = description;
    input.amountMinor = *amount;
    input.currency = _currencyBox->currentData().toString();
    // The clock is read at this point, so the days count from publishing and not from when the
    // dialog was opened.
    input.deadlineAt = CreateTaskInput::deadlineAfterDays(_daysBox->currentData().toInt(), _clock());
    accept(input);
}

} // namespace quorvel
