/*
 * Paints a button as an outlined field and opens a menu of languages under it. Painting, text
 * reporting and the size hints share the constants and fonts below, so a change to one of them
 * moves all of these together. The menu entries are built once, in the order of
 * AppStrings::supportedLocales(), and later matched to that list by index. Choosing an entry emits
 * selected and leaves the shown locale as it is until setLocale is called, which then refreshes
 * the name, the icons and the size.
 */
#include "features/profile/locale_dropdown.h"

#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QAction>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorvel {

namespace {

constexpr int labelRise = 8; // the label sits on the box's top edge, half above it
constexpr int sidePadding = 14;
constexpr int glyphSize = 20;
constexpr int arrowSize = 24;
constexpr int gap = 10;

QFont labelFont() {
    return themeFont(12, 400);
}

QFont nameFont() {
    return themeFont(14, 400);
}

// Rounds up, so that a text given exactly this width is not elided for a lost fraction: an advance
// of 60.2 gives 61.
int textWidth(const QFont &font, const QString &text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

} // namespace

LocaleDropdown::LocaleDropdown(const QLocale &locale, QWidget *parent)
    : QAbstractButton(parent), _locale(AppStrings::resolveSystemLocale(locale)), _menu(new QMenu(this)) {
    setObjectName(QStringLiteral("profile-locale-selector"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    _menu->setObjectName(QStringLiteral("profile-locale-menu"));
    _menu->setWindowFlags(_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    _menu->setAttribute(Qt::WA_TranslucentBackground);
    // Entries 48 high: the shared menu look with taller rows, set once for this menu only.
    _menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 0 16px 0 8px; height: 48px; }"));
    for (const QLocale &supported : AppStrings::supportedLocales()) {
        auto *entry = new QAction(AppStrings::localeNativeName(supported), _menu);
        entry->setObjectName(QStringLiteral("profile-locale-option-") +
                             AppStrings::languageSubtagOf(supported));
        // The locale is captured by value because the loop's reference is gone by the time the
        // entry is triggered.
        connect(entry, &QAction::triggered, this, [this, supported] { Q_EMIT selected(supported); });
        _menu->addAction(entry);
        _entries.append(entry);
    }
    connect(this, &QAbstractButton::clicked, this, &LocaleDropdown::openMenu);
    // The border and label colours depend on whether the menu is visible. The signal comes just
    // before hiding, but update() only queues the repaint, which therefore finds the menu closed.
    connect(_menu, &QMenu::aboutToHide, this, [this] { update(); });
    refresh();
}

void LocaleDropdown::setLocale(const QLocale &locale) {
    const QLocale resolved = AppStrings::resolveSystemLocale(locale);
    // Both sides are resolved locales, so a regional variant that resolves to the current one
    // causes no work. The constructor calls refresh itself because this early return would skip
    // the first setup.
    if (resolved == _locale)
        return;
    _locale = resolved;
    refresh();
}

void LocaleDropdown::setLabel(const QString &label) {
    if (label == _label)
        return;
    _label = label;
    setToolTip(label);
    setAccessibleName(label);
    // The label's width takes part in sizeHint, so the layout must ask again.
    updateGeometry();
    update();
}

// Brings everything derived from _locale up to date. Entry i belongs to supported locale i, and
// the comparison is by language subtag, so exactly the entries sharing the current subtag get the
// check.
void LocaleDropdown::refresh() {
    setAccessibleDescription(AppStrings::localeNativeName(_locale));
    const QString current = AppStrings::languageSubtagOf(_locale);
    const AppTheme &theme = AppTheme::current();
    const QIcon check = AppIcons::icon(QLatin1String(icons::checkCircle), theme.color(ColorRole::accent));
    const QIcon globe = AppIcons::icon(QLatin1String(icons::globe), theme.color(ColorRole::hint));
    const QList<QLocale> locales = AppStrings::supportedLocales();
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        const bool isCurrent = AppStrings::languageSubtagOf(locales.at(i)) == current;
        _entries.at(i)->setIcon(isCurrent ? check : globe);
        _entries.at(i)->setProperty("current", isCurrent);
    }
    updateGeometry();
    update();
}

void LocaleDropdown::openMenu() {
    // The width must be fixed before popup, since the position is computed from it. The menu's
    // right edge lines up with the box's: a box 190 wide gets a menu 220 wide starting at x = -30,
    // 4 below the widget.
    _menu->setFixedWidth(std::max(width(), minimumMenuWidth));
    _menu->popup(mapToGlobal(QPoint(width() - _menu->width(), height() + 4)));
    // The menu opens on the current language, so Up and Down move from there.
    const QString current = AppStrings::languageSubtagOf(_locale);
    const QList<QLocale> locales = AppStrings::supportedLocales();
    for (qsizetype i = 0; i < _entries.size(); ++i)
        if (AppStrings::languageSubtagOf(locales.at(i)) == current)
            _menu->setActiveAction(_entries.at(i));
}

// Places every part in the widget's own coordinates, not the parent's as QWidget::geometry() does.
// With a width of 190 the middle is 8 + 26 = 34, the icon covers x 14 to 33, the name starts at 33
// + 1 + 10 = 44, the arrow starts at 156, and the name gets 156 - 5 - 44 = 107. The std::max calls
// keep widths from going negative in a very narrow widget.
LocaleDropdown::Geometry LocaleDropdown::geometry() const {
    Geometry g;
    g.box = QRectF(0.5, labelRise + 0.5, width() - 1.0, boxHeight - 1.0);
    const QFontMetrics labelMetrics(labelFont());
    const int labelWidth =
        std::min(textWidth(labelFont(), _label), std::max(0, width() - 2 * sidePadding - 8));
    g.labelText =
        QRect(sidePadding, labelRise - labelMetrics.height() / 2, labelWidth, labelMetrics.height());
    g.labelGap = g.labelText.adjusted(-4, 0, 4, 0);
    const int middle = labelRise + boxHeight / 2;
    g.icon = QRect(sidePadding, middle - glyphSize / 2, glyphSize, glyphSize);
    g.arrow = QRect(width() - sidePadding - arrowSize + 4, middle - arrowSize / 2, arrowSize, arrowSize);
    const int nameLeft = g.icon.right() + 1 + gap;
    const QFontMetrics nameMetrics(nameFont());
    g.name = QRect(nameLeft, middle - nameMetrics.height() / 2,
                   std::max(0, g.arrow.left() - gap / 2 - nameLeft), nameMetrics.height());
    return g;
}

// Reports the full strings with the rectangles used for painting; paintEvent may draw them elided.
QList<PaintedText> LocaleDropdown::paintedTexts() const {
    const Geometry g = geometry();
    return {PaintedText{_label, labelFont(), g.labelText, int(Qt::AlignLeft | Qt::AlignVCenter)},
            PaintedText{AppStrings::localeNativeName(_locale), nameFont(), g.name,
                        int(Qt::AlignLeft | Qt::AlignVCenter)}};
}

// The wider of the name row and the label decides. A name of 60 needs 60 + 59 = 119 and a label of
// 90 needs 98, so the width is 28 + 119 = 147.
QSize LocaleDropdown::sizeHint() const {
    const int content = std::max(textWidth(nameFont(), AppStrings::localeNativeName(_locale)) + glyphSize +
                                     gap + arrowSize + gap / 2,
                                 textWidth(labelFont(), _label) + 8);
    return {2 * sidePadding + content, labelRise + boxHeight};
}

// Independent of the texts: 122 wide, which leaves 39 for the name before it is elided.
QSize LocaleDropdown::minimumSizeHint() const {
    return {2 * sidePadding + glyphSize + gap + arrowSize + 40, labelRise + boxHeight};
}

void LocaleDropdown::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    const Geometry g = geometry();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool open = _menu->isVisible();
    QColor border = theme.color(ColorRole::border);
    qreal borderWidth = 1;
    // Focus or an open menu takes precedence over hovering.
    if (hasFocus() || open) {
        border = theme.color(ColorRole::accent);
        borderWidth = 1.5;
    } else if (_hovered) {
        border = theme.color(ColorRole::mutedText);
    }
    QPainterPath path;
    const qreal radius = theme.shapes().inputRadius;
    path.addRoundedRect(g.box, radius, radius);
    painter.fillPath(path, theme.color(ColorRole::surface));
    painter.setPen(QPen(border, borderWidth));
    painter.drawPath(path);

    // The label interrupts the top edge.
    painter.fillRect(g.labelGap, theme.color(ColorRole::surface));
    painter.setFont(labelFont());
    painter.setPen(hasFocus() || open ? theme.color(ColorRole::accent) : theme.color(ColorRole::mutedText));
    painter.drawText(g.labelText, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(labelFont()).elidedText(_label, Qt::ElideRight, g.labelText.width()));

    const qreal ratio = devicePixelRatioF();
    const QColor iconColor = isEnabled() ? theme.color(ColorRole::text) : theme.color(ColorRole::hint);
    painter.drawPixmap(g.icon.topLeft(),
                       AppIcons::pixmap(QLatin1String(icons::translate), iconColor, glyphSize, ratio));
    painter.setFont(nameFont());
    painter.setPen(iconColor);
    painter.drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(nameFont())
                         .elidedText(AppStrings::localeNativeName(_locale), Qt::ElideRight, g.name.width()));
    painter.drawPixmap(g.arrow.topLeft(),
                       AppIcons::pixmap(QLatin1String(icons::dropDown), theme.color(ColorRole::mutedText),
                                        arrowSize, ratio));
}

void LocaleDropdown::enterEvent(QEnterEvent *event) {
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void LocaleDropdown::leaveEvent(QEvent *event) {
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace quorvel
