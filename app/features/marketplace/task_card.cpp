/*
 * Draws one task as a card with a single child widget, the claim button, and paints everything
 * else itself. sync stores the view, derives texts and colours from it and decides whether the
 * geometry must be worked out anew. layOut turns a width into rectangles, which are cached and
 * shared by painting, tool tips, painted texts and button placement. They have the box's top at 0,
 * so code working in widget coordinates shifts them by contentTop(). Whatever alters a text, font
 * or button size must call forgetLayouts before the next layout(), or old rectangles stay in use.
 */
#include "features/marketplace/task_card.h"

#include "core/components/busy_button.h"
#include "core/components/icon_tile.h"
#include "core/components/part_tool_tip.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"
#include "features/marketplace/marketplace_figures.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int padding = 20;
constexpr int tileGap = 14;        // between the tile and the badges and title
constexpr int badgeSpacing = 6;
constexpr int badgesGap = 8;       // between the badges and the title
constexpr int headerGap = 12;      // under the header
constexpr int descriptionGap = 16; // under the description
constexpr int dividerGap = 14;     // under the divider
constexpr int footerRowSpacing = 16;
constexpr int footerStackSpacing = 14;
constexpr int avatarGap = 10;
constexpr int metaGap = 22;
constexpr int metaLineGap = 2;
constexpr int avatarRadius = 9;
constexpr int lineFlags = Qt::AlignLeft | Qt::AlignVCenter;
const QColor publishedGreen(0xFF17A673);
const QColor publishedGreenSoft(0xE9, 0xF8, 0xF2);
const QString publishedText = QStringLiteral("PUBLISHED");

QColor soft(QColor color) {
    color.setAlphaF(0.10f);
    return color;
}

} // namespace

TaskCard::TaskCard(QWidget *parent)
    : HoverCard(DrawnContent{}, parent), _title(titleMaxLines, TextRole::titleLarge),
      _description(descriptionMaxLines, TextRole::bodyMedium) {
    setObjectName(QStringLiteral("task-card"));
    // Qt's layouts ask for heightForWidth through the size policy, so the flag is set here as well
    // as in the override.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const AppTheme &theme = AppTheme::current();
    _badgeFont = theme.font(TextRole::badge);
    _avatarFont = themeFont(12, 700);
    _publisherFont = theme.font(TextRole::bodyMedium);
    _publisherColor = theme.color(theme.textStyle(TextRole::bodyMedium).color);
    _metaLabelFont = theme.font(TextRole::bodySmall);
    _metaLabelColor = theme.color(theme.textStyle(TextRole::bodySmall).color);
    _metaValueFont = theme.font(TextRole::labelLarge);
    _metaValueColor = theme.color(theme.textStyle(TextRole::labelLarge).color);

    _claim = new BusyButton(QStringLiteral("filled"), QString(), this);
    _claim->setObjectName(QStringLiteral("task-claim"));
    // Remembered as the size the layouts are built with; followClaimSize compares against it to
    // notice a change.
    _claimHint = _claim->sizeHint();
    // The task is read at the click, not when connecting, so the signal carries the one last
    // synced.
    connect(_claim, &QPushButton::clicked, this, [this] { Q_EMIT claimRequested(_view.task); });
}

// Without a member account id no task counts as own, and the claim button stays enabled unless a
// claim is running.
bool TaskCard::isOwnTask() const {
    return _view.memberAccountId && *_view.memberAccountId == _view.task.publisherAccountId;
}

