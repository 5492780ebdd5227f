#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

class QLabel;

namespace quorvel {

class BusySpinner;
class IconView;

// A push button whose content is an icon and a label, or, while busy, a small spinner and the
// label. Busy buttons are disabled. Its accessible name follows the label.
//
// A button that starts a controller action follows two rules at once: when it may be pressed, and
// when it shows its own action running. setActionState(enabled, busy) applies both; the button is
// enabled exactly when `enabled` holds and it is not busy. setBusy(busy) keeps the enabled rule last
// given (by setActionState or an explicit setEnabled), so ending the busy state never re-enables a
// button that its rule keeps disabled. Screens usually call it through applyActionState
// (screen_kit/action_state.h).
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    // variant: the theme's button variant ("filled", "outlined", "text").
    BusyButton(const QString &variant, const QString &iconName, QWidget *parent = nullptr);

    void setLabel(const QString &text);
    QString label() const;
    void setIconName(const QString &name);
    void setBusy(bool busy);
    void setActionState(bool enabled, bool busy);
    bool isBusy() const { return _busy; }
    // The enabled rule in force, whatever the busy state.
    bool enabledByRule() const { return _enabledByRule; }
    BusySpinner *spinner() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    // A focused button that turns disabled (its action started) keeps the focus instead of handing
    // it on: in a scrolled page the next control may lie far below, and the page would jump there.
    bool focusNextPrevChild(bool next) override;

private:
    void updateColors();
    // The label's tone for the variant and the enabled state.
    QString labelTone() const;

    QString _variant;
    void showGlyph();

    // Holds the icon and the spinner in one place of the button's row. It has no layout of its own,
    // so swapping the two never makes the button's row, or the screen around it, measure again.
    QWidget *_glyph;
    IconView *_icon;
    mutable BusySpinner *_spinner = nullptr;
    QLabel *_label;
    bool _busy = false;
    bool _enabledByRule = true;
    bool _applyingState = false;
};

} // namespace quorvel
