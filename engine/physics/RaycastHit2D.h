#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// What a ray or box cast found. A cast that starts inside a collider finds it at distance 0,
// with the normal facing back along the cast.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;         // of the surface hit, facing the caster
    float distance = 0;  // along the cast
    float fraction = 0;  // distance / cast length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
