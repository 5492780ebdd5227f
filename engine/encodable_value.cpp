/*
 * Reads a stored text value as a Qt string and maps value kinds to short fixed names.
 */
#include "engine/encodable_value.h"

namespace quorvel {

QString EncodableValue::toQString() const {
    // Nothing is formatted: the integer 5 gives an empty string, not "5".
    if (const auto *text = getIf<std::string>()) {
        return QString::fromStdString(*text);
    }
    return {};
}

const char *kindName(EncodableValue::Kind kind) {
    switch (kind) {
    case EncodableValue::Kind::none:
        return "none";
    case EncodableValue::Kind::boolean:
        return "bool";
    case EncodableValue::Kind::integer:
        return "int";
    case EncodableValue::Kind::real:
        return "real";
    case EncodableValue::Kind::text:
        return "text";
    case EncodableValue::Kind::bytes:
        return "bytes";
    case EncodableValue::Kind::list:
        return "list";
    case EncodableValue::Kind::map:
        return "map";
    }
    // Reached only when the number held in `kind` matches none of the enumerators.
    return "unknown";
}

} // namespace quorvel
