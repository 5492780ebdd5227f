#pragma once

#include <QLocale>
#include <QPointer>

#include <QCoro/QCoroTask>

#include "features/shell/title_bar_parts.h"

class QPushButton;

namespace quorvel {

class AppLocaleMenu;
class AppStrings;
class BusySpinner;
class DesktopWindow;
class PlatformController;

// The shell's title bar: the product mark, the drag area, the refresh button, the language menu
// with the current language's name, and the three window buttons. It keeps its own idea of
// whether the window is maximized: it changes only through its maximize button and double click,
// from the window's answer, and picks the maximize or restore icon from it.
class DesktopTitleBar : public TitleBarFrame {
    Q_OBJECT
public:
    DesktopTitleBar(PlatformController *controller, const QLocale &locale, DesktopWindow *window,
                    QWidget *parent = nullptr);

    void sync(const AppStrings &strings);

    bool maximized() const { return _maximized; }
    QPushButton *refreshButton() const { return _refresh; }
    BusySpinner *refreshSpinner() const { return _spinner; }
    AppLocaleMenu *localeMenu() const { return _localeMenu; }

    // Asks the window to toggle maximize and keeps the answer while the bar is still there.
    QCoro::Task<void> _toggleMaximize();

Q_SIGNALS:
    void localeSelected(const QLocale &locale);

protected:
    void toggleMaximize() override { _toggleMaximize(); }

private:
    QPointer<PlatformController> _controller;
    bool _maximized = false;
    bool _showsRefreshing = false;

    QPushButton *_refresh;
    BusySpinner *_spinner;
    AppLocaleMenu *_localeMenu;
};

} // namespace quorvel
