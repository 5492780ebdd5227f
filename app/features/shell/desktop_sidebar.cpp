/*
 * Builds the navigation column from painted buttons and feeds them from one entry point, sync(),
 * which passes down labels, selection, unread count and account lines. A click emits
 * sectionSelected and changes nothing by itself; the selection moves with the next sync(). Entries
 * and the account card work out their text layout in one helper each, partsAt() and textsFrom(),
 * and use it for measuring the height as well as for painting, so a change to fonts or paddings
 * there reaches both. The Qt::TextWordWrap flag of a laid-out text tells the painting code whether
 * to draw a paragraph or a single line.
 */
#include "features/shell/desktop_sidebar.h"

#include "core/components/line_balance.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"
#include "data/models/platform_models.h"
#include "features/shell/navigation_items.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

constexpr int selectMs = 160;
const QColor badgeText(0xE5, 0x48, 0x4D);
const QColor badgeBackground(0xFD, 0xEC, 0xEC);

// Blends each channel linearly, alpha included: t = 0 gives `from`, 1 gives `to`, and 0.5 between
// alpha 0 and 1 gives 0.5. Keep t within 0..1, since QColor::fromRgbF expects channels in that
// range.
QColor mix(const QColor &from, const QColor &to, qreal t) {
    return QColor::fromRgbF(
        from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
        from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

void drawFocusRing(QPainter &painter, const QRectF &box, qreal radius) {
    // The inset of 1 keeps the outer half of the 2-wide pen inside the box, where the widget's
    // edge would otherwise clip it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AppTheme::light().color(ColorRole::accent), 2));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
}

} // namespace

SidebarItem::SidebarItem(int section, QWidget *parent) : QAbstractButton(parent), _section(section) {
    setObjectName(QStringLiteral("sidebar-item-%1").arg(section));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Makes the layout ask heightForWidth(), so an entry with a wrapped label gets its extra
    // height despite the Fixed policy.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Repaints the item when the pointer enters or leaves; paintEvent reads underMouse() for the
    // background.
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
    // Set on each call, as the name combines the label with the badge count: "Messages (3)", or
    // the plain label without a badge.
    setAccessibleName(_badgeCount > 0 ? QStringLiteral("%1 (%2)").arg(label).arg(_badgeCount) : label);
    update();
}

void SidebarItem::setSelected(bool selected) {
    if (_selected == selected)
        return;
    _selected = selected;
    // The fade starts from the highlight reached so far, not from 0 or 1. An item deselected at
    // 0.4 fades from 0.4 back to 0, without a jump.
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

namespace {
constexpr int itemIconSize = 20;
constexpr int itemIconLeft = 12;
constexpr int itemTextGap = 10;
constexpr int itemRightPadding = 10;
// Room above and below a label of two lines.
constexpr int wrappedPadding = 9;
} // namespace

QSize SidebarItem::sizeHint() const {
    // The column's 224 less its side margins of 12 each leaves 200, the width the layout gives an
    // entry.
    const int width = DesktopSidebar::sidebarWidth - 24;
    return {width, heightForWidth(width)};
}

QSize SidebarItem::minimumSizeHint() const {
    return {0, itemHeight};
}

int SidebarItem::heightForWidth(int width) const {
    // The height passed in merely positions things vertically; whether the label wraps depends on
    // the width, so the one-line height serves for the question.
    const Parts laidOut = partsAt(width, itemHeight);
    if (!(laidOut.label.flags & Qt::TextWordWrap))
        return itemHeight;
    // `lines` is the height of the wrapped text in pixels, not a number of lines. The box is made
    // very tall so that the height does not limit the measurement, and its width is the balanced
    // one the label is painted at. A text 34 high gives 34 + 18 = 52; up to 25 high the entry
    // stays at 43.
    const int lines = QFontMetrics(laidOut.label.font)
                          .boundingRect(QRect(0, 0, laidOut.label.box.width(), 1 << 16),
                                        laidOut.label.flags, laidOut.label.text)
                          .height();
    return std::max(itemHeight, lines + 2 * wrappedPadding);
}

SidebarItem::Parts SidebarItem::parts() const {
    return partsAt(width(), height());
}

// Lays out from the right: the badge first, then the label in what is left between it and the
// icon. At a width of 200 without a badge the label runs from 42 to 190, 148 wide. A badge 20 wide
// starts at 170 and moves the label's right end to 162, leaving 120, so a count can make a label
// wrap.
SidebarItem::Parts SidebarItem::partsAt(int width, int height) const {
    Parts result;
    int right = width - itemRightPadding;
    if (_badgeCount > 0) {
        const QString count = QString::number(_badgeCount);
        const QFont countFont = themeFont(11, 700);
        const int textWidth = int(std::ceil(QFontMetricsF(countFont).horizontalAdvance(count)));
        constexpr int badgeHeight = 20;
        // Never narrower than it is high, so a short count sits in a circle; longer ones get 6 of
        // room on either side.
        const int badgeWidth = qMax(badgeHeight, textWidth + 12);
        result.badge = QRectF(right - badgeWidth, (height - badgeHeight) / 2.0, badgeWidth, badgeHeight);
        result.count = {count, countFont, result.badge.toAlignedRect(), Qt::AlignCenter};
        right = int(result.badge.left()) - 8;
    }
    const int textLeft = itemIconLeft + itemIconSize + itemTextGap;
    // Clamped because a long count in a narrow item could push the right end past the text's
    // start.
    const QRect box(textLeft, 0, qMax(0, right - textLeft), height);
    const int weight = _selected ? 600 : 500;
    // Decided at the selected (bolder) weight, so selecting an item never re-wraps its label.
    if (QFontMetricsF(themeFont(14, 600)).horizontalAdvance(text()) <= box.width()) {
        result.label = {text(), themeFont(14, weight), box, Qt::AlignLeft | Qt::AlignVCenter};
        return result;
    }
    const int wrapped = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    const QFontMetrics bold(themeFont(14, 600));
    const auto lines = [&](int width) {
        return bold.boundingRect(QRect(0, 0, width, 1 << 16), wrapped, text());
    };
    QTextOption atWords;
    atWords.setWrapMode(QTextOption::WordWrap);
    // Both tests are needed. A single word wider than the box does not break and makes the
    // bounding rectangle wider than the box, which the first test catches; the second turns down
    // texts that need a third line.
    if (lines(box.width()).width() <= box.width() &&
        wrappedLines(text(), themeFont(14, 600), atWords, box.width()).size() <= 2) {
        // Balanced lines: the narrowest box that keeps two lines, so no word is left alone below.
        const int wide = balancedWidth(text(), themeFont(14, 600), box.width());
        result.label = {text(), themeFont(14, weight), QRect(box.left(), box.top(), wide, box.height()),
                        wrapped};
    } else {
        // Without the wrap flag the height stays at one line, and paintEvent takes its branch that
        // shortens the text with an ellipsis.
        result.label = {text(), themeFont(14, weight), box, Qt::AlignLeft | Qt::AlignVCenter, true};
    }
    return result;
}

bool SidebarItem::labelWraps() const {
    return parts().label.flags & Qt::TextWordWrap;
}

QList<PaintedText> SidebarItem::paintedTexts() const {
    const Parts painted = parts();
    QList<PaintedText> texts{painted.label};
    // An empty count text is the mark for "no badge"; paintEvent tests the same thing.
    if (!painted.count.text.isEmpty())
        texts.append(painted.count);
    return texts;
}

void SidebarItem::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // The idle colour is fully transparent rather than absent, so mix() can fade its alpha up to
    // the selected tint.
    QColor idle = underMouse() ? theme.color(ColorRole::pageBackground) : QColor(255, 255, 255, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(idle, theme.color(ColorRole::accentSoft), _highlight));
    painter.drawRoundedRect(box, 10, 10);
    if (hasFocus())
        drawFocusRing(painter, box, 10);

    const QColor iconColor =
        mix(theme.color(ColorRole::mutedText), theme.color(ColorRole::accent), _highlight);
    // The icon's shape switches at once with the selection, while its colour follows the fade.
    painter.drawPixmap(
        itemIconLeft, (height() - itemIconSize) / 2,
        AppIcons::pixmap(_selected ? _selectedIcon : _icon, iconColor, itemIconSize, devicePixelRatioF()));

    const Parts painted = parts();
    if (!painted.count.text.isEmpty()) {
        painter.setBrush(badgeBackground);
        painter.drawRoundedRect(painted.badge, painted.badge.height() / 2, painted.badge.height() / 2);
        painter.setPen(badgeText);
        painter.setFont(painted.count.font);
        drawCentredLine(painter, painted.count.box, Qt::AlignHCenter, painted.count.text);
    }

    const PaintedText &label = painted.label;
    painter.setFont(label.font);
    painter.setPen(mix(theme.color(ColorRole::text), theme.color(ColorRole::accent), _highlight));
    // A wrapped label's box is as high as the item, so the AlignVCenter in its flags centres the
    // lines vertically.
    if (label.flags & Qt::TextWordWrap)
        painter.drawText(label.box, label.flags, label.text);
    else
        drawCentredLine(painter, label.box, Qt::AlignLeft,
                        QFontMetricsF(label.font).elidedText(label.text, Qt::ElideRight, label.box.width()));
}

namespace {
constexpr int cardMinHeight = 60;
constexpr int cardPadding = 10;
constexpr int monogramSize = 36;
// 12 of margin, the monogram's 36 and a gap of 10 put the texts at x = 58. The 12 is repeated
// where paintEvent places the monogram.
constexpr int cardTextLeft = 12 + monogramSize + 10;
constexpr int titleHeight = 20;
constexpr int rolesGap = 3;
const int wrappedFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The texts end 10 before the centre of the three dots, which paintEvent also puts 20 from the
// right edge; change both together. A card 200 wide has its dots at 180, leaving 180 - 10 - 58 =
// 112 for the texts.
int cardTextWidth(int width) {
    const int dotsX = width - 20;
    return qMax(0, dotsX - 10 - cardTextLeft);
}

// The roles as painted: when the line wraps, a separator starts the line of the role it
// introduces, never ends a line.
QString rolesText(const QString &subtitle) {
    return keepSeparatorsWithNext(subtitle);
}

// The title as painted: "Account #42" breaks only before its number, so the words of the label
// ("Tài khoản") stay together on the first line.
QString titleText(QString title) {
    const qsizetype lastSpace = title.lastIndexOf(QLatin1Char(' '));
    // The last space is left as the sole break point. With one space or none (lastSpace is then
    // -1) the loop changes nothing.
    for (qsizetype at = 0; at < lastSpace; ++at)
        if (title.at(at) == QLatin1Char(' '))
            title[at] = QChar::Nbsp;
    return title;
}

// A box of `width` for `text` wrapped in `font`, narrowed so its lines share the text evenly.
QRect wrappedBox(const QString &text, const QFont &font, int left, int top, int width) {
    const int balanced = balancedWidth(text, font, width);
    // Measured at the balanced width and with the flags used for painting, so the height matches
    // the lines as drawn.
    const int height =
        QFontMetrics(font).boundingRect(QRect(0, 0, balanced, 1 << 16), wrappedFlags, text).height();
    return QRect(left, top, balanced, height);
}
} // namespace

SidebarAccountCard::SidebarAccountCard(QWidget *parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("sidebar-account-card"));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // As with the entries, the layout must ask heightForWidth() for the card to grow with its
    // wrapped roles.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SidebarAccountCard::setLines(const QString &title, const QString &subtitle) {
    if (_title == title && _subtitle == subtitle)
        return;
    _title = title;
    _subtitle = subtitle;
    setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
    // New texts may wrap onto a different number of lines, so the layout has to ask for the height
    // again.
    updateGeometry();
    update();
}

