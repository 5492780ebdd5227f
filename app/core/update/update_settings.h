#pragma once

#include "core/update/update_http_client.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorvel {

// What the self-update trusts a manifest by: the key that must have signed it, the oldest
// publication it may have, and where the newest accepted one is remembered.
struct UpdateTrust {
    QByteArray publicKey;     // the 32 raw bytes of the Ed25519 public key; no key verifies nothing
    QDateTime releaseDateUtc; // when the running build was released; invalid for no such floor
    QString markPath;         // the high-water mark file (UpdateMark); empty to keep none
};

// Where the self-update looks, as fixed when the client was built.
struct UpdateSettings {
    QUrl manifestUri;
    QStringList allowedUpdateHosts; // the two hosts, lower case
    std::optional<UpdateRoute> route;
    UpdateTrust trust;

    static UpdateSettings fromBuild();
    // The 32 key bytes written as 64 hexadecimal digits; empty for any other text.
    static QByteArray publicKeyFromHex(const QString &hex);
};

} // namespace quorvel
