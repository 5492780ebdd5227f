// Copies the PNG frames of a Windows icon file into an icon theme folder, so the Linux icons are
// the same pictures as the executable's icon:
//   ico_frames <icon.ico> <theme folder> <icon name> <size>...
// writes <theme folder>/<size>x<size>/apps/<icon name>.png for every size asked for, and fails
// when the icon file has no PNG frame of that size.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

std::uint32_t readLe(const std::vector<unsigned char> &bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + std::size_t(i)];
    return value;
}

bool isPng(const std::vector<unsigned char> &bytes, std::size_t at, std::size_t size) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof signature)
        return false;
    for (std::size_t i = 0; i < sizeof signature; ++i)
        if (bytes[at + i] != signature[i])
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: ico_frames <icon.ico> <theme folder> <icon name> <size>...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // Header: reserved 0, type 1 (icon), frame count; then 16 bytes per frame.
    if (bytes.size() < 6 || readLe(bytes, 0, 2) != 0 || readLe(bytes, 2, 2) != 1) {
        std::fprintf(stderr, "ico_frames: %s is not an icon file\n", argv[1]);
        return 1;
    }
    const std::size_t count = readLe(bytes, 4, 2);
    if (bytes.size() < 6 + 16 * count) {
        std::fprintf(stderr, "ico_frames: %s is cut short\n", argv[1]);
        return 1;
    }
    std::map<int, std::pair<std::size_t, std::size_t>> pngFrames; // size -> (offset, length)
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int width = bytes[entry] == 0 ? 256 : bytes[entry];
        const int height = bytes[entry + 1] == 0 ? 256 : bytes[entry + 1];
        const std::size_t length = readLe(bytes, entry + 8, 4);
        const std::size_t offset = readLe(bytes, entry + 12, 4);
        if (width == height && offset <= bytes.size() && length <= bytes.size() - offset &&
            isPng(bytes, offset, length))
            pngFrames[width] = {offset, length};
    }

    const std::filesystem::path theme = argv[2];
    const std::string name = argv[3];
    for (int arg = 4; arg < argc; ++arg) {
        const int size = std::atoi(argv[arg]);
        const auto frame = pngFrames.find(size);
        if (frame == pngFrames.end()) {
            std::fprintf(stderr, "ico_frames: %s has no %dx%d PNG frame\n", argv[1], size, size);
            return 1;
        }
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path target = theme / folder / "apps" / (name + ".png");
        std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data() + frame->second.first),
                  std::streamsize(frame->second.second));
        if (!out.flush()) {
            std::fprintf(stderr, "ico_frames: cannot write %s\n", target.string().c_str());
            return 1;
        }
    }
    return 0;
}
