/*
 * Keeps the backdrop centred on the camera sideways and scrolls each layer's texture by the
 * distance travelled since Awake. Awake collects the layers' materials, renderers and original
 * widths into vectors that share one index with layerMoveSpeed. LateUpdate reads the camera's
 * drawn position, moves the object, sets the texture offsets and lets Cover widen tiled layers to
 * the window.
 */
#include "game/camera/ParallaxBackground.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

void ParallaxBackground::Awake() {
    engine::Logger& log = engine::Engine::Current().logger();
    if (!cameraTransform)
        if (engine::Camera* camera = engine::Camera::main()) cameraTransform = &camera->transform();
    // This position is the zero point of the scroll: LateUpdate measures both distances from it.
    if (cameraTransform)
        cameraStartPosition = cameraTransform->position();
    else
        log.Error(gameObject().name + ": no camera to follow");

    const int layers = static_cast<int>(layerMoveSpeed.size());
    // Sized to the speeds, not the children, so one index fits all the vectors. A layer without a
    // usable child keeps its null entries, which LateUpdate and Cover skip.
    materials.assign(layerMoveSpeed.size(), nullptr);
    m_layers.assign(layerMoveSpeed.size(), nullptr);
    m_authoredWidths.assign(layerMoveSpeed.size(), 0);
    for (int i = 0; i < layers; ++i) {
        engine::Transform* child = i < transform().childCount() ? transform().GetChild(i) : nullptr;
        auto* layer = child ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!layer) {
            log.Error(gameObject().name + ": layer " + std::to_string(i) + " needs a child with a SpriteRenderer");
            continue;
        }
        // Each layer scrolls on its own, so each needs a material of its own.
        if (!layer->material) layer->material = std::make_shared<engine::Material>();
        // Shares the renderer's own material, so an offset written in LateUpdate reaches the
        // layer.
        materials[static_cast<std::size_t>(i)] = layer->material;
        m_layers[static_cast<std::size_t>(i)] = layer;
        m_authoredWidths[static_cast<std::size_t>(i)] = layer->size.x;
    }
}

void ParallaxBackground::LateUpdate() {
    if (!cameraTransform) return;
    // Where the camera is drawn: the background stays put on screen between physics steps.
    const engine::Vec3 camera = cameraTransform->drawnPosition();
    m_distanceX = camera.x - cameraStartPosition.x;
    m_distanceY = camera.y - cameraStartPosition.y;
    transform().SetPosition({camera.x, StartY, 0});
    // With a layer speed of 0.5, a parallaxSpeed of 0.1 and 20 units travelled, the offset is 1.
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i]) materials[i]->mainTextureOffset = {layerMoveSpeed[i] * parallaxSpeed * m_distanceX, 0};
    if (const engine::Camera* main = engine::Camera::main()) {
        const engine::WorldRect window = main->windowView();
        Cover(window.max.x - window.min.x);
    }
}

void ParallaxBackground::Cover(float width) {
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        engine::SpriteRenderer* layer = m_layers[i].get();
        if (!layer || layer->drawMode != engine::SpriteDrawMode::Tiled || !layer->sprite) continue;
        // Whole repeats on each side keep the image where it was.
        const float repeat = layer->sprite.size().x;
        // Starts from the width stored in Awake, not the current one, so repeated calls don't add
        // up and a narrower window shrinks the layer again. For a stored width of 10, a repeat of
        // 4 and a window of 15, 5 units are missing; that rounds up to one pair of repeats, giving
        // 10 + 8 = 18.
        const float missing = std::max(0.0f, width - m_authoredWidths[i]);
        layer->size.x = m_authoredWidths[i] + 2 * repeat * std::ceil(missing / (2 * repeat));
    }
}

void ParallaxBackground::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("cameraTransform", cameraTransform);
    fields.Read("layerMoveSpeed", layerMoveSpeed);
    fields.Read("parallaxSpeed", parallaxSpeed);
    fields.Read("StartY", StartY);
}
