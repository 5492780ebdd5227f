#pragma once

#include "core/components/painted_text.h"
#include "core/components/wrapped_text_layout.h"
#include "core/localization/app_strings.h"
#include "data/models/trade_models.h"
#include "features/workbench/trade_actions.h"
#include "features/workbench/trade_card_text.h"

#include <QRect>

class QPainter;

namespace quorvel {

// The seller's receipt confirmation box in one of three states: waiting (amber: the payer says
// it paid, with the minutes and seconds left), overdue (red: the window passed) or confirmed
// (green). Under the title the amount paid in large figures, then what the state means. The trade
// card draws it.
//
// The record part and the clock part are synced apart: sync() when the trade changes,
// setRemaining() every second, which touches only the countdown unless the state changes.
class ReceiptConfirmationCard {
public:
    struct View {
        CheckoutPayment payment;
        QString language;
        bool operator==(const View &) const = default;
    };

    // What a change of the clock did to the box.
    enum class Change {
        none,
        countdown, // only the countdown's figures
        layout,    // the state, or whether the countdown shows: the box is laid out again
    };

    struct Layout {
        QRect box;
        QRect icon;
        QRect title;
        QRect countdown;
        QRect amount;
        QRect description;
    };

    ReceiptConfirmationCard();
    ReceiptConfirmationCard(const ReceiptConfirmationCard &) = delete;
    ReceiptConfirmationCard &operator=(const ReceiptConfirmationCard &) = delete;

    void sync(const AppStrings &strings, const View &view, qint64 remainingSeconds);
    Change setRemaining(qint64 remainingSeconds);

    ReceiptState state() const { return _state; }
    QColor color() const { return _color; }
    QString iconName() const { return _icon; }
    QString titleText() const { return _title.text(); }
    bool showsCountdown() const { return _counting; }
    QString countdownText() const { return _countdown; }
    QString amountText() const { return _amount.text; }
    QString descriptionText() const { return _description.text(); }

    Layout layoutAt(const QPoint &origin, int width) const;
    void paint(QPainter &painter, const Layout &layout, qreal devicePixelRatio) const;
    void appendTexts(QList<PaintedText> &texts, const Layout &layout) const;

private:
    void applyState();

    AppStrings _strings;
    View _view;
    bool _synced = false;
    ReceiptState _state = ReceiptState::waiting;
    qint64 _remaining = -1;
    bool _counting = false;
    QColor _color;
    QString _icon;
    WrappedTextLayout _title;
    QFont _countdownFont;
    QString _countdown;
    LineText _amount;
    WrappedTextLayout _description;
    QColor _descriptionColor;
};

} // namespace quorvel
