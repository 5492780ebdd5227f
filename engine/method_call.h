#pragma once

#include <string>

#include "engine/encodable_value.h"

namespace quorvel {

// One incoming call on a method channel: the method name and its argument value (none when absent).
struct MethodCall {
    std::string method;
    EncodableValue arguments;

    friend bool operator==(const MethodCall &, const MethodCall &) = default;
};

} // namespace quorvel
