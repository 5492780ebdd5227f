/*
 * Shows one task as a card that paints its own texts and uses child widgets only for its buttons.
 * A new view enters through sync, which refreshes the stored texts, creates or toggles the button
 * the status calls for and, when something that affects sizes changed, drops the cached layouts.
 * layOut then computes the place of every part for a width on demand, and painting, button
 * placement, tooltips, size queries and the reported texts all read that same result. Cached
 * layouts depend on the view, the fonts and the button's size hint, so whatever changes one of
 * these must call forgetLayouts before the next layout is read. Clicks leave as signals carrying
 * the current task.
 */
#include "features/tasks/my_task_card.h"

#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/part_tool_tip.h"
#include "core/components/soft_shadow.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

// Applies on all four sides, so the content is 40 narrower than the card.
constexpr int padding = 20;
constexpr int rowSpacing = 20;   // between the content and the button beside it
constexpr int stackSpacing = 14; // between the content and the button under it
constexpr int columnSpacing = 8; // between the badges, the title, the description and the items
constexpr int metaExtraGap = 2;  // a little more above the items
constexpr int badgeSpacing = 6;
constexpr int metaSpacing = 18;
constexpr int metaLineSpacing = 6;
constexpr int metaIconGap = 6;
// This QColor constructor ignores the alpha byte, so the colour is opaque; soft makes the
// translucent variant.
const QColor indigo(0xFF5B5CE2);

// Takes the colour by value, so the caller's text colour stays opaque while the badge fill gets a
// tenth of its strength.
QColor soft(QColor color) {
    color.setAlphaF(0.10f);
    return color;
}

} // namespace

MyTaskCard::MyTaskCard(QWidget *parent)
    : QWidget(parent), _title(titleMaxLines, TextRole::titleLarge),
      _description(descriptionMaxLines, TextRole::bodyMedium) {
    setObjectName(QStringLiteral("my-task-card"));
    // The height depends on the width, because texts wrap and the button moves under them on a
    // narrow card. The policy has to say so for a parent layout to ask heightForWidth.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const AppTheme &theme = AppTheme::current();
    _badgeFont = theme.font(TextRole::badge);
    _metaFont = theme.font(TextRole::bodySmall);
    _metaColor = theme.color(ColorRole::mutedText);
    (new SoftShadow(this, ShadowSpec::panel()))->setBoxOpaque(true);
}

// Names the button after the current task, for example "my-task-cancel-7" for task 7, so _view
// must already hold the new task. The card is the parent and owns the button. The explicit show is
// needed because a child added to an already visible parent stays hidden otherwise.
BusyButton *MyTaskCard::makeButton(const QString &variant, const char *icon, const char *name) {
    auto *button = new BusyButton(variant, QLatin1String(icon), this);
    button->setObjectName(QLatin1String(name) + QLatin1Char('-') + QString::number(_view.task.id));
    button->show();
    return button;
}

