#pragma once

#include "engine/physics/PhysicsQueries.h"

#include <limits>

namespace engine {

// The running engine's physics queries, as game code calls them (see PhysicsQueries).
struct Physics2D {
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    static int Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results);
    static int BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                       std::span<RaycastHit2D> results);
    static int OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, std::span<Collider2D*> results);
};

}  // namespace engine
