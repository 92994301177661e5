#pragma once

#include "engine/render/Material.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;
class Logger;
class TemplateFields;

// The game's images by resource path, each read once: "Sprites/UI/InGame/ingame_hp_fill" is
// content/Sprites/UI/InGame/ingame_hp_fill.svg (rasterised at its own size in pixels, when first drawn) or .png.
//
// A sprite's settings, when it needs other than the defaults (centred, 100 pixels per unit,
// no border), sit beside the image in a file of the same name ending in .json:
//     {"pixelsPerUnit": 128, "pivot": [0, 0.5], "border": [6, 0, 6, 0]}
// A material is a file under content/Materials/, named by its path:
//     {"texture": "Sprites/Tiles/forest", "offset": [0, 0], "floats": {"_HalftoneFade": 50}}
//
// A missing or unreadable image is reported once, naming the path, and is drawn as a magenta
// square so the gap shows in the game instead of stopping it.
class Sprites {
public:
    // Painted SVG images are kept in `imageCache` between starts (nowhere when it is empty).
    Sprites(ContentStore& content, Logger& log, const std::filesystem::path& imageCache = {})
        : m_content(content), m_log(log) {
        if (!imageCache.empty()) m_cache.emplace(imageCache);
    }

    std::shared_ptr<const Texture> LoadTexture(std::string_view resourcePath);
    Sprite Load(std::string_view resourcePath);
    // Null (reported) when there is no such material.
    std::shared_ptr<const Material> LoadMaterial(std::string_view resourcePath);
    // A renderer's own copy of a material, to change without touching others; null as above.
    std::shared_ptr<Material> CopyMaterial(std::string_view resourcePath);

    // A template's sprite or material field (a resource path): loaded (the material copied)
    // when the field is there and not empty; otherwise the value is left as it is.
    void ReadSprite(const TemplateFields& fields, std::string_view key, Sprite& sprite);
    void ReadMaterial(const TemplateFields& fields, std::string_view key, std::shared_ptr<Material>& material);

private:
    ContentStore& m_content;
    Logger& m_log;
    std::optional<RasterCache> m_cache;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> m_textures;
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> m_materials;
};

}  // namespace engine
