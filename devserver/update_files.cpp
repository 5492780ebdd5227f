/*
 * Produces the update manifest, its signature and the installer for the release being served.
 * publish and setFaults change the state, and makeInstaller rebuilds the stored blob and its
 * digest when the served release may have changed. The faults are applied to what goes out, not to
 * the stored blob, so clearing one restores correct files without a rebuild.
 */
#include "update_files.h"

#include "http_kit.h"
#include "release_signer.h"
#include "sha256.h"

namespace quorvel::devserver {

void UpdateFiles::publish(const std::string &version, std::int64_t buildNumber, std::size_t installerBytes,
                          Millis at) {
    _releases.push_back({version, buildNumber, installerBytes, at});
    // Must come before makeInstaller, which asks served(): a replayPrevious still set would build
    // the blob of the earlier release. Older releases stay in the list for a later replay.
    _faults = UpdateFaults{};
    makeInstaller();
}

const UpdateRelease &UpdateFiles::served() const {
    // canReplay guards the index, which needs two releases; the fallback to back() needs at least
    // one.
    if (_faults.replayPrevious && canReplay())
        return _releases[_releases.size() - 2];
    return _releases.back();
}

void UpdateFiles::setFaults(const UpdateFaults &faults) {
    // Compared before the old faults are overwritten. Of the faults, only replayPrevious changes
    // which release is served, so the others need no new blob.
    const bool replayChanged = faults.replayPrevious != _faults.replayPrevious;
    _faults = faults;
    if (replayChanged)
        makeInstaller();
}

void UpdateFiles::makeInstaller() {
    const UpdateRelease &release = served();
    // Not a real program: a labelled blob of the requested size. Its content
    // changes with the version, so every release has its own digest.
    std::string head = "quorvel development installer " + release.version + " build " +
                       std::to_string(release.buildNumber) +
                       "\nThis file only exercises the download and verification path.\n";
    _installer.assign(release.installerBytes, '\0');
    // The low bit keeps the state from being zero, where the shifts and XORs below would yield
    // zeros forever. std::hash may differ between standard libraries, so the digest is not fixed
    // across builds.
    std::uint64_t state = std::hash<std::string>{}(head) | 1;
    for (std::size_t i = 0; i < release.installerBytes; ++i) {
        // The label comes first and is cut short if the requested size is smaller; generated bytes
        // fill the rest.
        if (i < head.size()) {
            _installer[i] = head[i];
            continue;
        }
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        _installer[i] = static_cast<char>(state & 0xff);
    }
    _sha256 = sha256Hex(_installer);
}

std::string UpdateFiles::installerPath() const {
    return "/downloads/quorvel-windows-x64-" + version() + ".exe";
}

nlohmann::ordered_json UpdateFiles::manifest(const std::string &baseUrl) const {
    const UpdateRelease &release = served();
    const std::string &v = release.version;
    nlohmann::ordered_json m;
    m["schemaVersion"] = 1;
    m["version"] = v;
    m["buildNumber"] = release.buildNumber;
    m["publishedAtUtc"] = formatIso(release.publishedAt);
    // The digest is that of the intact blob, and the delta alters only the stated size: 1000 bytes
    // with a delta of -1 are announced as 999. A client therefore sees a mismatch when either the
    // download or this number is spoiled.
    m["installer"] = {
        {"url", baseUrl + installerPath() + "?build=" + std::to_string(release.buildNumber)},
        {"sha256", _sha256},
        {"bytes", static_cast<std::int64_t>(_installer.size()) + _faults.manifestBytesDelta},
    };
    m["notes"] = {
        {"zh", "quorvel " + v + "：改进了工作台的收款确认倒计时，并修复了若干问题。"},
        {"en", "quorvel " + v + ": a clearer receipt countdown on the workbench, and several fixes."},
        {"vi", "quorvel " + v + ": đồng hồ xác nhận thanh toán rõ ràng hơn và nhiều bản sửa lỗi."},
        {"th", "quorvel " + v + ": นับถอยหลังยืนยันการรับเงินชัดเจนขึ้น และแก้ไขปัญหาหลายรายการ"},
        {"hi", "quorvel " + v + ": भुगतान पुष्टि की उलटी गिनती अब अधिक स्पष्ट, और कई सुधार।"},
        {"fil", "quorvel " + v + ": mas malinaw na countdown ng pagkumpirma ng bayad, at ilang pag-aayos."},
    };
    return m;
}

std::string UpdateFiles::manifestBody(const std::string &baseUrl) const {
    return dumpJson(manifest(baseUrl));
}

// No value and an empty string are different results, so the caller can tell a missing signature
// from an empty one.
std::optional<std::string> UpdateFiles::signatureText(const std::string &body) const {
    const std::string &kind = _faults.signature;
    if (kind == "missing")
        return std::nullopt;
    if (kind == "empty")
        return std::string();
    if (kind == "malformed")
        return std::string("this is not a signature\n");
    // Signs exactly the bytes passed in, so body must be the very manifest text that is sent; a
    // change in spacing alone would break the signature.
    std::string signature = signWithDevelopmentKey(body);
    if (kind == "wrong")
        signature[10] = static_cast<char>(signature[10] ^ 0x01); // one bit off: well formed, never valid
    return base64(signature) + "\n";
}

std::string UpdateFiles::servedInstaller() const {
    std::string body = _installer;
    // Flips bits in the middle byte, index 500 of 1000, and keeps the length, so a size check
    // alone will not notice.
    if (_faults.corrupt && !body.empty())
        body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5a);
    // For 1000 bytes, a delta of 5 gives 1005 and -5 gives 995; -2000 is capped by std::min and
    // leaves an empty body.
    if (_faults.bodyBytesDelta > 0)
        body.append(static_cast<std::size_t>(_faults.bodyBytesDelta), '\x7f');
    else if (_faults.bodyBytesDelta < 0)
        // erase rather than resize: g++ 12 takes a shrinking resize for a huge memset at -O2.
        body.erase(body.size() - std::min(body.size(), static_cast<std::size_t>(-_faults.bodyBytesDelta)));
    return body;
}

} // namespace quorvel::devserver