void SidebarAccountCard::setSelected(bool selected) {
    if (_selected == selected)
        return;
    _selected = selected;
    update();
}

// The title comes first and is present even when empty, then the roles if there are any.
// textHeight() relies on the list not being empty, and paintEvent on the title being its first
// element.
QList<PaintedText> SidebarAccountCard::textsFrom(int width, int top) const {
    const int textWidth = cardTextWidth(width);
    // The title on one line when it fits, else on as many as it takes.
    const QFont titleFont = themeFont(14, 600);
    PaintedText title{_title, titleFont, QRect(cardTextLeft, top, textWidth, titleHeight),
                      Qt::AlignLeft | Qt::AlignVCenter};
    // Only a title too wide for one line gets the no-break spaces and a measured box; otherwise it
    // keeps the fixed height of 20 and is centred in it.
    if (QFontMetricsF(titleFont).horizontalAdvance(_title) > textWidth) {
        title.text = titleText(_title);
        title.flags = wrappedFlags;
        title.box = wrappedBox(title.text, titleFont, cardTextLeft, top, textWidth);
    }
    QList<PaintedText> result{title};
    if (!_subtitle.isEmpty()) {
        const QFont rolesFont = themeFont(12, 400);
        const QString roles = rolesText(_subtitle);
        // QRect::bottom() is the last row inside the box, hence the + 1. A one-line title at top 0
        // has its bottom at 19, so the roles start at 19 + 1 + 3 = 23.
        const int rolesTop = title.box.bottom() + 1 + rolesGap;
        result.append({roles, rolesFont, wrappedBox(roles, rolesFont, cardTextLeft, rolesTop, textWidth),
                       wrappedFlags});
    }
    return result;
}

