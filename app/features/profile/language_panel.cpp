/*
 * Puts a heading and a language selector into one panel, where a split layout decides whether they
 * share a row or are stacked. A choice in the selector leaves the panel as localeChosen and
 * changes nothing here; the new language shows once the owner calls sync with the matching strings
 * and locale.
 */
#include "features/profile/language_panel.h"

#include "core/components/panel_heading.h"
#include "core/components/split_layout.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/profile/locale_dropdown.h"

namespace quorvel {

LanguagePanel::LanguagePanel(const QLocale &locale, QWidget *parent)
    : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("profile-language-panel"));
    auto *content = new QWidget;
    _split = new SplitLayout(selectorBesideWidth, content);
    _split->setSecondWidth(selectorWidth);
    _split->setRowSpacing(20);
    _split->setStackSpacing(16);
    _split->setRowAlignment(Qt::AlignVCenter);
    _heading = new PanelHeading(QLatin1String(icons::globe), AppTheme::current().color(ColorRole::accent));
    _selector = new LocaleDropdown(locale);
    // The order of adding matters: the selector has to come second to get the width set with
    // setSecondWidth.
    _split->addWidget(_heading);
    _split->addWidget(_selector);
    setContent(content);
    connect(_selector, &LocaleDropdown::selected, this, &LanguagePanel::localeChosen);
}

bool LanguagePanel::selectorBesideTexts() const {
    return _split->isSideBySide();
}

void LanguagePanel::sync(const AppStrings &s, const QLocale &locale) {
    _heading->setTexts(s.t(QStringLiteral("language")), s.t(QStringLiteral("languageDescription")));
    _selector->setLabel(s.t(QStringLiteral("changeLanguage")));
    _selector->setLocale(locale);
}

} // namespace quorvel
