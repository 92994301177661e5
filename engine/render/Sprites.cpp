/*
 * Turns resource paths into textures, sprites and materials, looking in a map by path first and
 * storing the outcome of the first request there. Fallback results are stored as well, so a bad
 * path is not searched for or logged again. Sprites and materials both get their images from
 * LoadTexture and so share one texture per path. The two Read functions connect this to templates:
 * a non-empty path replaces the caller's value, and a material arrives as a fresh copy.
 */
#include "engine/render/Sprites.h"

#include "engine/content/ContentStore.h"
#include "engine/content/JsonMath.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Logger.h"
#include "engine/render/ImageFile.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

// With a sprite's default 100 pixels per unit, the placeholder shows 0.64 world units wide.
constexpr int kPlaceholderSize = 64;

}  // namespace

std::shared_ptr<const Texture> Sprites::LoadTexture(std::string_view resourcePath) {
    if (auto it = m_textures.find(resourcePath); it != m_textures.end()) return it->second;
    const std::string path(resourcePath);
    std::shared_ptr<const Texture> texture;
    // Stands when Find yields no file; once there is one, the text left here after reading is
    // prefixed with that file's path.
    std::string problem = "no such image (looked for " + (m_content.root() / path).string() + ".svg or .png)";
    if (const auto file = m_content.Find(path, {".svg", ".png"})) {
        texture = ReadImageFile(*file, path, m_log, problem, m_cache ? &*m_cache : nullptr);
        if (!texture) problem = file->string() + ": " + problem;
    }
    if (!texture) {
        m_log.Error("image \"" + path + "\": " + problem);
        texture = std::make_shared<const Texture>(
            path, kPlaceholderSize, kPlaceholderSize,
            std::vector<std::uint32_t>(static_cast<std::size_t>(kPlaceholderSize) * kPlaceholderSize, kMissingImageColor));
    }
    m_textures.emplace(path, texture);
    return texture;
}

Sprite Sprites::Load(std::string_view resourcePath) {
    if (auto it = m_sprites.find(resourcePath); it != m_sprites.end()) return it->second;
    // Whole reads the texture's width and height at once, which works for a missing image too
    // because LoadTexture returns the placeholder rather than null.
    Sprite sprite = Sprite::Whole(LoadTexture(resourcePath));
    if (const auto settings = m_content.LoadTemplate(resourcePath)) {
        const nlohmann::json& json = settings->json;
        try {
            sprite.pixelsPerUnit = json.value("pixelsPerUnit", sprite.pixelsPerUnit);
            if (json.contains("pivot")) sprite.pivot = json.at("pivot").get<Vec2>();
            if (json.contains("border")) {
                const auto& b = json.at("border");
                // In the order left, bottom, right, top: [6, 0, 6, 0] keeps 6 pixels at the left
                // and right edges.
                sprite.border = {detail::Element(b, 0), detail::Element(b, 1), detail::Element(b, 2),
                                 detail::Element(b, 3)};
            }
            // Written as a negated test so that NaN fails as well; Sprite::size() divides by this
            // value.
            if (!(sprite.pixelsPerUnit > 0 && std::isfinite(sprite.pixelsPerUnit)))
                throw std::invalid_argument("pixelsPerUnit must be a number above 0");
        } catch (const std::exception& e) {
            m_log.Error(settings->file.string() + ": sprite settings: " + e.what());
            // Settings are applied one at a time, so a failure can come halfway. Starting again
            // from the texture drops them all: a valid pivot beside a pixelsPerUnit of 0 ends up
            // centred at 100.
            sprite = Sprite::Whole(sprite.texture);
        }
    }
    m_sprites.emplace(std::string(resourcePath), sprite);
    return sprite;
}

std::shared_ptr<const Material> Sprites::LoadMaterial(std::string_view resourcePath) {
    if (auto it = m_materials.find(resourcePath); it != m_materials.end()) return it->second;
    std::shared_ptr<Material> material;
    if (const auto file = m_content.LoadTemplate(resourcePath)) {
        material = std::make_shared<Material>();
        material->name = file->file.stem().string();
        // Unlike in Load, fields read before a JSON error are kept: a malformed offset leaves the
        // texture set but skips the floats.
        try {
            if (file->json.contains("texture"))
                material->mainTexture = LoadTexture(file->json.at("texture").get<std::string>());
            if (file->json.contains("offset")) material->mainTextureOffset = file->json.at("offset").get<Vec2>();
            if (file->json.contains("floats"))
                material->floats = file->json.at("floats").get<decltype(material->floats)>();
        } catch (const nlohmann::json::exception& e) {
            m_log.Error(file->file.string() + ": material: " + e.what());
        }
    } else {
        m_log.Error("no material \"" + std::string(resourcePath) + "\" (looked for " +
                    (m_content.root() / resourcePath).string() + ".json)");
    }
    // A null is stored too, so later requests for a missing material return it without another
    // report.
    m_materials.emplace(std::string(resourcePath), material);
    return material;
}

std::shared_ptr<Material> Sprites::CopyMaterial(std::string_view resourcePath) {
    const auto shared = LoadMaterial(resourcePath);
    // The copy has its own offset and floats but still points to the same texture.
    return shared ? std::make_shared<Material>(*shared) : nullptr;
}

void Sprites::ReadSprite(const TemplateFields& fields, std::string_view key, Sprite& sprite) {
    std::string path;
    fields.Read(key, path);
    if (!path.empty()) sprite = Load(path);
}

void Sprites::ReadMaterial(const TemplateFields& fields, std::string_view key, std::shared_ptr<Material>& material) {
    std::string path;
    fields.Read(key, path);
    if (!path.empty()) material = CopyMaterial(path);
}

}  // namespace engine
