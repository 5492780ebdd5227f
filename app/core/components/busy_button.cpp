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
    _glyph = new QWidget(this);
    _glyph->setFixedSize(glyphSize, glyphSize);
    _glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    _icon = new IconView(iconName, QColor(), glyphSize, _glyph);
    _label = new TextLabel(this);
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is styled once, in the tone updateColors keeps for an enabled button.
    AppTheme::light().applyTextStyle(_label, TextRole::labelLarge, labelTone());
    layout->addWidget(_glyph);
    layout->addWidget(_label);
    layout->addStretch(1);
    showGlyph();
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
    showGlyph();
}

BusySpinner *BusyButton::spinner() const {
    // Made when first needed: most buttons never turn busy.
    if (!_spinner) {
        _spinner = new BusySpinner(glyphSize, _glyph);
        _spinner->setColor(_icon->color());
        _spinner->hide();
    }
    return _spinner;
}

QString BusyButton::labelTone() const {
    if (_variant == QLatin1String("filled"))
        return QStringLiteral("onAccent");
    if (!isEnabled())
        return QStringLiteral("hint");
    return _variant == QLatin1String("text") ? QStringLiteral("accent") : QStringLiteral("text");
}

void BusyButton::showGlyph() {
    const bool hasIcon = !_icon->icon().isEmpty();
    if (_busy || _spinner)
        spinner()->setVisible(_busy);
    _icon->setVisible(!_busy && hasIcon);
    // The place goes only for a button without an icon while it is not busy.
    if (_glyph->isHidden() == (_busy || hasIcon))
        _glyph->setVisible(_busy || hasIcon);
}

void BusyButton::setBusy(bool busy) {
    setActionState(_enabledByRule, busy);
}

void BusyButton::setActionState(bool enabled, bool busy) {
    _enabledByRule = enabled;
    if (_busy != busy) {
        _busy = busy;
        showGlyph();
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

bool BusyButton::focusNextPrevChild(bool next) {
    if (!isEnabled() && hasFocus())
        return true;
    return QPushButton::focusNextPrevChild(next);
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
    if (_spinner)
        _spinner->setColor(color);
    // Re-styling the label makes its layout (and the screen's around it) measure again, so it
    // happens only when the tone really changes; a filled button keeps its white label.
    if (_variant == QLatin1String("filled"))
        return;
    const QString tone = labelTone();
    if (_label->property("tone").toString() == tone)
        return;
    _label->setProperty("tone", tone);
    AppTheme::repolish(_label);
}

} // namespace quorvel
