#include "core/components/form_field.h"

#include "core/components/text_label.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

FormField::FormField(QWidget *control, QWidget *parent)
    : QWidget(parent), _control(control), _label(new TextLabel(this)), _error(new TextLabel(this)) {
    const AppTheme &theme = AppTheme::current();
    theme.applyTextStyle(_label, TextRole::labelLarge);
    _label->setWordWrap(true);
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
}

void FormField::setLabel(const QString &text) {
    nameParts();
    if (_label->text() != text)
        _label->setText(text);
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

} // namespace quorvel
