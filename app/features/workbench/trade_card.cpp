/*
 * Paints a trade's texts, badges and boxes itself and uses child widgets for the buttons and the
 * selectable texts. sync() stores the view, refreshes the derived texts through syncTrade() and
 * the offered buttons through syncActions(), then lays the card out; for an unchanged view it
 * hands over to syncClock(), which deals with the passing seconds alone. Layouts are cached by
 * width and shared by measuring, painting, tool tips and widget placement, so a change that can
 * alter a size has to end in relayout(), which clears them. Clicks leave as signals carrying the
 * current trade.
 */
#include "features/workbench/trade_card.h"

#include "core/components/app_badge.h"
#include "core/components/app_panel.h"
#include "core/components/busy_button.h"
#include "core/components/icon_tile.h"
#include "core/components/part_tool_tip.h"
#include "core/components/selectable_text.h"
#include "core/components/soft_shadow.h"
#include "core/components/tinted_box.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int cardPadding = 20;
constexpr int sectionGap = 14; // between the card's parts
constexpr int headerGap = 14;  // between the tile, the texts and the amount
constexpr int textGap = 6;     // between the badges, the title and the numbers
constexpr int badgeSpacing = 6;
constexpr int titleMaxLines = 2;
constexpr int deliveryPadding = 14;
constexpr int deliveryGap = 10;
constexpr int deliveryIconSize = 18;
constexpr int notesGap = 4;
constexpr int notesLines = 3;
constexpr qreal deliveryTint = 0.07;
constexpr int buttonSpacing = 10;
constexpr qreal tileTint = 0.12;

struct ButtonLook {
    const char *variant;
    const char *icon;
    const char *name;
    const char *label;
};

// Indexed by the Button value in button() and by the loop index elsewhere, so the rows must stay
// in the order of that enum. The last column is a catalogue key that sync() resolves into
// _buttonLabels.
const ButtonLook buttonLooks[] = {
    {"text", icons::gavel, "trade-dispute", "raiseDispute"},
    {"outlined", icons::replay, "trade-rework", "requestRework"},
    {"filled", icons::verified, "trade-accept", "acceptAndSettle"},
    {"filled", icons::upload, "trade-deliver", "submitDelivery"},
    {"filled", icons::payments, "trade-confirm-receipt", "confirmPaymentReceived"},
};

} // namespace

TradeCard::TradeCard(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trade-card"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The title, the numbers and the notes wrap, so the card's height depends on its width; this
    // makes a parent layout ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    new SoftShadow(this, ShadowSpec::panel());
    const AppTheme &theme = AppTheme::current();
    _badgeFont = theme.font(TextRole::badge);
    _title.setStyle(TextRole::titleLarge);
    _title.setMaxLines(titleMaxLines);
    const TextStyle small = theme.textStyle(TextRole::bodySmall);
    _numbers.setStyle(theme.font(TextRole::bodySmall), small.lineHeight);
    _numbersColor = theme.color(small.color);
    _amount.font = themeFont(18, 700);
    _amount.color = theme.color(ColorRole::text);
    _notes.setStyle(TextRole::bodySmall);
    _notes.setMaxLines(notesLines);
}

TradeCard::~TradeCard() = default;

qint64 TradeCard::remainingAt(const QDateTime &now) const {
    const std::optional<CheckoutPayment> &payment = _view.trade.checkoutPayment;
    return payment ? payment->receiptRemainingSeconds(now) : 0;
}

bool TradeCard::showsReceiptConfirmation() const {
    return _view.memberAccountId && _view.trade.sellerAccountId == *_view.memberAccountId &&
           _view.trade.checkoutPayment.has_value();
}

