/*
 * A cast takes the lock and puts the hero in the slash state, and that state's animation events
 * then turn the hero and finish the skill. The end event, the exit event and the state's exit
 * action all lead to EndSkill. The actions are static and keyed by this object, so what OnEnable
 * adds OnDisable must remove.
 */
#include "game/skill/Skill_105_ThreeStepSlash.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/states/StateActiveSkill_ThreeStepSlash.h"

using State = StateActiveSkill_ThreeStepSlash;

void Skill_105_ThreeStepSlash::OnEnable() {
    State::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
    State::ExitAction.Add(*this, [this] { EndSkill(); });
}

void Skill_105_ThreeStepSlash::OnDisable() {
    State::s_SpineEventAction.Remove(*this);
    State::ExitAction.Remove(*this);
}

void Skill_105_ThreeStepSlash::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    TakeCastLock();
    hero->SetState(CharacterStates::MovementStates::Skill_ThreeStepSlash);
}

void Skill_105_ThreeStepSlash::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    CharacterController* hero = Hero();
    if (!hero) return;
    if (e.name == EVENT_TURN_ATTACK_REVERSE)
        hero->Flip();
    else if (e.name == EVENT_TURN_ATTACK_END || e.name == ActiveSkillState::EVENT_EXIT)
        EndSkill();
}

void Skill_105_ThreeStepSlash::EndSkill() {
    // Ends once: the end event asks for the run, and leaving the slash for it comes back here.
    if (!ReleaseCastLock()) return;
    // The lock is already given back here, so the nested call stops at the check above, and a
    // missing hero cannot keep the lock taken.
    if (CharacterController* hero = Hero()) hero->SetState(CharacterStates::MovementStates::Moveing);
}
