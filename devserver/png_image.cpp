/*
 * Builds PNG files in memory without an image or compression library. A label is turned into a
 * square picture of QR-like modules, the picture goes to the grey encoder as one byte per pixel,
 * and the encoder wraps it in the signature and the IHDR, IDAT and IEND chunks. The image data is
 * stored, not compressed, so the output is slightly larger than the pixels. The only shared state
 * is the checksum table, built on first use and only read afterwards.
 */
#include "png_image.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace quorvel::devserver {

namespace {

// CRC-32 as PNG wants it, one table lookup per byte; the register starts with all bits set and is
// inverted at the end.
std::uint32_t crc32(const std::string &bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void putU32(std::string &out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// The length field counts only the data, while the CRC covers the four type letters and the data,
// hence the joined string.
void chunk(std::string &png, const char *type, const std::string &data) {
    putU32(png, static_cast<std::uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    png += typed;
    putU32(png, crc32(typed));
}

// zlib stream made of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string &raw) {
    std::string out = "\x78\x01";
    std::size_t pos = 0;
    // The body runs at least once, so empty input still yields the final block a deflate stream
    // needs. 70000 bytes give a block of 65535 and a last one of 4465, because the length field
    // has 16 bits.
    do {
        std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<char>(len & 0xff));
        out.push_back(static_cast<char>(len >> 8));
        out.push_back(static_cast<char>(~len & 0xff));
        out.push_back(static_cast<char>((~len >> 8) & 0xff));
        out.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // The Adler-32 of the raw bytes goes out high byte first, unlike the block lengths above.
    putU32(out, (b << 16) | a);
    return out;
}

} // namespace

std::string encodeGreyPng(const std::string &pixels, int width, int height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit grey, deflate, no filter method, no interlace
    chunk(png, "IHDR", header);
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (width + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0'); // filter type none
        raw.append(pixels, static_cast<std::size_t>(y) * width, width);
    }
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", "");
    return png;
}

std::string placeholderQrPng(const std::string &label) {
    constexpr int modules = 25, scale = 8, quiet = 4;
    constexpr int side = (modules + 2 * quiet) * scale;
    // Gives -1 outside the 7 by 7 finder at (ox, oy), 1 for dark and 0 for the light ring. The
    // distance from the centre decides: offset (1, 3) is 2 away, so it is light.
    auto finder = [](int x, int y, int ox, int oy) {
        int dx = x - ox, dy = y - oy;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6)
            return -1;
        int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
        return ring == 2 ? 0 : 1;
    };
    // Xorshift never leaves zero, so the lowest bit is forced on.
    std::uint64_t state = std::hash<std::string>{}(label) | 1;
    std::string pixels(static_cast<std::size_t>(side) * side, static_cast<char>(0xff));
    for (int my = 0; my < modules; ++my) {
        for (int mx = 0; mx < modules; ++mx) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            int f = finder(mx, my, 0, 0);
            if (f < 0)
                f = finder(mx, my, modules - 7, 0);
            if (f < 0)
                f = finder(mx, my, 0, modules - 7);
            bool dark = f >= 0 ? f == 1 : (state & 3) < 2;
            // keep the separator around each finder light
            bool nearFinder =
                (mx < 8 && my < 8) || (mx >= modules - 8 && my < 8) || (mx < 8 && my >= modules - 8);
            if (f < 0 && nearFinder)
                dark = false;
            if (!dark)
                continue;
            for (int py = 0; py < scale; ++py)
                for (int px = 0; px < scale; ++px)
                    pixels[static_cast<std::size_t>((quiet + my) * scale + py) * side + (quiet + mx) * scale +
                           px] = 0x11;
        }
    }
    return encodeGreyPng(pixels, side, side);
}

} // namespace quorvel::devserver
