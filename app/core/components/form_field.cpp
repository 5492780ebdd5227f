#include "core/components/form_field.h"

#include "core/components/text_label.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace quorvel {

FormField::FormField(QWidget *control, QWidget *parent)
    : QWidget(parent), _control(control), _label(new TextLabel(this)), _error(new TextLabel(this)) {
    const AppTheme &theme = AppTheme::current();
    theme.applyTextStyle(_label, TextRole::labelLarge);
    _label->setWordWrap(true);
    // A label given a row's taller height (alignLabels) keeps its text right above its control,
    // its last line on the baseline of its neighbours' last lines.
    _label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    _label->setBuddy(control);
    _error->setWordWrap(true);
    theme.applyTextStyle(_error, TextRole::bodySmall, QStringLiteral("error"));
    _error->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_label);
    layout->addSpacing(labelGap);
    layout->addWidget(control);
    layout->addSpacing(errorGap);
    layout->addWidget(_error);
    nameParts();
}

void FormField::nameParts() {
    const QString name = _control->objectName();
    if (name.isEmpty())
        return;
    _label->setObjectName(name + QStringLiteral("-label"));
    _error->setObjectName(name + QStringLiteral("-error"));
    if (_counter)
        _counter->setObjectName(name + QStringLiteral("-counter"));
}

void FormField::setCharacterCounter(int limit) {
    auto *line = qobject_cast<QLineEdit *>(_control);
    auto *plain = qobject_cast<QPlainTextEdit *>(_control);
    if (_counter || (!line && !plain))
        return;
    _counter = new QLabel(this);
    _counter->setTextFormat(Qt::PlainText);
    _counter->setAlignment(Qt::AlignRight | Qt::AlignTop);
    AppTheme::current().applyTextStyle(_counter, TextRole::bodySmall);
    // The error and the counter share the line under the control.
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->removeWidget(_error);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_error, 1, Qt::AlignTop);
    row->addStretch(0);
    row->addWidget(_counter, 0, Qt::AlignTop);
    column->addLayout(row);
    nameParts();
    const auto update = [this, line, plain, limit] {
        const qsizetype length = line ? line->text().size() : plain->document()->characterCount() - 1;
        _counter->setText(QStringLiteral("%1/%2").arg(length).arg(limit));
    };
    if (line)
        connect(line, &QLineEdit::textChanged, this, update);
    else
        connect(plain, &QPlainTextEdit::textChanged, this, update);
    update();
}

void FormField::setLabel(const QString &text) {
    nameParts();
    if (_label->text() != text) {
        _label->setText(text);
        if (_alignRow)
            _alignRow();
    }
    if (_control->accessibleName().isEmpty() ||
        _control->accessibleName() == _label->property("labelText").toString())
        _control->setAccessibleName(text);
    _label->setProperty("labelText", text);
}

void FormField::setError(const QString &text) {
    nameParts();
    if (_error->text() != text)
        _error->setText(text);
    setShown(_error, !text.isEmpty());
    setInvalid(_control, !text.isEmpty());
}

QString FormField::error() const {
    return _error->isHidden() ? QString() : _error->text();
}

bool FormField::hasError() const {
    return !_error->isHidden();
}

void FormField::setInvalid(QWidget *control, bool invalid) {
    if (control->property("invalid").toBool() == invalid)
        return;
    control->setProperty("invalid", invalid);
    AppTheme::repolish(control);
}

namespace {

// Watches the fields of one row and gives the labels of the fields that stand side by side the
// height the tallest of them needs at its own width. Fields the layout has stacked (a split row
// below its width) stand in rows of their own and keep their own heights.
class LabelRowAligner : public QObject {
public:
    LabelRowAligner(const QList<FormField *> &row, QObject *parent) : QObject(parent) {
        for (FormField *field : row) {
            _fields.append(field);
            field->installEventFilter(this);
            field->label()->installEventFilter(this);
        }
    }

    void align() {
        // Fields side by side share a top; each group of them is one row.
        std::map<int, int> tallestAt;
        const auto topOf = [](const FormField *field) {
            return field->parentWidget() ? field->mapTo(field->window(), QPoint(0, 0)).y() : field->y();
        };
        for (const QPointer<FormField> &field : _fields)
            if (field && !field->isHidden()) {
                const QLabel *label = field->label();
                int &tallest = tallestAt[topOf(field)];
                tallest = std::max(tallest, label->isHidden() ? 0 : label->heightForWidth(label->width()));
            }
        for (const QPointer<FormField> &field : _fields) {
            if (!field || field->isHidden())
                continue;
            const int height = tallestAt[topOf(field)];
            if (field->label()->minimumHeight() != height)
                field->label()->setMinimumHeight(height);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A new width changes how many lines a label needs, a new place which fields stand side by
        // side; setting the heights changes neither, so this settles at once.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
            event->type() == QEvent::Show || event->type() == QEvent::FontChange)
            align();
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<FormField>> _fields;
};

} // namespace

void FormField::alignLabels(const QList<FormField *> &row) {
    if (row.size() < 2)
        return;
    auto *aligner = new LabelRowAligner(row, row.first());
    const QPointer<LabelRowAligner> guard(aligner);
    for (FormField *field : row)
        field->_alignRow = [guard] {
            if (guard)
                guard->align();
        };
    aligner->align();
}

} // namespace quorvel