// The full path for new data and the entry for the clock as well: calling it with an equal view
// costs a comparison and a syncClock(). Otherwise the order matters: the view first, then the
// texts, then the buttons, and the layout last, because it measures all of them.
void TradeCard::sync(const AppStrings &s, const View &view, const QDateTime &now) {
    if (_synced && view == _view) {
        syncClock(now);
        return;
    }
    // Separates a change of content from a change of the running flags. When only an action starts
    // or ends, the texts are left alone and no new layout is made unless the clock moved something
    // too.
    const bool tradeChanged = !_synced || view.trade != _view.trade || view.title != _view.title ||
                              view.memberAccountId != _view.memberAccountId ||
                              view.language != _view.language;
    // Another trade in a recycled card is painted anew in full.
    const Painted before = _synced && view.trade.id == _view.trade.id ? painted() : Painted();
    // The snapshot above has to be taken before this line. It reads the texts and the layout that
    // are still on screen, and from here on the members describe the new trade.
    _view = view;
    _synced = true;
    _followsClock = tradeFollowsClock(_view.trade, _view.memberAccountId);
    const qint64 remaining = remainingAt(now);
    if (tradeChanged) {
        syncTrade(s);
        if (showsReceiptConfirmation())
            _receipt.sync(s, {*_view.trade.checkoutPayment, _view.language}, remaining);
        for (int i = 0; i < buttonCount; ++i) {
            _buttonLabels[i] = s.t(QLatin1String(buttonLooks[i].label));
            if (_buttons[i])
                _buttons[i]->setLabel(_buttonLabels[i]);
        }
    }
    // Kept because syncActions() overwrites _actions; the comparison below uses it to find out
    // whether the button row changed.
    const TradeActions actionsBefore = _actions;
    bool receiptMoved = false;
    if (!tradeChanged && showsReceiptConfirmation())
        receiptMoved = _receipt.setRemaining(remaining) != ReceiptConfirmationCard::Change::none;
    syncActions(remaining, tradeChanged);
    if (tradeChanged || receiptMoved || _actions != actionsBefore)
        relayout(before);
    // syncActions() returns early when the offered actions stay the same, so without this call a
    // change of only the running flags would not reach the buttons.
    applyButtonStates();
}

void TradeCard::applyButtonStates() {
    // Every action waits while any action runs; the accept, deliver and confirm buttons of this
    // trade show their spinner while their own action runs.
    const bool idle = !_view.actionRunning;
    // Buttons not made yet or hidden are skipped, and so is a button already in the wanted state.
    // A hidden one catches up when it is shown, because syncActions() calls applyButtonStates()
    // after setting the visibility.
    const auto apply = [](BusyButton *button, bool enabled, bool busy) {
        if (button && !button->isHidden() && (button->enabledByRule() != enabled || button->isBusy() != busy))
            button->setActionState(enabled, busy);
    };
    apply(_buttons[dispute], idle, false);
    apply(_buttons[rework], idle, false);
    apply(_buttons[accept], idle, _view.acceptRunning);
    apply(_buttons[deliver], idle, _view.deliverRunning);
    apply(_buttons[confirm], idle, _view.confirmRunning);
}

// Does the least work a tick allows. From one second to the next normally only the countdown's
// rectangle is repainted; when the time runs out the state changes and the confirm button goes,
// which needs a new layout. Cards whose trade does not follow the clock return at once.
void TradeCard::syncClock(const QDateTime &now) {
    if (!_followsClock)
        return;
    const qint64 remaining = remainingAt(now);
    ReceiptConfirmationCard::Change change = ReceiptConfirmationCard::Change::none;
    if (showsReceiptConfirmation())
        change = _receipt.setRemaining(remaining);
    const TradeActions before = _actions;
    syncActions(remaining);
    if (change == ReceiptConfirmationCard::Change::layout || _actions != before)
        relayout();
    else if (change == ReceiptConfirmationCard::Change::countdown)
        update(layout().receipt.countdown);
}

// Buttons are made the first time they are needed, so a card that offers nothing creates none.
// Once made, a button is kept and only shown or hidden, also when the card is given another trade.
BusyButton *TradeCard::button(Button which) {
    if (!_buttons[which]) {
        const ButtonLook &look = buttonLooks[which];
        auto *made = new BusyButton(QLatin1String(look.variant), QLatin1String(look.icon), this);
        made->setObjectName(QLatin1String(look.name) + QLatin1Char('-') + QString::number(_view.trade.id));
        if (which == confirm)
            made->setProperty("tone", QStringLiteral("success"));
        made->setLabel(_buttonLabels[which]);
        // Hidden explicitly, so that showing the card does not bring the button up with it;
        // setButtonShown() makes that choice.
        made->hide();
        // Applies the style now, before actionRowAt() reads the size hint.
        made->ensurePolished();
        // The handler reads _view.trade at the moment of the click, not when the button is made,
        // so in a reused card the signal carries the trade now shown.
        connect(made, &QPushButton::clicked, this, [this, which] {
            switch (which) {
            case dispute:
                Q_EMIT disputeRequested(_view.trade);
                break;
            case rework:
                Q_EMIT reworkRequested(_view.trade);
                break;
            case accept:
                Q_EMIT acceptRequested(_view.trade);
                break;
            case deliver:
                Q_EMIT deliverRequested(_view.trade);
                break;
            case confirm:
                Q_EMIT confirmReceiptRequested(_view.trade);
                break;
            case buttonCount:
                break;
            }
        });
        _buttons[which] = made;
        orderFocusChain();
    }
    return _buttons[which];
}