void TaskCard::sync(const AppStrings &s, const View &view) {
    // The flag matters for the first call: a view equal to the default one would otherwise be
    // skipped and the card left without texts.
    if (_synced && view == _view)
        return;
    // These three lines compare with or keep the old view, so they must come before _view is
    // overwritten; isOwnTask() too reads _view.
    const bool taskChanged = !_synced || view.task != _view.task || view.language != _view.language;
    const bool wasOwn = _synced && isOwnTask();
    const QString deadline = _view.deadline;
    _view = view;
    const bool firstSync = !_synced;
    _synced = true;
    const TaskItem &task = _view.task;
    const bool own = isOwnTask();

    // Ownership adds or removes a badge, which can move the title, and the deadline text sets the
    // width of the delivery column. Both therefore need a new layout even when the task itself is
    // the same.
    bool shapeChanged = firstSync || own != wasOwn || deadline != _view.deadline;
    if (taskChanged) {
        const TaskTypeAccent accent = taskTypeAccent(task.type);
        _icon = accent.icon;
        _accent = accent.color;
        _typeText = taskTypeLabel(s, task.type);
        _ownText = s.t(QStringLiteral("ownTask"));
        _title.setText(task.title);
        _description.setText(task.description);
        _avatarText = avatarDigits(task.publisherAccountId);
        _publisherText = s.t(QStringLiteral("buyer")) + QStringLiteral(" #") + QString::number(task.publisherAccountId);
        _budgetLabel = s.t(QStringLiteral("budget"));
        _budgetValue = formatMoney(task.amountMinor, task.currency);
        _deliveryLabel = s.t(QStringLiteral("delivery"));
        // The title and description are painted, not held by child labels, so assistive tools get
        // them from here, cut to a bounded length.
        setAccessibleName(excerpt(task.title, 200));
        setAccessibleDescription(excerpt(task.description, 600));
        shapeChanged = true;
    }
    // Has to precede the layout step below, which measures _deliveryValue.
    if (_deliveryValue != _view.deadline) {
        _deliveryValue = _view.deadline;
        update();
    }

    // A running claim takes precedence over ownership in the wording, while either one alone
    // disables the button.
    QString label = s.t(QStringLiteral("claimTask"));
    if (_view.claimRunning)
        label = s.t(QStringLiteral("claiming"));
    else if (own)
        label = s.t(QStringLiteral("ownTask"));
    _claim->setLabel(label);
    _claim->setActionState(!own && !_view.claimRunning, _view.claimRunning);
    if (shapeChanged) {
        // The order counts: layOut uses _claimHint, so the new hint is stored first, then the
        // cached layouts are dropped, and only then does placeControls ask for a fresh one.
        _claimHint = _claim->sizeHint();
        forgetLayouts();
        updateGeometry();
        placeControls();
        update();
    } else {
        // Only the button changed (its claim started or ended): it repaints itself.
        followClaimSize();
    }
}

void TaskCard::followClaimSize() {
    const QSize hint = _claim->sizeHint();
    // Layout requests can arrive with the button's size unchanged; returning here keeps the cached
    // layouts and avoids a needless relayout of the parent.
    if (hint == _claimHint)
        return;
    _claimHint = hint;
    forgetLayouts();
    updateGeometry();
    placeControls();
    update();
}

// Layout, painting and reported texts each call this anew and pair the result with the boxes in
// at.badges, so the list must have the same order and length for the same view. A change in
// ownership alters the length, which is why sync then forgets the layouts.
QList<BadgeSpec> TaskCard::badges() const {
    QList<BadgeSpec> specs{{_typeText, _accent, soft(_accent), QString()},
                           {publishedText, publishedGreen, publishedGreenSoft, QLatin1String(icons::globe)}};
    if (isOwnTask())
        specs.append({_ownText, QColor(), QColor(), QString()});
    // An invalid colour stands for the theme's accent pair, looked up at each call.
    for (BadgeSpec &spec : specs) {
        if (!spec.foreground.isValid())
            spec.foreground = AppTheme::current().color(ColorRole::accent);
        if (!spec.background.isValid())
            spec.background = AppTheme::current().color(ColorRole::accentSoft);
    }
    return specs;
}

