#pragma once

#include "core/components/part_tool_tip.h"

#include "core/components/painted_text.h"
#include "core/components/wrapped_text_layout.h"
#include "data/models/trade_models.h"
#include "features/workbench/trade_card_text.h"

#include <QRect>

#include <functional>
#include <optional>

class QPainter;

namespace quorvel {

class AppStrings;

// Where and how much the buyer pays the seller, in a light blue box: the heading with the amount;
// the payment channel; for an "ACCOUNT" destination the bank (when given), the holder and the
// account number (bold, selectable so it can be copied); for any other destination a button that
// shows the seller's payment code; and, when the trade holds a claim deposit, a line saying the
// platform holds it until completion.
//
// The trade card draws the box and its texts; the account number and the button are the card's
// widgets, placed where layoutAt puts them.
class PaymentInstructionCard {
public:
    static const QColor infoBlue;

    struct View {
        PaymentInstruction instruction;
        std::optional<qint64> claimDepositAmountMinor;
        QString language;
        bool operator==(const View &) const = default;
    };

    // Where each part goes, in the card's coordinates; empty rectangles for parts not shown.
    struct Layout {
        QRect box;
        QRect icon;
        QRect title;
        QRect amount;
        QRect channel;
        QRect bank;
        QRect holder;
        QRect numberLabel;
        QRect number;   // the account number's widget
        QRect viewCode; // the view-code button
        QRect divider;
        QRect deposit;
    };

    PaymentInstructionCard();
    PaymentInstructionCard(const PaymentInstructionCard &) = delete;
    PaymentInstructionCard &operator=(const PaymentInstructionCard &) = delete;

    // Returns whether anything changed.
    bool sync(const AppStrings &strings, const View &view);

    bool isAccount() const { return _account; }
    bool showsBank() const { return _account && !_view.instruction.bankName.value_or(QString()).isEmpty(); }
    bool showsDeposit() const { return _view.claimDepositAmountMinor.has_value(); }
    QString titleText() const { return _title.text(); }
    QString amountText() const { return _amount.text; }
    QString channelText() const { return _channel.text(); }
    QString bankText() const { return _bank.text(); }
    QString holderText() const { return _holder.text(); }
    QString numberLabelText() const { return _numberLabel.text; }
    QString accountNumberText() const { return _view.instruction.accountNumber.value_or(QString()); }
    QString viewCodeText() const { return _viewCodeText; }
    QString depositText() const { return _deposit.text(); }

    // `numberHeight` gives the account number's height at a width; `viewCodeHint` is the button's
    // size hint.
    Layout layoutAt(const QPoint &origin, int width, const std::function<int(int)> &numberHeight,
                    const QSize &viewCodeHint) const;
    void paint(QPainter &painter, const Layout &layout, qreal devicePixelRatio) const;
    void appendTexts(QList<PaintedText> &texts, const Layout &layout) const;
    // The lines with the whole texts their tooltips show (lines are cut to fit).
    QList<ToolTipPart> toolTipParts(const Layout &layout) const;

private:
    View _view;
    bool _synced = false;
    bool _account = false;
    WrappedTextLayout _title;
    LineText _amount;
    ClampedText _channel{2};
    ClampedText _bank{2};
    ClampedText _holder{2};
    LineText _numberLabel;
    QString _viewCodeText;
    ClampedText _deposit;
};

} // namespace quorvel
