/*
 * Puts a text field and a refresh button in one row and turns what happens in them into two
 * signals. Typing and clearing both pass through the field's own textChanged, which is passed on
 * after the cross is updated; a click on refresh is forwarded as it is. The constructor sets no
 * wording, so sync has to run once before the controls have their texts, and again when the
 * language or the refresh state changes.
 */
#include "features/marketplace/search_bar.h"

#include "core/components/busy_button.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>

namespace quorvel {

SearchBar::SearchBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("search-bar"));
    const AppTheme &theme = AppTheme::current();
    _field = new QLineEdit(this);
    _field->setObjectName(QStringLiteral("task-search"));
    _field->setMaxLength(200);
    _searchIcon =
        _field->addAction(AppIcons::icon(QLatin1String(icons::search), theme.color(ColorRole::mutedText)),
                          QLineEdit::LeadingPosition);
    _clear = _field->addAction(AppIcons::icon(QLatin1String(icons::close), theme.color(ColorRole::mutedText)),
                               QLineEdit::TrailingPosition);
    _clear->setObjectName(QStringLiteral("task-search-clear"));
    _clear->setVisible(false);
    _refresh = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::refresh), this);
    _refresh->setObjectName(QStringLiteral("marketplace-refresh"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_field, 1);
    row->addWidget(_refresh);

    // The cross is switched before the signal goes out, so a listener already finds it matching
    // the text.
    connect(_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        _clear->setVisible(!text.isEmpty());
        Q_EMIT textChanged(text);
    });
    // Clearing needs no signal of its own: emptying the field runs the handler above, which hides
    // the cross and reports the empty text.
    connect(_clear, &QAction::triggered, _field, &QLineEdit::clear);
    connect(_refresh, &QPushButton::clicked, this, &SearchBar::refreshRequested);
}

void SearchBar::sync(const AppStrings &s, bool refreshing) {
    const QString hint = s.t(QStringLiteral("searchTask"));
    if (_field->placeholderText() != hint) {
        _field->setPlaceholderText(hint);
        _field->setAccessibleName(hint);
        // The toolkit draws the icon as a small button; screen readers read it by this name.
        _searchIcon->setText(hint);
    }
    _clear->setText(s.t(QStringLiteral("clearSearch")));
    _clear->setToolTip(_clear->text());
    _refresh->setLabel(s.t(QStringLiteral("refresh")));
    _refresh->setActionState(true, refreshing);
}

} // namespace quorvel