// Hiding a button that was never made does nothing, which keeps the creation on demand: only
// showing goes through button().
void TradeCard::setButtonShown(Button which, bool shown) {
    if (shown)
        button(which)->setVisible(true);
    else if (_buttons[which])
        _buttons[which]->setVisible(false);
}

// With force, the visibility is set again even if the offered actions are equal; sync() asks for
// this when the trade changed. It does not lay out, so the caller compares _actions before and
// after and calls relayout() itself.
void TradeCard::syncActions(qint64 remainingSeconds, bool force) {
    const TradeActions actions = tradeActions(_view.trade, _view.memberAccountId, remainingSeconds);
    if (!force && actions == _actions)
        return;
    _actions = actions;
    setButtonShown(dispute, actions.dispute);
    setButtonShown(rework, actions.review);
    setButtonShown(accept, actions.review);
    setButtonShown(deliver, actions.deliver);
    setButtonShown(confirm, actions.confirmReceipt);
    applyButtonStates();
}

// The controls are made on demand and in no fixed order, while the default tab order follows
// creation. Each new one therefore triggers a rebuild of the chain: first the account number, the
// code button and the delivery link, then the action buttons in enum order. For a link and two
// buttons the pairs are link to first button and first to second.
void TradeCard::orderFocusChain() {
    QList<QWidget *> chain;
    for (QWidget *widget : {static_cast<QWidget *>(_accountNumber), static_cast<QWidget *>(_viewCode),
                            static_cast<QWidget *>(_deliveryLink)})
        if (widget)
            chain.append(widget);
    for (BusyButton *made : _buttons)
        if (made)
            chain.append(made);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// Refreshes what depends on the trade and the language, reading from _view, which has to be set
// before. It creates child widgets at first need but neither places them nor repaints; relayout()
// follows in sync().
void TradeCard::syncTrade(const AppStrings &s) {
    const TradeOrder &trade = _view.trade;
    const AppTheme &theme = AppTheme::current();
    const TradeAppearance appearance = tradeAppearance(trade.status);
    _tileIcon = appearance.icon;
    _tileColor = appearance.color;
    _statusText = tradeStatusLabel(s, trade.status);
    _statusColor = appearance.color;
    _statusBackground = appearance.background();
    const bool buyer = _view.memberAccountId && trade.buyerAccountId == *_view.memberAccountId;
    _roleText = s.t(buyer ? QStringLiteral("buyer") : QStringLiteral("seller"));
    _title.setText(_view.title);
    _numbers.setText(s.t(QStringLiteral("tradeNumber")) + QStringLiteral(" #") + QString::number(trade.id) +
                     QStringLiteral("  \u00B7  ") + s.t(QStringLiteral("taskNumber")) + QStringLiteral(" #") +
                     QString::number(trade.taskId));
    _amount.text = formatMoney(trade.amountMinor, trade.currency);
    _lifecycle.sync(s, trade.status);
    setAccessibleName(_view.title);
    setAccessibleDescription(_statusText + QStringLiteral(" · ") + _roleText + QStringLiteral(" · ") +
                             _numbers.text() + QStringLiteral(" · ") + _amount.text);

    const QString suffix = QLatin1Char('-') + QString::number(trade.id);
    if (trade.paymentInstruction) {
        _instruction.sync(s, {*trade.paymentInstruction, trade.claimDepositAmountMinor, _view.language});
        if (_instruction.isAccount()) {
            if (!_accountNumber) {
                _accountNumber = new SelectableText(2, this);
                _accountNumber->setObjectName(QStringLiteral("payment-instruction-account-number"));
                _accountNumber->setTextFont(themeFont(14, 700));
                _accountNumber->setTextColor(theme.color(ColorRole::text));
                orderFocusChain();
            }
            _accountNumber->setPlainTextIfChanged(_instruction.accountNumberText());
        } else {
            if (!_viewCode) {
                _viewCode = new BusyButton(QStringLiteral("text"), QLatin1String(icons::qrCode), this);
                _viewCode->ensurePolished();
                connect(_viewCode, &QPushButton::clicked, this,
                        [this] { Q_EMIT paymentCodeRequested(_view.trade); });
                orderFocusChain();
            }
            _viewCode->setLabel(_instruction.viewCodeText());
        }
    }
    // A reused card may own both controls from earlier trades. Their visibility is set from the
    // present trade, so at most one shows, and neither does without a payment instruction.
    if (_accountNumber)
        _accountNumber->setVisible(trade.paymentInstruction && _instruction.isAccount());
    if (_viewCode)
        _viewCode->setVisible(trade.paymentInstruction && !_instruction.isAccount());

    if (trade.currentDelivery) {
        if (!_deliveryLink) {
            _deliveryLink = new SelectableText(3, this);
            _deliveryLink->setObjectName(QStringLiteral("trade-delivery-link"));
            _deliveryLink->setTextFont(themeFont(14, 600));
            _deliveryLink->setTextColor(theme.color(ColorRole::accent));
            orderFocusChain();
        }
        _deliveryLink->setPlainTextIfChanged(trade.currentDelivery->workUrl);
        _notes.setText(trade.currentDelivery->notes);
        _submissionText = QStringLiteral("#") + QString::number(trade.currentDelivery->submissionNo);
    } else {
        // Old notes would otherwise stay in the member when a card moves on to a trade without a
        // delivery.
        _notes.setText(QString());
    }
    if (_deliveryLink)
        _deliveryLink->setVisible(trade.currentDelivery.has_value());

    // Names that tell this trade's controls apart from other cards' (tests, accessibility).
    if (objectName() != QStringLiteral("trade-card") + suffix) {
        setObjectName(QStringLiteral("trade-card") + suffix);
        for (int i = 0; i < buttonCount; ++i)
            if (_buttons[i])
                _buttons[i]->setObjectName(QLatin1String(buttonLooks[i].name) + suffix);
    }
    // Set outside the condition above because the code button can be made later, when the card
    // already bears this trade's name.
    if (_viewCode)
        _viewCode->setObjectName(QStringLiteral("trade-view-code") + suffix);
}

// Fills in the rectangles of the shown buttons and returns the height they take, without the gap
// above them. Buttons 100, 150 and 180 wide need 450 with two gaps of 10: at a width of 600 they
// start 150 from the left, while at 400 they are stacked.
int TradeCard::actionRowAt(Layout &at, int top, int left, int width) const {
    // The buttons stand at their natural widths at the right end; when they do not fit they
    // stack, each across the full width, the last one on top.
    QList<int> shown;
    int rowWidth = 0;
    int rowHeight = 0;
    // Tests isHidden() and not isVisible(), because the latter is also false while the card itself
    // is not on screen, and the card has to be measured then too.
    for (int i = 0; i < buttonCount; ++i)
        if (_buttons[i] && !_buttons[i]->isHidden()) {
            shown.append(i);
            const QSize hint = _buttons[i]->sizeHint();
            rowWidth += hint.width();
            rowHeight = std::max(rowHeight, hint.height());
        }
    if (shown.isEmpty())
        return 0;
    rowWidth += int(shown.size() - 1) * buttonSpacing;
    if (rowWidth <= width) {
        int x = left + width - rowWidth;
        for (int i : shown) {
            const int buttonWidth = _buttons[i]->sizeHint().width();
            at.buttons[i] = QRect(x, top, buttonWidth, rowHeight);
            x += buttonWidth + buttonSpacing;
        }
        return rowHeight;
    }
    int y = top;
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        const int height = _buttons[*it]->sizeHint().height();
        at.buttons[*it] = QRect(left, y, width, height);
        y += height + buttonSpacing;
    }
    // The loop leaves one gap too many after the last button. Three buttons 40 high move y by 150,
    // and taking off 10 gives the 140 really used.
    return y - buttonSpacing - top;
}

