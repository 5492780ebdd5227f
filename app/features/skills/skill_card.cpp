/*
 * Draws a skill's tile, badge, name, description and version by hand and keeps one real child
 * widget, the run button, aligned with them. sync stores the view and the texts derived from it;
 * layoutFor turns a width into rectangles, and the height query, painting, tooltips and button
 * placement all read that one result, so they agree. Changed texts must drop the cached layouts,
 * while a changed button size misses the cache by itself. Layout rectangles count from the box,
 * and onCard moves them to where the box stands at the moment.
 */
#include "features/skills/skill_card.h"


#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/icon_tile.h"
#include "core/components/part_tool_tip.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int headGap = 14;    // below the tile
constexpr int nameGap = 6;     // between the name and the description
constexpr int versionGap = 12; // above the version line
constexpr int iconSize = 16;   // the version line's icon
constexpr int iconGap = 6;
constexpr int runGap = 16; // above the run button
constexpr qreal tileTint = 0.12;
// How much of a long text the accessible description carries.
constexpr qsizetype tipLength = 600;
constexpr int lineFlags = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

// Fonts, text colours and base line heights are taken from the theme once and kept for the card's
// life, so measuring in layoutFor and drawing in paintEvent use the same values.
SkillCard::SkillCard(QWidget *parent) : HoverCard(parent, padding) {
    setObjectName(QStringLiteral("skill-card"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height follows from the width because a narrower column wraps the name and description
    // into more lines, up to their limits.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const AppTheme &theme = AppTheme::current();
    _badgeFont = theme.font(TextRole::badge);
    const TextStyle name = theme.textStyle(TextRole::titleLarge);
    _nameFont = theme.font(TextRole::titleLarge);
    _nameColor = theme.color(name.color);
    _nameBaseLine = clampedLineHeight(_nameFont, name.lineHeight);
    const TextStyle description = theme.textStyle(TextRole::bodyMedium);
    _descriptionFont = theme.font(TextRole::bodyMedium);
    _descriptionColor = theme.color(description.color);
    _descriptionBaseLine = clampedLineHeight(_descriptionFont, description.lineHeight);
    const TextStyle version = theme.textStyle(TextRole::bodySmall);
    _versionFont = theme.font(TextRole::bodySmall);
    _versionColor = theme.color(version.color);
    _versionBaseLine = clampedLineHeight(_versionFont, version.lineHeight);

    // The button rides on the face, which lifts with the box; it is placed by hand.
    _run = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::play), face());
    _run->setObjectName(QStringLiteral("skill-run"));
    connect(_run, &QPushButton::clicked, this, [this] { Q_EMIT runRequested(_view.skill); });
}

void SkillCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    // The language counts because the button's label is translated. When only runBusy goes from
    // false to true, this stays false, the cached layouts survive and just the button's state is
    // set below.
    const bool textsChanged = !_synced || view.skill != _view.skill || view.language != _view.language;
    _view = view;
    _synced = true;
    const SkillItem &skill = _view.skill;
    if (textsChanged) {
        const QString id = QString::number(skill.id);
        setObjectName(QStringLiteral("skill-card-") + id);
        _run->setObjectName(QStringLiteral("skill-run-") + id);
        _categoryText = excerpt(skill.category, badgeTextLength);
        _versionText = skill.latestVersionNo.value_or(QStringLiteral("-"));
        setAccessibleName(excerpt(skill.name, 200));
        setAccessibleDescription(excerpt(skill.description, tipLength));
        _run->setLabel(s.t(QStringLiteral("runSkill")));
        // This has to come before updateGeometry and placeButton: cached layouts are matched by
        // width and button size only, so a new description at the same width would still get the
        // old lines and height.
        forgetLayouts();
        updateGeometry();
        update();
        placeButton();
    }
    _run->setActionState(_view.runEnabled, _view.runBusy);
}

void SkillCard::forgetLayouts() {
    // A fresh Layout has width -1, which no real card width equals, so a cleared slot cannot be
    // taken for a hit.
    for (Layout &cached : _layouts)
        cached = Layout();
}

