/*
 * Turns an image's rectangle into textured quads or a triangle fan, worked out in window pixels.
 * DrawWidget settles the colour, drops what would not show and picks one path: nine slices, a
 * filled share or a single quad. DrawFilled crops the quad itself and hands a partial radial fill
 * to DrawRadial. Texture coordinates run down from the top like window y, so both are cut by the
 * same shares.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/JsonEnum.h"
#include "engine/render/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

void from_json(const nlohmann::json& j, ImageType& type) {
    static constexpr std::pair<ImageType, const char*> names[] = {
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
    EnumFromJson(j, type, names);
}

void from_json(const nlohmann::json& j, FillMethod& method) {
    static constexpr std::pair<FillMethod, const char*> names[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                   {FillMethod::Vertical, "Vertical"},
                                                                   {FillMethod::Radial360, "Radial360"}};
    EnumFromJson(j, method, names);
}

namespace {

struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

UvRect UvOf(const Sprite& sprite) { return sprite ? UvRect{sprite.uvMin(), sprite.uvMax()} : UvRect{}; }

}  // namespace

// Sets sizeDelta, which is the whole size only while the anchors coincide: with anchors 0 and 1 in
// a 720 wide parent, a 64 pixel sprite gives a width of 784.
void Image::SetNativeSize() {
    if (auto* rect = GetComponent<RectTransform>(); rect && sprite)
        rect->sizeDelta = {static_cast<float>(sprite.rect.width), static_cast<float>(sprite.rect.height)};
}

void Image::DrawWidget(const WidgetDraw& draw) const {
    const Color shown = DrawnColor(draw);
    // The size test also protects DrawRadial, which divides by the width and height.
    if (shown.a <= 0 || draw.rect.size().x <= 0 || draw.rect.size().y <= 0) return;
    const bool bordered = sprite && sprite.border != SpriteBorder{};
    // Sliced without a sprite or border falls through to the single quad; DrawSliced dereferences
    // the texture, so it needs the sprite.
    if (type == ImageType::Sliced && bordered) return DrawSliced(draw, shown);
    if (type == ImageType::Filled) return DrawFilled(draw, shown);
    const UvRect uv = UvOf(sprite);
    draw.Quad(draw.rect, sprite.texture.get(), uv.min, uv.max, shown);
}

// Nine pieces on whole window pixels: the corners at their own size, the edges stretched
// along, the middle both ways. A rectangle smaller than its two borders shrinks them to fit.
void Image::DrawSliced(const WidgetDraw& draw, Color shown) const {
    const UiRect& r = draw.rect;
    const SpriteBorder& b = sprite.border;
    const float k = draw.pixelScale;
    auto xs = SliceCuts(r.min.x, r.max.x, b.left * k, b.right * k);
    auto ys = SliceCuts(r.min.y, r.max.y, b.top * k, b.bottom * k);  // top to bottom
    // Neighbouring pieces share these cuts, so rounding them here leaves no gap or overlap between
    // pieces.
    for (float& x : xs) x = std::round(x);
    for (float& y : ys) y = std::round(y);
    const UvRect uv = UvOf(sprite);
    const auto w = static_cast<float>(sprite.texture->width());
    const auto h = static_cast<float>(sprite.texture->height());
    // Texture coordinates are shares of the whole texture: a border of 16 in a 256 wide texture is
    // 0.0625.
    const auto us = SliceCuts(uv.min.x, uv.max.x, b.left / w, b.right / w);
    const auto vs = SliceCuts(uv.min.y, uv.max.y, b.top / h, b.bottom / h);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // A border of zero, or cuts rounded to the same pixel, leaves a piece with no area.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            draw.Quad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, sprite.texture.get(),
                      {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, shown);
        }
}

void Image::DrawFilled(const WidgetDraw& draw, Color shown) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    UiRect r = draw.rect;
    UvRect uv = UvOf(sprite);
    if (fillMethod == FillMethod::Radial360) {
        // A full turn needs no fan and goes on to the plain quad below.
        if (amount < 1) return DrawRadial(draw, shown, amount);
    } else if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture are cut by the same share, so the picture is cropped, not
        // squeezed: x from 100 to 300 at 0.25 ends at 150.
        r.max.x = r.min.x + r.size().x * amount;
        uv.max.x = uv.min.x + (uv.max.x - uv.min.x) * amount;
    } else {
        // Window y points down, so the bottom edge stays and the top moves: y from 0 to 200 at
        // 0.25 starts at 150.
        r.min.y = r.max.y - r.size().y * amount;
        uv.min.y = uv.max.y - (uv.max.y - uv.min.y) * amount;
    }
    draw.Quad(r, sprite.texture.get(), uv.min, uv.max, shown);
}

// A fan from the centre: from the top middle clockwise past the corners it has swept, to
// where the swept angle meets the edge.
void Image::DrawRadial(const WidgetDraw& draw, Color shown, float amount) const {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const UiRect& r = draw.rect;
    const UvRect uv = UvOf(sprite);
    const Vec2 size = r.size();
    const Vec2 half = size * 0.5f;
    const Vec2 centre = r.center();
    // Room for the centre, the top middle, four corners and the end point.
    std::array<DrawVertex, 7> fan;
    std::size_t count = 0;
    auto add = [&](Vec2 p) {
        const Vec2 at{(p.x - r.min.x) / size.x, (p.y - r.min.y) / size.y};
        fan[count++] = {draw.ToReference(p),
                        {uv.min.x + at.x * (uv.max.x - uv.min.x), uv.min.y + at.y * (uv.max.y - uv.min.y)},
                        shown};
    };
    add(centre);
    add({centre.x, r.min.y});
    const float corner = std::atan2(half.x, half.y);  // clockwise from up (window y points down)
    // For 200 x 100 the corners lie at about 63, 117, 243 and 297 degrees; the order must match
    // `corners` below.
    const float cornerAngles[4] = {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner};
    const Vec2 corners[4] = {{r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}, r.min};
    const float end = amount * kTurn;
    for (int i = 0; i < 4; ++i)
        if (cornerAngles[i] < end) add(corners[i]);
    const Vec2 towards{std::sin(end), -std::cos(end)};
    auto reach = [](float halfSide, float along) {
        return std::abs(along) > 1e-6f ? halfSide / std::abs(along) : std::numeric_limits<float>::infinity();
    };
    // The nearer side is the one the ray meets first. For 200 x 100 at 0.25 the ray points right,
    // the vertical reach is infinite, and the end is the middle of the right edge, 100 from the
    // centre.
    add(centre + towards * std::min(reach(half.x, towards.x), reach(half.y, towards.y)));
    std::array<std::uint32_t, 15> indices;  // a fan of at most five triangles
    std::size_t used = 0;
    // Each triangle joins the centre to two neighbouring points, so seven vertices give five
    // triangles.
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        for (std::uint32_t k : {0u, i, i + 1}) indices[used++] = k;
    draw.list.AddTriangles(draw.key, sprite.texture.get(), {fan.data(), count}, {indices.data(), used});
}

void Image::ReadFields(const TemplateFields& fields) {
    Graphic::ReadFields(fields);
    Engine::Current().sprites().ReadSprite(fields, "sprite", sprite);
    fields.Read("imageType", type);  // "type" names the component
    fields.Read("fillMethod", fillMethod);
    fields.Read("fillAmount", fillAmount);
}

}  // namespace engine