// Returns a reference into the cache, not a copy: it holds until relayout() clears the entries or
// measuring other widths reuses the slot. The key is the width alone, so changed content needs
// relayout() even at the same width.
const TradeCard::Layout &TradeCard::layoutFor(int width) const {
    for (const Layout &cached : _layouts)
        if (cached.width == width)
            return cached;
    Layout &at = _layouts[_nextSlot];
    // The slots are filled in turn, so a parent that measures one width while the card has another
    // need not cause a new calculation each time.
    _nextSlot = (_nextSlot + 1) % cachedWidths;
    at = Layout();
    at.width = width;
    const int left = cardPadding;
    const int inner = std::max(0, width - 2 * cardPadding);
    int y = cardPadding;

    // The header: the tile, the texts taking the room left, the amount; all at the top.
    at.tile = QRect(left, y, tileSize, tileSize);
    const QSize amount = _amount.size();
    at.amount = QRect(left + inner - amount.width(), y, amount.width(), amount.height());
    const int textLeft = left + tileSize + headerGap;
    const int column = std::max(0, inner - tileSize - headerGap - headerGap - amount.width());
    // The badges flow from left to right and wrap.
    const QSize status = AppBadge::sizeFor(_badgeFont, _statusText);
    const QSize role = AppBadge::sizeFor(_badgeFont, _roleText);
    at.status = QRect(textLeft, y, std::min(status.width(), column), status.height());
    if (status.width() + badgeSpacing + role.width() <= column)
        at.role = QRect(at.status.right() + 1 + badgeSpacing, y, role.width(), role.height());
    else
        at.role = QRect(textLeft, y + status.height() + badgeSpacing, std::min(role.width(), column),
                        role.height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 here and below. A badge
    // at 20 with a height of 22 ends at 41, the next free row is 42, and with the gap of 6 the
    // title starts at 48.
    int texts = std::max(at.status.bottom(), at.role.bottom()) + 1 + textGap;
    at.title = QRect(textLeft, texts, column, _title.heightAt(column));
    texts = at.title.bottom() + 1 + textGap;
    at.numbers = QRect(textLeft, texts, column, _numbers.heightForWidth(column));
    texts = at.numbers.bottom() + 1;
    // The tallest of the tile, the text column and the amount sets where the header ends.
    y = std::max({y + tileSize, texts, at.amount.bottom() + 1}) + sectionGap;

    at.lifecycle = QRect(left, y, inner, _lifecycle.height());
    y = at.lifecycle.bottom() + 1;

    if (showsPaymentInstruction()) {
        // The account number is a child widget and not painted text, so the instruction's layout
        // asks for its height through this callback, at the width it has worked out.
        const SelectableText *number = _accountNumber;
        at.instruction = _instruction.layoutAt(
            QPoint(left, y + sectionGap), inner,
            [number](int numberWidth) { return number ? number->heightForWidth(numberWidth) : 0; },
            _viewCode ? _viewCode->sizeHint() : QSize());
        y = at.instruction.box.bottom() + 1;
    }
    if (showsReceiptConfirmation()) {
        at.receipt = _receipt.layoutAt(QPoint(left, y + sectionGap), inner);
        y = at.receipt.box.bottom() + 1;
    }
    if (showsDelivery()) {
        const int top = y + sectionGap + deliveryPadding;
        const int boxLeft = left + deliveryPadding;
        const int boxInner = std::max(0, inner - 2 * deliveryPadding);
        at.deliveryIcon = QRect(boxLeft, top, deliveryIconSize, deliveryIconSize);
        const QSize badge = AppBadge::sizeFor(_badgeFont, _submissionText);
        at.submission = QRect(boxLeft + boxInner - badge.width(), top, badge.width(), badge.height());
        const int textsLeft = boxLeft + deliveryIconSize + deliveryGap;
        // For an inner width of 600 the box has 572 inside its padding; the icon, two gaps and a
        // badge 30 wide leave 504 for the link and the notes.
        const int textsWidth = std::max(0, boxInner - deliveryIconSize - 2 * deliveryGap - badge.width());
        at.link =
            QRect(textsLeft, top, textsWidth, _deliveryLink ? _deliveryLink->heightForWidth(textsWidth) : 0);
        int bottom = at.link.bottom() + 1;
        if (!_notes.text().isEmpty()) {
            at.notes = QRect(textsLeft, bottom + notesGap, textsWidth, _notes.heightAt(textsWidth));
            bottom = at.notes.bottom() + 1;
        }
        // A short link without notes may end above the icon or the badge, so the box closes under
        // the lowest of the three.
        bottom = std::max({bottom, at.deliveryIcon.bottom() + 1, at.submission.bottom() + 1});
        at.delivery = QRect(left, y + sectionGap, inner, bottom + deliveryPadding - (y + sectionGap));
        y = at.delivery.bottom() + 1;
    }
    if (_actions.any()) {
        const int row = actionRowAt(at, y + sectionGap, left, inner);
        // The gap above the row is added only when the row takes space.
        if (row > 0)
            y += sectionGap + row;
    }
    at.height = y + cardPadding;
    return at;
}

namespace {

// The parts of a layout that are not texts: when they stay, only changed texts need a repaint.
bool sameFrame(const TradeCard::Layout &a, const TradeCard::Layout &b) {
    // The boxes of painted texts such as the title or the amount are not compared here; relayout()
    // checks those one by one. The link, the account number and the buttons are, because they are
    // child widgets.
    if (a.height != b.height || a.tile != b.tile || a.status != b.status || a.role != b.role ||
        a.lifecycle != b.lifecycle || a.instruction.box != b.instruction.box ||
        a.instruction.number != b.instruction.number || a.instruction.viewCode != b.instruction.viewCode ||
        a.receipt.box != b.receipt.box || a.delivery != b.delivery || a.link != b.link ||
        a.submission != b.submission)
        return false;
    for (int i = 0; i < TradeCard::buttonCount; ++i)
        if (a.buttons[i] != b.buttons[i])
            return false;
    return true;
}

} // namespace

// Gathers the icon, colours, progress and visible sections that can change without any rectangle
// moving. relayout() compares it with the last one and repaints the whole card on a difference.
TradeCard::Look TradeCard::look() const {
    return {_tileIcon,
            _tileColor,
            _statusColor,
            _statusBackground,
            _lifecycle.reachedSteps(),
            showsPaymentInstruction(),
            showsReceiptConfirmation(),
            showsReceiptConfirmation() ? _receipt.color() : QColor(),
            showsDelivery()};
}

// Without a cached layout for the present width there is nothing reliable to compare with, so the
// result stays unknown and relayout() repaints in full.
TradeCard::Painted TradeCard::painted() const {
    if (!_synced || (_layouts[0].width != width() && _layouts[1].width != width()))
        return {};
    return {true, layout(), paintedTexts()};
}

void TradeCard::relayout() {
    relayout(Painted());
}

void TradeCard::relayout(const Painted &before) {
    // A change that keeps every part in place repaints only the texts that changed (a title, a
    // number), not the buttons and selectable texts above the card; the list measures the card
    // again only when its height at its width changes.
    for (Layout &cached : _layouts)
        cached = Layout();
    const Layout &after = layout();
    // Asks the parent to measure again; skipped at equal height, so a change within the card does
    // not disturb its neighbours.
    if (!before.known || after.height != before.layout.height)
        updateGeometry();
    placeWidgets();
    const Look now = look();
    if (!before.known || now != _painted || !sameFrame(before.layout, after)) {
        _painted = now;
        update();
        return;
    }
    const QList<PaintedText> texts = paintedTexts();
    // Old and new texts are matched by position below, which works only for lists of equal length.
    if (texts.size() != before.texts.size()) {
        update();
        return;
    }
    QRegion changed;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const PaintedText &was = before.texts.at(i);
        const PaintedText &is = texts.at(i);
        // Both boxes count: the old one to wipe what was there, the new one to draw. An amount
        // moving from x 500, width 80, to x 490, width 90, repaints 490 to 579.
        if (was.text != is.text || was.box != is.box || was.font != is.font)
            changed += was.box.united(is.box);
    }
    if (!changed.isEmpty())
        update(changed);
}

