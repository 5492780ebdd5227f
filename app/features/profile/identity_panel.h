#pragma once

#include "core/components/app_panel.h"
#include "core/components/painted_text.h"
#include "data/models/member_models.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;

namespace quorvel {

class AppBadge;
class AppStrings;
class FlowLayout;
class SplitLayout;

// The member's avatar: the first two characters of the account number in white on a dark gradient
// square (74 x 74).
class AccountAvatar : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int size = 74;

    explicit AccountAvatar(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return _text; }
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
};

// Who the member is: the avatar, the name (the profile's display name, or "Account #<id>" before
// the profile is loaded), one accent badge per role and a green badge with the member status, and
// the number of permissions. From a panel width of 560 the avatar stands left of the texts;
// narrower, above them.
class IdentityPanel : public AppPanel {
    Q_OBJECT
public:
    static constexpr int sideBySideWidth = 560;

    explicit IdentityPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<AccountInfo> &account,
              const std::optional<MemberProfile> &profile);

    // The first two characters of the account number in decimal (all of them when fewer).
    static QString avatarText(qint64 accountId);

    AccountAvatar *avatar() const { return _avatar; }
    QLabel *nameLabel() const { return _name; }
    QLabel *permissionsLabel() const { return _permissions; }
    QList<AppBadge *> badges() const { return _badges; }
    bool avatarBesideTexts() const;

private:
    struct BadgeSpec {
        QString text;
        bool status;
        bool operator==(const BadgeSpec &) const = default;
    };
    void syncBadges(const QList<BadgeSpec> &specs);

    SplitLayout *_split;
    AccountAvatar *_avatar;
    QLabel *_name;
    QWidget *_badgeRow;
    FlowLayout *_badgeFlow;
    QList<AppBadge *> _badges;
    QList<BadgeSpec> _badgeSpecs;
    QLabel *_permissions;
};

} // namespace quorvel
