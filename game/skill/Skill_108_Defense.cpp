/*
 * A cast takes the lock and enters the guard state, which lasts until the animation sends its end
 * or exit event.
 */
#include "game/skill/Skill_108_Defense.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/states/PlainCastingState.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

bool Skill_108_Defense::Do_Initialized() {
    StateActiveSkill_Defense::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
    return AbsSkill::Do_Initialized();
}

void Skill_108_Defense::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    TakeCastLock();
    m_UseSkill = true;
    hero->SetState(CharacterStates::MovementStates::Skill_Defense);
    Managers::Sound().Play(EnumTypes::Sound::Effect, SKILL_SOUND, 1, 1);
}

void Skill_108_Defense::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != EVENT_SKILL_END && e.name != ActiveSkillState::EVENT_EXIT) return;
    // Either event may come first, or both may come. The first gives the lock back and sends the
    // hero on; a later one finds no lock to release and stops, so it cannot override what the hero
    // does by then.
    if (!ReleaseCastLock()) return;
    m_UseSkill = false;
    if (CharacterController* hero = Hero()) hero->SetState(CharacterStates::MovementStates::Moveing);
}
