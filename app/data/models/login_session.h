#pragma once

#include "data/models/json_convert.h"

#include <QString>
#include <QStringList>

namespace quorvel {

// The result of a sign-in; also the stored session. Its JSON form is the same
// in both places.
struct LoginSession {
    qint64 accountId = 0;
    QString tokenName;
    QString tokenValue;
    QStringList roles;
    bool newlyRegistered = false;

    static LoginSession fromJson(const Json &object);
    // Keys in the order "accountId", "tokenName", "tokenValue", "roles", "newlyRegistered".
    Json toJson() const;

    bool operator==(const LoginSession &) const = default;
};

} // namespace quorvel
