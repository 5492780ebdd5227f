#pragma once

#include "iso_time.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace quorvel::devserver {

// Deliberate faults of the update files, set through the test controls.
struct UpdateFaults {
    bool corrupt = false;                // serve the installer with one byte changed
    std::int64_t manifestBytesDelta = 0; // the manifest announces this many bytes more (or fewer)
    std::int64_t bodyBytesDelta = 0;     // the installer body is this many bytes longer (or shorter)
    std::string redirect = "none";       // "none", "manifest" or "installer": answer 302 instead
    std::int64_t bytesPerSecond = 0;     // send the installer at most this fast (0: at once)
};

// The Windows update manifest and the installer it names, generated at start
// with a real size and SHA-256 digest.
class UpdateFiles {
public:
    void publish(const std::string &version, std::int64_t buildNumber, std::size_t installerBytes, Millis at);

    const std::string &version() const { return _version; }
    std::int64_t buildNumber() const { return _buildNumber; }
    const std::string &sha256() const { return _sha256; }
    std::size_t installerSize() const { return _installer.size(); }

    // "/downloads/quorvel-windows-x64-" + version + ".exe"
    std::string installerPath() const;
    // The manifest object, with the installer URL under the given base ("http://127.0.0.1:8787").
    nlohmann::ordered_json manifest(const std::string &baseUrl) const;
    // The installer bytes as served, faults applied.
    std::string servedInstaller() const;

    UpdateFaults faults;

private:
    std::string _version;
    std::int64_t _buildNumber = 0;
    std::string _installer;
    std::string _sha256;
    Millis _publishedAt = 0;
};

} // namespace quorvel::devserver
