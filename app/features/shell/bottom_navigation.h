#pragma once

#include "core/components/painted_text.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

namespace quorvel {

class AppStrings;

// One destination of the bottom navigation: the icon on a pill (filled and tinted when
// highlighted) above the label.
class BottomDestination : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    BottomDestination(int section, QWidget *parent = nullptr);

    int section() const { return _section; }
    void setContent(const QString &label, const QString &icon, const QString &selectedIcon);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    QSize sizeHint() const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF pill() const;
    PaintedText label() const;

    int _section;
    QString _icon;
    QString _selectedIcon;
    bool _highlighted = false;
};

// The navigation bar of narrow windows: five destinations (marketplace, workbench, my tasks,
// messages, profile). The highlighted one is the selected section's, or the first when the
// selected section has no destination here.
class BottomNavigation : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 68;

    explicit BottomNavigation(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, int selectedIndex);
    QList<BottomDestination *> destinations() const { return _destinations; }
    // The position (0..4) of the highlighted destination.
    int highlightedDestination() const;

Q_SIGNALS:
    // The member chose destination number `destination` (0..4).
    void destinationChosen(int destination);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<BottomDestination *> _destinations;
};

} // namespace quorvel
