#pragma once

#include <stdexcept>
#include <string>

#include "engine/encodable_value.h"

namespace quorvel {

// An error reply of a method call: the handler answered with (code, message, details).
class PlatformException : public std::runtime_error {
public:
    PlatformException(std::string code, std::string message, EncodableValue details = {})
        : std::runtime_error(code + ": " + message), _code(std::move(code)), _message(std::move(message)),
          _details(std::move(details)) {}

    const std::string &code() const { return _code; }
    const std::string &message() const { return _message; }
    const EncodableValue &details() const { return _details; }

private:
    std::string _code;
    std::string _message;
    EncodableValue _details;
};

// A method call nobody implemented: the channel has no handler, or its handler answered
// with the not-implemented reply.
class MissingPluginException : public std::runtime_error {
public:
    MissingPluginException(std::string channel, std::string method)
        : std::runtime_error("No implementation found for method " + method + " on channel " + channel),
          _channel(std::move(channel)), _method(std::move(method)) {}

    const std::string &channel() const { return _channel; }
    const std::string &method() const { return _method; }

private:
    std::string _channel;
    std::string _method;
};

// Bytes that are not a valid encoding of the standard codec.
class MessageFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorvel
