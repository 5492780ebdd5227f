/*
 * Holds the texts of a payment instruction and draws them without being a widget itself. sync()
 * formats the texts from a view, layoutAt() stacks the parts from top to bottom, and paint(),
 * appendTexts() and toolTipParts() then work from that layout. Optional parts are left as empty
 * rectangles, which the later steps skip, so a layout has to be computed again after sync()
 * reports a change.
 */
#include "features/workbench/payment_instruction_card.h"

#include "core/components/tinted_box.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

const QColor PaymentInstructionCard::infoBlue(0xFF3385FF);

namespace {

const QString separator = QStringLiteral(": ");
constexpr qreal fillOpacity = 0.07;
constexpr qreal borderOpacity = 0.22;
// Kept free between the box's edge and its content on all four sides.
constexpr int padding = 16;
constexpr int spacing = 6;
constexpr int iconSize = 18;
constexpr int headerGap = 8;

} // namespace

PaymentInstructionCard::PaymentInstructionCard() {
    const AppTheme &theme = AppTheme::current();
    const QColor text = theme.color(ColorRole::text);
    _title.setStyle(themeFont(14, 700), 0);
    _amount.font = themeFont(15, 700);
    _amount.color = text;
    for (ClampedText *line : {&_channel, &_bank, &_holder})
        line->setStyle(TextRole::bodyMedium, text);
    _numberLabel.font = theme.font(TextRole::bodyMedium);
    _numberLabel.color = text;
    _deposit.setStyle(TextRole::bodySmall);
    _deposit.setMaxLines(3);
}

bool PaymentInstructionCard::sync(const AppStrings &s, const View &view) {
    // The flag lets the first call through even when the view equals a default one; otherwise the
    // texts would stay empty. The strings are not compared, so a switch of language is noticed
    // through the view's language.
    if (_synced && view == _view)
        return false;
    _view = view;
    _synced = true;
    const PaymentInstruction &instruction = _view.instruction;
    // The match is exact: any other value, an empty one included, leads to the payment code
    // button.
    _account = instruction.destinationType == QLatin1String("ACCOUNT");
    _title.setText(s.t(QStringLiteral("directPaymentInstruction")));
    _amount.text = formatMoney(instruction.amountMinor, instruction.currency);
    _channel.setText(s.t(QStringLiteral("paymentChannel")) + separator + instruction.paymentChannel);
    // Without a bank name this holds just the label, and showsBank() keeps the line out of the
    // layout. The holder line has no such check and is laid out for every account destination.
    _bank.setText(s.t(QStringLiteral("bankName")) + separator + instruction.bankName.value_or(QString()));
    _holder.setText(s.t(QStringLiteral("accountHolder")) + separator +
                    instruction.accountHolder.value_or(QString()));
    _numberLabel.text = s.t(QStringLiteral("accountNumber")) + separator;
    _viewCodeText = s.t(QStringLiteral("viewPaymentCode"));
    // showsDeposit() reads the stored view, so the view must be assigned before this point. The
    // amount is dereferenced only when present; a deposit of zero counts as present and is shown.
    _deposit.setText(showsDeposit()
                         ? s.t(QStringLiteral("claimDeposit")) + separator +
                               formatMoney(*_view.claimDepositAmountMinor, instruction.currency) +
                               QStringLiteral(" \u00B7 ") + s.t(QStringLiteral("depositHeldByPlatform"))
                         : QString());
    return true;
}

