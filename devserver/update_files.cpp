#include "update_files.h"

#include "sha256.h"

namespace quorvel::devserver {

void UpdateFiles::publish(const std::string &version, std::int64_t buildNumber, std::size_t installerBytes,
                          Millis at) {
    _version = version;
    _buildNumber = buildNumber;
    _publishedAt = at;
    // Not a real program: a labelled blob of the requested size. Its content
    // changes with the version, so every release has its own digest.
    std::string head = "quorvel development installer " + version + " build " + std::to_string(buildNumber) +
                       "\nThis file only exercises the download and verification path.\n";
    _installer.assign(installerBytes, '\0');
    std::uint64_t state = std::hash<std::string>{}(head) | 1;
    for (std::size_t i = 0; i < installerBytes; ++i) {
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
    faults = UpdateFaults{};
}

std::string UpdateFiles::installerPath() const {
    return "/downloads/quorvel-windows-x64-" + _version + ".exe";
}

nlohmann::ordered_json UpdateFiles::manifest(const std::string &baseUrl) const {
    nlohmann::ordered_json m;
    m["schemaVersion"] = 1;
    m["version"] = _version;
    m["buildNumber"] = _buildNumber;
    m["publishedAtUtc"] = formatIso(_publishedAt);
    m["installer"] = {
        {"url", baseUrl + installerPath() + "?build=" + std::to_string(_buildNumber)},
        {"sha256", _sha256},
        {"bytes", static_cast<std::int64_t>(_installer.size()) + faults.manifestBytesDelta},
    };
    m["notes"] = {
        {"zh", "quorvel " + _version + "：改进了工作台的收款确认倒计时，并修复了若干问题。"},
        {"en", "quorvel " + _version + ": a clearer receipt countdown on the workbench, and several fixes."},
        {"vi", "quorvel " + _version + ": đồng hồ xác nhận thanh toán rõ ràng hơn và nhiều bản sửa lỗi."},
        {"th", "quorvel " + _version + ": นับถอยหลังยืนยันการรับเงินชัดเจนขึ้น และแก้ไขปัญหาหลายรายการ"},
        {"hi", "quorvel " + _version + ": भुगतान पुष्टि की उलटी गिनती अब अधिक स्पष्ट, और कई सुधार।"},
        {"fil",
         "quorvel " + _version + ": mas malinaw na countdown ng pagkumpirma ng bayad, at ilang pag-aayos."},
    };
    return m;
}

std::string UpdateFiles::servedInstaller() const {
    std::string body = _installer;
    if (faults.corrupt && !body.empty())
        body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5a);
    if (faults.bodyBytesDelta > 0)
        body.append(static_cast<std::size_t>(faults.bodyBytesDelta), '\x7f');
    else if (faults.bodyBytesDelta < 0)
        // erase rather than resize: g++ 12 takes a shrinking resize for a huge memset at -O2.
        body.erase(body.size() - std::min(body.size(), static_cast<std::size_t>(-faults.bodyBytesDelta)));
    return body;
}

} // namespace quorvel::devserver
