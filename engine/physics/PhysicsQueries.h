#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <span>
#include <vector>

class b2World;

namespace engine {

class Collider2D;

// Ray and box casts into the physics world. Each fills `results` with at most its size of
// hits, one per collider, nearest first, and returns how many; a cast that hits nothing
// leaves `results` untouched. Triggers are hit like solids (RaycastHit2D::collider tells
// which). A cast that starts inside a collider hits it at distance 0. Queries see the
// colliders where the last physics step (or a change made through them since) left them.
// Angles are in degrees; the scratch space is kept, so a query allocates nothing once warm.
class PhysicsQueries {
public:
    explicit PhysicsQueries(b2World& world) : m_world(world) {}

    int Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results);
    int BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                std::span<RaycastHit2D> results);
    // The colliders overlapping the box.
    int OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, std::span<Collider2D*> results);

private:
    void CollectBox(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask);
    // Sorts the hits found nearest first, keeps each collider's nearest; returns how many fit.
    int Nearest(std::size_t capacity);

    b2World& m_world;
    std::vector<RaycastHit2D> m_found;
};

}  // namespace engine
