#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>

namespace engine {
class Transform;
}

// One way for the camera to follow its target, moved once per physics step. The controller
// hands it the camera, the target and the settings again before every move, so that a new
// room's limits apply at once; Move is only called after Setup.
class ICameraBoundary {
public:
    virtual ~ICameraBoundary() = default;

    void Setup(engine::Transform& camera, engine::Transform& target, float smoothing, engine::Vec3 offset,
               float sideRayDistance, float updownRayDistance, engine::LayerMask mask,
               engine::Vec3 minCameraBoundary, engine::Vec3 maxCameraBoundary) {
        _camera = &camera;
        _target = &target;
        _smoothing = smoothing;
        _offset = offset;
        _sideRayDistance = sideRayDistance;
        _updownRayDistance = updownRayDistance;
        _layerMask = mask;
        _minCameraBoundary = minCameraBoundary;
        _maxCameraBoundary = maxCameraBoundary;
    }

    virtual void Move() = 0;

protected:
    // The share of the remaining way covered in one step: above 1 it would overshoot, below 0
    // it would back away.
    float Smoothing() const { return std::clamp(_smoothing, 0.0f, 1.0f); }

    engine::Transform* _camera = nullptr;
    engine::Transform* _target = nullptr;
    float _smoothing = 0;
    float _sideRayDistance = 0;
    float _updownRayDistance = 0;
    engine::Vec3 _offset;
    engine::Vec3 _minCameraBoundary;
    engine::Vec3 _maxCameraBoundary;
    engine::LayerMask _layerMask;
};

// Follows freely. The offset is added on top of every step, so the camera comes to rest at
// target + offset / smoothing rather than at target + offset.
class CameraNoneBoundary final : public ICameraBoundary {
public:
    void Move() override;
};

// Follows the target held inside the room's limits, plus the offset. In a room narrower (or
// lower) than the view the limits cross, and the camera stays centred between them.
class CameraRectangleBoundary final : public ICameraBoundary {
public:
    void Move() override;
};

// Stops following sideways while a wall is within the side rays of the target, and up and
// down while a wall is within the second, shorter pair (also cast sideways).
class CameraTileBoundary final : public ICameraBoundary {
public:
    void Move() override;
};