// Returns a reference into the cache, which a later call for another width or button size may
// overwrite. Callers therefore use it at once or copy what they need.
const SkillCard::Layout &SkillCard::layoutFor(int width) const {
    // The button's size counts too: a style polish or a new label may change it.
    const QSize run = _run->sizeHint();
    for (const Layout &cached : _layouts)
        if (cached.width == width && cached.run == run)
            return cached;
    // Slots are filled in turn (0, 1, 0), so a third distinct combination replaces the oldest. Two
    // slots let a parent measure the card at one width while it stands at another, without
    // recomputing both each time.
    Layout &entry = _layouts[_nextSlot];
    _nextSlot = (_nextSlot + 1) % cachedWidths;
    entry = Layout();
    entry.width = width;
    entry.run = run;
    const SkillItem &skill = _view.skill;
    const int left = padding;
    // A card 300 wide leaves a column of 300 - 40 = 260; one narrower than 40 gets 0 instead of a
    // negative width.
    const int column = std::max(0, width - 2 * padding);
    int y = padding;

    // The tile, and the badge at the right edge, both at the top.
    entry.tile = QRect(left, y, tileSize, tileSize);
    int rowHeight = tileSize;
    if (!_categoryText.isEmpty()) {
        const QSize badge = AppBadge::sizeFor(_badgeFont, _categoryText);
        // The badge gets what the tile and a distance of 12 leave over. In a column of 260 that is
        // 204, so badgeMaxWidth (180) is the limit; in a column of 160 it is 104. Below 56 the
        // width becomes 0, and the empty rectangle keeps the badge from being painted.
        const int free = column - tileSize - 12;
        const int badgeWidth = std::max(0, std::min({badge.width(), badgeMaxWidth, free}));
        entry.category = QRect(left + column - badgeWidth, y, badgeWidth, badge.height());
        rowHeight = std::max(rowHeight, badge.height());
    }
    y += rowHeight + headGap;

    entry.nameLines = clampLines(skill.name, _nameFont, column, nameMaxLines, _nameBaseLine);
    entry.nameLineHeight = std::max(_nameBaseLine, entry.nameLines.lineHeight);
    // At least one line is counted, so a name without any lines still holds its place and the
    // parts below do not move up.
    const int nameHeight = int(std::max<qsizetype>(1, entry.nameLines.lines.size())) * entry.nameLineHeight;
    entry.name = QRect(left, y, column, nameHeight);
    y += nameHeight + nameGap;
    // Without a description its rectangle stays null and adds no height, but both gaps remain: 6 +
    // 12 = 18 between the name and the version line.
    if (!skill.description.isEmpty()) {
        entry.descriptionLines =
            clampLines(skill.description, _descriptionFont, column, descriptionMaxLines, _descriptionBaseLine);
        entry.descriptionLineHeight = std::max(_descriptionBaseLine, entry.descriptionLines.lineHeight);
        const int height =
            int(std::max<qsizetype>(1, entry.descriptionLines.lines.size())) * entry.descriptionLineHeight;
        entry.description = QRect(left, y, column, height);
        y += height;
    }
    y += versionGap;

    // The version line: the layers icon and the version, centred on one line.
    const int versionWidth = std::max(0, column - iconSize - iconGap);
    entry.versionLines = clampLines(_versionText, _versionFont, versionWidth, 1, _versionBaseLine);
    const int lineHeight = std::max(_versionBaseLine, entry.versionLines.lineHeight);
    // The taller of icon and text sets the row, and the other is centred in it: with a line height
    // of 20 the 16 high icon starts 2 lower.
    const int versionRow = std::max(iconSize, lineHeight);
    entry.versionIcon = QRect(left, y + (versionRow - iconSize) / 2, iconSize, iconSize);
    entry.version = QRect(left + iconSize + iconGap, y + (versionRow - lineHeight) / 2, versionWidth, lineHeight);
    y += versionRow + runGap;

    // Before this line y is the button's top at the natural height. placeButton finds the same
    // spot from the bottom edge, so both have to use the same padding and button height.
    y += run.height() + padding;
    entry.height = y;
    return entry;
}

int SkillCard::heightForWidth(int width) const {
    // The layout measures only the box; lift is the room the card needs in addition, and
    // placeButton subtracts it again.
    return layoutFor(width).height + lift;
}

QSize SkillCard::sizeHint() const {
    // A card narrower than 300 still gives a hint for 300, so its suggested height is not that of
    // a squeezed column with needlessly wrapped texts.
    const int width = std::max(this->width(), 300);
    return {width, heightForWidth(width)};
}

QSize SkillCard::minimumSizeHint() const {
    return {2 * padding + tileSize, 2 * padding + tileSize + lift};
}

void SkillCard::placeButton() {
    if (width() <= 0)
        return;
    // At the bottom of the box, as tall as a card of the row makes it, across the card's width.
    const Layout &at = layout();
    // The box is never taken as smaller than its natural height, so the button cannot slide up
    // over the texts. With a natural height of 240, a box stretched to 280 and a button 40 high,
    // the button's top is 280 - 20 - 40 = 220.
    const int boxHeight = std::max(at.height, height() - lift);
    const QRect geometry(padding, boxHeight - padding - at.run.height(), std::max(0, width() - 2 * padding),
                         at.run.height());
    if (_run->geometry() != geometry)
        _run->setGeometry(geometry);
}

