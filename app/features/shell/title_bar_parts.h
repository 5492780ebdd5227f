#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QLabel;

namespace quorvel {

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

} // namespace quorvel
