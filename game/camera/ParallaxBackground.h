#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

// The backdrop of the game scene. It rides along with the camera sideways at a fixed height,
// and each of its layers (the sprite renderers of its children, in order) scrolls its image
// by how far the camera has travelled times the layer's speed: far layers scroll little and
// seem to drift behind the near ones. A layer repeated sideways (drawn Tiled) grows by whole
// repeats on both sides as far as the window shows beyond the portrait view, so that it fills
// the bars of a wide window.
class ParallaxBackground final : public engine::Component {
public:
    float distanceX() const { return m_distanceX; }
    float distanceY() const { return m_distanceY; }

    void Awake() override;
    void LateUpdate() override;
    // Fields: "cameraTransform" (reference; default the main camera), "layerMoveSpeed" (one
    // number per layer), "parallaxSpeed", "StartY".
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    // Widens the repeated layers to cover this many units across.
    void Cover(float width);

    engine::Weak<engine::Transform> cameraTransform;
    engine::Vec3 cameraStartPosition;
    float m_distanceX = 0;
    float m_distanceY = 0;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::Weak<engine::SpriteRenderer>> m_layers;
    std::vector<float> m_authoredWidths;  // of each layer
    std::vector<float> layerMoveSpeed;
    float parallaxSpeed = 0;
    float StartY = 0;
};