// Works from top to bottom, with y as the next free line. For a width of 720, content is 720 - 40
// = 680, the text column starts at 20 + 44 + 14 = 78 and textWidth is 720 - 78 - 20 = 622. Widths
// too small for the fixed parts are held at 0 instead of going negative.
TaskCard::Layout TaskCard::layOut(int width) const {
    Layout at;
    at.width = width;
    const int content = std::max(0, width - 2 * padding);

    // Header: the tile, beside it the badges over the title.
    at.tile = QRect(padding, padding, tileSize, tileSize);
    const int left = padding + tileSize + tileGap;
    at.textWidth = std::max(0, width - left - padding);
    at.badges = flowBadges(_badgeFont, badges(), QPoint(left, padding), at.textWidth, badgeSpacing);
    const int titleTop = padding + at.badges.height + badgesGap;
    at.title = QRect(left, titleTop, at.textWidth, _title.heightAt(at.textWidth));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The tile covers rows 20
    // to 63, so if the title ends no lower, y becomes 63 + 1 + 12 = 76.
    int y = std::max(at.tile.bottom(), at.title.bottom()) + 1 + headerGap;

    // An empty description keeps its null rectangle and adds no height, but the gap under it still
    // applies: from y = 76 the divider lands at 92 and the footer starts at 107.
    if (!_description.isEmpty()) {
        at.description = QRect(padding, y, content, _description.heightAt(content));
        y += at.description.height();
    }
    y += descriptionGap;
    at.divider = QRect(padding, y, content, 1);
    y += 1 + dividerGap;

    // Footer: the publisher, and the two figures with the claim button.
    const QSize publisher = singleLineSize(_publisherFont, _publisherText);
    const int publisherHeight = std::max(avatarSize, publisher.height());
    const QSize budgetLabel = singleLineSize(_metaLabelFont, _budgetLabel);
    const QSize budgetValue = singleLineSize(_metaValueFont, _budgetValue);
    const QSize deliveryLabel = singleLineSize(_metaLabelFont, _deliveryLabel);
    const QSize deliveryValue = singleLineSize(_metaValueFont, _deliveryValue);
    // A label and its value share one column, as wide as the wider of the two.
    const int budgetWidth = std::max(budgetLabel.width(), budgetValue.width());
    const int deliveryWidth = std::max(deliveryLabel.width(), deliveryValue.width());
    const int metaHeight =
        std::max(budgetLabel.height(), deliveryLabel.height()) + metaLineGap +
        std::max(budgetValue.height(), deliveryValue.height());
    const int actionsHeight = std::max(metaHeight, _claimHint.height());
    // With a budget column of 90, a delivery column of 80 and a button of 120 this gives 90 + 22 +
    // 80 + 22 + 120 = 334.
    const int actionsWidth = budgetWidth + metaGap + deliveryWidth + metaGap + _claimHint.width();

    // Both sides leave out the padding, so the switch falls at a card width of exactly 720: 680 >=
    // 680 is one row, while 719 gives 679 and stacks.
    at.oneRow = content >= oneRowFooterWidth - 2 * padding;
    QRect publisherArea;
    QRect actionsArea;
    if (at.oneRow) {
        const int rowHeight = std::max(publisherHeight, actionsHeight);
        // The actions take their width first and the publisher gets the rest. With 334 of 680
        // taken, the publisher has 680 - 334 - 16 = 330 and the actions start at 20 + 680 - 334 =
        // 366.
        const int actions = std::min(actionsWidth, content);
        publisherArea = QRect(padding, y + (rowHeight - publisherHeight) / 2,
                              std::max(0, content - actions - footerRowSpacing), publisherHeight);
        actionsArea = QRect(padding + content - actions, y + (rowHeight - actionsHeight) / 2, actions, actionsHeight);
        y += rowHeight;
    } else {
        publisherArea = QRect(padding, y, content, publisherHeight);
        y += publisherHeight + footerStackSpacing;
        actionsArea = QRect(padding, y, content, actionsHeight);
        y += actionsHeight;
    }
    at.avatar = QRect(publisherArea.left(), publisherArea.top() + (publisherHeight - avatarSize) / 2, avatarSize,
                      avatarSize);
    const int publisherLeft = at.avatar.right() + 1 + avatarGap;
    at.publisher = QRect(publisherLeft, publisherArea.top() + (publisherHeight - publisher.height()) / 2,
                         std::max(0, publisherArea.right() + 1 - publisherLeft), publisher.height());

    const int metaTop = actionsArea.top() + (actionsHeight - metaHeight) / 2;
    // Both values start below the taller of the two labels, so they stay level even if the labels
    // differ in height.
    const int valueTop = metaTop + std::max(budgetLabel.height(), deliveryLabel.height()) + metaLineGap;
    const int valueHeight = std::max(budgetValue.height(), deliveryValue.height());
    at.budgetLabel = QRect(actionsArea.left(), metaTop, budgetWidth, budgetLabel.height());
    at.budgetValue = QRect(actionsArea.left(), valueTop, budgetWidth, valueHeight);
    const int deliveryLeft = actionsArea.left() + budgetWidth + metaGap;
    at.deliveryLabel = QRect(deliveryLeft, metaTop, deliveryWidth, deliveryLabel.height());
    at.deliveryValue = QRect(deliveryLeft, valueTop, deliveryWidth, valueHeight);
    // Set from the right edge. In the one-row example it starts at 700 - 120 = 580, just where the
    // delivery column (478 to 558) plus its gap of 22 ends; in the stacked form spare width falls
    // between them.
    at.claim = QRect(actionsArea.right() + 1 - _claimHint.width(),
                     actionsArea.top() + (actionsHeight - _claimHint.height()) / 2, _claimHint.width(),
                     _claimHint.height());

    at.height = y + padding + lift;
    return at;
}

