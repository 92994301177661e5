#pragma once

#include "engine/core/Math.h"

namespace engine {

// A scale and an offset per axis: how one space's coordinates become another's.
struct AxisMapping {
    Vec2 scale{1, 1};
    Vec2 offset;

    Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    Vec2 Invert(Vec2 p) const { return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y}; }
    // This mapping followed by `next`.
    AxisMapping Then(const AxisMapping& next) const {
        return {{scale.x * next.scale.x, scale.y * next.scale.y}, next.Apply(offset)};
    }
};

// The game is laid out for a portrait reference screen of 720 x 1280 pixels. In a window of
// any other shape that picture is scaled to fit and centred, with black bars on the two
// sides that are left over (letterbox). Screen points are window pixels, y down, as SDL's
// mouse and touch events give them; reference points are canvas pixels, y down.
class ScreenLayout {
public:
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    ScreenLayout(int screenWidth, int screenHeight);

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    // The picture inside the window, in window pixels.
    Vec2 viewOrigin() const { return m_toScreen.offset; }
    Vec2 viewSize() const { return {kReferenceWidth * m_toScreen.scale.x, kReferenceHeight * m_toScreen.scale.y}; }

    const AxisMapping& referenceToScreen() const { return m_toScreen; }
    Vec2 ReferenceToScreen(Vec2 reference) const { return m_toScreen.Apply(reference); }
    Vec2 ScreenToReference(Vec2 screen) const { return m_toScreen.Invert(screen); }

private:
    int m_screenWidth;
    int m_screenHeight;
    AxisMapping m_toScreen;
};

}  // namespace engine
