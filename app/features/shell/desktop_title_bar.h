#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

class QPushButton;

namespace quorvel {

class AppLocaleMenu;
class AppStrings;
class BusySpinner;
class DesktopWindow;
class PlatformController;
class ProductMark;
class WindowButton;
class WindowDragArea;

// The shell's title bar (52 high, white, a light line at the bottom): the product mark, a drag
// area (double click toggles maximize), the refresh button, the language menu with the current
// language's name, and the three window buttons. It keeps its own idea of whether the window is
// maximized: it changes only through its maximize button and double click, from the window's
// answer, and picks the maximize or restore icon from it.
class DesktopTitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;

    DesktopTitleBar(PlatformController *controller, const QLocale &locale, DesktopWindow *window,
                    QWidget *parent = nullptr);

    void sync(const AppStrings &strings);

    bool maximized() const { return _maximized; }
    QPushButton *refreshButton() const { return _refresh; }
    BusySpinner *refreshSpinner() const { return _spinner; }
    AppLocaleMenu *localeMenu() const { return _localeMenu; }
    WindowDragArea *dragArea() const { return _dragArea; }
    WindowButton *maximizeButton() const { return _maximize; }

    // Asks the window to toggle maximize and keeps the answer while the bar is still there.
    QCoro::Task<void> _toggleMaximize();

Q_SIGNALS:
    void localeSelected(const QLocale &locale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<PlatformController> _controller;
    DesktopWindow *_window;
    bool _maximized = false;

    ProductMark *_mark;
    WindowDragArea *_dragArea;
    QPushButton *_refresh;
    BusySpinner *_spinner;
    AppLocaleMenu *_localeMenu;
    WindowButton *_minimize;
    WindowButton *_maximize;
    WindowButton *_close;
};

} // namespace quorvel
