#pragma once

#include "data/models/json_convert.h"

#include <QByteArray>

#include <optional>

namespace quorvel::test {

// A JSON value written as text in a test table; "<missing>" stands for a key
// that is not there.
inline std::optional<Json> jsonValue(const QByteArray &text) {
    if (text == "<missing>")
        return std::nullopt;
    return Json::parse(text.toStdString());
}

inline const Json *pointerTo(const std::optional<Json> &value) {
    return value ? &*value : nullptr;
}

} // namespace quorvel::test
