/*
 * Shows a fund account as two amounts on a dark panel, with an optional button for test funds. The
 * constructor builds the rows and leaves the texts empty; sync fills them and may be called
 * repeatedly, as it derives everything from its arguments and keeps no copy of the account.
 * Whether the button exists is settled at construction, and its click only emits a signal, so the
 * balances change when the owner calls sync with new figures.
 */
#include "features/marketplace/wallet_card.h"

#include "core/components/busy_button.h"
#include "core/components/icon_view.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/label_text.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/marketplace/marketplace_figures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QColor dark(0xFF151824);
const QColor softWhite(0xFFB9BECC);

} // namespace

WalletCard::WalletCard(bool offerTestFunds, QWidget *parent) : AppPanel(nullptr, 22, dark, parent) {
    setObjectName(QStringLiteral("wallet-card"));
    QVBoxLayout *column = contentLayout();
    column->setSpacing(6);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    // Created without a parent here; the widgets of a row get the panel as parent once the row
    // joins its column.
    titleRow->addWidget(new IconView(QLatin1String(icons::wallet), QColor(0xFF17A673), 20));
    _title = tintedLabel(nullptr, 14, 600, Qt::white);
    titleRow->addWidget(_title, 1);
    column->addLayout(titleRow);
    column->addSpacing(10);
    _availableLabel = tintedLabel(nullptr, 13, 400, softWhite);
    _available = tintedLabel(nullptr, 26, 700, Qt::white);
    _available->setObjectName(QStringLiteral("wallet-available"));
    // Lets a long amount continue on a second line instead of forcing the panel wider.
    _available->setWordWrap(true);
    column->addWidget(_availableLabel);
    column->addWidget(_available);
    column->addSpacing(8);
    auto *frozenRow = new QHBoxLayout;
    _frozenLabel = tintedLabel(nullptr, 13, 400, softWhite);
    _frozen = tintedLabel(nullptr, 14, 600, Qt::white);
    _frozen->setObjectName(QStringLiteral("wallet-frozen"));
    _frozen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frozenRow->addWidget(_frozenLabel);
    frozenRow->addStretch(1);
    frozenRow->addWidget(_frozen);
    column->addLayout(frozenRow);
    // Otherwise _testFunds keeps its null default, which sync checks before touching the button.
    if (offerTestFunds) {
        column->addSpacing(10);
        _testFunds = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::add));
        _testFunds->setObjectName(QStringLiteral("wallet-test-funds"));
        _testFunds->setProperty("tone", QStringLiteral("success"));
        column->addWidget(_testFunds);
        connect(_testFunds, &QPushButton::clicked, this, &WalletCard::testFundsRequested);
    }
}

void WalletCard::sync(const AppStrings &s, const std::optional<FundAccount> &fundAccount,
                      const std::optional<QString> &busyAction) {
    setTextIfChanged(_title, s.t(QStringLiteral("wallet")));
    setTextIfChanged(_availableLabel, s.t(QStringLiteral("availableBalance")));
    setTextIfChanged(_frozenLabel, s.t(QStringLiteral("frozenBalance")));
    // Worked out once, so both amounts carry the same currency, also when there is no account and
    // both show 0.
    const QString currency = walletCurrency(fundAccount);
    setTextIfChanged(_available, formatMoney(fundAccount ? fundAccount->availableMinor : 0, currency));
    setTextIfChanged(_frozen, formatMoney(fundAccount ? fundAccount->frozenMinor : 0, currency));
    if (_testFunds) {
        _testFunds->setLabel(s.t(QStringLiteral("addTestFunds")));
        // The button's state comes from comparing the screen's busy action, if there is one, with
        // this button's own action name.
        applyActionState(_testFunds, ActionState::of(busyAction, QStringLiteral("credit")));
    }
}

} // namespace quorvel
