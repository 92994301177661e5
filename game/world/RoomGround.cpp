#include "game/world/RoomGround.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include <array>

namespace {

constexpr float kAbove = 0.5f;    // the ray starts a little above the point, for a point authored on the ground
constexpr float kDepth = 1000.0f; // deeper than any room

}  // namespace

bool HasGroundBelow(engine::Vec3 point) {
    std::array<engine::RaycastHit2D, 1> hit;
    return engine::Physics2D::Raycast({point.x, point.y + kAbove}, {0, -1}, kAbove + kDepth,
                                      engine::LayerMask::GetMask({"Ground"}), hit) > 0;
}