// Brings the card to the given view. A card may be handed a different task later, so nothing here
// assumes that the id stays the same.
void MyTaskCard::sync(const AppStrings &s, const View &view) {
    // The _synced flag lets the first view through even if it equals the default one; after that,
    // an equal view costs nothing.
    if (_synced && view == _view)
        return;
    // Must be computed before _view is overwritten. Language counts because the labels are
    // translated, and the deadline because its text takes part in the layout. The running flags
    // are left out, since they concern only the buttons.
    const bool taskChanged = !_synced || view.task != _view.task || view.language != _view.language ||
                             view.deadline != _view.deadline;
    _view = view;
    _synced = true;
    const TaskItem &task = _view.task;
    if (taskChanged) {
        _statusColor = taskStatusColor(task.status);
        _statusText = taskStatusLabel(s, task.status);
        _typeText = taskTypeLabel(s, task.type);
        _numberText = QStringLiteral("#") + QString::number(task.id);
        _title.setText(task.title);
        _description.setText(task.description);
        _amountText = formatMoney(task.amountMinor, task.currency);
        // The hold is optional and is dereferenced only when present; without one the text is
        // empty and layOut adds no item for it.
        _fundHoldText = task.fundHoldId ? QStringLiteral("#") + QString::number(*task.fundHoldId) : QString();
        _publishLabel = s.t(QStringLiteral("publishAndFreeze"));
        _cancelLabel = s.t(QStringLiteral("cancelTask"));
        setAccessibleName(excerpt(task.title, 200));
        setAccessibleDescription(excerpt(task.description, 600));
        const QString suffix = QLatin1Char('-') + QString::number(task.id);
        // When the card moves to another task, existing buttons still carry the old id in their
        // names and are renamed here. Buttons made further down take the new id from makeButton.
        if (objectName() != QStringLiteral("my-task-card") + suffix) {
            setObjectName(QStringLiteral("my-task-card") + suffix);
            if (_publish)
                _publish->setObjectName(QStringLiteral("my-task-publish") + suffix);
            if (_cancel)
                _cancel->setObjectName(QStringLiteral("my-task-cancel") + suffix);
        }
    }
    const bool draft = task.status == QLatin1String("DRAFT");
    const bool published = task.status == QLatin1String("PUBLISHED");
    // Each button is made once and then kept. The handler reads _view at the moment of the click,
    // so a card that has since moved to another task emits that task and not the one it was made
    // for.
    if (draft && !_publish) {
        _publish = makeButton(QStringLiteral("filled"), icons::publish, "my-task-publish");
        connect(_publish, &QPushButton::clicked, this, [this] { Q_EMIT publishRequested(_view.task); });
    }
    if (published && !_cancel) {
        _cancel = makeButton(QStringLiteral("outlined"), icons::close, "my-task-cancel");
        connect(_cancel, &QPushButton::clicked, this, [this] { Q_EMIT cancelRequested(_view.task); });
    }
    if (_publish) {
        _publish->setLabel(_publishLabel);
        // Any running action holds back the buttons of every card, while the second flag marks
        // only the action that belongs to this task.
        _publish->setActionState(!_view.actionRunning, _view.publishRunning);
        _publish->setVisible(draft);
    }
    if (_cancel) {
        _cancel->setLabel(_cancelLabel);
        _cancel->setActionState(!_view.actionRunning, _view.cancelRunning);
        _cancel->setVisible(published);
    }
    if (taskChanged) {
        // The hint is read after the label and state were set, as both can change it, and before
        // the layouts are dropped, as layOut works from the stored hint. A task with no button
        // stores an invalid size, which reserves no room.
        BusyButton *button = shownButton();
        _buttonHint = button ? button->sizeHint() : QSize();
        forgetLayouts();
        updateGeometry();
        placeButtons();
        update();
    } else {
        // Only the buttons changed (an action started or ended): they repaint themselves.
        followButtonSize();
    }
}

// Decides by status rather than by widget visibility, so the answer is also right while the card
// itself is hidden. At most one button is returned, and null for statuses such as CLAIMED.
BusyButton *MyTaskCard::shownButton() const {
    if (_publish && _view.task.status == QLatin1String("DRAFT"))
        return _publish;
    if (_cancel && _view.task.status == QLatin1String("PUBLISHED"))
        return _cancel;
    return nullptr;
}

// Lays the card out again only if the shown button now wants another size. Both sync and the
// LayoutRequest event come here, and the early return keeps a mere state change from measuring all
// the texts again.
void MyTaskCard::followButtonSize() {
    BusyButton *button = shownButton();
    const QSize hint = button ? button->sizeHint() : QSize();
    if (hint == _buttonHint)
        return;
    _buttonHint = hint;
    forgetLayouts();
    updateGeometry();
    placeButtons();
    update();
}

// Built anew from the stored texts on each call. Measuring, painting and reporting all use this
// list, so the boxes in the layout match it by position.
QList<BadgeSpec> MyTaskCard::badges() const {
    return {{_statusText, _statusColor, soft(_statusColor), QString()},
            {_typeText, indigo, soft(indigo), QString()},
            {_numberText, indigo, soft(indigo), QString()}};
}

QStringList MyTaskCard::badgeTexts() const {
    return {_statusText, _typeText, _numberText};
}

