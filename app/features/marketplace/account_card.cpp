/*
 * Builds the panel once in the constructor and fills it on each sync call from the translations
 * and the account. The constructor gives the heading an empty title and sets no text on the two
 * labels, so sync has to run before the card says more than its badge. A missing account is a
 * normal input with its own texts.
 */
#include "features/marketplace/account_card.h"

#include "core/components/app_badge.h"
#include "core/components/section_heading.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

AccountCard::AccountCard(QWidget *parent) : AppPanel(nullptr, 20, QColor(), parent) {
    setObjectName(QStringLiteral("account-card"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *column = contentLayout();
    column->setSpacing(6);
    _heading = new SectionHeading(
        QString(), QString(),
        new AppBadge(QStringLiteral("ONLINE"), QColor(0xFF17A673), QColor(0xE9, 0xF8, 0xF2)));
    column->addWidget(_heading);
    column->addSpacing(6);
    _number = tintedLabel(nullptr, 26, 700, theme.color(ColorRole::text));
    _number->setObjectName(QStringLiteral("account-number"));
    _number->setTextFormat(Qt::PlainText);
    _number->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(_number);
    _roles = new TextLabel;
    _roles->setObjectName(QStringLiteral("account-roles"));
    _roles->setWordWrap(true);
    // Automatic format detection would render a role name that looks like markup; plain text shows
    // it literally.
    _roles->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_roles, TextRole::bodyMedium);
    column->addWidget(_roles);
}

void AccountCard::sync(const AppStrings &s, const std::optional<AccountInfo> &account) {
    _heading->setTitle(s.t(QStringLiteral("accountLabel")));
    // Account 57 reads "#57"; "#-" keeps the line filled until there is an account.
    const QString number =
        account ? QStringLiteral("#") + QString::number(account->accountId) : QStringLiteral("#-");
    setTextIfChanged(_number, number);
    // "USER" stands only for a missing account: a loaded account with no roles joins to an empty
    // line.
    const QString roles = account ? account->roles.join(QStringLiteral(" \u00B7 ")) : QStringLiteral("USER");
    setTextIfChanged(_roles, roles);
}

} // namespace quorvel
