/*
 * Pushes the hero against its facing under the cast lock, then waits for the animation to report
 * the end. The cast calls SetConstraintsY(false) and the end event SetConstraintsY(true), so the
 * two must stay paired.
 */
#include "game/skill/Skill_106_BackDash.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/states/PlainCastingState.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

#include <cmath>

bool Skill_106_BackDash::Do_Initialized() {
    StateActiveSkill_BackDash::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
    return AbsSkill::Do_Initialized();
}

void Skill_106_BackDash::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    TakeCastLock();
    hero->SetConstraintsY(false);
    const engine::Vec3 look = hero->LookDirection();
    const float length = std::sqrt(look.x * look.x + look.y * look.y + look.z * look.z);
    // A look of almost no length gives a zero vector, so there is no division by zero and no push.
    // Looking along (-1, 0, 0) on the ground gives a force of (1500, 0).
    const engine::Vec2 n = length > 1e-5f ? engine::Vec2{look.x / length, look.y / length} : engine::Vec2{};
    if (hero->IsGrounded())
        hero->SetAddForce(n * -GROUND_PUSH, engine::ForceMode2D::Force);
    else
        hero->SetAddForce(n * -AIR_PUSH, engine::ForceMode2D::Impulse);
    hero->SetState(CharacterStates::MovementStates::Skill_BackDash);
    Managers::Sound().Play(EnumTypes::Sound::Effect, SKILL_SOUND, 1, 1);
}

void Skill_106_BackDash::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != EVENT_BACKSTEP && e.name != ActiveSkillState::EVENT_EXIT) return;
    // Released before the hero is looked up, so the lock comes back even without one.
    ReleaseCastLock();
    if (CharacterController* hero = Hero()) {
        hero->SetConstraintsY(true);
        hero->UpdateState();
    }
}
