#pragma once

#include "iso_time.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::devserver {

// Deliberate faults of the update files, set through the test controls.
struct UpdateFaults {
    bool corrupt = false;                // serve the installer with one byte changed
    std::int64_t manifestBytesDelta = 0; // the manifest announces this many bytes more (or fewer)
    std::int64_t bodyBytesDelta = 0;     // the installer body is this many bytes longer (or shorter)
    std::string redirect = "none";       // "none", "manifest" or "installer": answer 302 instead
    std::int64_t bytesPerSecond = 0;     // send the installer at most this fast (0: at once)
    // The manifest's signature: "valid", "wrong" (well formed, but it does not verify), "missing"
    // (404), "empty" (200 without a body) or "malformed" (not base64).
    std::string signature = "valid";
    // Serve the release published before the current one: its manifest as it was, with its own
    // genuine signature and installer, as a replaying attacker would.
    bool replayPrevious = false;
    // Send one body ("none", "manifest", "signature" or "installer") a few bytes at a time.
    std::string trickle = "none";
    std::int64_t trickleBytes = 8;
    std::int64_t trickleIntervalMs = 500;
};

// One published release: what its manifest says.
struct UpdateRelease {
    std::string version;
    std::int64_t buildNumber = 0;
    std::size_t installerBytes = 0;
    Millis publishedAt = 0;
};

// The Windows update manifest and the installer it names, generated with a real size and SHA-256
// digest. Every release published since the start stays known, so an older one can be replayed.
class UpdateFiles {
public:
    // Publishes a new current release; the faults go back to none.
    void publish(const std::string &version, std::int64_t buildNumber, std::size_t installerBytes, Millis at);

    // The release whose files are served: the current one, or the one before it while replayed.
    const UpdateRelease &served() const;
    const UpdateRelease &current() const { return _releases.back(); }
    std::size_t publishedCount() const { return _releases.size(); }
    bool canReplay() const { return _releases.size() >= 2; }

    const std::string &version() const { return served().version; }
    std::int64_t buildNumber() const { return served().buildNumber; }
    const std::string &sha256() const { return _sha256; }
    std::size_t installerSize() const { return _installer.size(); }

    // "/downloads/quorvel-windows-x64-" + version + ".exe"
    std::string installerPath() const;
    // The manifest object, with the installer URL under the given base ("http://127.0.0.1:8787").
    nlohmann::ordered_json manifest(const std::string &baseUrl) const;
    // The manifest's bytes exactly as served under that base; the signature covers these.
    std::string manifestBody(const std::string &baseUrl) const;
    // The text of the signature file for a manifest body, faults applied; nothing when it is missing.
    std::optional<std::string> signatureText(const std::string &body) const;
    // The installer bytes as served, faults applied.
    std::string servedInstaller() const;

    UpdateFaults faults() const { return _faults; }
    // Sets the faults; a replay makes the previous release's installer the one served.
    void setFaults(const UpdateFaults &faults);

private:
    void makeInstaller();

    std::vector<UpdateRelease> _releases;
    UpdateFaults _faults;
    std::string _installer; // of the served release
    std::string _sha256;
};

} // namespace quorvel::devserver
