/*
 * Builds a fixed set of widgets in the constructor and rewrites their contents from one trade
 * order on each sync call. Labels, badge and bar start without trade data, so sync must run before
 * the card is useful. The trade's status drives three things together, the badge text, the badge
 * colours and the bar, while the ids and the amount come straight from the order.
 */
#include "features/marketplace/active_trade_card.h"

#include "core/components/app_badge.h"
#include "core/components/flow_layout.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quorvel {

ActiveTradeCard::ActiveTradeCard(QWidget *parent) : AppPanel(nullptr, 20, QColor(), parent) {
    setObjectName(QStringLiteral("active-trade-card"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *column = contentLayout();
    column->setSpacing(8);
    auto *heading = new QWidget;
    auto *headingFlow = new FlowLayout(heading, 10, 6);
    _title = new QLabel;
    _title->setTextFormat(Qt::PlainText);
    _title->setObjectName(QStringLiteral("active-trade-title"));
    theme.applyTextStyle(_title, TextRole::titleLarge);
    _status = new AppBadge;
    _status->setObjectName(QStringLiteral("active-trade-status"));
    headingFlow->addWidget(_title);
    headingFlow->addWidget(_status);
    column->addWidget(heading);
    column->addSpacing(4);
    _task = new QLabel;
    _task->setTextFormat(Qt::PlainText); // the task's title, from the service
    _task->setObjectName(QStringLiteral("active-trade-task"));
    theme.applyTextStyle(_task, TextRole::bodyMedium);
    _trade = new QLabel;
    _trade->setTextFormat(Qt::PlainText);
    _trade->setObjectName(QStringLiteral("active-trade-number"));
    theme.applyTextStyle(_trade, TextRole::bodyMedium);
    column->addWidget(_task);
    column->addWidget(_trade);
    column->addSpacing(4);
    _progress = new QProgressBar;
    _progress->setObjectName(QStringLiteral("active-trade-progress"));
    // tradeProgress is scaled to this range in sync. QProgressBar ignores a value outside its
    // range, so a fraction below 0 or above 1 would leave the bar at its previous value.
    _progress->setRange(0, 100);
    _progress->setTextVisible(false);
    column->addWidget(_progress);
    column->addSpacing(4);
    _amount = tintedLabel(nullptr, 20, 700, theme.color(ColorRole::text));
    _amount->setObjectName(QStringLiteral("active-trade-amount"));
    column->addWidget(_amount);
}

void ActiveTradeCard::sync(const AppStrings &s, const TradeOrder &trade) {
    const QString title = s.t(QStringLiteral("activeDelivery"));
    setTextIfChanged(_title, title);
    const TradeAppearance look = tradeAppearance(trade.status);
    _status->setText(tradeStatusLabel(s, trade.status));
    // The colours are set on every sync because the same badge is reused when the status changes;
    // text and colours must come from the same status.
    _status->setColors(look.color, look.background());
    // The line carries the task's id, not its title: task 42 gives the translated word followed by
    // " #42".
    const QString task =
        s.t(QStringLiteral("taskNumber")) + QStringLiteral(" #") + QString::number(trade.taskId);
    const QString number =
        s.t(QStringLiteral("tradeNumber")) + QStringLiteral(" #") + QString::number(trade.id);
    setTextIfChanged(_task, task);
    setTextIfChanged(_trade, number);
    // Rounding matters because a fraction times 100 can land just below the whole number: 0.29 *
    // 100 is 28.999... in double arithmetic, which truncation would turn into 28.
    _progress->setValue(qRound(tradeProgress(trade.status) * 100));
    const QString amount = formatMoney(trade.amountMinor, trade.currency);
    setTextIfChanged(_amount, amount);
}

} // namespace quorvel
