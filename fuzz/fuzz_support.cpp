/*
 * Turns the fuzzer's bytes into values, carries one channel message through the event loop, and
 * ends the process when a check fails. The reads share one position that only moves forward, so
 * the order of calls decides what each byte means. The exchange does not create the application
 * object itself; a target does that first.
 */
#include "fuzz_support.h"

#include "engine/binary_messenger.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace quorvel::fuzz {

void ensureApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    // QCoreApplication keeps references to both for its whole life.
    static int argc = 1;
    static char name[] = "quorvel-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

QByteArray exchange(BinaryMessenger &messenger, const std::string &channel, const QByteArray &message) {
    int replies = 0;
    QByteArray reply;
    messenger.send(channel, message, [&](QByteArray bytes) {
        ++replies;
        reply = std::move(bytes);
    });
    // Delivery and reply each take a turn of the event loop.
    for (int turn = 0; turn < 100 && replies == 0; ++turn)
        QCoreApplication::processEvents();
    require(replies == 1, "one reply per message", std::to_string(replies));
    return reply;
}

std::uint8_t FuzzInput::byte() {
    return atEnd() ? 0 : _data[_pos++];
}

std::uint16_t FuzzInput::word() {
    // Read in its own statement because the operands of | have no fixed order: bytes 0x34 0x12
    // must give 0x1234.
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::int64_t FuzzInput::int64() {
    std::uint64_t value = 0;
    // Bytes past the end add zero, so a lone 0x05 gives 5, while eight 0xFF bytes give -1.
    for (int shift = 0; shift < 64; shift += 8)
        value |= std::uint64_t(byte()) << shift;
    return static_cast<std::int64_t>(value);
}

QByteArray FuzzInput::take(std::size_t count) {
    // Comparing with what remains, not adding to the position, keeps a huge count from
    // overflowing.
    const std::size_t available = remaining() < count ? remaining() : count;
    QByteArray piece(reinterpret_cast<const char *>(_data + _pos), static_cast<qsizetype>(available));
    _pos += available;
    return piece;
}

std::string_view FuzzInput::restView() {
    // Borrows the input without copying, so it is valid only as long as the fuzzer's buffer.
    const std::string_view view(reinterpret_cast<const char *>(_data + _pos), remaining());
    _pos = _size;
    return view;
}

void fail(const char *what, const std::string &detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    if (!detail.empty())
        std::fprintf(stderr, "  %s\n", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace quorvel::fuzz
