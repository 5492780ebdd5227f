#pragma once

#include <QLocale>
#include <QWidget>

namespace quorvel {

class AppLocaleMenu;
class AppStrings;
class DesktopWindow;
class ProductMark;
class WindowButton;
class WindowDragArea;

// The login screen's own title bar (52 high): the product mark, a drag area that moves the window
// (double click toggles maximize), the icon-only language menu and the three window buttons. The
// maximize button always shows the maximize square here.
class LoginTitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;

    LoginTitleBar(const QLocale &locale, DesktopWindow *window, QWidget *parent = nullptr);

    void retranslate(const AppStrings &strings);
    AppLocaleMenu *localeMenu() const { return _localeMenu; }
    WindowDragArea *dragArea() const { return _dragArea; }

Q_SIGNALS:
    void localeSelected(const QLocale &locale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DesktopWindow *_window;
    ProductMark *_mark;
    WindowDragArea *_dragArea;
    AppLocaleMenu *_localeMenu;
    WindowButton *_minimize;
    WindowButton *_maximize;
    WindowButton *_close;
};

} // namespace quorvel
