#include "core/update/update_settings.h"

#include "config/build_config.h"

namespace quorvel {

UpdateSettings UpdateSettings::fromBuild() {
    UpdateSettings settings;
    settings.manifestUri = QUrl(QString::fromUtf8(config::updateManifestUrl), QUrl::StrictMode);
    settings.allowedUpdateHosts = {QString::fromUtf8(config::updateHostPrimary).toLower(),
                                   QString::fromUtf8(config::updateHostSecondary).toLower()};
    const QString route = QString::fromUtf8(config::updateRoute);
    if (!route.isEmpty())
        settings.route = UpdateRoute::toLoopback(settings.allowedUpdateHosts, QUrl(route, QUrl::StrictMode));
    return settings;
}

} // namespace quorvel