int SidebarAccountCard::textHeight(int width) const {
    const QList<PaintedText> lines = textsFrom(width, 0);
    // Laid out from 0, the last box's bottom plus one is the height of the whole block.
    return lines.last().box.bottom() + 1;
}

int SidebarAccountCard::heightForWidth(int width) const {
    // Roles 15 high under a one-line title make 23 + 15 = 38, plus 20 of padding 58, so the
    // minimum of 60 applies. A second line of roles takes the card beyond it.
    return qMax(cardMinHeight, textHeight(width) + 2 * cardPadding);
}

QSize SidebarAccountCard::sizeHint() const {
    const int width = DesktopSidebar::sidebarWidth - 24;
    return {width, heightForWidth(width)};
}

QList<PaintedText> SidebarAccountCard::paintedTexts() const {
    // The block is centred vertically, which has to be done from its measured height because the
    // number of lines varies.
    return textsFrom(width(), (height() - textHeight(width())) / 2);
}

void SidebarAccountCard::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-wide border on whole pixels; on the bare edge antialiasing
    // would blur it and half would be clipped.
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
    const QRectF monogram(12, (height() - monogramSize) / 2.0, monogramSize, monogramSize);
    QLinearGradient gradient(monogram.topLeft(), monogram.bottomRight());
    gradient.setColorAt(0, QColor(0x1F, 0x23, 0x3F));
    gradient.setColorAt(1, QColor(0x3A, 0x3D, 0x78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(monogram, 10, 10);
    painter.setPen(Qt::white);
    painter.setFont(themeFont(13, 700));
    drawCentredLine(painter, monogram, Qt::AlignHCenter, QStringLiteral("QV"));

    // "More": three dots at the end.
    const qreal dotsX = width() - 20;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.color(ColorRole::mutedText));
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(dotsX, height() / 2.0 + i * 5), 1.6, 1.6);

    const QList<PaintedText> lines = paintedTexts();
    for (const PaintedText &line : lines) {
        painter.setFont(line.font);
        // The title is told from the roles by its address in the list, so the loop must go over
        // references into `lines`, not copies.
        painter.setPen(theme.color(&line == &lines.first() ? ColorRole::text : ColorRole::mutedText));
        if (line.flags & Qt::TextWordWrap)
            painter.drawText(line.box, line.flags, line.text);
        else
            drawCentredLine(painter, line.box, Qt::AlignLeft, line.text);
    }
}

