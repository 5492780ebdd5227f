#pragma once

#include "host/data_protector.h"

namespace quorvel {

// Seals data with the Windows Data Protection API for the current user (not the machine scope),
// without any user interface. The sealed form is exactly DPAPI's output.
class DpapiDataProtector : public DataProtector {
public:
    ProtectResult protect(const ByteBuffer &plain) override;
    ProtectResult unprotect(const ByteBuffer &sealed) override;
};

} // namespace quorvel
