#pragma once

#include "core/screen_kit/coalesced_call.h"
#include "core/window/title_bar_metrics.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

namespace quorvel {

class UpdateCard;
class WindowsUpdateController;

// Lays the update card over the whole application: the content (the splash, the login screen or the
// shell, and their dialogs) fills the overlay, and the card floats above all of it in the top right
// corner, below the title bar, so it never covers the window buttons or the language menu. Once the
// first frame is out it asks the controller for one check; a running application checks once. The
// card may show (`_visible`) from the first time a release is available, downloading or installing
// until the member dismisses it; it is drawn while the controller is available, downloading,
// installing or failed, so a failed check that never found a release shows nothing. The overlay
// never disposes of the controller.
class WindowsUpdateOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int edgeGap = 16;
    // The card's top: the gap below the lower edge of the screens' title bar.
    static constexpr int cardTop = windowTitleBarHeight + edgeGap;
    static constexpr int maxCardWidth = 420;
    // Below this window width the card also keeps the gap from the left edge and takes the rest.
    static constexpr int narrowWidth = 540;

    WindowsUpdateOverlay(WindowsUpdateController *controller, const QLocale &locale, QWidget *child,
                         QWidget *parent = nullptr);
    ~WindowsUpdateOverlay() override;

    // Moves the listener from the current controller to `controller`.
    void setController(WindowsUpdateController *controller);
    WindowsUpdateController *controller() const { return _controller; }
    void setLocale(const QLocale &locale);

    QWidget *child() const { return _child; }
    // The card, once it has been needed; it lives on the window so it floats above every layer.
    UpdateCard *card() const;
    bool cardShown() const;
    // Whether the card may show: set by an available, downloading or installing controller,
    // cleared only by the card's dismissal.
    bool mayShowCard() const { return _visible; }

    // Where the card's box goes in an area of `areaSize`, for a box `height` tall.
    static QRect cardBox(const QSize &areaSize, int height);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _handleUpdateState();
    void _dismiss();
    void _redraw();
    void _place();
    void _watchWindow();
    void _raiseCard();

    QPointer<WindowsUpdateController> _controller;
    QMetaObject::Connection _listener;
    QLocale _locale;
    QWidget *_child;
    QPointer<UpdateCard> _card;
    QPointer<QWidget> _watchedWindow;
    bool _visible = false;
    CoalescedCall _redrawCall{this, [this] { _redraw(); }};
    CoalescedCall _raiseCall{this, [this] { _raiseCard(); }};
};

} // namespace quorvel
