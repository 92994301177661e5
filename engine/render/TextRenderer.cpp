/*
 * Draws text as one textured quad, rasterised for the pixel size it has in the window. Draw
 * records the current zoom, texture() renders again only if the text or the rounded pixel size has
 * changed, and Draw then scales the image back to world units.
 */
#include "engine/render/TextRenderer.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/Fonts.h"
#include "engine/render/JsonEnum.h"

#include <cmath>

namespace engine {

void from_json(const nlohmann::json& j, TextAlignment& alignment) {
    static constexpr std::pair<TextAlignment, const char*> names[] = {
        {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
    EnumFromJson(j, alignment, names);
}

const Texture* TextRenderer::texture() const {
    // A fontSize of 0.5 at 100 pixels per unit gives 50; zoom changes that round to the same
    // number reuse the texture.
    const int pixels = static_cast<int>(std::lround(fontSize * m_pixelsPerUnit));
    if (text != m_shownText || pixels != m_shownPixels) {
        m_shownText = text;
        m_shownPixels = pixels;
        m_texture = Engine::Current().fonts().Render(text, pixels);
    }
    return m_texture.get();
}

void TextRenderer::Draw(DrawList& list) const {
    const LocalFrame frame = this->frame();
    // Must come before texture(), which reads this zoom. An axis scaled to zero keeps the previous
    // one.
    if (const float seen = list.pixelsPerUnit() * frame.yAxis.Length(); seen > 0) m_pixelsPerUnit = seen;
    const Texture* shown = texture();
    if (!shown) return;
    // Uses the size the texture was made at: 0.5 over 50 pixels is 0.01 units each, so a 120-pixel
    // image is 1.2 wide and, centred, starts at -0.6.
    const float unitsPerPixel = fontSize / static_cast<float>(m_shownPixels);
    const Vec2 size{static_cast<float>(shown->width()) * unitsPerPixel, static_cast<float>(shown->height()) * unitsPerPixel};
    const float left = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? -size.x / 2 : -size.x;
    list.AddQuad(key(), shown, frame.Quad({left, -size.y / 2}, {left + size.x, size.y / 2}), {0, 0}, {1, 1}, color);
}

void TextRenderer::ReadFields(const TemplateFields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("text", text);
    fields.Read("color", color);
    fields.Read("fontSize", fontSize);
    fields.Read("alignment", alignment);
}

}  // namespace engine
