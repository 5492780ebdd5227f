/*
 * Adds a language menu to the shared title bar frame and forwards the menu's choice as
 * localeSelected, without applying the locale itself.
 */
#include "features/auth/login_title_bar.h"

#include "core/components/app_locale_menu.h"
#include "core/localization/app_strings.h"

namespace quorvel {

LoginTitleBar::LoginTitleBar(const QLocale &locale, DesktopWindow *window, QWidget *parent)
    : TitleBarFrame(window, parent) {
    setObjectName(QStringLiteral("login-title-bar"));
    _localeMenu = new AppLocaleMenu(locale, false, this);
    addControls({_localeMenu}, 0);
    connect(_localeMenu, &AppLocaleMenu::selected, this, &LoginTitleBar::localeSelected);
}

void LoginTitleBar::retranslate(const AppStrings &strings) {
    retranslateFrame(strings, false);
    // The menu takes its locale from the strings, so it matches the language in use after a
    // change.
    _localeMenu->setLocale(strings.locale());
    _localeMenu->setAccessibleName(strings.t(QStringLiteral("language")));
}

} // namespace quorvel
