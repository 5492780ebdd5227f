#pragma once

#include "core/components/tinted_box.h"
#include "data/models/trade_models.h"

#include <optional>

class QLabel;

namespace quorvel {

class AppStrings;
class BusyButton;
class ClampedLabel;
class SelectableText;

// Where and how much the buyer pays the seller, in a light blue box: the heading with the amount;
// the payment channel; for an "ACCOUNT" destination the bank (when given), the holder and the
// account number (bold, selectable so it can be copied); for any other destination a button that
// shows the seller's payment code; and, when the trade holds a claim deposit, a line saying the
// platform holds it until completion.
class PaymentInstructionCard : public TintedBox {
    Q_OBJECT
public:
    struct View {
        PaymentInstruction instruction;
        std::optional<qint64> claimDepositAmountMinor;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit PaymentInstructionCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);

    QLabel *amountLabel() const { return _amount; }
    ClampedLabel *channelLine() const { return _channel; }
    ClampedLabel *bankLine() const { return _bank; }
    ClampedLabel *holderLine() const { return _holder; }
    SelectableText *accountNumber() const { return _number; }
    BusyButton *viewCodeButton() const { return _viewCode; }
    ClampedLabel *depositLine() const { return _deposit; }

Q_SIGNALS:
    // The member asked to see the payment code.
    void viewCodeRequested();

private:
    View _view;
    bool _synced = false;
    QLabel *_title;
    QLabel *_amount;
    ClampedLabel *_channel;
    ClampedLabel *_bank;
    ClampedLabel *_holder;
    QWidget *_numberRow;
    QLabel *_numberLabel;
    SelectableText *_number;
    BusyButton *_viewCode;
    QWidget *_divider;
    ClampedLabel *_deposit;
};

} // namespace quorvel