void TradeCard::placeWidgets() {
    const Layout &at = layout();
    if (_accountNumber && !_accountNumber->isHidden())
        _accountNumber->setGeometry(at.instruction.number);
    if (_viewCode && !_viewCode->isHidden())
        _viewCode->setGeometry(at.instruction.viewCode);
    if (_deliveryLink && !_deliveryLink->isHidden())
        _deliveryLink->setGeometry(at.link);
    for (int i = 0; i < buttonCount; ++i)
        if (_buttons[i] && !_buttons[i]->isHidden())
            _buttons[i]->setGeometry(at.buttons[i]);
}

// The cache needs no clearing here, since a new width has its own entry; only the child widgets
// have to be moved.
void TradeCard::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeWidgets();
}

int TradeCard::heightForWidth(int width) const {
    return layoutFor(width).height;
}

QSize TradeCard::sizeHint() const {
    // Measured at 640 or more, so a card that has no real size yet does not report the great
    // height of a very narrow one.
    const int width = std::max(this->width(), 640);
    return {width, heightForWidth(width)};
}

QSize TradeCard::minimumSizeHint() const {
    return {2 * cardPadding + tileSize, 2 * cardPadding + tileSize};
}

QStringList TradeCard::titleLines() const {
    return _title.linesAt(layout().title.width()).lines;
}