PaymentInstructionCard::Layout PaymentInstructionCard::layoutAt(const QPoint &origin, int width,
                                                                const std::function<int(int)> &numberHeight,
                                                                const QSize &viewCodeHint) const {
    Layout at;
    const int left = origin.x() + padding;
    // Narrower than its two paddings, the box has an inner width of 0, never a negative one.
    const int inner = std::max(0, width - 2 * padding);
    int y = origin.y() + padding;

    // The heading: icon, the title taking the room left, the amount; centred on one another.
    const QSize amount = _amount.size();
    // With a width of 400 the inner width is 368; an amount 90 wide leaves 368 - 18 - 8 - 8 - 90 =
    // 244 for the title. It starts 26 from the left and ends at 270, 8 before the amount at 278.
    const int titleWidth = std::max(0, inner - iconSize - headerGap - headerGap - amount.width());
    const int titleHeight = _title.heightForWidth(titleWidth);
    const int header = std::max({iconSize, titleHeight, amount.height()});
    at.icon = QRect(left, y + (header - iconSize) / 2, iconSize, iconSize);
    at.title = QRect(left + iconSize + headerGap, y + (header - titleHeight) / 2, titleWidth, titleHeight);
    at.amount = QRect(left + inner - amount.width(), y + (header - amount.height()) / 2, amount.width(),
                      amount.height());
    // The heading gets 8 below it, 2 more than the gap between the lines that follow.
    y += header + spacing + 2;

    at.channel = QRect(left, y, inner, _channel.heightAt(inner));
    // From here y is the first free row under the last part. QRect's bottom() is the last row
    // inside the rectangle, hence the 1 added each time.
    y = at.channel.bottom() + 1;
    if (showsBank()) {
        at.bank = QRect(left, y + spacing, inner, _bank.heightAt(inner));
        y = at.bank.bottom() + 1;
    }
    if (_account) {
        at.holder = QRect(left, y + spacing, inner, _holder.heightAt(inner));
        // The gap is added here already, because the label and the number share y as their top.
        y = at.holder.bottom() + 1 + spacing;
        const QSize label = _numberLabel.size();
        const int labelWidth = std::min(label.width(), inner);
        const int numberWidth = std::max(0, inner - labelWidth);
        // The number's height depends on its width, so it can be asked for only after the label
        // has taken its share.
        const int number = numberHeight(numberWidth);
        at.numberLabel = QRect(left, y, labelWidth, label.height());
        at.number = QRect(left + labelWidth, y, numberWidth, number);
        // The number may wrap to more rows than its label, so the taller of the two moves y on.
        y += std::max(label.height(), number);
    } else {
        at.viewCode = QRect(left, y + spacing, std::min(viewCodeHint.width(), inner), viewCodeHint.height());
        y = at.viewCode.bottom() + 1;
    }
    if (showsDeposit()) {
        // If y is 100, the divider lies at 110, and the deposit text starts at 110 + 1 + 6 = 117.
        at.divider = QRect(left, y + spacing + 4, inner, 1);
        at.deposit = QRect(left, at.divider.bottom() + 1 + spacing, inner, _deposit.heightAt(inner));
        y = at.deposit.bottom() + 1;
    }
    // The box comes last because its height is known only once all parts are stacked.
    at.box = QRect(origin.x(), origin.y(), width, y + padding - origin.y());
    return at;
}

void PaymentInstructionCard::paint(QPainter &painter, const Layout &at, qreal ratio) const {
    TintedBox::paint(painter, at.box, infoBlue, fillOpacity, borderOpacity);
    painter.drawPixmap(at.icon.topLeft(),
                       AppIcons::pixmap(QLatin1String(icons::payments), infoBlue, iconSize, ratio));
    painter.setPen(_amount.color);
    _title.draw(painter, at.title.width(), at.title.topLeft(), at.box);
    _amount.paint(painter, at.amount);
    _channel.paint(painter, at.channel);
    // The rectangles decide what is drawn, not the flags, so the painting follows the layout it is
    // given.
    if (!at.bank.isEmpty())
        _bank.paint(painter, at.bank);
    if (!at.holder.isEmpty())
        _holder.paint(painter, at.holder);
    if (!at.numberLabel.isEmpty())
        _numberLabel.paint(painter, at.numberLabel);
    if (!at.divider.isEmpty())
        painter.fillRect(at.divider, AppTheme::current().color(ColorRole::border));
    if (!at.deposit.isEmpty())
        _deposit.paint(painter, at.deposit);
}

// Lists the painted texts from top to bottom. The account number and the button's text are not
// among them, since widgets show those.
void PaymentInstructionCard::appendTexts(QList<PaintedText> &texts, const Layout &at) const {
    texts.append(_title.paintedTexts(at.title.width(), at.title.topLeft()));
    texts.append(_amount.painted(at.amount));
    _channel.appendTexts(texts, at.channel);
    if (!at.bank.isEmpty())
        _bank.appendTexts(texts, at.bank);
    if (!at.holder.isEmpty())
        _holder.appendTexts(texts, at.holder);
    if (!at.numberLabel.isEmpty())
        texts.append(_numberLabel.painted(at.numberLabel));
    if (!at.deposit.isEmpty())
        _deposit.appendTexts(texts, at.deposit);
}

QList<ToolTipPart> PaymentInstructionCard::toolTipParts(const Layout &at) const {
    QList<ToolTipPart> parts;
    // Just the lines that are cut to a number of rows appear here; the title, the amount and the
    // number's label get no tooltip.
    const std::pair<QRect, const ClampedText *> lines[] = {
        {at.channel, &_channel}, {at.bank, &_bank}, {at.holder, &_holder}, {at.deposit, &_deposit}};
    for (const auto &[box, line] : lines)
        if (!box.isEmpty())
            parts.append({box, line->text()});
    return parts;
}

} // namespace quorvel
