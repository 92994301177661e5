/*
 * Forwards game code's static calls to the running engine's PhysicsQueries, passing the arguments
 * and the result span through unchanged.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"

namespace engine {

namespace {
// Looked up on each call, not cached, so the queries go to whichever engine is current at that
// moment.
PhysicsQueries& Queries() { return Engine::Current().physics().queries(); }
}  // namespace

int Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results) {
    return Queries().Raycast(origin, direction, distance, mask, results);
}

int Physics2D::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                       std::span<RaycastHit2D> results) {
    return Queries().BoxCast(center, size, angle, direction, distance, mask, results);
}

int Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, std::span<Collider2D*> results) {
    return Queries().OverlapBox(center, size, angle, mask, results);
}

}  // namespace engine
