#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// A solid contact as its receiver sees it: `collider` is the one touched, `otherCollider` the
// receiver's own. The normal points from the touched collider toward the receiver's (up for
// a body landing on the ground); an exit carries the values of the contact's beginning.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Vec2 point;
    Vec2 normal;
};

}  // namespace engine
