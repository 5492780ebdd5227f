/*
 * Compares the code with four manifest codes in turn and returns a key, not a text, so the caller
 * translates it, as UpdateCard::sync does.
 */
#include "core/update/update_failure_text.h"

#include "core/update/windows_update_exception.h"

namespace quorvel {

QString updateFailureTextKey(const QString &code) {
    if (code == QLatin1String(update_codes::signatureMissing))
        return QStringLiteral("updateSignatureMissing");
    if (code == QLatin1String(update_codes::signatureInvalid))
        return QStringLiteral("updateSignatureInvalid");
    if (code == QLatin1String(update_codes::manifestRollback))
        return QStringLiteral("updateManifestRollback");
    if (code == QLatin1String(update_codes::manifestStale))
        return QStringLiteral("updateManifestStale");
    // A code without a branch above ends here, so a new one still gets a message.
    return QStringLiteral("updateFailed");
}

} // namespace quorvel
