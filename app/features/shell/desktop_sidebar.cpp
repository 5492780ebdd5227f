#include "features/shell/desktop_sidebar.h"

#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "data/models/platform_models.h"
#include "features/shell/navigation_items.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int selectMs = 160;
const QColor badgeText(0xE5, 0x48, 0x4D);
const QColor badgeBackground(0xFD, 0xEC, 0xEC);

QColor mix(const QColor &from, const QColor &to, qreal t) {
    return QColor::fromRgbF(
        from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
        from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

void drawFocusRing(QPainter &painter, const QRectF &box, qreal radius) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AppTheme::light().color(ColorRole::accent), 2));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace

SidebarItem::SidebarItem(int section, QWidget *parent) : QAbstractButton(parent), _section(section) {
    setObjectName(QStringLiteral("sidebar-item-%1").arg(section));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(itemHeight);
    setMaximumHeight(itemHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    _fade.setDuration(selectMs);
    connect(&_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _highlight = value.toReal();
        update();
    });
}

void SidebarItem::setContent(const QString &label, const QString &icon, const QString &selectedIcon) {
    if (text() != label) {
        setText(label);
        setToolTip(label);
    }
    _icon = icon;
    _selectedIcon = selectedIcon;
    setAccessibleName(_badgeCount > 0 ? QStringLiteral("%1 (%2)").arg(label).arg(_badgeCount) : label);
    update();
}

void SidebarItem::setSelected(bool selected) {
    if (_selected == selected)
        return;
    _selected = selected;
    _fade.stop();
    _fade.setStartValue(_highlight);
    _fade.setEndValue(selected ? 1.0 : 0.0);
    _fade.start();
}

void SidebarItem::setBadgeCount(qint64 count) {
    if (_badgeCount == count)
        return;
    _badgeCount = count;
    setAccessibleName(count > 0 ? QStringLiteral("%1 (%2)").arg(text()).arg(count) : text());
    update();
}

QSize SidebarItem::sizeHint() const {
    return {DesktopSidebar::sidebarWidth - 24, itemHeight};
}

void SidebarItem::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    QColor idle = underMouse() ? theme.color(ColorRole::pageBackground) : QColor(255, 255, 255, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(idle, theme.color(ColorRole::accentSoft), _highlight));
    painter.drawRoundedRect(box, 10, 10);
    if (hasFocus())
        drawFocusRing(painter, box, 10);

    constexpr int iconSize = 20;
    constexpr int left = 14;
    const QColor iconColor =
        mix(theme.color(ColorRole::mutedText), theme.color(ColorRole::accent), _highlight);
    painter.drawPixmap(
        left, (height() - iconSize) / 2,
        AppIcons::pixmap(_selected ? _selectedIcon : _icon, iconColor, iconSize, devicePixelRatioF()));

    int right = width() - 12;
    if (_badgeCount > 0) {
        const QString count = QString::number(_badgeCount);
        painter.setFont(themeFont(11, 700));
        const int textWidth = painter.fontMetrics().horizontalAdvance(count);
        const int badgeHeight = 20;
        const int badgeWidth = qMax(badgeHeight, textWidth + 12);
        const QRectF badge(right - badgeWidth, (height() - badgeHeight) / 2.0, badgeWidth, badgeHeight);
        painter.setBrush(badgeBackground);
        painter.drawRoundedRect(badge, badgeHeight / 2.0, badgeHeight / 2.0);
        painter.setPen(badgeText);
        painter.drawText(badge, Qt::AlignCenter, count);
        right = int(badge.left()) - 8;
    }

    const int textLeft = left + iconSize + 12;
    painter.setFont(themeFont(14, _selected ? 600 : 500));
    painter.setPen(mix(theme.color(ColorRole::text), theme.color(ColorRole::accent), _highlight));
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, right - textLeft));
    painter.drawText(QRect(textLeft, 0, qMax(0, right - textLeft), height()),
                     Qt::AlignVCenter | Qt::AlignLeft, shown);
}

AccountCard::AccountCard(QWidget *parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("sidebar-account-card"));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(60);
}

void AccountCard::setLines(const QString &title, const QString &subtitle) {
    if (_title == title && _subtitle == subtitle)
        return;
    _title = title;
    _subtitle = subtitle;
    setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
    update();
}

void AccountCard::setSelected(bool selected) {
    if (_selected == selected)
        return;
    _selected = selected;
    update();
}

QSize AccountCard::sizeHint() const {
    return {DesktopSidebar::sidebarWidth - 24, 60};
}

