#pragma once

// Pieces every fuzz target shares: the one application object of the run, a reader over the
// input bytes, and the check that stops the run when a property does not hold (libFuzzer then
// keeps the input that broke it).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {
class BinaryMessenger;
}

namespace quorvel::fuzz {

// Creates the QCoreApplication on first use; later calls do nothing.
void ensureApplication();

// Sends raw bytes on a channel and waits for the reply, which must come exactly once.
QByteArray exchange(BinaryMessenger &messenger, const std::string &channel, const QByteArray &message);

// Reads the input from the front. Past the end every read gives zero or empty.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : _data(data), _size(size) {}

    bool atEnd() const { return _pos >= _size; }
    std::size_t remaining() const { return _size - _pos; }

    std::uint8_t byte();
    // Two bytes, little-endian.
    std::uint16_t word();
    // Eight bytes, little-endian, as a signed number.
    std::int64_t int64();
    // The next `count` bytes (fewer at the end).
    QByteArray take(std::size_t count);
    // A piece whose length is given by the next byte.
    QByteArray piece() { return take(byte()); }
    // Everything that is left.
    QByteArray rest() { return take(remaining()); }
    std::string_view restView();

private:
    const std::uint8_t *_data;
    std::size_t _size;
    std::size_t _pos = 0;
};

// Stops the run: prints what failed and aborts.
[[noreturn]] void fail(const char *what, const std::string &detail = {});

inline void require(bool holds, const char *what, const std::string &detail = {}) {
    if (!holds)
        fail(what, detail);
}

inline std::string show(const QString &text) {
    return text.toStdString();
}

} // namespace quorvel::fuzz
