/*
 * Three ways to step the camera towards its target, each reading the settings left by Setup. Each
 * Move covers the smoothed share of the remaining way, so the camera slows as it nears its goal;
 * they differ in how the goal is chosen and where the offset enters.
 */
#include "game/camera/CameraBoundary.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

#include <array>

namespace {

// A room narrower or lower than the view has min above max: the camera then holds still on
// the middle between the two, showing the room centred with equal margins on both sides.
float ClampToRoom(float value, float min, float max) {
    // Limits of 4 and 2 give 3. The test must come first, as std::clamp is undefined when min
    // exceeds max.
    return min > max ? (min + max) / 2 : std::clamp(value, min, max);
}

bool WallBeside(engine::Vec2 from, float distance, engine::LayerMask mask) {
    std::array<engine::RaycastHit2D, 1> hit;
    return engine::Physics2D::Raycast(from, {-1, 0}, distance, mask, hit) > 0 ||
           engine::Physics2D::Raycast(from, {1, 0}, distance, mask, hit) > 0;
}

}  // namespace

void CameraNoneBoundary::Move() {
    const float s = Smoothing();
    const engine::Vec3 c = _camera->position();
    const engine::Vec3 t = _target->position();
    _camera->SetPosition({_offset.x + c.x + (t.x - c.x) * s, _offset.y + c.y + (t.y - c.y) * s, _offset.z + c.z});
}

void CameraRectangleBoundary::Move() {
    const float s = Smoothing();
    const engine::Vec3 c = _camera->position();
    const engine::Vec3 t = _target->position();
    // The limits hold the target, not the sum, so the offset can carry the camera past them.
    const float goalX = ClampToRoom(t.x, _minCameraBoundary.x, _maxCameraBoundary.x) + _offset.x;
    const float goalY = ClampToRoom(t.y, _minCameraBoundary.y, _maxCameraBoundary.y) + _offset.y;
    _camera->SetPosition({c.x + (goalX - c.x) * s, c.y + (goalY - c.y) * s, c.z + _offset.z * s});
}

void CameraTileBoundary::Move() {
    const float s = Smoothing();
    const engine::Vec3 c = _camera->position();
    const engine::Vec3 t = _target->position();
    // Taking the camera's own x as the goal makes this step zero, which holds it still on that
    // axis.
    const float goalX = WallBeside(t.xy(), _sideRayDistance, _layerMask) ? c.x : t.x + _offset.x;
    const float goalY = WallBeside(t.xy(), _updownRayDistance, _layerMask) ? c.y : t.y + _offset.y;
    _camera->SetPosition({c.x + (goalX - c.x) * s, c.y + (goalY - c.y) * s, c.z});
}