int TaskCard::heightForWidth(int width) const {
    return layoutFor(width).height;
}

QSize TaskCard::sizeHint() const {
    // Prefers at least the one-row width; the height is the one belonging to that same width, not
    // to the current one.
    const int width = std::max(this->width(), oneRowFooterWidth);
    return {width, heightForWidth(width)};
}

QSize TaskCard::minimumSizeHint() const {
    return {2 * padding + tileSize + tileGap, 2 * padding + tileSize + lift};
}

void TaskCard::placeControls() {
    // Placed in widget coordinates, so the button has to be moved along with the painted parts
    // whenever contentTop() changes.
    const QRect claim = layout().claim.translated(0, contentTop());
    if (_claim->geometry() != claim)
        _claim->setGeometry(claim);
}

QRect TaskCard::tileRect() const {
    return layout().tile.translated(0, contentTop());
}

QRect TaskCard::titleRect() const {
    return layout().title.translated(0, contentTop());
}

QRect TaskCard::descriptionRect() const {
    return layout().description.translated(0, contentTop());
}

QRect TaskCard::avatarRect() const {
    return layout().avatar.translated(0, contentTop());
}

QStringList TaskCard::descriptionLines() const {
    return _description.isEmpty() ? QStringList() : _description.linesAt(layout().description.width()).lines;
}

bool TaskCard::isDescriptionCut() const {
    return !_description.isEmpty() && _description.linesAt(layout().description.width()).cut;
}

QStringList TaskCard::badgeTexts() const {
    QStringList texts;
    for (const BadgeSpec &badge : badges())
        texts.append(badge.text);
    return texts;
}

QList<PaintedText> TaskCard::textsInBox(const Layout &at) const {
    QList<PaintedText> texts = quorvel::badgeTexts(_badgeFont, badges(), at.badges);
    texts.append(_title.paintedTexts(at.title.topLeft(), at.title.width()));
    if (!at.description.isEmpty())
        texts.append(_description.paintedTexts(at.description.topLeft(), at.description.width()));
    // The avatar's digits are at most two and always fit their square.
    texts.append({_avatarText, _avatarFont, at.avatar, int(Qt::AlignHCenter | Qt::AlignVCenter), false});
    texts.append({_publisherText, _publisherFont, at.publisher, lineFlags, false});
    texts.append({_budgetLabel, _metaLabelFont, at.budgetLabel, lineFlags, false});
    texts.append({_budgetValue, _metaValueFont, at.budgetValue, lineFlags, false});
    texts.append({_deliveryLabel, _metaLabelFont, at.deliveryLabel, lineFlags, false});
    texts.append({_deliveryValue, _metaValueFont, at.deliveryValue, lineFlags, false});
    return texts;
}

