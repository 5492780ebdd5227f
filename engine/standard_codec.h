#pragma once

#include <QByteArray>

#include "engine/encodable_value.h"
#include "engine/method_call.h"

namespace quorvel {

// The standard method codec: a compact binary encoding of values, method calls and reply envelopes.
//
// Values are a type byte followed by the payload (little-endian). Sizes of texts, bytes, lists and maps
// use one byte below 254, 254 followed by 16 bits, or 255 followed by 32 bits. Reals are aligned to
// 8 bytes from the start of the message. A method call is the name (text) followed by the arguments;
// a reply is 0 followed by the result, or 1 followed by code, message and details. An empty reply
// means "not implemented".
//
// Every decode function throws MessageFormatException on malformed or truncated input and never reads
// outside the buffer.
namespace standard_codec {

QByteArray encodeValue(const EncodableValue &value);
EncodableValue decodeValue(const QByteArray &bytes);

QByteArray encodeMethodCall(const MethodCall &call);
MethodCall decodeMethodCall(const QByteArray &bytes);

QByteArray encodeSuccessEnvelope(const EncodableValue &result);
QByteArray encodeErrorEnvelope(const std::string &code, const std::string &message,
                               const EncodableValue &details);

// A decoded reply envelope.
struct Envelope {
    enum class Kind { success, error, notImplemented };
    Kind kind = Kind::notImplemented;
    EncodableValue result;  // success
    std::string code;       // error
    std::string message;    // error
    EncodableValue details; // error
};
Envelope decodeEnvelope(const QByteArray &bytes);

} // namespace standard_codec
} // namespace quorvel
