#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include "core/components/painted_text.h"

class QLabel;
class QVariantAnimation;

namespace quorvel {

// An on/off switch: a rounded track (accent when on, grey when off) with a white knob that slides
// over 150 ms. Checkable; Space toggles it from the keyboard.
//
// A switch that shows a stored value (setFollowsClicks(false)) does not move when pressed: it
// emits toggleRequested with the position asked for, and moves (sliding) only when its owner sets
// the new value, for example once the service has stored it. clicked() still follows each press.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int trackWidth = 44;
    static constexpr int trackHeight = 24;

    explicit ToggleSwitch(QWidget *parent = nullptr);

    void setFollowsClicks(bool follows) { _followsClicks = follows; }
    bool followsClicks() const { return _followsClicks; }

    QSize sizeHint() const override { return {trackWidth, trackHeight}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the knob stands, 0 (off) .. 1 (on).
    qreal knobPosition() const { return _position; }

Q_SIGNALS:
    // A press asked for this position (only when the switch does not follow clicks).
    void toggleRequested(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void follow(qreal from);

    QVariantAnimation *_animation;
    qreal _position = 0;
    bool _followsClicks = true;
};

// A row with a title, an optional grey subtitle and a switch at its end; a click anywhere on the
// row flips the switch. The switch carries the row's identifier for tests.
//
//     auto *row = new SwitchRow;
//     row->toggle()->setObjectName("auto-claim-enabled");
//     row->setTexts(s.t("enableAutoClaim"), s.t("prepaidDepositRequired"));
//     connect(row->toggle(), &QAbstractButton::toggled, this, ...);
class SwitchRow : public QWidget {
    Q_OBJECT
public:
    explicit SwitchRow(QWidget *parent = nullptr);

    ToggleSwitch *toggle() const { return _switch; }
    void setTexts(const QString &title, const QString &subtitle = QString());
    QLabel *titleLabel() const { return _title; }
    QLabel *subtitleLabel() const { return _subtitle; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *_title;
    QLabel *_subtitle;
    ToggleSwitch *_switch;
};

// A compact tick box with its label; checkable, the whole row is the click target.
class CheckRow : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int boxSize = 18;

    explicit CheckRow(QWidget *parent = nullptr);
    void setLabel(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect(int width) const;
};

} // namespace quorvel
