/*
 * Keeps painted pixels in one file per image: a fixed header, then the raw pixels, or the header
 * alone when just the size is known. FileFor turns the SVG's text into a path, Find checks the
 * header and the file's length there, and Read loads the pixels of an entry Find returned. Write
 * goes through a temporary file, so Find and Read meet complete entries under the final name.
 */
#include "engine/render/RasterCache.h"

#include <cairo-version.h>
#include <librsvg/rsvg.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::array<char, 8> kMagic = {'G', 'B', 'P', 'I', 'X', 'E', 'L', '1'};
constexpr int kLargestSide = 8192;  // as an image file may be

// Written to disk as it lies in memory, 16 bytes in the machine's own byte order. Files are told
// apart by the magic alone, so a new layout needs a new magic.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t width;
    std::uint32_t height;
};

// 64-bit FNV-1a: the entries are named by the text they were painted from.
std::uint64_t Hash(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ULL) {
    // The cast matters where char is signed: a byte above 127 would be sign-extended and flip the
    // upper bits too.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

// What else decides the pixels: the versions of the painting libraries the program was built
// with (asking the libraries themselves would load them, which a start from the cache spares).
constexpr std::string_view kPainter = CAIRO_VERSION_STRING "/" LIBRSVG_VERSION;

}  // namespace

std::filesystem::path RasterCache::FileFor(std::string_view svgText) const {
    char name[32];
    // The painter's hash is the starting value for the text's, so a change in either gives another
    // name.
    std::snprintf(name, sizeof name, "%016llx.pixels",
                  static_cast<unsigned long long>(Hash(svgText, Hash(kPainter))));
    return m_folder / name;
}

std::optional<RasterCache::Entry> RasterCache::Find(const std::filesystem::path& file) {
    Entry entry{file};
    std::ifstream in(entry.file, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic || header.width < 1 ||
        header.height < 1 || header.width > kLargestSide || header.height > kLargestSide)
        return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(entry.file, error);
    // The length tells the two kinds apart: a 2 x 3 image takes 16 bytes for its size alone and 16
    // + 24 = 40 when painted. Any other length is refused.
    const std::uint64_t whole = sizeof header + std::uint64_t{header.width} * header.height * 4;
    if (error || (size != sizeof header && size != whole)) return std::nullopt;
    entry.width = static_cast<int>(header.width);
    entry.height = static_cast<int>(header.height);
    entry.painted = size == whole;
    return entry;
}

std::optional<std::vector<std::uint32_t>> RasterCache::Read(const Entry& entry) {
    if (!entry.painted) return std::nullopt;
    std::ifstream in(entry.file, std::ios::binary);
    Header header{};
    // The header is checked again because another program may have replaced the file since Find.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        header.width != static_cast<std::uint32_t>(entry.width) || header.height != static_cast<std::uint32_t>(entry.height))
        return std::nullopt;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(entry.width) * entry.height);
    if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4))) return std::nullopt;
    return pixels;
}

void RasterCache::Write(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::uint32_t>& pixels) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return;
    // Several programs may paint the same image at once: each writes its own file, then moves it.
    static std::atomic<unsigned> written{0};
    std::filesystem::path part = file;
    // The process id separates programs and the counter separates writes within one. The part
    // stays in the same folder, so the rename does not cross file systems.
    part += "." + std::to_string(::getpid()) + "." + std::to_string(written++) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const Header header{kMagic, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
        // The stream remembers earlier failures, so this one test also covers the opening and both
        // writes.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, error);
            return;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) std::filesystem::remove(part, error);
}

}  // namespace engine
