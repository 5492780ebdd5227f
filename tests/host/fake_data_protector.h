#pragma once

#include <optional>

#include "host/data_protector.h"

namespace quorvel::test {

// A stand-in protector: "sealed" bytes are a marker followed by the input with every byte inverted,
// so tests can tell sealed from plain and damage the content. Either direction can be made to fail.
class FakeDataProtector : public DataProtector {
public:
    static constexpr std::uint32_t damagedCode = 13;

    std::optional<std::uint32_t> failProtectWith;

    ProtectResult protect(const ByteBuffer &plain) override {
        if (failProtectWith) {
            return ProtectResult::failure(*failProtectWith);
        }
        ByteBuffer sealed{'S', 'E', 'A', 'L'};
        for (const auto byte : plain) {
            sealed.push_back(static_cast<std::uint8_t>(~byte));
        }
        return ProtectResult::success(std::move(sealed));
    }

    ProtectResult unprotect(const ByteBuffer &sealed) override {
        if (sealed.size() < 4 || !std::equal(sealed.begin(), sealed.begin() + 4, "SEAL")) {
            return ProtectResult::failure(damagedCode);
        }
        ByteBuffer plain;
        for (auto it = sealed.begin() + 4; it != sealed.end(); ++it) {
            plain.push_back(static_cast<std::uint8_t>(~*it));
        }
        return ProtectResult::success(std::move(plain));
    }
};

} // namespace quorvel::test
