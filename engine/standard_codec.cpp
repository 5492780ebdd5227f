/*
 * Converts values, method calls and reply envelopes to bytes and back. Encoding fills one Writer
 * and moves its buffer out; decoding walks one Reader over the caller's bytes, whose cursor
 * carries on from field to field, so fields are read in the order they were written. Lists and
 * maps recurse through value() on both sides. Alignment counts from the first byte of the message,
 * so nested parts must share the same Writer or Reader.
 */
#include "engine/standard_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/platform_exception.h"

namespace quorvel::standard_codec {
namespace {

// Type bytes of the encoding.
enum Type : std::uint8_t {
    // These numbers go on the wire, so both ends must agree on them. The reader rejects a number
    // without an entry here, such as 5 or 9.
    typeNull = 0,
    typeTrue = 1,
    typeFalse = 2,
    typeInt32 = 3,
    typeInt64 = 4,
    typeFloat64 = 6,
    typeString = 7,
    typeUint8List = 8,
    typeList = 12,
    typeMap = 13,
};

// Nesting deeper than this is rejected on decode, so hostile input cannot exhaust the stack.
constexpr int maxDepth = 64;

class Writer {
public:
    void byte(std::uint8_t value) { _out.append(static_cast<char>(value)); }

    // Stores the least significant byte first on every host, so 258 as 16 bits becomes 02 01.
    template <typename T> void fixed(T value) {
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(std::begin(raw), std::end(raw));
        }
        _out.append(reinterpret_cast<const char *>(raw), sizeof(T));
    }

    // 254 and 255 are markers, so a single byte holds at most 253. A size of 253 is fd, 254 is fe
    // fe 00, and 65536 is ff 00 00 01 00.
    void size(std::size_t value) {
        // Without this check the 32-bit cast below would silently drop the high bits.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            throw MessageFormatException("value too large to encode");
        }
        if (value < 254) {
            byte(static_cast<std::uint8_t>(value));
        } else if (value <= 0xffff) {
            byte(254);
            fixed(static_cast<std::uint16_t>(value));
        } else {
            byte(255);
            fixed(static_cast<std::uint32_t>(value));
        }
    }

    // Pads with zeros to the next multiple. For a lone real the type byte sits at 0, zeros fill 1
    // to 7 and the payload starts at 8.
    void align(int alignment) {
        while (_out.size() % alignment != 0) {
            byte(0);
        }
    }

    void raw(const void *data, std::size_t length) { _out.append(static_cast<const char *>(data), length); }

    void value(const EncodableValue &value) {
        std::visit([this](const auto &v) { write(v); }, value.variant());
    }

    // Moves the buffer out, so this must be the last call on a Writer.
    QByteArray take() { return std::move(_out); }

private:
    void write(std::monostate) { byte(typeNull); }
    void write(bool v) { byte(v ? typeTrue : typeFalse); }
    // Picks the shorter form that holds the number: 2147483647 takes four payload bytes,
    // 2147483648 takes eight.
    void write(std::int64_t v) {
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            byte(typeInt32);
            fixed(static_cast<std::int32_t>(v));
        } else {
            byte(typeInt64);
            fixed(v);
        }
    }
    void write(double v) {
        byte(typeFloat64);
        align(8);
        fixed(v);
    }
    void write(const std::string &v) {
        byte(typeString);
        size(v.size());
        raw(v.data(), v.size());
    }
    void write(const EncodableBytes &v) {
        byte(typeUint8List);
        size(v.size());
        raw(v.data(), v.size());
    }
    void write(const EncodableList &v) {
        byte(typeList);
        size(v.size());
        for (const auto &item : v) {
            value(item);
        }
    }
    // Each key goes out with its own text type byte, which the reader insists on.
    void write(const EncodableMap &v) {
        byte(typeMap);
        size(v.size());
        for (const auto &[key, item] : v) {
            write(key);
            value(item);
        }
    }

    QByteArray _out;
};

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : _data(bytes) {}

    bool atEnd() const { return _pos == static_cast<std::size_t>(_data.size()); }

    std::uint8_t byte() {
        need(1);
        return static_cast<std::uint8_t>(_data[static_cast<qsizetype>(_pos++)]);
    }

    // Copies through memcpy because _pos may fall on an address that is not aligned for T.
    template <typename T> T fixed() {
        need(sizeof(T));
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, _data.constData() + _pos, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(std::begin(raw), std::end(raw));
        }
        _pos += sizeof(T);
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    std::size_t size() {
        const std::uint8_t first = byte();
        if (first < 254) {
            return first;
        }
        if (first == 254) {
            return fixed<std::uint16_t>();
        }
        return fixed<std::uint32_t>();
    }

    // Mirrors the writer's padding: at position 9 it skips 7 bytes, and at 16 the outer modulo
    // turns 8 into 0. The skipped bytes are not inspected.
    void align(std::size_t alignment) {
        const std::size_t padding = (alignment - _pos % alignment) % alignment;
        need(padding);
        _pos += padding;
    }

    EncodableValue value(int depth = 0) {
        // The outermost value has depth 0, so a value inside 64 containers is still read and one
        // inside 65 is refused.
        if (depth > maxDepth) {
            throw MessageFormatException("message nested too deeply");
        }
        const std::uint8_t type = byte();
        switch (type) {
        case typeNull:
            return {};
        case typeTrue:
            return true;
        case typeFalse:
            return false;
        case typeInt32:
            return fixed<std::int32_t>();
        case typeInt64:
            return fixed<std::int64_t>();
        case typeFloat64:
            align(8);
            return fixed<double>();
        case typeString:
            return text();
        case typeUint8List: {
            const std::size_t length = size();
            // Must come before the pointers are formed, so that begin + length stays within the
            // buffer.
            need(length);
            const auto *begin = reinterpret_cast<const std::uint8_t *>(_data.constData()) + _pos;
            _pos += length;
            return EncodableBytes(begin, begin + length);
        }
        case typeList: {
            const std::size_t count = size();
            // Every element takes at least one byte: a count beyond the rest is a lie.
            need(count);
            EncodableList list;
            list.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                list.push_back(value(depth + 1));
            }
            return list;
        }
        case typeMap: {
            const std::size_t count = size();
            // A loose bound, since an entry takes at least three bytes: key type, key size and
            // value. Reads inside the loop catch the remaining shortfalls.
            need(count);
            EncodableMap map;
            for (std::size_t i = 0; i < count; ++i) {
                if (byte() != typeString) {
                    throw MessageFormatException("map key is not text");
                }
                // The key is read in its own statement because function arguments have no fixed
                // evaluation order, and its bytes precede the value's. A repeated key keeps the
                // last value.
                std::string key = text();
                map.insert_or_assign(std::move(key), value(depth + 1));
            }
            return map;
        }
        default:
            throw MessageFormatException("unknown value type " + std::to_string(type));
        }
    }

    // The payload of a text value whose type byte was already read.
    std::string text() {
        const std::size_t length = size();
        need(length);
        std::string result(_data.constData() + _pos, length);
        _pos += length;
        return result;
    }

    // Reading stops after the last expected value, so leftovers need their own check: 00 00 is a
    // null and a stray byte, and decodeValue refuses it.
    void expectEnd() const {
        if (!atEnd()) {
            throw MessageFormatException("trailing bytes after message");
        }
    }

