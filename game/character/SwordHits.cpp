/*
 * Finds the damage and knockback for a movement request in a constant table, with the plain swing
 * as the answer for a request that has no row.
 */
#include "game/character/SwordHit.h"

#include <algorithm>
#include <iterator>

// The sword's rules: the last step of the combo knocks back; the skills set their own damage.
namespace {

using CharacterStates::MovementStates;
using Knockback = SwordHit::Knockback;

constexpr SwordHit kPlainSwing{.request = MovementStates::Null, .damage = std::nullopt, .knockback = Knockback::No};

// Empty damage and 0 differ: the first means the hero's attack power, while the 0 of Skill_Defense
// is a set damage of nothing that still knocks back.
constexpr SwordHit kHits[] = {
    {.request = MovementStates::GroundAttack3nd, .damage = std::nullopt, .knockback = Knockback::Yes},
    {.request = MovementStates::ActiveSkil_1, .damage = 35, .knockback = Knockback::AsBefore},
    {.request = MovementStates::ActiveSkil_2, .damage = 30, .knockback = Knockback::AsBefore},
    {.request = MovementStates::Skill_ThreeStepSlash, .damage = 20, .knockback = Knockback::Yes},
    {.request = MovementStates::Skill_SpinningAttack, .damage = 15, .knockback = Knockback::WhileSpinning},
    {.request = MovementStates::Skill_Defense, .damage = 0, .knockback = Knockback::Yes},
};

}  // namespace

// The reference points to a static constant, so it stays valid after the call. The first match
// wins; GroundAttack2nd has no row and gets kPlainSwing, whose own request reads Null.
const SwordHit& SwordHit::In(MovementStates request) {
    const auto found = std::find_if(std::begin(kHits), std::end(kHits),
                                    [request](const SwordHit& hit) { return hit.request == request; });
    return found == std::end(kHits) ? kPlainSwing : *found;
}
