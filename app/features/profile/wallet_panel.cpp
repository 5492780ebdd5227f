/*
 * Builds the balance labels once and rewrites their texts from an optional account. The
 * constructor gives the labels their names, styles and places; sync supplies the wording and the
 * amounts and can be called again after any change of data or language.
 */
#include "features/profile/wallet_panel.h"

#include "core/components/panel_heading.h"
#include "core/components/text_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

WalletPanel::WalletPanel(QWidget *parent) : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("profile-wallet-panel"));
    _heading = new PanelHeading(QLatin1String(icons::wallet), AppTheme::current().color(ColorRole::success));
    _available = wrappedPlainLabel(QStringLiteral("wallet-available"), TextRole::headlineSmall);
    _availableLabel = wrappedPlainLabel(QStringLiteral("wallet-available-label"), TextRole::bodyMedium);
    _frozen = wrappedPlainLabel(QStringLiteral("wallet-frozen"), TextRole::bodySmall);

    QVBoxLayout *column = contentLayout();
    // With the layout's own spacing at 0, the gaps between the rows are exactly the 18, 2 and 14
    // added below.
    column->setSpacing(0);
    column->addWidget(_heading);
    column->addSpacing(18);
    column->addWidget(_available);
    column->addSpacing(2);
    column->addWidget(_availableLabel);
    column->addSpacing(14);
    column->addWidget(_frozen);
    // Spare height goes under the last row, keeping the balances next to the heading.
    column->addStretch(1);
}

void WalletPanel::sync(const AppStrings &s, const std::optional<FundAccount> &account) {
    // Chosen once for both amounts, so the available and frozen balances are always formatted in
    // the same currency.
    const QString currency = account ? account->currency : QStringLiteral("VND");
    _heading->setTexts(s.t(QStringLiteral("wallet")));
    setTextIfChanged(_available, formatMoney(account ? account->availableMinor : 0, currency));
    setTextIfChanged(_availableLabel, s.t(QStringLiteral("availableBalance")));
    // The frozen amount is the account's own field; it is neither added to nor subtracted from the
    // available one.
    setTextIfChanged(_frozen, s.t(QStringLiteral("frozenBalance")) + QStringLiteral(": ") +
                                  formatMoney(account ? account->frozenMinor : 0, currency));
}

} // namespace quorvel
