#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace quorvel {

// A labelled form control with its error text: the label (button-text style) above the control
// and, while there is an error, the error in small red type under it and a red border on the
// control. Objects are named after the control: "<name>-label", "<name>-error" and "<name>-counter".
//
// A line or multi-line field may show the usual character counter ("12/160") at the right under it
// (setCharacterCounter); it follows the field's text.
//
//     auto *field = new FormField(new QLineEdit, form);
//     field->control()->setObjectName("task-title");    // before the first setLabel/setError
//     field->setLabel(s.t("taskTitle"));
//     field->setError(valid ? QString() : s.t("taskTitle"));
class FormField : public QWidget {
    Q_OBJECT
public:
    static constexpr int labelGap = 8;
    static constexpr int errorGap = 4;

    explicit FormField(QWidget *control, QWidget *parent = nullptr);

    QWidget *control() const { return _control; }
    QLabel *label() const { return _label; }
    QLabel *errorLabel() const { return _error; }
    // Null until setCharacterCounter.
    QLabel *counterLabel() const { return _counter; }

    void setLabel(const QString &text);
    // Empty clears the error.
    void setError(const QString &text);
    QString error() const;
    bool hasError() const;
    // Shows "<length>/<limit>" under a QLineEdit or QPlainTextEdit control; other controls show none.
    void setCharacterCounter(int limit);

    // Marks a control as invalid for the style sheet (red border), or not.
    static void setInvalid(QWidget *control, bool invalid);

    // Fields that stand side by side in one row: their labels take the height of the tallest, so
    // the controls stay in line when one label wraps to a second line (as longer words do in some
    // languages), and each label's text stands right above its control, the last lines of the
    // row on one baseline. Fields that a layout stacks while narrow keep their own label heights.
    // The labels follow later text, width and arrangement changes.
    static void alignLabels(const QList<FormField *> &row);

private:
    void nameParts();
    // Set by alignLabels: evens out the label heights of the row this field stands in.
    std::function<void()> _alignRow;

    QWidget *_control;
    QLabel *_label;
    QLabel *_error;
    QLabel *_counter = nullptr;
};

} // namespace quorvel
