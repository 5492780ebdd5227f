#include "core/components/busy_button.h"

#include "core/components/busy_spinner.h"
#include "core/components/icon_view.h"
#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace quorvel {

namespace {
constexpr int glyphSize = 18;
}

BusyButton::BusyButton(const QString &variant, const QString &iconName, QWidget *parent)
    : QPushButton(parent), _variant(variant) {
    setProperty("variant", variant);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    layout->addStretch(1);
    _icon = new IconView(iconName, QColor(), glyphSize, this);
    _spinner = new BusySpinner(glyphSize, this);
    _spinner->hide();
    _label = new TextLabel(this);
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
    AppTheme::light().applyTextStyle(_label, TextRole::labelLarge,
                                     variant == QLatin1String("filled") ? QStringLiteral("onAccent")
                                                                        : QStringLiteral("accent"));
    layout->addWidget(_icon);
    layout->addWidget(_spinner);
    layout->addWidget(_label);
    layout->addStretch(1);
    _icon->setVisible(!iconName.isEmpty());
    updateColors();
}

void BusyButton::setLabel(const QString &text) {
    if (_label->text() == text)
        return;
    _label->setText(text);
    setAccessibleName(text);
    updateGeometry();
}

QString BusyButton::label() const {
    return _label->text();
}

void BusyButton::setIconName(const QString &name) {
    _icon->setIcon(name);
    _icon->setVisible(!_busy && !name.isEmpty());
}

void BusyButton::setBusy(bool busy) {
    setActionState(_enabledByRule, busy);
}

void BusyButton::setActionState(bool enabled, bool busy) {
    _enabledByRule = enabled;
    if (_busy != busy) {
        _busy = busy;
        _spinner->setVisible(busy);
        _icon->setVisible(!busy && !_icon->icon().isEmpty());
    }
    const bool shouldBeEnabled = enabled && !busy;
    if (testAttribute(Qt::WA_ForceDisabled) == !shouldBeEnabled)
        return;
    _applyingState = true;
    setEnabled(shouldBeEnabled);
    _applyingState = false;
}

QSize BusyButton::sizeHint() const {
    const QSize content = layout()->sizeHint();
    return {content.width(), qMax(44, content.height())};
}

QSize BusyButton::minimumSizeHint() const {
    return sizeHint();
}

void BusyButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) {
        // An explicit setEnabled from outside becomes the rule that setBusy(false) returns to;
        // a change inherited from a disabled parent is no rule of this button's.
        if (!_applyingState && !_busy)
            _enabledByRule = !testAttribute(Qt::WA_ForceDisabled);
        updateColors();
    }
    QPushButton::changeEvent(event);
}

void BusyButton::updateColors() {
    const AppTheme theme = AppTheme::light();
    QColor color;
    if (_variant == QLatin1String("filled"))
        color = Qt::white;
    else if (!isEnabled())
        color = theme.color(ColorRole::hint);
    else if (_variant == QLatin1String("text"))
        color = theme.color(ColorRole::accent);
    else
        color = theme.color(ColorRole::text);
    _icon->setColor(color);
    _spinner->setColor(color);
    if (_variant != QLatin1String("filled"))
        _label->setProperty("tone",
                            isEnabled() ? (_variant == QLatin1String("text") ? "accent" : "text") : "hint");
    AppTheme::repolish(_label);
}

} // namespace quorvel
