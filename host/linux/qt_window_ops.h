#pragma once

#include <QPointer>
#include <QWidget>

#include "host/window_ops.h"

namespace quorvel {

// Window control on a Qt top-level widget. Does nothing once the widget is gone.
class QtWindowOps : public WindowOps {
public:
    explicit QtWindowOps(QWidget *window);

    void minimize() override;
    void maximize() override;
    void restore() override;
    bool isMaximized() const override;
    void startDrag() override;
    void close() override;

private:
    QPointer<QWidget> _window;
};

} // namespace quorvel