// Lists what the card paints as text, in a steady order that relayout() relies on when it pairs
// old and new entries. Text added to paintEvent() belongs here too, or a change of it alone may
// not be repainted. Child widgets are left out because they repaint themselves.
QList<PaintedText> TradeCard::paintedTexts() const {
    const Layout &at = layout();
    QList<PaintedText> texts;
    constexpr int badgeFlags = Qt::AlignLeft | Qt::AlignVCenter;
    texts.append({_statusText, _badgeFont, AppBadge::textRectIn(at.status), badgeFlags, true});
    texts.append({_roleText, _badgeFont, AppBadge::textRectIn(at.role), badgeFlags, true});
    _title.appendTexts(texts, at.title);
    texts.append(_numbers.paintedTexts(at.numbers.width(), at.numbers.topLeft()));
    texts.append(_amount.painted(at.amount));
    _lifecycle.appendTexts(texts, at.lifecycle);
    if (showsPaymentInstruction())
        _instruction.appendTexts(texts, at.instruction);
    if (showsReceiptConfirmation())
        _receipt.appendTexts(texts, at.receipt);
    if (showsDelivery()) {
        if (!at.notes.isEmpty())
            _notes.appendTexts(texts, at.notes);
        texts.append({_submissionText, _badgeFont, AppBadge::textRectIn(at.submission), badgeFlags, true});
    }
    return texts;
}

