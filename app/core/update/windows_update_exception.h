#pragma once

#include <QString>

#include <exception>
#include <string>

namespace quorvel {

// A failure of the self-update, named by a fixed code ("invalid_manifest", "hash_mismatch", ...).
// Its text form is "WindowsUpdateException(<code>)". The code is for tests and diagnostics; the
// member only ever sees the card's generic failure text.
class WindowsUpdateException : public std::exception {
public:
    explicit WindowsUpdateException(QString code);

    QString code() const { return _code; }
    QString toString() const;
    const char *what() const noexcept override { return _what.c_str(); }

private:
    QString _code;
    std::string _what;
};

namespace update_codes {
inline constexpr const char *invalidManifestUrl = "invalid_manifest_url";
inline constexpr const char *redirectRejected = "redirect_rejected";
inline constexpr const char *requestFailed = "request_failed";
inline constexpr const char *manifestTooLarge = "manifest_too_large";
inline constexpr const char *signatureMissing = "signature_missing";
inline constexpr const char *signatureInvalid = "signature_invalid";
inline constexpr const char *manifestRollback = "manifest_rollback";
inline constexpr const char *manifestStale = "manifest_stale";
inline constexpr const char *invalidManifest = "invalid_manifest";
inline constexpr const char *invalidVersion = "invalid_version";
inline constexpr const char *invalidInstallerUrl = "invalid_installer_url";
inline constexpr const char *invalidSize = "invalid_size";
inline constexpr const char *sizeMismatch = "size_mismatch";
inline constexpr const char *hashMismatch = "hash_mismatch";
inline constexpr const char *downloadFailed = "download_failed";
inline constexpr const char *installerMissing = "installer_missing";
inline constexpr const char *installerChanged = "installer_changed";
inline constexpr const char *installFailed = "install_failed";
} // namespace update_codes

} // namespace quorvel
