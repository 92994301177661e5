#include "game/data/ContentCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/TextFormat.h"
#include "game/skill/Skill_104_RopeAction.h"

#include <array>
#include <string>

namespace {

std::string Number(float value) { return engine::FormatValue(value, "N2"); }

}  // namespace

// The rope's part of the content check: the hook flies straight up from the hero's hand, so a
// grapple point is of use only over ground it can be reached from.
void ContentCheck::CheckGrapplePoints(const engine::GameObject& built, const std::string& file) {
    using Rope = Skill_104_RopeAction;
    const int grapple = engine::LayerMask::NameToLayer("Grapple");
    const engine::LayerMask ground = engine::LayerMask::GetMask({"Ground"});
    for (const engine::BoxCollider2D* box : built.GetComponentsInChildren<engine::BoxCollider2D>()) {
        if (box->gameObject().layer != grapple) continue;
        // Its underside, where the hook catches it, as it stands in the room and in the world.
        const engine::Vec3 at = box->transform().position() - built.transform.position() +
                                engine::Vec3{box->offset().x, box->offset().y - box->size().y / 2, 0};
        const engine::Vec3 world = at + m_builtAt;
        std::array<engine::RaycastHit2D, 1> hit;
        const bool found =
            engine::Physics2D::Raycast({world.x, world.y}, {0, -1}, Rope::kHighestCatch, ground, hit) > 0;
        if (found && hit[0].distance >= Rope::kLowestCatch) continue;
        const std::string height = found ? "only " + Number(hit[0].distance) : "more than " + Number(Rope::kHighestCatch);
        Add(file, "the grapple point at (" + Number(at.x) + ", " + Number(at.y) + ") hangs " + height +
                      " units above the ground; the rope catches from " + Number(Rope::kLowestCatch) + " to " +
                      Number(Rope::kHighestCatch) + " units above the hero's feet");
    }
}
