/*
 * Each Shot method checks its ignore switch, refreshes the facing, casts into the shared buffer
 * and hands the hit count to Result. Result turns a count of zero into an empty optional;
 * otherwise CheckTriggerOrCollision copies the first buffer entry and classifies it. Because the
 * next cast reuses the buffer, a hit has to be taken out before another probe runs.
 */
#include "game/character/CharacterRaycastSystem.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <utility>

using EnumTypes::CollisionType;
using EnumTypes::RayDirection;

std::optional<RaycastHit2DEx> CharacterRaycastSystem::ShotFrontBoxRayCast() {
    if (Ignored(RayDirection::Front)) return std::nullopt;
    const engine::Vec2 direction = Face();
    const engine::Vec3 p = Origin(_frontRayTransform);
    const float half = _frontRaySize.y * 0.5f;
    int hits = 0;
    // Here _frontRaySize.y is the full spread: a size of (0.5, 1.2) casts rays 0.5 long at heights
    // +0.6, 0 and -0.6 around the probe.
    for (const float dy : {half, 0.0f, -half})
        hits += engine::Physics2D::Raycast({p.x, p.y + dy}, direction, _frontRaySize.x, _layerMask, _raycastHit2DArray);
    // The counts are added only to tell a hit from a miss; the sum does not say how many buffer
    // entries are valid.
    return Result(hits);
}

std::optional<RaycastHit2DEx> CharacterRaycastSystem::ShotDownBoxRayCast() {
    if (Ignored(RayDirection::Down)) return std::nullopt;
    Face();
    return BoxCastUpdate(Origin(_downRayTransform), {0, -1, 0}, _downRayBoxSize);
}

std::optional<RaycastHit2DEx> CharacterRaycastSystem::ShotBackBoxRayCast() {
    if (Ignored(RayDirection::Back)) return std::nullopt;
    // Must come before the next line, which reads the _dirVec that Face updates.
    Face();
    return BoxCastUpdate(Origin(_backRayTransform), _dirVec, _backRayBoxSize);
}

std::optional<RaycastHit2DEx> CharacterRaycastSystem::BoxCastUpdate(engine::Vec3 vOrigin, engine::Vec3 vDirection,
                                                                    engine::Vec2 boxSize) {
    // Angle and distance are both 0, so the box is tested where it stands. Reaching further takes
    // a larger box or a moved origin.
    return Result(engine::Physics2D::BoxCast(vOrigin.xy(), boxSize, 0, vDirection.xy(), 0, _layerMask,
                                             _raycastHit2DArray));
}

void CharacterRaycastSystem::CheckTriggerOrCollision() {
    // Valid only after a cast that hit something, since a miss can leave an older hit in the
    // buffer; Result checks the count first.
    _RayCastHit.rayHit = _raycastHit2DArray[0];
    // An entry without a collider is classed as Collision.
    _RayCastHit.collisionType = _RayCastHit.rayHit.collider && _RayCastHit.rayHit.collider->isTrigger()
                                    ? CollisionType::Trigger
                                    : CollisionType::Collision;
}

void CharacterRaycastSystem::SetFrontRaySetting(RayDirection rayDirection, engine::Transform& rayTransform,
                                                engine::Vec2 raySize) {
    switch (rayDirection) {
        case RayDirection::Front:
            _frontRayTransform = &rayTransform;
            _frontRaySize = raySize;
            break;
        case RayDirection::Down:
            _downRayTransform = &rayTransform;
            _downRayBoxSize = raySize;
            break;
        case RayDirection::Back:
            break;
    }
}

void CharacterRaycastSystem::SetIgnoreRay(bool ignore, RayDirection rayDirection) {
    // The enum value is the index, so a new RayDirection would need a larger _ignore array.
    _ignore[static_cast<std::size_t>(rayDirection)] = ignore;
}

void CharacterRaycastSystem::ReadFields(const engine::TemplateFields& fields) {
    for (const auto& [key, probe] : {std::pair{"_frontRayTransform", &_frontRayTransform},
                                     std::pair{"_downRayTransform", &_downRayTransform},
                                     std::pair{"_backRayTransform", &_backRayTransform}}) {
        if (!fields.Has(key))
            engine::Engine::Current().logger().Error("CharacterRaycastSystem on \"" + gameObject().name + "\": " + key +
                                                     " is missing; that probe casts from the hero itself");
        // The read runs even after the error is logged, so one missing probe does not stop the
        // other fields from loading.
        fields.Read(key, *probe);
    }
    fields.Read("_layerMask", _layerMask);
    fields.Read("_frontRaySize", _frontRaySize);
    fields.Read("_backRayBoxSize", _backRayBoxSize);
    fields.Read("_downRayBoxSize", _downRayBoxSize);
}

// Reports where a probe stands now without casting, and takes no account of the ignore switches.
CharacterRaycastSystem::Probe CharacterRaycastSystem::ProbeOf(RayDirection rayDirection) const {
    switch (rayDirection) {
        case RayDirection::Front: return {Origin(_frontRayTransform), _frontRaySize};
        case RayDirection::Down: return {Origin(_downRayTransform), _downRayBoxSize};
        case RayDirection::Back: return {Origin(_backRayTransform), _backRayBoxSize};
    }
    return {};
}

engine::Vec2 CharacterRaycastSystem::Face() {
    // Keeps only the sign of the scale, so a hero scaled to -0.8 still gets a unit direction of
    // -1. A scale of exactly 0 counts as facing left.
    _dirVec = {transform().localScale.x > 0 ? 1.0f : -1.0f, 0, 0};
    return _dirVec.xy();
}

engine::Vec3 CharacterRaycastSystem::Origin(const engine::Weak<engine::Transform>& probe) const {
    // The weak reference is tested on each call, so a probe transform destroyed later also falls
    // back to the hero's own position.
    return probe ? probe->position() : transform().position();
}

std::optional<RaycastHit2DEx> CharacterRaycastSystem::Result(int hits) {
    if (hits == 0) {
        // Only the type is reset on a miss; _RayCastHit.rayHit still holds the previous hit, so
        // callers should rely on the returned optional.
        _RayCastHit.collisionType = CollisionType::None;
        return std::nullopt;
    }
    CheckTriggerOrCollision();
    return _RayCastHit;
}
