/*
 * Works out the rope press from the hero's snapshot alone plus one running total, the time on the
 * rope. While the hero hangs, Decide adds up that time and looks for the top of the forward swing;
 * in other states it sets the total back to zero and, if the hero is running, checks that a
 * grapple point is overhead and the hook is at rest. Decide therefore has to be called every
 * frame, with the real time passed, for the limits on the swing to hold.
 */
#include "game/autoplay/RopeSwing.h"

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "game/character/CharacterSnapshot.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/skill/Skill_104_RopeAction.h"
#include "game/skill/Skill_Comp.h"
#include "game/ui/UI_GameScene.h"

#include <array>

namespace {

using MovementStates = CharacterStates::MovementStates;
constexpr int kRopeSkill = 104;
constexpr float kMinHang = 0.2f;      // seconds on the rope before letting go at the top of a swing

const Skill_104_RopeAction* Rope() {
    return engine::Engine::Current().world().FindObjectOfType<Skill_104_RopeAction>();
}

}  // namespace

RopeSwing::RopeSwing(std::string_view button) : m_button(button), m_grapple(engine::LayerMask::GetMask({"Grapple"})) {}

std::string_view RopeSwing::ButtonOfRope() {
    const std::vector<int>& equipped = Managers::Game().EquippedSkills();
    const auto holds = [&](int slot) {
        // The equipped list may be shorter than the slot number, so the length is checked before
        // the element is read.
        return slot < static_cast<int>(equipped.size()) && equipped[static_cast<std::size_t>(slot)] == kRopeSkill;
    };
    if (holds(UI_GameScene::ACTIVE_SKILL_1_SLOT_NUMBER)) return "Skill1";
    if (holds(UI_GameScene::ACTIVE_SKILL_2_SLOT_NUMBER)) return "Skill2";
    return {};
}

RopeSwing::Press RopeSwing::Decide(const CharacterSnapshot& hero, float seconds) {
    if (m_button.empty()) return Press::None;
    if (hero.state == MovementStates::Skill_Hanging) {
        const Skill_104_RopeAction* rope = Rope();
        // Once another movement is requested, or the rope no longer grapples, nothing is pressed,
        // so a jump already asked for is not pressed again.
        if (hero.requested != MovementStates::Skill_Hanging || !rope || !rope->isGrappling) return Press::None;
        m_hanging += seconds;
        // The top of the forward swing: ahead of the hook, no longer rising.
        const bool ahead = (hero.position.x - rope->transform().position().x) * hero.facing > 0;
        // Multiplying by the facing makes "ahead" work both ways: with the hook at x 5 and the
        // hero at x 4 facing -1, (4 - 5) * -1 = 1, which is ahead.
        const bool top = m_hanging >= kMinHang && ahead && hero.velocity.y <= 0;
        return top || m_hanging >= kLongestHang ? Press::Jump : Press::None;
    }
    m_hanging = 0;
    const bool running = hero.state == MovementStates::Moveing && hero.requested == MovementStates::Moveing &&
                         hero.flags.Moveing;
    if (!running || !Skill_Comp::s_IsCastable || !GrappleAbove(hero)) return Press::None;
    // A hook still on its way back is not thrown again.
    const Skill_104_RopeAction* rope = Rope();
    using Phase = Skill_104_RopeAction::RopeActionState;
    // With no rope object in the world there is no hook to wait for, so that counts as ready.
    const bool ready = !rope || rope->m_RopeActionState == Phase::Ready || rope->m_RopeActionState == Phase::HangOn;
    return ready ? Press::Rope : Press::None;
}

bool RopeSwing::GrappleAbove(const CharacterSnapshot& hero) const {
    // The hook's own way: straight up from the hero, through the heights where it catches.
    using Rope = Skill_104_RopeAction;
    std::array<engine::RaycastHit2D, 1> found;
    // The ray starts at the lowest catch height and is only as long as the span up to the highest,
    // so nearer and farther points are not found.
    return engine::Physics2D::Raycast({hero.position.x, hero.position.y + Rope::kLowestCatch}, {0, 1},
                                      Rope::kHighestCatch - Rope::kLowestCatch, m_grapple, found) > 0;
}
