#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The pixels of images painted from SVG files, kept in a folder (the user's cache folder) so
// that a later start reads them instead of painting them again. An entry is named by a hash of
// the SVG's text and of the painting libraries' versions, so that a changed file or a new
// library paints afresh; an entry that is missing, short or of another size is painted again
// and written anew. An image read but not yet painted keeps its size there, so that a later
// start knows it without reading the SVG. Writing is atomic (a whole entry or none) and its
// failures are ignored: the cache only saves time.
class RasterCache {
public:
    struct Entry {
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        bool painted = false;  // false: only the size is kept
    };

    explicit RasterCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Where the pixels painted from the SVG with this text are kept.
    std::filesystem::path FileFor(std::string_view svgText) const;
    // The entry kept in `file`, when there is a whole one (or one of its size alone): its size
    // read, its pixels not.
    static std::optional<Entry> Find(const std::filesystem::path& file);
    // The entry's pixels (width x height values 0xAARRGGBB); null when they cannot be read whole
    // or are not kept.
    static std::optional<std::vector<std::uint32_t>> Read(const Entry& entry);
    // Keeps the pixels in `file`; no pixels keep the size alone.
    static void Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint32_t>& pixels);

private:
    std::filesystem::path m_folder;
};

}  // namespace engine
