#pragma once

#include <QByteArray>

namespace quorvel {

// The outcome of checking the detached signature published beside the update manifest.
enum class SignatureCheck { valid, malformed, wrong };

// Checks an Ed25519 detached signature of the manifest's exact bytes.
// signatureText: the .sig body as received, the standard base64 (with padding) of the 64-byte
// signature, with ASCII white space allowed before and after it and nothing else; more than 1024
// bytes, or anything else, is malformed.
// publicKey: the 32 raw key bytes; a key of another length never verifies (wrong).
SignatureCheck checkManifestSignature(const QByteArray &manifest, const QByteArray &signatureText,
                                      const QByteArray &publicKey);

} // namespace quorvel
