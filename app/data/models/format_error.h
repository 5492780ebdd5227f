#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// Raised when a value from the service or the disk cannot be converted to the
// expected shape (a record key of the wrong type, a malformed content type).
// Screens show it with the generic failure text.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace quorvel
