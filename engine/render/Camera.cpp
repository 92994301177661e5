/*
 * Converts between world units, reference pixels and window pixels through one mapping, built anew
 * from the camera's size and position on each call. ScreenLayout handles the step between
 * reference and window. Enabling and disabling add the camera to the renderer's list and remove
 * it.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() { return Engine::Current().renderer().mainCamera(); }

AxisMapping Camera::WorldToReference() const {
    // With size 5 and a height of 1280 this is 128 pixels a unit. A camera at (1, 2) then gets
    // offsets 232 and 896, which put that point at the picture's centre, (360, 640). The size must
    // not be zero.
    const float pixelsPerUnit = ScreenLayout::kReferenceHeight / (2 * orthographicSize);
    const Vec3 centre = transform().drawnPosition();
    return {{pixelsPerUnit, -pixelsPerUnit},
            {ScreenLayout::kReferenceWidth / 2 - centre.x * pixelsPerUnit,
             ScreenLayout::kReferenceHeight / 2 + centre.y * pixelsPerUnit}};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, const ScreenLayout& layout) const {
    return layout.ReferenceToScreen(WorldToReference().Apply(world.xy()));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, const ScreenLayout& layout) const {
    const Vec2 world = WorldToReference().Invert(layout.ScreenToReference(screen));
    return {world.x, world.y, transform().position().z};
}

WorldRect Camera::view() const {
    const AxisMapping toReference = WorldToReference();
    const Vec2 topLeft = toReference.Invert({0, 0});
    const Vec2 bottomRight = toReference.Invert({ScreenLayout::kReferenceWidth, ScreenLayout::kReferenceHeight});
    // Reference y runs down and world y up, so the lower corner takes its y from the bottom right.
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

WorldRect Camera::windowView() const {
    const RenderDevice& device = Engine::Current().renderDevice();
    const ScreenLayout layout(device.width(), device.height());
    const Vec3 topLeft = ScreenToWorldPoint({0, 0}, layout);
    // Window corners inside the bars map to reference points outside the picture, which widens the
    // result beyond view().
    const Vec3 bottomRight = ScreenToWorldPoint(
        {static_cast<float>(layout.screenWidth()), static_cast<float>(layout.screenHeight())}, layout);
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

void Camera::ReadFields(const TemplateFields& fields) {
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { Engine::Current().renderer().AddCamera(*this); }

void Camera::OnDisable() { Engine::Current().renderer().RemoveCamera(*this); }

}  // namespace engine
