#pragma once

#include <string>

#include "engine/binary_messenger.h"
#include "engine/encodable_value.h"

namespace quorvel {

// The reply side of one incoming method call. A handler answers exactly once with success (a value
// or none), error (code, message, details) or not-implemented; any later answer is ignored. Copies
// share the one reply; when the last copy goes away without an answer, the caller gets the
// not-implemented reply, so no call is ever left waiting.
class MethodResult {
public:
    explicit MethodResult(BinaryReply reply) : _reply(std::move(reply)) {}

    void success(const EncodableValue &result = {}) const;
    void error(const std::string &code, const std::string &message, const EncodableValue &details = {}) const;
    void notImplemented() const;

    bool replied() const { return _reply.replied(); }

private:
    BinaryReply _reply;
};

} // namespace quorvel
