#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenLayout.h"

namespace engine {

// An orthographic view of the world, looking from its transform's position. It fills the
// 720 x 1280 reference screen: orthographicSize world units above and below its centre, and
// as much to the sides as the 9:16 picture holds. The renderer draws through the main
// camera: the first active one on an object tagged "MainCamera".
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5;  // half the view's height, in world units
    Color backgroundColor{0, 0, 0, 1};

    // Null when no camera is tagged "MainCamera" and active.
    static Camera* main();

    // World units to reference pixels (y down), as the camera is drawn in this frame.
    AxisMapping WorldToReference() const;
    Vec2 WorldToScreenPoint(Vec3 world, const ScreenLayout& layout) const;
    // The world point under a window pixel, at the camera's depth.
    Vec3 ScreenToWorldPoint(Vec2 screen, const ScreenLayout& layout) const;
    // The part of the world the camera shows.
    WorldRect view() const;
    // The part of the world behind the whole window of the engine's render device: the view,
    // and beyond it the bars of a window of another shape.
    WorldRect windowView() const;

    void ReadFields(const TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