DesktopSidebar::DesktopSidebar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("desktop-sidebar"));
    setFixedWidth(sidebarWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 20, 12, 16);
    layout->setSpacing(4);
    _heading = new TextLabel(this);
    _heading->setObjectName(QStringLiteral("sidebar-heading"));
    _heading->setContentsMargins(14, 0, 0, 8);
    AppTheme::light().applyTextStyle(_heading, TextRole::bodySmall, QStringLiteral("muted"));
    // Taken after applyTextStyle(), so the weight and letter spacing are added to the styled font
    // instead of being replaced by it.
    QFont headingFont = _heading->font();
    headingFont.setWeight(QFont::DemiBold);
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    _heading->setFont(headingFont);
    layout->addWidget(_heading);

    // The last section gets no entry, as the account card stands for it. Entries are appended in
    // section order, so a section number is also its index in _items; the lines below and sync()
    // depend on that.
    for (int section = 0; section < sectionCount - 1; ++section) {
        auto *item = new SidebarItem(section, this);
        connect(item, &QAbstractButton::clicked, this, [this, section] { Q_EMIT sectionSelected(section); });
        _items.append(item);
    }
    // The messages entry is left out here and placed below the divider, at the foot of the column.
    // The stretch between takes up the spare height and keeps that group at the bottom.
    for (int section = 0; section < messagesSection; ++section)
        layout->addWidget(_items[section]);
    layout->addStretch(1);
    auto *divider = new QFrame(this);
    divider->setProperty("role", QStringLiteral("divider"));
    layout->addWidget(divider);
    layout->addSpacing(6);
    layout->addWidget(_items[messagesSection]);
    layout->addSpacing(10);
    _account = new SidebarAccountCard(this);
    connect(_account, &QAbstractButton::clicked, this, [this] { Q_EMIT sectionSelected(profileSection); });
    layout->addWidget(_account);
}

