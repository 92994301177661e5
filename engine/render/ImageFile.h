#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Logger;
class RasterCache;

// What shows where an image is missing or cannot be painted.
constexpr std::uint32_t kMissingImageColor = 0xFFFF00FF;  // magenta

// An image file as a texture named `name`: an SVG at its own size in pixels (its size read at
// once, its pixels painted when first asked for, or read from `cache` when it keeps them; a
// failure then is reported to `log` and shows magenta), or a PNG. Null, with the reason in
// `problem`, when the file cannot be read.
std::shared_ptr<const Texture> ReadImageFile(const std::filesystem::path& file, const std::string& name, Logger& log,
                                             std::string& problem, const RasterCache* cache = nullptr);

// The size in pixels of an image file (an SVG's own size, a PNG's), without painting an SVG;
// null, with the reason in `problem`, when the file cannot be read.
std::optional<std::pair<int, int>> ImageFileSize(const std::filesystem::path& file, std::string& problem);

// Writes the texture's pixels to `file` as a PNG; false, with the reason in `problem`, when it
// cannot.
bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& problem);

}  // namespace engine
