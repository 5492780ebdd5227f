#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace quorvel {

// How a notice looks: colours, an optional leading icon, and whether it floats
// (a rounded bar above the bottom edge) or is plain (full width on the edge).
struct NoticeStyle {
    QColor background;
    QColor foreground;
    QString icon; // a name from app_icons.h, or empty
    bool floating = true;
    // Names the notice for tests and screen readers: objectName "notice-<kind>".
    QString kind = QStringLiteral("custom");

    // Red bar with white text.
    static NoticeStyle error();
    // The standard colours: dark bar, light text.
    static NoticeStyle success();
    // Standard colours, full width on the bottom edge.
    static NoticeStyle plain();
    // Green (17A673) with a white check-circle icon: the trading screens' success.
    static NoticeStyle successGreen();
};

// One notice bar. It never takes the mouse: clicks pass through to the window.
class NoticeBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxFloatingWidth = 640;
    static constexpr int floatingMargin = 16;

    NoticeBar(const QString &text, const NoticeStyle &style, QWidget *area);

    QString text() const;
    NoticeStyle style() const { return _style; }
    QLabel *label() const { return _label; }
    // The bar's box inside the widget (the rest is room for its shadow).
    QRect barRect() const;
    // Places the bar at the bottom of an area of `areaSize`.
    void place(const QSize &areaSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins shadowMargins() const;

    NoticeStyle _style;
    QLabel *_label;
};

// The transient notices of one area (normally a top-level window): bars drawn
// inside the area at its bottom, above its content, each shown for the display
// time. A notice that arrives while another is in view waits its turn, so a
// success followed at once by an error shows both, one after the other; a
// message already in view or waiting is not queued twice (one in view is shown
// for its full time again).
//
//     NoticeHost::of(this)->showError(messageFor(error));
//     NoticeHost::of(this)->showSuccess(strings.t("operationSuccess"));
//     NoticeHost::clearAll(window());   // after sign-out
class NoticeHost : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultDisplayTime = 4000; // milliseconds

    // The host of `widget`'s window, created on first use.
    static NoticeHost *of(QWidget *widget);
    // The host that overlays exactly `area` (for example a dialog card).
    static NoticeHost *attach(QWidget *area);
    // Removes every notice shown in `widget`'s window, its inner areas included.
    static void clearAll(QWidget *widget);

    NoticeBar *showError(const QString &text);
    NoticeBar *showSuccess(const QString &text);
    NoticeBar *showPlain(const QString &text);
    // The bar of the notice: in view at once, or hidden until its turn comes.
    NoticeBar *show(const QString &text, const NoticeStyle &style);

    // The notice in view, or null.
    NoticeBar *current() const { return _current; }
    // How many notices wait for their turn.
    int waitingCount() const { return int(_waiting.size()); }
    // Removes the notice in view and those waiting.
    void clear();

    void setDisplayTime(int milliseconds);
    int displayTime() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit NoticeHost(QWidget *area);
    void showNext();
    static bool sameNotice(const NoticeBar *bar, const QString &text, const NoticeStyle &style);

    QWidget *_area;
    QPointer<NoticeBar> _current;
    QList<QPointer<NoticeBar>> _waiting;
    QTimer *_timer;
};

} // namespace quorvel
