#pragma once

#include <QLocale>

#include "features/shell/title_bar_parts.h"

namespace quorvel {

class AppLocaleMenu;
class AppStrings;
class DesktopWindow;

// The login screen's own title bar: the product mark, the drag area, the icon-only language menu
// and the three window buttons (46 x 52). The maximize button always shows the maximize square.
class LoginTitleBar : public TitleBarFrame {
    Q_OBJECT
public:
    LoginTitleBar(const QLocale &locale, DesktopWindow *window, QWidget *parent = nullptr);

    void retranslate(const AppStrings &strings);
    AppLocaleMenu *localeMenu() const { return _localeMenu; }

Q_SIGNALS:
    void localeSelected(const QLocale &locale);

private:
    AppLocaleMenu *_localeMenu;
};

} // namespace quorvel
