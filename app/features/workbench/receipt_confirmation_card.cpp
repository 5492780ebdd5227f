/*
 * Holds the texts, colours and measurements of the receipt box without being a widget. sync()
 * takes the payment and the language and goes on to setRemaining(), which works out the state and
 * the countdown and tells the caller through Change how much has to be redrawn. The owner passes a
 * position and a width to layoutAt() and gives the result to paint() and appendTexts(). No layout
 * is kept here, so after Change::layout the owner has to ask for a new one.
 */
#include "features/workbench/receipt_confirmation_card.h"

#include "core/components/tabular_figures.h"
#include "core/components/tinted_box.h"
#include "core/components/tinted_label.h"
#include "core/format/countdown_format.h"
#include "core/format/money_format.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

namespace {

constexpr qreal fillOpacity = 0.08;
constexpr qreal borderOpacity = 0.45;
constexpr int padding = 16;
constexpr int spacing = 6;
constexpr int iconSize = 20;
constexpr int headerGap = 8;

struct StateLook {
    QColor color;
    const char *icon;
    const char *title;
    const char *description;
};

// The titles and descriptions are catalogue keys, not shown texts; applyState() looks them up. The
// waiting look stands after the switch so that the function returns a value on every path.
StateLook lookOf(ReceiptState state) {
    switch (state) {
    case ReceiptState::confirmed:
        return {QColor(0xFF17A673), icons::verified, "receiptConfirmed", "receiptConfirmedDescription"};
    case ReceiptState::overdue:
        return {QColor(0xFFE5484D), icons::error, "receiptConfirmationOverdue", "receiptOverdueDescription"};
    case ReceiptState::waiting:
        break;
    }
    return {QColor(0xFFF79009), icons::payments, "merchantMarkedPaid", "verifyReceiptAmountDescription"};
}

} // namespace

// The "en" strings only fill the member until the first sync() replaces them with the caller's.
ReceiptConfirmationCard::ReceiptConfirmationCard()
    : _strings(QStringLiteral("en")), _countdownFont(themeFont(24, 700)) {
    const AppTheme &theme = AppTheme::current();
    _title.setStyle(themeFont(14, 700), 0);
    _amount.font = themeFont(22, 700);
    _amount.color = theme.color(ColorRole::text);
    const TextStyle small = theme.textStyle(TextRole::bodySmall);
    _description.setStyle(theme.font(TextRole::bodySmall), small.lineHeight);
    _descriptionColor = theme.color(small.color);
}

void ReceiptConfirmationCard::sync(const AppStrings &s, const View &view, qint64 remainingSeconds) {
    if (!_synced || view != _view) {
        _strings = s;
        _view = view;
        _synced = true;
        _amount.text = formatMoney(_view.payment.amountMinor, _view.payment.currency);
        // A new payment can change the state while the seconds stay the same. Setting -1 keeps
        // setRemaining() from returning early for a time of zero or more, and makes it restyle.
        _remaining = -1; // the state and its texts follow below
    }
    setRemaining(remainingSeconds);
}

ReceiptConfirmationCard::Change ReceiptConfirmationCard::setRemaining(qint64 remainingSeconds) {
    if (remainingSeconds == _remaining)
        return Change::none;
    const ReceiptState state = receiptState(_view.payment, remainingSeconds);
    const bool restyle = _remaining < 0 || state != _state;
    _remaining = remainingSeconds;
    _state = state;
    if (restyle)
        applyState();
    const bool counting = receiptCountdownShown(_view.payment, remainingSeconds);
    const QString countdown = counting ? formatCountdown(remainingSeconds) : QString();
    // The title's width depends on the countdown's, so a countdown text of another length needs a
    // new layout: going from five characters to four frees room for the title. With an equal
    // length only the figures are repainted.
    const bool resized = restyle || counting != _counting || countdown.size() != _countdown.size();
    const bool moved = countdown != _countdown;
    _counting = counting;
    _countdown = countdown;
    return resized ? Change::layout : moved ? Change::countdown : Change::none;
}

void ReceiptConfirmationCard::applyState() {
    const StateLook look = lookOf(_state);
    _color = look.color;
    _icon = QLatin1String(look.icon);
    _title.setText(_strings.t(QLatin1String(look.title)));
    _description.setText(_strings.t(QLatin1String(look.description)));
}

ReceiptConfirmationCard::Layout ReceiptConfirmationCard::layoutAt(const QPoint &origin, int width) const {
    Layout at;
    const int left = origin.x() + padding;
    const int inner = std::max(0, width - 2 * padding);
    int y = origin.y() + padding;

    // The heading: icon, the title taking the room left, the countdown; centred on one another.
    const QSize countdown = _counting ? TabularFigures::sizeFor(_countdownFont, _countdown) : QSize();
    // At a width of 400 the inner width is 368, which leaves the title 340 after the icon and its
    // gap. A countdown 60 wide takes 68 more with its own gap, leaving 272. Very narrow boxes stop
    // at zero instead of going negative.
    const int titleWidth =
        std::max(0, inner - iconSize - headerGap - (_counting ? headerGap + countdown.width() : 0));
    const int titleHeight = _title.heightForWidth(titleWidth);
    const int header = std::max({iconSize, titleHeight, countdown.height()});
    at.icon = QRect(left, y + (header - iconSize) / 2, iconSize, iconSize);
    at.title = QRect(left + iconSize + headerGap, y + (header - titleHeight) / 2, titleWidth, titleHeight);
    if (_counting)
        at.countdown = QRect(left + inner - countdown.width(), y + (header - countdown.height()) / 2,
                             countdown.width(), countdown.height());
    y += header + spacing;

    const QSize amount = _amount.size();
    at.amount = QRect(left, y, std::min(amount.width(), inner), amount.height());
    y += amount.height() + spacing;
    at.description = QRect(left, y, inner, _description.heightForWidth(inner));
    y += at.description.height();
    // By now y is the lower edge of the description, so the box height is what was used from the
    // origin plus the lower padding.
    at.box = QRect(origin.x(), origin.y(), width, y + padding - origin.y());
    return at;
}

void ReceiptConfirmationCard::paint(QPainter &painter, const Layout &at, qreal ratio) const {
    TintedBox::paint(painter, at.box, _color, fillOpacity, borderOpacity);
    painter.drawPixmap(at.icon.topLeft(), AppIcons::pixmap(_icon, _color, iconSize, ratio));
    painter.setPen(_color);
    _title.draw(painter, at.title.width(), at.title.topLeft(), at.box);
    if (_counting)
        TabularFigures::paint(painter, at.countdown, _countdownFont, _countdown, _color);
    _amount.paint(painter, at.amount);
    painter.setPen(_descriptionColor);
    _description.draw(painter, at.description.width(), at.description.topLeft(), at.box);
}

void ReceiptConfirmationCard::appendTexts(QList<PaintedText> &texts, const Layout &at) const {
    texts.append(_title.paintedTexts(at.title.width(), at.title.topLeft()));
    if (_counting)
        texts.append(
            {_countdown, _countdownFont, at.countdown, int(Qt::AlignLeft | Qt::AlignVCenter), false});
    texts.append(_amount.painted(at.amount));
    texts.append(_description.paintedTexts(at.description.width(), at.description.topLeft()));
}

} // namespace quorvel