QString DesktopSidebar::accountTitle(const AppStrings &strings, const std::optional<AccountInfo> &account) {
    // Gives "Account #42" for account 42 and "Account #-" without an account.
    return strings.t(QStringLiteral("accountLabel")) + QStringLiteral(" #") +
           (account ? QString::number(account->accountId) : QStringLiteral("-"));
}

QString DesktopSidebar::accountSubtitle(const AppStrings &strings,
                                        const std::optional<AccountInfo> &account) {
    if (!account)
        return strings.t(QStringLiteral("buyer"));
    // An account without roles gives an empty string, for which the card leaves out its second
    // line.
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
        // The content is set before the badge below, because setBadgeCount() builds the accessible
        // name from the text already in place.
        item->setContent(entry.label, entry.icon, entry.selectedIcon);
        item->setSelected(item->section() == selectedIndex);
    }
    // A negative count is treated as 0, which hides the badge.
    _items[messagesSection]->setBadgeCount(qMax<qint64>(0, unreadCount));
    _account->setLines(accountTitle(strings, account), accountSubtitle(strings, account));
    _account->setSelected(selectedIndex == profileSection);
}

void DesktopSidebar::paintEvent(QPaintEvent *) {
    const AppTheme theme = AppTheme::light();
    QPainter painter(this);
    painter.fillRect(rect(), theme.color(ColorRole::surface));
    // The border takes the last pixel column, which the layout's right margin of 12 keeps free of
    // entries.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), theme.color(ColorRole::border));
}

} // namespace quorvel
