#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/character/RaycastHit2DEx.h"
#include "game/core/EnumTypes.h"

#include <array>
#include <optional>

// The hero's probes of the level, taken every physics step: rays ahead for a wall, a box under
// the feet for ground, a box behind for the wall being slid down. The hero faces the way the x
// scale of this component's object says. Every cast writes into one buffer kept with the
// component, so the probes allocate nothing; each hero has its own.
class CharacterRaycastSystem final : public engine::Component {
public:
    // Three rays ahead (upper, middle, lower) into the shared buffer. A ray that misses leaves
    // the buffer as it was, so the lowest ray that hit anything is the one reported.
    std::optional<RaycastHit2DEx> ShotFrontBoxRayCast();
    std::optional<RaycastHit2DEx> ShotDownBoxRayCast();
    std::optional<RaycastHit2DEx> ShotBackBoxRayCast();
    // The box where it stands (the direction plays no part).
    std::optional<RaycastHit2DEx> BoxCastUpdate(engine::Vec3 vOrigin, engine::Vec3 vDirection, engine::Vec2 boxSize);
    // Takes the buffer's first hit as the last hit found, solid or trigger.
    void CheckTriggerOrCollision();

    // Moves the front rays (origin; length and vertical spread) or the ground box (origin and
    // size). The back box stays as authored.
    void SetFrontRaySetting(EnumTypes::RayDirection rayDirection, engine::Transform& rayTransform, engine::Vec2 raySize);
    // A switched-off probe sees nothing and casts nothing.
    void SetIgnoreRay(bool ignore, EnumTypes::RayDirection rayDirection);

    struct Probe {
        engine::Vec3 origin;  // where it casts from now
        engine::Vec2 size;    // for the front rays: their length and their vertical spread
    };
    Probe ProbeOf(EnumTypes::RayDirection rayDirection) const;

    // _frontRayTransform, _downRayTransform, _backRayTransform (references; a missing one is
    // reported), _layerMask, _frontRaySize, _backRayBoxSize, _downRayBoxSize
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    bool Ignored(EnumTypes::RayDirection direction) const { return _ignore[static_cast<std::size_t>(direction)]; }
    // Faces the way the x scale says and keeps it in _dirVec.
    engine::Vec2 Face();
    // Where a probe stands; the hero itself when its transform is missing.
    engine::Vec3 Origin(const engine::Weak<engine::Transform>& probe) const;
    std::optional<RaycastHit2DEx> Result(int hits);

    engine::Weak<engine::Transform> _frontRayTransform;
    engine::Weak<engine::Transform> _downRayTransform;
    engine::Weak<engine::Transform> _backRayTransform;
    engine::LayerMask _layerMask;
    std::array<bool, 3> _ignore{};  // by RayDirection
    engine::Vec2 _frontRaySize;
    engine::Vec2 _backRayBoxSize;
    engine::Vec2 _downRayBoxSize;
    engine::Vec3 _dirVec{1, 0, 0};
    std::array<engine::RaycastHit2D, 5> _raycastHit2DArray{};
    RaycastHit2DEx _RayCastHit;
};
