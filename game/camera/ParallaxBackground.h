#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

// The backdrop of the game scene. It rides along with the camera sideways at a fixed height,
// and each of its layers (the sprite renderers of its children, in order) scrolls its image
// by how far the camera has travelled times the layer's speed: far layers scroll little and
// seem to drift behind the near ones.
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
    engine::Weak<engine::Transform> cameraTransform;
    engine::Vec3 cameraStartPosition;
    float m_distanceX = 0;
    float m_distanceY = 0;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<float> layerMoveSpeed;
    float parallaxSpeed = 0;
    float StartY = 0;
};
