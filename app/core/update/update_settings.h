#pragma once

#include "core/update/update_http_client.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorvel {

// Where the self-update looks, as fixed when the client was built.
struct UpdateSettings {
    QUrl manifestUri;
    QStringList allowedUpdateHosts; // the two hosts, lower case
    std::optional<UpdateRoute> route;

    static UpdateSettings fromBuild();
};

} // namespace quorvel
