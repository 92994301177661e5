#pragma once

#include "engine/physics/RaycastHit2D.h"
#include "game/core/EnumTypes.h"

// What one of the hero's probes found, and whether it is a solid or a trigger.
struct RaycastHit2DEx {
    engine::RaycastHit2D rayHit;
    EnumTypes::CollisionType collisionType = EnumTypes::CollisionType::None;
};