// Computes all positions for one width without touching any widget. The texts are first stacked
// from y 0, because their total height must be known before they can be centred against the
// button; at the end everything moves down by one common shift.
MyTaskCard::Layout MyTaskCard::layOut(int width) const {
    Layout at;
    at.width = width;
    // A card narrower than its two paddings gets a content width of 0 instead of a negative one.
    const int content = std::max(0, width - 2 * padding);
    // The paddings cancel out, so this is the same as width >= 720: at 720 the content is 680 and
    // the button goes beside, at 719 it goes under.
    at.beside = content >= oneRowWidth - 2 * padding;
    const bool button = _buttonHint.isValid() && !_buttonHint.isEmpty();
    const int buttonWidth = button ? std::min(_buttonHint.width(), content) : 0;
    // Beside the content, the button and its gap are taken from the texts: at width 720 with a
    // button 120 wide, 680 - 120 - 20 leaves 540. Stacked, the texts keep the full content width.
    const int texts = at.beside && button ? std::max(0, content - buttonWidth - rowSpacing) : content;

    // The texts' column, from the top of the content; moved into place below.
    int y = 0;
    at.badges = flowBadges(_badgeFont, badges(), QPoint(padding, 0), texts, badgeSpacing);
    y += at.badges.height + columnSpacing;
    at.title = QRect(padding, y, texts, _title.heightAt(texts));
    y += at.title.height();
    // Without a description neither its height nor its gap is added, and its rectangle stays
    // empty, which painting tests for.
    if (!_description.isEmpty()) {
        y += columnSpacing;
        at.description = QRect(padding, y, texts, _description.heightAt(texts));
        y += at.description.height();
    }
    y += columnSpacing + metaExtraGap;

    // The items flow like the badges: icon and text, 18 apart, wrapping 6 below.
    const int metaTop = y;
    int x = padding;
    int lineTop = y;
    int lineHeight = 0;
    const auto addItem = [&](const char *icon, const QString &text) {
        const QSize line = singleLineSize(_metaFont, text);
        const int itemHeight = std::max(metaIconSize, line.height());
        // An item wider than the column is capped to it; its text box shrinks and paintEvent
        // elides the text.
        const int itemWidth = std::min(metaIconSize + metaIconGap + line.width(), texts);
        if (!at.items.isEmpty()) {
            // With a column of 300 and items 100 wide, the first ends at x 120 and the second at
            // 238; the third would end at 356, past the edge at 320, so it starts a new line. The
            // first item never wraps.
            if (x + metaSpacing + itemWidth > padding + texts) {
                lineTop += lineHeight + metaLineSpacing;
                x = padding;
                lineHeight = 0;
            } else {
                x += metaSpacing;
            }
        }
        MetaItem item{icon, text, QRect(x, lineTop + (itemHeight - metaIconSize) / 2, metaIconSize, metaIconSize),
                      QRect(x + metaIconSize + metaIconGap, lineTop + (itemHeight - line.height()) / 2,
                            std::max(0, itemWidth - metaIconSize - metaIconGap), line.height())};
        at.items.append(item);
        x += itemWidth;
        lineHeight = std::max(lineHeight, itemHeight);
    };
    addItem(icons::payments, _amountText);
    addItem(icons::calendar, _view.deadline);
    if (_view.task.fundHoldId)
        addItem(icons::lock, _fundHoldText);
    y = lineTop + lineHeight;
    at.meta = QRect(padding, metaTop, texts, y - metaTop);
    const int textsHeight = y;

    int shift = padding;
    int bottom = padding + textsHeight;
    if (button) {
        if (at.beside) {
            // The taller of the two sets the row, and the other is centred in it. With texts 140
            // high and a button 40 high, the button starts at 20 + 50 = 70 and the card is 180
            // high.
            const int row = std::max(textsHeight, _buttonHint.height());
            shift = padding + (row - textsHeight) / 2;
            at.button = QRect(padding + content - buttonWidth, padding + (row - _buttonHint.height()) / 2, buttonWidth,
                              _buttonHint.height());
            bottom = padding + row;
        } else {
            at.button = QRect(padding, padding + textsHeight + stackSpacing, buttonWidth, _buttonHint.height());
            // QRect::bottom is the last row inside the rectangle, one less than top plus height,
            // hence the 1 added.
            bottom = at.button.bottom() + 1;
        }
    }
    // The button is not shifted, because its rectangle was computed in the card's final
    // coordinates.
    for (QRect &box : at.badges.boxes)
        box.translate(0, shift);
    at.title.translate(0, shift);
    at.description.translate(0, shift);
    at.meta.translate(0, shift);
    for (MetaItem &item : at.items) {
        item.iconBox.translate(0, shift);
        item.textBox.translate(0, shift);
    }
    at.height = bottom + padding;
    return at;
}

