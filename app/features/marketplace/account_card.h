#pragma once

#include "core/components/app_panel.h"
#include "data/models/member_models.h"

#include <optional>

class QLabel;

namespace quorvel {

class AppStrings;
class SectionHeading;

// The member's identity in the side column: the heading "account" with a green "ONLINE" badge,
// "#" and the account number in large figures, and the roles joined by " · " ("USER" while no
// account is loaded).
class AccountCard : public AppPanel {
    Q_OBJECT
public:
    explicit AccountCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<AccountInfo> &account);
    QLabel *numberLabel() const { return _number; }
    QLabel *rolesLabel() const { return _roles; }

private:
    SectionHeading *_heading;
    QLabel *_number;
    QLabel *_roles;
};

} // namespace quorvel
