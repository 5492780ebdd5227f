#pragma once

// The development test key, for fuzz targets that need genuinely signed manifests. It is the key
// the local devserver signs its releases with; it signs no real release.

#include <QByteArray>

namespace quorvel::fuzz {

// The 32 raw bytes of the development public key.
QByteArray developmentPublicKey();

// The padded base64 of the detached Ed25519 signature of `message` made with the development key.
QByteArray developmentSignatureText(const QByteArray &message);

} // namespace quorvel::fuzz
