#include "engine/render/SpriteRenderer.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Engine.h"
#include "engine/render/JsonEnum.h"
#include "engine/render/Sprites.h"

#include <algorithm>

namespace engine {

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
    const Vec2 drawn = size;
    const SpriteBorder& b = sprite.border;
    const float ppu = sprite.pixelsPerUnit;
    const float fitX = std::min(1.0f, drawn.x * ppu / std::max(b.left + b.right, 1e-6f));
    const float fitY = std::min(1.0f, drawn.y * ppu / std::max(b.bottom + b.top, 1e-6f));
    const float xs[4] = {min.x, min.x + b.left * fitX / ppu, min.x + drawn.x - b.right * fitX / ppu, min.x + drawn.x};
    const float ys[4] = {min.y, min.y + b.bottom * fitY / ppu, min.y + drawn.y - b.top * fitY / ppu, min.y + drawn.y};
    const Vec2 uv0 = sprite.uvMin();
    const Vec2 uv1 = sprite.uvMax();
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    const float us[4] = {uv0.x, uv0.x + b.left / w, uv1.x - b.right / w, uv1.x};
    const float vs[4] = {uv1.y, uv1.y - b.bottom / h, uv0.y + b.top / h, uv0.y};  // bottom to top
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            list.AddQuad(key(), texture, frame.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         {us[column], vs[row + 1]}, {us[column + 1], vs[row]}, color);
        }
}

void SpriteRenderer::ReadFields(const TemplateFields& fields) {
    Drawable::ReadFields(fields);
    Sprites& sprites = Engine::Current().sprites();
    std::string path;
    fields.Read("sprite", path);
    if (!path.empty()) sprite = sprites.Load(path);
    fields.Read("color", color);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
    fields.Read("drawMode", drawMode);
    size = sprite ? sprite.size() : Vec2{};
    fields.Read("size", size);
    std::string materialPath;
    fields.Read("material", materialPath);
    if (!materialPath.empty()) material = sprites.CopyMaterial(materialPath);
}

}  // namespace engine
