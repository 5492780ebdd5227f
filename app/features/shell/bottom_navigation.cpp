/*
 * Shows a row of custom-painted buttons, one for each entry of bottomNavigationSections, and
 * reports a click by the button's position in that row, not by its section number. The selection
 * is not decided here: a click just emits destinationChosen, and the highlight moves when the
 * owner calls sync() with the new section. sync() turns that section into a position and hands the
 * buttons their texts, icons and highlight. Painting and paintedTexts() both take font and box
 * from label(), so the two stay in step.
 */
#include "features/shell/bottom_navigation.h"

#include "core/theme/text_baseline.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/shell/navigation_items.h"

#include <QHBoxLayout>
#include <QPainter>

namespace quorvel {

BottomDestination::BottomDestination(int section, QWidget *parent)
    : QAbstractButton(parent), _section(section) {
    setObjectName(QStringLiteral("bottom-nav-%1").arg(section));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BottomDestination::setContent(const QString &label, const QString &icon, const QString &selectedIcon) {
    if (text() != label) {
        setText(label);
        setAccessibleName(label);
    }
    _icon = icon;
    _selectedIcon = selectedIcon;
    update();
}

void BottomDestination::setHighlighted(bool highlighted) {
    if (_highlighted == highlighted)
        return;
    _highlighted = highlighted;
    update();
}

QSize BottomDestination::sizeHint() const {
    return {96, BottomNavigation::barHeight};
}

QRectF BottomDestination::pill() const {
    // Centred across the button: at a width of 96 it spans x 20 to 76 and y 10 to 40. The icon and
    // the label are placed from it.
    return QRectF((width() - 56) / 2.0, 10, 56, 30);
}

PaintedText BottomDestination::label() const {
    // QRectF::bottom() is y plus height, here 40, so the label starts at 44 and ends at 62, inside
    // the bar's 68.
    const QRect box(2, int(pill().bottom()) + 4, width() - 4, 18);
    return {text(), themeFont(12, _highlighted ? 600 : 500), box, Qt::AlignHCenter | Qt::AlignVCenter};
}

QList<PaintedText> BottomDestination::paintedTexts() const {
    return {label()};
}

void BottomDestination::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int iconSize = 22;
    const QRectF pill = this->pill();
    if (_highlighted) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.color(ColorRole::accentSoft));
        painter.drawRoundedRect(pill, 15, 15);
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme.color(ColorRole::accent), 2));
        // The ring lies 2 outside the pill, and its radius grows by the same 2 to stay parallel to
        // the pill's corners.
        painter.drawRoundedRect(pill.adjusted(-2, -2, 2, 2), 17, 17);
    }
    const QColor color = _highlighted ? theme.color(ColorRole::accent) : theme.color(ColorRole::mutedText);
    painter.drawPixmap(
        QPointF((width() - iconSize) / 2.0, pill.center().y() - iconSize / 2.0),
        AppIcons::pixmap(_highlighted ? _selectedIcon : _icon, color, iconSize, devicePixelRatioF()));
    const PaintedText text = label();
    painter.setFont(text.font);
    painter.setPen(_highlighted ? theme.color(ColorRole::accent) : theme.color(ColorRole::text));
    // The shortening happens at painting; paintedTexts() still reports the full label.
    drawCentredLine(painter, text.box, Qt::AlignHCenter,
                    QFontMetricsF(text.font).elidedText(text.text, Qt::ElideRight, text.box.width()));
}

BottomNavigation::BottomNavigation(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bottom-navigation"));
    setFixedHeight(barHeight);
    auto *layout = new QHBoxLayout(this);
    // The top margin of 1 keeps the destinations below the border line that paintEvent draws along
    // the top edge.
    layout->setContentsMargins(8, 1, 8, 0);
    layout->setSpacing(0);
    for (int i = 0; i < int(bottomNavigationSections.size()); ++i) {
        auto *destination = new BottomDestination(bottomNavigationSections[i], this);
        connect(destination, &QAbstractButton::clicked, this, [this, i] { Q_EMIT destinationChosen(i); });
        layout->addWidget(destination);
        _destinations.append(destination);
    }
}

void BottomNavigation::sync(const AppStrings &strings, int selectedIndex) {
    const QList<NavigationItem> items = navigationItems(strings);
    const int highlighted = bottomDestinationFor(selectedIndex);
    for (int i = 0; i < _destinations.size(); ++i) {
        // The items are looked up by section number, so navigationItems() must list them in
        // section order and reach the highest section shown here.
        const NavigationItem &item = items[_destinations[i]->section()];
        _destinations[i]->setContent(item.label, item.icon, item.selectedIcon);
        _destinations[i]->setHighlighted(i == highlighted);
    }
}

int BottomNavigation::highlightedDestination() const {
    for (int i = 0; i < _destinations.size(); ++i)
        if (_destinations[i]->isHighlighted())
            return i;
    // Reached before the first sync(), when no destination is highlighted yet.
    return -1;
}

void BottomNavigation::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.fillRect(rect(), theme.color(ColorRole::surface));
    painter.fillRect(QRect(0, 0, width(), 1), theme.color(ColorRole::border));
}

} // namespace quorvel