void SkillCard::buttonChanged() {
    const int before = width() > 0 ? layout().height : -1;
    placeButton();
    if (width() > 0 && layout().height != before)
        updateGeometry();
}

void SkillCard::resizeEvent(QResizeEvent *event) {
    HoverCard::resizeEvent(event);
    placeButton();
}

bool SkillCard::eventFilter(QObject *watched, QEvent *event) {
    // The button asked for another size (its label changed, it was polished): it is placed again,
    // and only a new height reaches the grid, which would otherwise measure every card.
    if (watched == face() && event->type() == QEvent::LayoutRequest) {
        buttonChanged();
        // Returning false lets the face handle the request too.
        return false;
    }
    return HoverCard::eventFilter(watched, event);
}

QRect SkillCard::onCard(const QRect &rect) const {
    // boxRect is asked at each call because the box moves while the card lifts; a stored result
    // would go stale. Empty rectangles pass through unmoved, so a missing badge or description
    // stays recognisable.
    return rect.isEmpty() ? rect : rect.translated(boxRect().topLeft());
}

QRect SkillCard::tileRect() const {
    return onCard(layout().tile);
}

QRect SkillCard::categoryRect() const {
    return onCard(layout().category);
}

QRect SkillCard::nameRect() const {
    return onCard(layout().name);
}

QRect SkillCard::descriptionRect() const {
    return onCard(layout().description);
}

QRect SkillCard::versionRect() const {
    return onCard(layout().version);
}

QList<PaintedText> SkillCard::paintedTexts() const {
    const Layout &at = layout();
    QList<PaintedText> texts;
    // The same test as in paintEvent, so a badge without room is neither painted nor reported.
    if (!at.category.isEmpty())
        texts.append({_categoryText, _badgeFont, onCard(AppBadge::textRectIn(at.category)), lineFlags, true});
    texts.append(clampedPaintedTexts(at.nameLines, _nameFont, onCard(at.name), at.nameLineHeight));
    texts.append(clampedPaintedTexts(at.descriptionLines, _descriptionFont, onCard(at.description),
                                     at.descriptionLineHeight));
    texts.append(clampedPaintedTexts(at.versionLines, _versionFont, onCard(at.version), at.version.height()));
    return texts;
}

bool SkillCard::event(QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        // The face (which holds only the button) was laid out again: see eventFilter.
        buttonChanged();
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // The badge and the texts show their whole texts on hover, always as plain text.
        showPartToolTip(this, static_cast<QHelpEvent *>(event),
                        {{categoryRect(), _categoryText},
                         {nameRect(), _view.skill.name},
                         {descriptionRect(), _view.skill.description},
                         {versionRect(), _versionText}});
        return true;
    }
    return HoverCard::event(event);
}

void SkillCard::paintEvent(QPaintEvent *event) {
    // The base class goes first because whatever is painted later covers it.
    HoverCard::paintEvent(event);
    QPainter painter(this);
    const Layout &at = layout();
    painter.translate(boxRect().topLeft());
    // The painter now works in box coordinates, so the exposed area has to move the opposite way.
    // With the box's top at 6, a strip starting at 106 on the card starts at 100 here; unmoved,
    // the wrong lines could be skipped.
    const QRect exposed = event->rect().translated(-boxRect().topLeft());
    const AppTheme &theme = AppTheme::current();
    const qreal ratio = devicePixelRatioF();

    IconTile::paint(painter, at.tile, QLatin1String(icons::psychology), theme.color(ColorRole::accent), tileTint,
                    ratio);
    if (!at.category.isEmpty())
        AppBadge::paint(painter, at.category, _badgeFont, _categoryText, theme.color(ColorRole::accent),
                        theme.color(ColorRole::accentSoft), QString(), ratio);

    painter.setPen(_nameColor);
    painter.setFont(_nameFont);
    drawClampedLines(painter, at.nameLines, at.name, at.nameLineHeight, exposed);
    painter.setPen(_descriptionColor);
    painter.setFont(_descriptionFont);
    drawClampedLines(painter, at.descriptionLines, at.description, at.descriptionLineHeight, exposed);
    painter.drawPixmap(at.versionIcon,
                       AppIcons::pixmap(QLatin1String(icons::layers), theme.color(ColorRole::mutedText), iconSize,
                                        ratio));
    painter.setPen(_versionColor);
    painter.setFont(_versionFont);
    drawClampedLines(painter, at.versionLines, at.version, at.version.height(), exposed);
}

} // namespace quorvel
