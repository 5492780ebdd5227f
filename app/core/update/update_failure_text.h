#pragma once

#include <QString>

namespace quorvel {

// The catalogue key of the text a member is shown for a failed update with this code (see
// WindowsUpdateController::failureCode): its own text for a manifest that fails the trust checks,
// the general failure text for everything else.
QString updateFailureTextKey(const QString &code);

} // namespace quorvel
