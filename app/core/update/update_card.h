#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quorvel {

class BusyButton;
class IconView;
class WindowsUpdateController;

// The update card: the version on offer, its release note in the interface language, and the
// buttons to update now or later; while the installer downloads, the progress; after a failure, the
// failure text and a retry. It follows the controller and holds no copy of its state. While a
// download or an installation runs (busy), neither the close button nor the buttons are shown, so
// the work can be neither dismissed nor started twice from the card.
class UpdateCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int radius = 14;
    static constexpr int padding = 18;

    UpdateCard(WindowsUpdateController *controller, const QLocale &locale, std::function<void()> onDismiss,
               QWidget *parent = nullptr);

    void setController(WindowsUpdateController *controller);
    void setLocale(const QLocale &locale);
    // Reads the controller and the locale into the card.
    void sync();

    // The card's box inside the widget; the rest is room for its shadow.
    QRect boxRect() const;
    QMargins shadowMargins() const;
    // The widget's geometry for a box at `box` (in the parent's coordinates), as tall as its content.
    QRect geometryForBox(const QRect &box) const;

    // The texts as shown, for tests and screen readers.
    QString progressText() const;
    QString noteText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<WindowsUpdateController> _controller;
    QLocale _locale;
    std::function<void()> _onDismiss;

    IconView *_icon;
    QLabel *_title;
    QPushButton *_close;
    QLabel *_description;
    QLabel *_note;
    QProgressBar *_progress;
    QLabel *_progressText;
    QLabel *_failure;
    QWidget *_buttons;
    QPushButton *_later;
    BusyButton *_action;
};

} // namespace quorvel
