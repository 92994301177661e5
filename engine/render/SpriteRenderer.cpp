#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/JsonEnum.h"
#include "engine/render/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The halftone screen's scale: the value at which no dot shows, the one at which every dot
// fills its cell, and the share of the way over which one row's dots grow.
constexpr float kHalftoneHidden = 15;
constexpr float kHalftoneWhole = 50;
constexpr float kHalftoneRowGrowth = 0.3f;
constexpr float kHalftoneCellPixels = 32;

// A dot: its centre, then eight points around it, counter-clockwise from the right.
constexpr float kDiagonal = 0.70710678f;
constexpr std::array<Vec2, 8> kDotRim{{{1, 0}, {kDiagonal, kDiagonal}, {0, 1}, {-kDiagonal, kDiagonal},
                                       {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}}};
constexpr std::array<std::uint32_t, 24> kDotTriangles{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,
                                                      0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 1};

}  // namespace

void from_json(const nlohmann::json& j, SpriteDrawMode& mode) {
    static constexpr std::pair<SpriteDrawMode, const char*> names[] = {
        {SpriteDrawMode::Simple, "Simple"}, {SpriteDrawMode::Sliced, "Sliced"}, {SpriteDrawMode::Tiled, "Tiled"}};
    EnumFromJson(j, mode, names);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    const Texture* texture = material && material->mainTexture ? material->mainTexture.get() : sprite.texture.get();
    const Vec2 drawn = drawnSize();
    const Vec2 min{-sprite.pivot.x * drawn.x, -sprite.pivot.y * drawn.y};
    LocalFrame frame = this->frame();
    if (flipX) frame.xAxis = frame.xAxis * -1;
    if (flipY) frame.yAxis = frame.yAxis * -1;
    if (drawMode == SpriteDrawMode::Sliced) return DrawSliced(list, texture, frame, min);
    if (material && drawMode == SpriteDrawMode::Simple)
        if (const auto fade = material->floats.find("_HalftoneFade");
            fade != material->floats.end() && fade->second < kHalftoneWhole)
            return DrawHalftone(list, texture, frame, min, fade->second);

    const Vec2 offset = material ? material->mainTextureOffset : Vec2{};
    const Vec2 copies = drawMode == SpriteDrawMode::Tiled
                            ? Vec2{drawn.x / sprite.size().x, drawn.y / sprite.size().y}
                            : Vec2{1, 1};
    const auto corners = frame.Quad(min, min + drawn);
    if (offset == Vec2{} && copies == Vec2{1, 1})
        list.AddQuad(key(), texture, corners, sprite.uvMin(), sprite.uvMax(), color);
    else
        list.AddRepeatedQuad(key(), texture, corners, sprite.uvMin(), sprite.uvMax(), offset, offset + copies, color);
}

// Nine pieces: the corners at their own size, the edges stretched along, the middle both ways.
// When the drawn size is smaller than the two borders, the borders shrink to fit.
void SpriteRenderer::DrawSliced(DrawList& list, const Texture* texture, const LocalFrame& frame, Vec2 min) const {
    const SpriteBorder& b = sprite.border;
    const float ppu = sprite.pixelsPerUnit;
    const auto xs = SliceCuts(min.x, min.x + size.x, b.left / ppu, b.right / ppu);
    const auto ys = SliceCuts(min.y, min.y + size.y, b.bottom / ppu, b.top / ppu);
    const Vec2 uv0 = sprite.uvMin();
    const Vec2 uv1 = sprite.uvMax();
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    const auto us = SliceCuts(uv0.x, uv1.x, b.left / w, b.right / w);
    const auto vs = SliceCuts(uv1.y, uv0.y, b.bottom / h, b.top / h);  // bottom to top
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            list.AddQuad(key(), texture, frame.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, color);
        }
}

// Each cell's dot is clipped to its cell, so a grown dot fills it and shows only its own part
// of the image. A whole cell is drawn as one quad: software rasterisers leave hairline gaps
// between the fans of neighbouring cells.
void SpriteRenderer::DrawHalftone(DrawList& list, const Texture* texture, const LocalFrame& frame, Vec2 min,
                                  float fade) const {
    const float progress = (fade - kHalftoneHidden) / (kHalftoneWhole - kHalftoneHidden);
    if (progress <= 0) return;
    const Vec2 drawn = drawnSize();
    auto cellsAlong = [](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) / kHalftoneCellPixels)));
    };
    const int columns = cellsAlong(sprite.rect.width);
    const int rows = cellsAlong(sprite.rect.height);
    const Vec2 cell{drawn.x / static_cast<float>(columns), drawn.y / static_cast<float>(rows)};
    // Neighbours share their edges exactly.
    auto cellCorner = [&](int column, int row) {  // rows from the top
        return Vec2{min.x + static_cast<float>(column) * cell.x, min.y + drawn.y - static_cast<float>(row) * cell.y};
    };
    const Vec2 uv0 = sprite.uvMin();
    const Vec2 uv1 = sprite.uvMax();
    auto uvAt = [&](Vec2 p) {
        return Vec2{uv0.x + (p.x - min.x) / drawn.x * (uv1.x - uv0.x),
                    uv1.y - (p.y - min.y) / drawn.y * (uv1.y - uv0.y)};
    };
    const float fullRadius = std::max(cell.x, cell.y) / (2 * kDiagonal);  // reaches the cell's corners
    std::array<DrawVertex, 9> dot;
    for (int row = 0; row < rows; ++row) {
        const float fromTop = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0;
        const float grown =
            std::clamp((progress - fromTop * (1 - kHalftoneRowGrowth)) / kHalftoneRowGrowth, 0.0f, 1.0f);
        if (grown <= 0) continue;
        for (int column = 0; column < columns; ++column) {
            const Vec2 low = cellCorner(column, row + 1);
            const Vec2 high = cellCorner(column + 1, row);
            if (grown >= 1) {
                const Vec2 topLeft = uvAt({low.x, high.y});
                list.AddQuad(key(), texture, frame.Quad(low, high), topLeft, uvAt({high.x, low.y}), color);
                continue;
            }
            auto vertexAt = [&](Vec2 p) {
                p = {std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y)};
                return DrawVertex{frame.ToWorld(p), uvAt(p), color};
            };
            const Vec2 centre = (low + high) * 0.5f;
            dot[0] = vertexAt(centre);
            for (std::size_t i = 0; i < kDotRim.size(); ++i)
                dot[i + 1] = vertexAt(centre + kDotRim[i] * (fullRadius * grown));
            list.AddTriangles(key(), texture, dot, kDotTriangles);
        }
    }
}

void SpriteRenderer::ReadFields(const TemplateFields& fields) {
    Drawable::ReadFields(fields);
    Sprites& sprites = Engine::Current().sprites();
    sprites.ReadSprite(fields, "sprite", sprite);
    fields.Read("color", color);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
    fields.Read("drawMode", drawMode);
    size = sprite ? sprite.size() : Vec2{};
    fields.Read("size", size);
    sprites.ReadMaterial(fields, "material", material);
}

}  // namespace engine
