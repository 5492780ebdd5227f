#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <QString>

namespace quorvel {

class EncodableValue;

// The value kinds the standard method codec carries. Text is UTF-8; map keys are text.
using EncodableBytes = std::vector<std::uint8_t>;
using EncodableList = std::vector<EncodableValue>;
using EncodableMap = std::map<std::string, EncodableValue>;

// One value of the standard method codec: none, bool, 64-bit integer, real, text, bytes, list or map.
//
// Construction is explicit about kinds: a string literal is text (never bool), any integer type is a
// 64-bit integer, a QString is stored as UTF-8 text.
class EncodableValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, EncodableBytes,
                                 EncodableList, EncodableMap>;

    enum class Kind { none, boolean, integer, real, text, bytes, list, map };

    EncodableValue() = default;
    EncodableValue(std::nullptr_t) {}
    EncodableValue(bool value) : _value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) EncodableValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    EncodableValue(double value) : _value(value) {}
    EncodableValue(std::string value) : _value(std::move(value)) {}
    EncodableValue(const char *value) : _value(std::string(value)) {}
    EncodableValue(const QString &value) : _value(value.toStdString()) {}
    EncodableValue(EncodableBytes value) : _value(std::move(value)) {}
    EncodableValue(EncodableList value) : _value(std::move(value)) {}
    EncodableValue(EncodableMap value) : _value(std::move(value)) {}

    Kind kind() const { return static_cast<Kind>(_value.index()); }
    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    template <typename T> bool is() const { return std::holds_alternative<T>(_value); }
    // Throws std::bad_variant_access when the value is of another kind.
    template <typename T> const T &get() const { return std::get<T>(_value); }
    template <typename T> T &get() { return std::get<T>(_value); }
    // Null when the value is of another kind.
    template <typename T> const T *getIf() const { return std::get_if<T>(&_value); }

    // The text as a QString; an empty QString when the value is not text.
    QString toQString() const;

    const Variant &variant() const { return _value; }

    friend bool operator==(const EncodableValue &, const EncodableValue &) = default;

private:
    Variant _value;
};

// A short name of a kind ("none", "bool", "int", "real", "text", "bytes", "list", "map").
const char *kindName(EncodableValue::Kind kind);

} // namespace quorvel