void AccountCard::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = theme.color(ColorRole::surface);
    if (_selected)
        fill = theme.color(ColorRole::accentSoft);
    else if (underMouse())
        fill = theme.color(ColorRole::pageBackground);
    painter.setBrush(fill);
    painter.setPen(QPen(_selected ? theme.color(ColorRole::accentSoft) : theme.color(ColorRole::border), 1));
    painter.drawRoundedRect(box, 12, 12);
    if (hasFocus())
        drawFocusRing(painter, box, 12);

    // The monogram: fixed letters on a dark gradient square.
    const QRectF monogram(12, (height() - 36) / 2.0, 36, 36);
    QLinearGradient gradient(monogram.topLeft(), monogram.bottomRight());
    gradient.setColorAt(0, QColor(0x1F, 0x23, 0x3F));
    gradient.setColorAt(1, QColor(0x3A, 0x3D, 0x78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(monogram, 10, 10);
    painter.setPen(Qt::white);
    painter.setFont(themeFont(13, 700));
    painter.drawText(monogram, Qt::AlignCenter, QStringLiteral("QV"));

    // "More": three dots at the end.
    const qreal dotsX = width() - 20;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.color(ColorRole::mutedText));
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(dotsX, height() / 2.0 + i * 5), 1.6, 1.6);

    const int textLeft = int(monogram.right()) + 10;
    const int textWidth = qMax(0, int(dotsX) - 10 - textLeft);
    painter.setFont(themeFont(14, 600));
    painter.setPen(theme.color(ColorRole::text));
    painter.drawText(QRect(textLeft, height() / 2 - 19, textWidth, 20), Qt::AlignLeft | Qt::AlignBottom,
                     painter.fontMetrics().elidedText(_title, Qt::ElideRight, textWidth));
    painter.setFont(themeFont(12, 400));
    painter.setPen(theme.color(ColorRole::mutedText));
    painter.drawText(QRect(textLeft, height() / 2 + 1, textWidth, 18), Qt::AlignLeft | Qt::AlignTop,
                     painter.fontMetrics().elidedText(_subtitle, Qt::ElideRight, textWidth));
}

DesktopSidebar::DesktopSidebar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("desktop-sidebar"));
    setFixedWidth(sidebarWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 20, 12, 16);
    layout->setSpacing(4);
    _heading = new QLabel(this);
    _heading->setObjectName(QStringLiteral("sidebar-heading"));
    _heading->setContentsMargins(14, 0, 0, 8);
    AppTheme::light().applyTextStyle(_heading, TextRole::bodySmall, QStringLiteral("muted"));
    QFont headingFont = _heading->font();
    headingFont.setWeight(QFont::DemiBold);
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    _heading->setFont(headingFont);
    layout->addWidget(_heading);

    for (int section = 0; section < sectionCount - 1; ++section) {
        auto *item = new SidebarItem(section, this);
        connect(item, &QAbstractButton::clicked, this, [this, section] { Q_EMIT sectionSelected(section); });
        _items.append(item);
    }
    for (int section = 0; section < messagesSection; ++section)
        layout->addWidget(_items[section]);
    layout->addStretch(1);
    auto *divider = new QFrame(this);
    divider->setProperty("role", QStringLiteral("divider"));
    layout->addWidget(divider);
    layout->addSpacing(6);
    layout->addWidget(_items[messagesSection]);
    layout->addSpacing(10);
    _account = new AccountCard(this);
    connect(_account, &QAbstractButton::clicked, this, [this] { Q_EMIT sectionSelected(profileSection); });
    layout->addWidget(_account);
}

QString DesktopSidebar::accountTitle(const AppStrings &strings, const std::optional<AccountInfo> &account) {
    return strings.t(QStringLiteral("accountLabel")) + QStringLiteral(" #") +
           (account ? QString::number(account->accountId) : QStringLiteral("-"));
}

QString DesktopSidebar::accountSubtitle(const AppStrings &strings,
                                        const std::optional<AccountInfo> &account) {
    if (!account)
        return strings.t(QStringLiteral("buyer"));
    return account->roles.join(QStringLiteral(" \u00B7 "));
}

void DesktopSidebar::sync(const AppStrings &strings, int selectedIndex, qint64 unreadCount,
                          const std::optional<AccountInfo> &account) {
    const QString heading = strings.t(QStringLiteral("navigation")).toUpper();
    if (_heading->text() != heading)
        _heading->setText(heading);
    const QList<NavigationItem> navigation = navigationItems(strings);
    for (SidebarItem *item : std::as_const(_items)) {
        const NavigationItem &entry = navigation[item->section()];
        item->setContent(entry.label, entry.icon, entry.selectedIcon);
        item->setSelected(item->section() == selectedIndex);
    }
    _items[messagesSection]->setBadgeCount(qMax<qint64>(0, unreadCount));
    _account->setLines(accountTitle(strings, account), accountSubtitle(strings, account));
    _account->setSelected(selectedIndex == profileSection);
}

void DesktopSidebar::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.fillRect(rect(), theme.color(ColorRole::surface));
    painter.fillRect(QRect(width() - 1, 0, 1, height()), theme.color(ColorRole::border));
}

} // namespace quorvel
