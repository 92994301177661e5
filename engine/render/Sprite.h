#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace engine {

// A rectangle of a texture, in pixels from its top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Widths in pixels of a sprite's edges that keep their size when it is drawn sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// Where a sliced image is cut along one axis that runs from `from` to `to` (either way): at
// both ends and inside each border, the border at `from` being `fromBorder` long and the other
// `toBorder`. When the length is less than the two borders, they shrink alike to fit.
inline std::array<float, 4> SliceCuts(float from, float to, float fromBorder, float toBorder) {
    const float length = std::abs(to - from);
    const float fit = std::min(1.0f, length / std::max(fromBorder + toBorder, 1e-6f));
    const float direction = to < from ? -1.0f : 1.0f;
    return {from, from + direction * fromBorder * fit, to - direction * toBorder * fit, to};
}

// An image as the world shows it: a part of a texture, the point it hangs from, and how many
// of its pixels make one world unit. An empty sprite (no texture) draws nothing.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    PixelRect rect;
    Vec2 pivot{0.5f, 0.5f};  // in the rectangle, 0..1 from its bottom-left corner
    float pixelsPerUnit = 100;
    SpriteBorder border;

    // All of a texture, centred.
    static Sprite Whole(std::shared_ptr<const Texture> texture) {
        const PixelRect all{0, 0, texture->width(), texture->height()};
        return {std::move(texture), all};
    }

    explicit operator bool() const { return texture != nullptr; }
    // Its size in world units.
    Vec2 size() const {
        return {static_cast<float>(rect.width) / pixelsPerUnit, static_cast<float>(rect.height) / pixelsPerUnit};
    }
    // Its rectangle in the texture's uv square.
    Vec2 uvMin() const {
        return {static_cast<float>(rect.x) / static_cast<float>(texture->width()),
                static_cast<float>(rect.y) / static_cast<float>(texture->height())};
    }
    Vec2 uvMax() const {
        return {static_cast<float>(rect.x + rect.width) / static_cast<float>(texture->width()),
                static_cast<float>(rect.y + rect.height) / static_cast<float>(texture->height())};
    }

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
