#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Logger;

// The pictures Tiled shows of the content: PNG files drawn from the SVG beside them, because
// Tiled shows no SVG without an extra Qt package (and then saves a tileset short of its tiles).
// They are the images the tilesets (.tsj, .tsx) name, a tileset's sheet or a collection's pictures,
// that have an SVG of the same name. The game itself draws the SVG.
struct TiledPicture {
    std::filesystem::path svg;
    std::filesystem::path png;

    // All of them under `contentRoot`, in path order.
    static std::vector<TiledPicture> Find(const std::filesystem::path& contentRoot);

    // Null when the PNG is what the SVG draws; otherwise what is wrong (missing, another size,
    // other pixels), naming the files.
    std::optional<std::string> Stale(Logger& log) const;
    // Draws the SVG into the PNG; false, with the reason in `problem`, when it cannot.
    bool Render(Logger& log, std::string& problem) const;

private:
    std::shared_ptr<const Texture> Drawn(Logger& log, std::string& problem) const;
};

}  // namespace engine
