#pragma once

#include <memory>
#include <string>

#include <QLibrary>
#include <QString>

#include "host/data_protector.h"

namespace quorvel {

// The keyring protector, loaded from its module in `moduleDir` by the first protect or unprotect.
// Until then the process carries none of the keyring's libraries, which a start without a stored
// session never needs. When the module cannot be loaded, each call fails as an unreachable keyring
// does (and the next call tries again); nothing is ever stored in the clear.
class DeferredKeyringProtector : public DataProtector {
public:
    DeferredKeyringProtector(QString moduleDir, std::string keyName = "session");

    ProtectResult protect(const ByteBuffer &plain) override;
    ProtectResult unprotect(const ByteBuffer &sealed) override;

    bool isLoaded() const { return _protector != nullptr; }

private:
    DataProtector *loaded();

    QString _moduleDir;
    std::string _keyName;
    // Never unloaded: the protector it made lives in the module.
    QLibrary _module;
    std::unique_ptr<DataProtector> _protector;
};

} // namespace quorvel
