/*
 * Finds the PNG files that tilesets name and that have an SVG beside them, and checks or rewrites
 * each one from its SVG. Find walks the content tree, takes the image paths out of every tileset
 * through ImagesOf, and pairs each PNG with its SVG. Stale and Render both begin with Drawn, so
 * the picture compared against and the picture written come from the same drawing step. Failures
 * come back as text that names the file, not as exceptions of this code.
 */
#include "engine/content/TiledPictures.h"

#include "engine/content/TiledXml.h"
#include "engine/render/ImageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace engine {

namespace {

namespace fs = std::filesystem;

// A picture counts as redrawn when more than one pixel in a thousand differs by more than
// this in some channel: an edit of the SVG shows, a rasteriser's rounding does not.
constexpr int kChannelSlack = 24;
constexpr std::size_t kPixelsPerStray = 1000;

// Compares the four 8-bit channels one at a time. A difference of exactly 24 still passes and 25
// fails; the casts to int keep the subtraction from wrapping when b is the larger.
bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kChannelSlack)
            return false;
    return true;
}

// The images a tileset file (.tsj or .tsx) names, its sheet's and its pictures'.
std::vector<fs::path> ImagesOf(const fs::path& tileset) {
    std::ifstream in(tileset, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string ignored;
    // Neither form throws on bad text: broken XML becomes null and broken JSON a discarded value.
    // Neither is an object, so both leave with an empty list below.
    const nlohmann::json data = tileset.extension() == ".tsx" ? TiledXml::ToJson(text, ignored).value_or(nullptr)
                                                              : nlohmann::json::parse(text, nullptr, false);
    std::vector<fs::path> images;
    if (!data.is_object()) return images;  // the room loader tells what is wrong with it
    // Paths are relative to the tileset's folder. Folding "a/../b" to "b" lets two tilesets that
    // name one picture give equal paths.
    const auto add = [&](const nlohmann::json& entry) {
        if (const auto it = entry.find("image"); it != entry.end() && it->is_string())
            images.push_back((tileset.parent_path() / it->get<std::string>()).lexically_normal());
    };
    add(data);
    if (const auto tiles = data.find("tiles"); tiles != data.end() && tiles->is_array())
        for (const nlohmann::json& tile : *tiles)
            if (tile.is_object()) add(tile);
    return images;
}

}  // namespace

std::vector<TiledPicture> TiledPicture::Find(const fs::path& contentRoot) {
    // The set drops pictures named by several tilesets and gives the path order of the result.
    std::set<fs::path> pngs;
    std::error_code error;
    // With the error code, a folder that cannot be read ends the walk instead of throwing, and the
    // pictures found so far are returned.
    for (auto it = fs::recursive_directory_iterator(contentRoot, error); !error && it != fs::end(it); it.increment(error))
        if (it->path().extension() == ".tsj" || it->path().extension() == ".tsx")
            for (const fs::path& image : ImagesOf(it->path()))
                if (image.extension() == ".png" && fs::is_regular_file(fs::path(image).replace_extension(".svg")))
                    pngs.insert(image);
    std::vector<TiledPicture> pictures;
    for (const fs::path& png : pngs) pictures.push_back({fs::path(png).replace_extension(".svg"), png});
    return pictures;
}

std::shared_ptr<const Texture> TiledPicture::Drawn(Logger& log, std::string& problem) const {
    auto drawn = ReadImageFile(svg, svg.string(), log, problem);
    if (!drawn) problem = svg.string() + ": " + problem;
    return drawn;
}

std::optional<std::string> TiledPicture::Stale(Logger& log) const {
    const std::string redo = ": draw it again with build/render_tiled_pictures";
    std::string problem;
    const auto drawn = Drawn(log, problem);
    if (!drawn) return problem;
    if (!fs::is_regular_file(png)) return png.string() + " is missing" + redo;
    const auto saved = ReadImageFile(png, png.string(), log, problem);
    if (!saved) return png.string() + ": " + problem;
    // The sizes must agree before the pixel loop, which indexes both buffers by the length of the
    // saved one.
    if (saved->width() != drawn->width() || saved->height() != drawn->height())
        return png.string() + " is " + std::to_string(saved->width()) + " x " + std::to_string(saved->height()) +
               " pixels but " + svg.filename().string() + " draws " + std::to_string(drawn->width()) + " x " +
               std::to_string(drawn->height()) + redo;
    const auto& a = saved->pixels();
    const auto& b = drawn->pixels();
    std::size_t strays = 0;
    for (std::size_t i = 0; i < a.size(); ++i) strays += Near(a[i], b[i]) ? 0 : 1;
    // Multiplying avoids the rounding of a division. For 64 x 64 = 4096 pixels, 4 strays give 4000
    // and pass, 5 give 5000 and count as redrawn.
    if (strays * kPixelsPerStray > a.size())
        return png.string() + " is older than " + svg.filename().string() + " (" + std::to_string(strays) +
               " pixels differ)" + redo;
    return std::nullopt;
}

bool TiledPicture::Render(Logger& log, std::string& problem) const {
    const auto drawn = Drawn(log, problem);
    return drawn && WritePng(*drawn, png, problem);
}

}  // namespace engine
