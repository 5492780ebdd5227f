#pragma once

#include "core/window/title_bar_metrics.h"

#include <QAbstractButton>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;

namespace quorvel {

class AppStrings;
class DesktopWindow;

// The product mark of both title bars: the sparkle icon on a small rounded accent square, then the
// application's name.
class ProductMark : public QWidget {
    Q_OBJECT
public:
    explicit ProductMark(QWidget *parent = nullptr);
    void setName(const QString &name);
    QString name() const;

private:
    QLabel *_name;
};

// The free part of a title bar: pressing the left button and moving the pointer starts the
// window's move (once per press); a double click toggles maximize.
class WindowDragArea : public QWidget {
    Q_OBJECT
public:
    explicit WindowDragArea(QWidget *parent = nullptr);

Q_SIGNALS:
    void dragStarted();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPoint _pressPosition;
    bool _pressed = false;
    bool _dragging = false;
};

// One of the three window buttons (46 x 52): an icon on a background that changes when the
// pointer enters and leaves it, in 120 ms; red with a white icon for the close button, light
// grey for the others. Not in the Tab order, as window captions are not.
class WindowButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { minimize, maximize, close };
    static constexpr int buttonWidth = 46;
    static constexpr int buttonHeight = 52;

    WindowButton(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return _kind; }
    // The icon name (maximize and restore share the maximize button).
    void setIconName(const QString &name);
    QString iconName() const { return _iconName; }
    bool isHovered() const { return _hovered; }
    QColor currentBackground() const { return _background; }
    QColor hoverBackground() const;

    QSize sizeHint() const override { return {buttonWidth, buttonHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void animateTo(const QColor &target);

    Kind _kind;
    QString _iconName;
    bool _hovered = false;
    QColor _background;
    QVariantAnimation _fade;
};

class WindowButton;

// What both title bars share (52 high, white, a light line at the bottom): the product mark, the
// drag area that moves the window (a double click toggles maximize), the caller's controls on the
// right, and the minimize, maximize and close buttons, all wired to the window bridge. Failures of
// the bridge are dropped: the window simply stays as it was.
class TitleBarFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = windowTitleBarHeight;

    TitleBarFrame(DesktopWindow *window, QWidget *parent = nullptr);

    WindowDragArea *dragArea() const { return _dragArea; }
    WindowButton *maximizeButton() const { return _maximize; }

protected:
    // Places the caller's controls between the drag area and the window buttons, `gap` apart.
    void addControls(const QList<QWidget *> &controls, int gap);
    // The texts of the mark and the window buttons; `maximized` picks the maximize or restore name.
    void retranslateFrame(const AppStrings &strings, bool maximized);
    // What the maximize button and a double click do: toggle, without keeping the answer.
    virtual void toggleMaximize();
    void paintEvent(QPaintEvent *event) override;

    DesktopWindow *_window;

private:
    QHBoxLayout *_layout;
    ProductMark *_mark;
    WindowDragArea *_dragArea;
    WindowButton *_minimize;
    WindowButton *_maximize;
    WindowButton *_close;
};

} // namespace quorvel