QList<PaintedText> TaskCard::paintedTexts() const {
    QList<PaintedText> texts = textsInBox(layout());
    const int top = contentTop();
    for (PaintedText &text : texts)
        text.box.translate(0, top);
    return texts;
}

bool TaskCard::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // The title and the description show their whole texts on hover.
        showPartToolTip(this, static_cast<QHelpEvent *>(event),
                        {{titleRect(), _title.text()}, {descriptionRect(), _description.text()}});
        // Handled here, so the base class doesn't see the tool tip event; the other cases go on to
        // it.
        return true;
    case QEvent::LayoutRequest:
        // The claim button asks for another size (a longer label).
        followClaimSize();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // Cached rectangles rest on measured text, which a new font or style can change.
        forgetLayouts();
        break;
    default:
        break;
    }
    return HoverCard::event(event);
}

void TaskCard::paintEvent(QPaintEvent *event) {
    HoverCard::paintEvent(event);
    const Layout &at = layout();
    QPainter painter(this);
    painter.translate(0, contentTop());
    // Only the parts that meet the repainted area are drawn: a card at the edge of the viewport is
    // mostly out of view.
    const QRect exposed = event->rect().translated(0, -contentTop());
    const qreal ratio = devicePixelRatioF();
    if (at.tile.intersects(exposed))
        IconTile::paint(painter, at.tile, _icon, _accent, 0.12, ratio);
    if (std::any_of(at.badges.boxes.cbegin(), at.badges.boxes.cend(),
                    [&exposed](const QRect &box) { return box.intersects(exposed); }))
        paintBadges(painter, _badgeFont, badges(), at.badges, ratio);
    if (at.title.intersects(exposed))
        _title.draw(painter, at.title.topLeft(), at.title.width());
    if (!at.description.isEmpty() && at.description.intersects(exposed))
        _description.draw(painter, at.description.topLeft(), at.description.width());
    painter.fillRect(at.divider, AppTheme::current().color(ColorRole::border));

    if (at.avatar.intersects(exposed)) {
        // Saved and restored so that antialiasing and the missing pen don't carry over to the
        // texts drawn next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_accent);
        painter.drawRoundedRect(QRectF(at.avatar), avatarRadius, avatarRadius);
        painter.restore();
        painter.setPen(Qt::white);
        painter.setFont(_avatarFont);
        drawCentredLine(painter, at.avatar, Qt::AlignHCenter, _avatarText);
    }

    const auto line = [&](const QRect &box, const QFont &font, const QColor &color, const QString &text) {
        if (!box.intersects(exposed))
            return;
        painter.setPen(color);
        painter.setFont(font);
        // A text that fits (its measured size is kept) is drawn as it is; only a longer one is elided.
        const bool fits = singleLineSize(font, text).width() <= box.width();
        drawCentredLine(painter, box, Qt::AlignLeft,
                        fits ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width() + 0.5));
    };
    line(at.publisher, _publisherFont, _publisherColor, _publisherText);
    line(at.budgetLabel, _metaLabelFont, _metaLabelColor, _budgetLabel);
    line(at.budgetValue, _metaValueFont, _metaValueColor, _budgetValue);
    line(at.deliveryLabel, _metaLabelFont, _metaLabelColor, _deliveryLabel);
    line(at.deliveryValue, _metaValueFont, _metaValueColor, _deliveryValue);
}

} // namespace quorvel
