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
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    // variant: the theme's button variant ("filled", "outlined", "text").
    BusyButton(const QString &variant, const QString &iconName, QWidget *parent = nullptr);

    void setLabel(const QString &text);
    QString label() const;
    void setIconName(const QString &name);
    void setBusy(bool busy);
    bool isBusy() const { return _busy; }
    BusySpinner *spinner() const { return _spinner; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateColors();

    QString _variant;
    IconView *_icon;
    BusySpinner *_spinner;
    QLabel *_label;
    bool _busy = false;
};

} // namespace quorvel
