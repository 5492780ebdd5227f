/*
 * Turns the constants compiled into the build into the settings the self-update runs on. A key,
 * route or date that does not parse becomes an empty or invalid field, not an error.
 */
#include "core/update/update_settings.h"

#include "config/build_config.h"
#include "core/update/update_mark.h"

#include <QRegularExpression>

namespace quorvel {

UpdateSettings UpdateSettings::fromBuild() {
    UpdateSettings settings;
    settings.manifestUri = QUrl(QString::fromUtf8(config::updateManifestUrl), QUrl::StrictMode);
    settings.allowedUpdateHosts = {QString::fromUtf8(config::updateHostPrimary).toLower(),
                                   QString::fromUtf8(config::updateHostSecondary).toLower()};
    // Built from the host list filled in above, so that must come first. The field stays empty
    // both when no route is configured and when the target is refused.
    const QString route = QString::fromUtf8(config::updateRoute);
    if (!route.isEmpty())
        settings.route = UpdateRoute::toLoopback(settings.allowedUpdateHosts, QUrl(route, QUrl::StrictMode));
    settings.trust.publicKey = publicKeyFromHex(QString::fromLatin1(config::updatePublicKey));
    settings.trust.releaseDateUtc =
        QDateTime::fromString(QString::fromLatin1(config::releaseDateUtc), Qt::ISODate).toUTC();
    settings.trust.markPath = UpdateMark::defaultPath();
    return settings;
}

QByteArray UpdateSettings::publicKeyFromHex(const QString &hex) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{64}")));
    // Tested first because fromHex skips characters that are not hexadecimal digits: a mistyped
    // key would otherwise come out as other bytes instead of empty.
    if (!pattern.match(hex).hasMatch())
        return {};
    return QByteArray::fromHex(hex.toLatin1());
}

} // namespace quorvel