int MyTaskCard::heightForWidth(int width) const {
    return layoutFor(width).height;
}

// Asks for at least the width at which the button fits beside the content, with the height
// belonging to that width.
QSize MyTaskCard::sizeHint() const {
    const int width = std::max(this->width(), oneRowWidth);
    return {width, heightForWidth(width)};
}

// A fixed 120 by 100, whatever the texts, so a long title cannot keep the window from narrowing.
QSize MyTaskCard::minimumSizeHint() const {
    return {2 * padding + 80, 2 * padding + 60};
}

QStringList MyTaskCard::titleLines() const {
    return _title.linesAt(layout().title.width()).lines;
}

QStringList MyTaskCard::descriptionLines() const {
    return _description.isEmpty() ? QStringList() : _description.linesAt(layout().description.width()).lines;
}

// Moves only the button on show. The hidden one may keep an outdated place, since a status change
// runs through sync, which places the button it reveals.
void MyTaskCard::placeButtons() {
    BusyButton *button = shownButton();
    if (button && button->geometry() != layout().button)
        button->setGeometry(layout().button);
}

// Only the button needs moving; the painted parts look up the layout for the new width when they
// are drawn.
void MyTaskCard::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

QList<PaintedText> MyTaskCard::paintedTexts() const {
    const Layout &at = layout();
    // The namespace is spelled out because the member function badgeTexts would otherwise hide the
    // free function of that name.
    QList<PaintedText> texts = quorvel::badgeTexts(_badgeFont, badges(), at.badges);
    texts.append(_title.paintedTexts(at.title.topLeft(), at.title.width()));
    if (!at.description.isEmpty())
        texts.append(_description.paintedTexts(at.description.topLeft(), at.description.width()));
    for (const MetaItem &item : at.items)
        texts.append({item.text, _metaFont, item.textBox, int(Qt::AlignLeft | Qt::AlignVCenter), false});
    return texts;
}

bool MyTaskCard::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        // The title and the description show their whole texts on hover.
        const Layout &at = layout();
        showPartToolTip(this, static_cast<QHelpEvent *>(event),
                        {{at.title, _title.text()}, {at.description, _description.text()}});
        return true;
    }
    case QEvent::LayoutRequest:
        // A button asks for another size (its label or its busy state changed).
        followButtonSize();
        break;
    case QEvent::FontChange:
    // Texts may measure differently now, so the cached positions are dropped before the base class
    // handles the event.
    case QEvent::StyleChange:
        forgetLayouts();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Draws from the same layout that paintedTexts reports; a part added here has to be added there
// too.
void MyTaskCard::paintEvent(QPaintEvent *) {
    const Layout &at = layout();
    QPainter painter(this);
    AppPanel::paint(painter, rect(), AppTheme::current().color(ColorRole::surface));
    const qreal ratio = devicePixelRatioF();
    paintBadges(painter, _badgeFont, badges(), at.badges, ratio);
    _title.draw(painter, at.title.topLeft(), at.title.width());
    if (!at.description.isEmpty())
        _description.draw(painter, at.description.topLeft(), at.description.width());
    painter.setFont(_metaFont);
    for (const MetaItem &item : at.items) {
        painter.drawPixmap(item.iconBox, AppIcons::pixmap(QLatin1String(item.icon), _metaColor, metaIconSize, ratio));
        painter.setPen(_metaColor);
        // The half pixel is slack for rounding: a text 80.4 wide in a box of 80 is still drawn
        // whole.
        drawCentredLine(painter, item.textBox, Qt::AlignLeft,
                        QFontMetricsF(_metaFont).elidedText(item.text, Qt::ElideRight, item.textBox.width() + 0.5));
    }
}

} // namespace quorvel