private:
    // Compares with the bytes left instead of adding to _pos, so a huge count cannot wrap around.
    // The subtraction cannot go below zero, because _pos advances only after this check has
    // passed.
    void need(std::size_t count) const {
        if (count > static_cast<std::size_t>(_data.size()) - _pos) {
            throw MessageFormatException("message truncated");
        }
    }

    // A reference, not a copy: the bytes must outlive the Reader.
    const QByteArray &_data;
    std::size_t _pos = 0;
};

std::string requireText(const EncodableValue &value, const char *what) {
    if (const auto *text = value.getIf<std::string>()) {
        return *text;
    }
    throw MessageFormatException(std::string(what) + " is not text");
}

} // namespace

QByteArray encodeValue(const EncodableValue &value) {
    Writer writer;
    writer.value(value);
    return writer.take();
}

// Empty input is an error here, as even null takes one byte.
EncodableValue decodeValue(const QByteArray &bytes) {
    Reader reader(bytes);
    EncodableValue value = reader.value();
    reader.expectEnd();
    return value;
}

// Both values are written even when the arguments are null, since the decoder reads two. A call
// named read with null arguments is 07 04 72 65 61 64 00.
QByteArray encodeMethodCall(const MethodCall &call) {
    Writer writer;
    writer.value(call.method);
    writer.value(call.arguments);
    return writer.take();
}

MethodCall decodeMethodCall(const QByteArray &bytes) {
    Reader reader(bytes);
    MethodCall call;
    call.method = requireText(reader.value(), "method name");
    call.arguments = reader.value();
    reader.expectEnd();
    return call;
}

// The flag byte counts towards alignment, so a real result gets six padding bytes instead of
// seven. A null result is 00 00, which stays distinct from the empty reply.
QByteArray encodeSuccessEnvelope(const EncodableValue &result) {
    Writer writer;
    writer.byte(0);
    writer.value(result);
    return writer.take();
}

QByteArray encodeErrorEnvelope(const std::string &code, const std::string &message,
                               const EncodableValue &details) {
    Writer writer;
    writer.byte(1);
    writer.value(code);
    writer.value(message);
    writer.value(details);
    return writer.take();
}

Envelope decodeEnvelope(const QByteArray &bytes) {
    Envelope envelope;
    // Tested before any read, because the Reader would report an empty buffer as truncated.
    if (bytes.isEmpty()) {
        envelope.kind = Envelope::Kind::notImplemented;
        return envelope;
    }
    Reader reader(bytes);
    const std::uint8_t flag = reader.byte();
    if (flag == 0) {
        envelope.kind = Envelope::Kind::success;
        envelope.result = reader.value();
    } else if (flag == 1) {
        envelope.kind = Envelope::Kind::error;
        envelope.code = requireText(reader.value(), "error code");
        const EncodableValue message = reader.value();
        // A null message is accepted and becomes empty text, whereas the code must be text.
        envelope.message = message.isNull() ? std::string() : requireText(message, "error message");
        envelope.details = reader.value();
    } else {
        throw MessageFormatException("unknown reply envelope");
    }
    reader.expectEnd();
    return envelope;
}

} // namespace quorvel::standard_codec