bool TradeCard::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        // The cut texts show their whole texts on hover, always as plain text.
        const Layout &at = layout();
        QList<ToolTipPart> parts = {{at.title, _title.text()}};
        if (!at.notes.isEmpty())
            parts.append({at.notes, _notes.text()});
        if (showsPaymentInstruction())
            parts.append(_instruction.toolTipParts(at.instruction));
        showPartToolTip(this, static_cast<QHelpEvent *>(event), parts);
        // Returning true marks the event as handled, also when the pointer is over none of the
        // parts.
        return true;
    }
    return QWidget::event(event);
}

// Draws from the cached layout only and changes no state. Backgrounds come before their contents,
// the panel first and the delivery tint before its icon, notes and badge; the child widgets then
// appear on top.
void TradeCard::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    const Layout &at = layout();
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    AppPanel::paint(painter, rect(), theme.color(ColorRole::surface));
    IconTile::paint(painter, at.tile, _tileIcon, _tileColor, tileTint, ratio);
    const QColor accent = theme.color(ColorRole::accent);
    const QColor accentSoft = theme.color(ColorRole::accentSoft);
    AppBadge::paint(painter, at.status, _badgeFont, _statusText, _statusColor, _statusBackground, QString(),
                    ratio);
    AppBadge::paint(painter, at.role, _badgeFont, _roleText, accent, accentSoft, QString(), ratio);
    _title.paint(painter, at.title);
    painter.setPen(_numbersColor);
    _numbers.draw(painter, at.numbers.width(), at.numbers.topLeft(), at.numbers);
    _amount.paint(painter, at.amount);
    _lifecycle.paint(painter, at.lifecycle, ratio);
    if (showsPaymentInstruction())
        _instruction.paint(painter, at.instruction, ratio);
    if (showsReceiptConfirmation())
        _receipt.paint(painter, at.receipt, ratio);
    if (showsDelivery()) {
        TintedBox::paint(painter, at.delivery, theme.color(ColorRole::mutedText), deliveryTint, 0);
        painter.drawPixmap(at.deliveryIcon.topLeft(),
                           AppIcons::pixmap(QLatin1String(icons::link), accent, deliveryIconSize, ratio));
        if (!at.notes.isEmpty())
            _notes.paint(painter, at.notes);
        AppBadge::paint(painter, at.submission, _badgeFont, _submissionText, accent, accentSoft, QString(),
                        ratio);
    }
}

} // namespace quorvel
