#pragma once

#include "core/components/tinted_box.h"
#include "core/localization/app_strings.h"
#include "data/models/trade_models.h"
#include "features/workbench/trade_actions.h"

class QLabel;

namespace quorvel {

class IconView;
class TabularFigures;

// The seller's receipt confirmation box in one of three states: waiting (amber: the payer says
// it paid, with the minutes and seconds left), overdue (red: the window passed) or confirmed
// (green). Under the title the amount paid in large figures, then what the state means.
//
// The record part and the clock part are synced apart: sync() when the trade changes,
// setRemaining() every second, which touches only the countdown unless the state changes.
class ReceiptConfirmationCard : public TintedBox {
    Q_OBJECT
public:
    struct View {
        CheckoutPayment payment;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit ReceiptConfirmationCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view, qint64 remainingSeconds);
    void setRemaining(qint64 remainingSeconds);

    ReceiptState state() const { return _state; }
    IconView *icon() const { return _icon; }
    QLabel *titleLabel() const { return _title; }
    TabularFigures *countdown() const { return _countdown; }
    QLabel *amountLabel() const { return _amount; }
    QLabel *descriptionLabel() const { return _description; }

private:
    void applyState();

    AppStrings _strings;
    View _view;
    bool _synced = false;
    ReceiptState _state = ReceiptState::waiting;
    qint64 _remaining = -1;
    IconView *_icon;
    QLabel *_title;
    TabularFigures *_countdown;
    QLabel *_amount;
    QLabel *_description;
};

} // namespace quorvel
