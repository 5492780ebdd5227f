/*
 * Encodes a handler's answer as a reply envelope and sends it through the held reply.
 */
#include "engine/method_result.h"

#include "engine/standard_codec.h"

namespace quorvel {

void MethodResult::success(const EncodableValue &result) const {
    // A late answer stops here, before the encoding, which can throw on an oversized value.
    if (!_reply.replied()) {
        _reply(standard_codec::encodeSuccessEnvelope(result));
    }
}

void MethodResult::error(const std::string &code, const std::string &message,
                         const EncodableValue &details) const {
    if (!_reply.replied()) {
        _reply(standard_codec::encodeErrorEnvelope(code, message, details));
    }
}

void MethodResult::notImplemented() const {
    _reply(QByteArray());
}

} // namespace quorvel
