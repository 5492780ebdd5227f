/*
 * Paints a flat language button by hand and pairs it with a pop-up menu holding one entry per
 * supported locale. The constructor builds the menu once; afterwards refresh() derives the
 * tooltip, the accessible texts and the entry icons from _locale, so setLocale() only stores the
 * value and calls it. Triggering an entry emits selected() and leaves _locale alone: the mark
 * moves when the owner answers with setLocale(). The size, the label rectangle and the painting
 * are computed separately from the same constants and must keep the same left-to-right sequence of
 * globe, label and arrow.
 */
#include "core/components/app_locale_menu.h"

#include "core/theme/text_baseline.h"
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

constexpr int buttonHeight = 36;
constexpr int globeSize = 20;
constexpr int arrowSize = 18;
constexpr int sidePadding = 8;
constexpr int gap = 6;

} // namespace

AppLocaleMenu::AppLocaleMenu(const QLocale &locale, bool showLabel, QWidget *parent)
    : QAbstractButton(parent), _locale(locale), _showLabel(showLabel), _menu(new QMenu(this)) {
    setObjectName(QStringLiteral("top-locale-selector"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(AppTheme::current().font(TextRole::labelLarge));

    _menu->setObjectName(QStringLiteral("top-locale-menu"));
    // Rounded corners need a see-through window around the painted menu.
    _menu->setWindowFlags(_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    _menu->setAttribute(Qt::WA_TranslucentBackground);
    _menu->setFixedWidth(menuWidth);
    for (const QLocale &supported : AppStrings::supportedLocales()) {
        auto *entry = new QAction(AppStrings::localeNativeName(supported), _menu);
        entry->setObjectName(QStringLiteral("top-locale-option-") + AppStrings::languageSubtagOf(supported));
        // The lambda copies `supported`, because the loop's reference is gone by the time an entry
        // is triggered.
        connect(entry, &QAction::triggered, this, [this, supported] { Q_EMIT selected(supported); });
        _menu->addAction(entry);
        // refresh() pairs this list with supportedLocales() by index, so every locale needs its
        // entry here, in the same order.
        _entries.append(entry);
    }
    connect(this, &QAbstractButton::clicked, this, &AppLocaleMenu::openMenu);
    refresh();
}

void AppLocaleMenu::setLocale(const QLocale &locale) {
    if (locale == _locale)
        return;
    _locale = locale;
    refresh();
}

void AppLocaleMenu::refresh() {
    const AppStrings strings(_locale);
    const QString tip = strings.t(QStringLiteral("language"));
    setToolTip(tip);
    setAccessibleName(tip);
    setAccessibleDescription(AppStrings::localeNativeName(_locale));

    const QString current = AppStrings::languageSubtagOf(_locale);
    const QIcon check =
        AppIcons::icon(QLatin1String(icons::check), AppTheme::current().color(ColorRole::accent));
    const QIcon globe =
        AppIcons::icon(QLatin1String(icons::globe), AppTheme::current().color(ColorRole::hint));
    const QList<QLocale> locales = AppStrings::supportedLocales();
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        // Subtags are compared, not whole locales, so the current locale need not equal a
        // supported one to get the mark.
        const bool isCurrent = AppStrings::languageSubtagOf(locales.at(i)) == current;
        _entries.at(i)->setIcon(isCurrent ? check : globe);
        _entries.at(i)->setProperty("current", isCurrent);
    }
    // Another language name can change the label's width, so the layout has to ask for the size
    // again; update() alone would repaint at the old size.
    updateGeometry();
    update();
}

QString AppLocaleMenu::label() const {
    return AppStrings::localeNativeName(_locale);
}

int AppLocaleMenu::labelWidth() const {
    // Rounded up, so an advance of 41.2 reserves 42 pixels and the last glyph is not cut.
    return int(std::ceil(QFontMetricsF(font()).horizontalAdvance(label())));
}

void AppLocaleMenu::openMenu() {
    // Below the button; right-aligned when the button sits in the right half of
    // its window (the title bars keep it near the window buttons).
    const QWidget *top = window();
    const bool rightHalf = mapTo(top, rect().center()).x() > top->width() / 2;
    // A button 120 wide in the right half gives 120 - 208 = -88, which puts the menu's right edge
    // on the button's.
    const int x = rightHalf ? width() - menuWidth : 0;
    _menu->popup(mapToGlobal(QPoint(x, height() + 4)));
}

QRect AppLocaleMenu::labelRect() const {
    return QRect(sidePadding + globeSize + gap, 0, labelWidth(), height());
}

QList<PaintedText> AppLocaleMenu::paintedTexts() const {
    if (!_showLabel)
        return {};
    return {{label(), font(), labelRect(), Qt::AlignLeft | Qt::AlignVCenter}};
}

QSize AppLocaleMenu::sizeHint() const {
    // Without a label this is 8 + 20 + 8 = 36, as wide as the button is high. A label adds 6 + its
    // width + 3 + 18, so a 50-pixel label makes 113.
    int width = sidePadding + globeSize + sidePadding;
    if (_showLabel)
        width += gap + labelWidth() + gap / 2 + arrowSize;
    return QSize(width, buttonHeight);
}

void AppLocaleMenu::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = AppTheme::current().color(ColorRole::text);
    // An open menu counts as pressed: the stronger tint stays even when the pointer has moved off
    // the button.
    if (_hovered || isDown() || _menu->isVisible()) {
        QColor fill = text;
        fill.setAlphaF(isDown() || _menu->isVisible() ? 0.09f : 0.05f);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(path, fill);
    }
    const qreal ratio = devicePixelRatioF();
    const QColor iconColor = isEnabled() ? text : AppTheme::current().color(ColorRole::hint);
    int x = sidePadding;
    painter.drawPixmap(x, (height() - globeSize) / 2,
                       AppIcons::pixmap(QLatin1String(icons::globe), iconColor, globeSize, ratio));
    x += globeSize;
    if (!_showLabel)
        return;
    const QRect box = labelRect();
    painter.setFont(font());
    painter.setPen(iconColor);
    drawCentredLine(painter, box, Qt::AlignLeft, label());
    // QRect::right() is the last pixel inside, hence the + 1. A 50-pixel label covers 34 to 83, so
    // the arrow starts at 87 and leaves the 8-pixel side padding free in a width of 113.
    x = box.right() + 1 + gap / 2;
    painter.drawPixmap(x, (height() - arrowSize) / 2,
                       AppIcons::pixmap(QLatin1String(icons::arrowDown),
                                        AppTheme::current().color(ColorRole::mutedText), arrowSize, ratio));
}

void AppLocaleMenu::enterEvent(QEnterEvent *event) {
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AppLocaleMenu::leaveEvent(QEvent *event) {
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace quorvel
