/*
 * Shows who the member is: a painted avatar, a name, role and status badges and the number of
 * permissions. IdentityPanel::sync() derives all of it from the account and the profile, either of
 * which may be absent, and each part is replaced only when its value differs from the one shown.
 * The avatar is a plain widget that draws its own text, while the badges are rebuilt as a group by
 * syncBadges().
 */
#include "features/profile/identity_panel.h"

#include "core/components/app_badge.h"
#include "core/components/flow_layout.h"
#include "core/components/split_layout.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QColor statusForeground(0x17, 0xA6, 0x73);
const QColor statusBackground(0xE9, 0xF8, 0xF2);

// Shared by paintEvent() and paintedTexts(), so the reported font cannot drift from the drawn one.
QFont avatarFont() {
    return themeFont(26, 700);
}

} // namespace

AccountAvatar::AccountAvatar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("profile-avatar"));
    setFixedSize(size, size);
}

void AccountAvatar::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    // The text is only painted, so assistive tools can learn it through the accessible name alone.
    setAccessibleName(text);
    update();
}

QList<PaintedText> AccountAvatar::paintedTexts() const {
    // Repeats the text, font, rectangle and alignment that paintEvent() passes to the painter;
    // change both together.
    return {PaintedText{_text, avatarFont(), rect(), Qt::AlignCenter}};
}

void AccountAvatar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0, QColor(0x1F, 0x23, 0x3F));
    gradient.setColorAt(1, QColor(0x3A, 0x3D, 0x78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(rect()), 20, 20);
    // The pen was switched off so that the rounded square has no outline. Text is drawn with the
    // pen, so without setting it again the characters would not appear.
    painter.setPen(Qt::white);
    painter.setFont(avatarFont());
    painter.drawText(rect(), Qt::AlignCenter, _text);
}

IdentityPanel::IdentityPanel(QWidget *parent) : AppPanel(nullptr, defaultPadding, QColor(), parent) {
    setObjectName(QStringLiteral("profile-identity-panel"));
    const AppTheme &theme = AppTheme::current();
    auto *content = new QWidget;
    // The split measures the content, which is narrower than the panel by the padding on both
    // sides. Subtracting it twice lets sideBySideWidth refer to the width of the whole panel.
    _split = new SplitLayout(sideBySideWidth - 2 * defaultPadding, content);
    _split->setFirstWidth(AccountAvatar::size);
    _split->setRowSpacing(20);
    _split->setStackSpacing(16);
    _split->setRowAlignment(Qt::AlignVCenter);

    _avatar = new AccountAvatar;
    auto *texts = new QWidget;
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _name = new TextLabel;
    _name->setObjectName(QStringLiteral("profile-name"));
    _name->setWordWrap(true);
    // Keeps a name that contains markup literal; the label's default would detect and render it as
    // rich text.
    _name->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_name, TextRole::headlineSmall);
    column->addWidget(_name);
    _badgeRow = new QWidget;
    _badgeRow->setObjectName(QStringLiteral("profile-badges"));
    _badgeFlow = new FlowLayout(_badgeRow, 8, 8);
    column->addWidget(_badgeRow);
    _permissions = new TextLabel;
    _permissions->setObjectName(QStringLiteral("profile-permissions"));
    _permissions->setWordWrap(true);
    _permissions->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_permissions, TextRole::bodySmall);
    column->addWidget(_permissions);

    _split->addWidget(_avatar);
    _split->addWidget(texts);
    setContent(content);
}

QString IdentityPanel::avatarText(qint64 accountId) {
    // Takes the leading digits: 48213 gives "48", 7 gives "7", and the 0 used for a missing
    // account gives "0".
    return QString::number(accountId).left(2);
}

bool IdentityPanel::avatarBesideTexts() const {
    return _split->isSideBySide();
}

void IdentityPanel::sync(const AppStrings &s, const std::optional<AccountInfo> &account,
                         const std::optional<MemberProfile> &profile) {
    const qint64 accountId = account ? account->accountId : 0;
    _avatar->setText(avatarText(accountId));
    // The profile's display name wins; without a profile the translated account label and the id
    // stand in, ending in "#0" when the account is missing too.
    const QString name =
        profile ? profile->displayName
                : s.t(QStringLiteral("accountLabel")) + QStringLiteral(" #") + QString::number(accountId);
    if (_name->text() != name)
        _name->setText(name);

    // Roles come first in the account's order and the profile status last. Two roles with a
    // profile make three badges; the flag marks the one that gets the status colours.
    QList<BadgeSpec> specs;
    if (account)
        for (const QString &role : account->roles)
            specs.append({role, false});
    if (profile)
        specs.append({profile->status, true});
    syncBadges(specs);

    const QString permissions = s.t(QStringLiteral("permissions")) + QStringLiteral(": ") +
                                QString::number(account ? account->permissions.size() : 0);
    if (_permissions->text() != permissions)
        _permissions->setText(permissions);
}

void IdentityPanel::syncBadges(const QList<BadgeSpec> &specs) {
    // Compares the wanted badges with those last built, so an unchanged sync() does not delete and
    // recreate widgets.
    if (specs == _badgeSpecs)
        return;
    _badgeSpecs = specs;
    qDeleteAll(_badges);
    // qDeleteAll() frees the badges but leaves their pointers in the list, so it has to be emptied
    // before new ones are appended.
    _badges.clear();
    for (const BadgeSpec &spec : specs) {
        auto *badge = spec.status ? new AppBadge(spec.text, statusForeground, statusBackground)
                                  : new AppBadge(spec.text);
        badge->setObjectName(spec.status ? QStringLiteral("profile-status-badge")
                                         : QStringLiteral("profile-role-badge"));
        _badgeFlow->addWidget(badge);
        _badges.append(badge);
    }
    // An empty row is hidden so that it does not take up a gap in the column between the name and
    // the permissions.
    setShown(_badgeRow, !_badges.isEmpty());
}

} // namespace quorvel
