/*
 * Runs the spin on a clock of its own: UseSkill resets it, FixedUpdate advances it and moves the
 * hero, and EndSkill undoes what the cast set. The end comes from the clock or from the
 * animation's exit event, whichever is first, with m_UseSkill marking a spin in progress.
 */
#include "game/skill/Skill_107_SpinningAttack.h"

#include "engine/anim/Event.h"
#include "engine/core/Time.h"
#include "game/character/CharacterController.h"
#include "game/character/states/PlainCastingState.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

bool Skill_107_SpinningAttack::Do_Initialized() {
    StateActiveSkill_SpinningAttack::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) {
        OnSpineEvent(t, e);
    });
    return AbsSkill::Do_Initialized();
}

void Skill_107_SpinningAttack::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    hero->State.Isinvincibility = true;
    TakeCastLock();
    accumTime = 0;
    m_UseSkill = true;
    hero->SetState(CharacterStates::MovementStates::Skill_SpinningAttack);
    Managers::Sound().Play(EnumTypes::Sound::Effect, SKILL_SOUND, 1, 1);
}

void Skill_107_SpinningAttack::FixedUpdate() {
    if (!m_UseSkill) return;
    CharacterController* hero = Hero();
    if (!hero) return;
    // The time is tested before the step is added, so a new spin moves at least once. With 0.02 s
    // steps the knockback flag comes on after about 75 of them and the spin ends after about 100.
    if (accumTime >= SPIN_SECONDS) return EndSkill();
    if (accumTime >= KNOCKBACK_FROM) hero->State.SpinningAttack = true;
    // Turning before the move makes this same step lead away from the wall.
    if (hero->IsFrontWall()) hero->Flip();
    accumTime += engine::Time::fixedDeltaTime;
    hero->MoveMovement(SPIN_SPEED);
}

void Skill_107_SpinningAttack::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name == ActiveSkillState::EVENT_EXIT && m_UseSkill) EndSkill();
}

void Skill_107_SpinningAttack::EndSkill() {
    // Cleared before the state changes, so an exit event arriving during that change does not end
    // the skill a second time.
    m_UseSkill = false;
    ReleaseCastLock();
    CharacterController* hero = Hero();
    if (!hero) return;
    hero->State.Isinvincibility = false;
    hero->State.SpinningAttack = false;
    hero->SetState(CharacterStates::MovementStates::Moveing);
}
