/*
 * Stacks an icon, a wrapped text and an optional button in the panel's content layout, centred and
 * coloured from the current theme. The text starts empty and is set later through setText.
 */
#include "core/components/empty_state_panel.h"

#include "core/components/busy_button.h"
#include "core/components/icon_view.h"
#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

EmptyStatePanel::EmptyStatePanel(const QString &icon, const QString &actionIcon, QWidget *parent)
    : AppPanel(nullptr, 32, QColor(), parent) {
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *layout = contentLayout();
    layout->setSpacing(12);
    _icon = new IconView(icon, theme.color(ColorRole::mutedText), 44, this);
    layout->addWidget(_icon, 0, Qt::AlignHCenter);
    _text = new TextLabel(this);
    _text->setObjectName(QStringLiteral("empty-state-text"));
    _text->setWordWrap(true);
    _text->setAlignment(Qt::AlignCenter);
    theme.applyTextStyle(_text, TextRole::bodyMedium);
    layout->addWidget(_text);
    // Without an action icon _action stays null, so callers may use action() only on panels built
    // with one.
    if (!actionIcon.isEmpty()) {
        // This comes on top of the layout's spacing of 12, setting the button further from the
        // text.
        layout->addSpacing(4);
        _action = new BusyButton(QStringLiteral("outlined"), actionIcon, this);
        _action->setObjectName(QStringLiteral("empty-state-action"));
        layout->addWidget(_action, 0, Qt::AlignHCenter);
    }
}

void EmptyStatePanel::setText(const QString &text) {
    // Setting the same text again is skipped, which spares the label an update.
    if (_text->text() != text)
        _text->setText(text);
}

} // namespace quorvel
