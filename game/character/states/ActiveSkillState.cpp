/*
 * Carries out what a casting state's row describes on entering and leaving, and relays animation
 * events to the listeners.
 */
#include "game/character/states/ActiveSkillState.h"

#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

void ActiveSkillState::OperateEnter() {
    m_Controller.CurrentStates.insert(m_Row.tag);
    m_Controller.SetAnimatorTrigger(m_Row.trigger);
    if (!m_Row.sound.empty()) Managers::Sound().Play(EnumTypes::Sound::Effect, m_Row.sound, 1, 1);
    HoldOutHitBox();
    if (m_Enter) m_Enter->Invoke();
}

// The tag and hit box are cleared before the listeners are told, so a listener finds the hero
// already out of the skill.
void ActiveSkillState::OperateExit() {
    m_Controller.CurrentStates.erase(m_Row.tag);
    m_Controller.SwitchHitBox(false);
    if (m_Row.sendsExit) SendExit();
    if (m_Exit) m_Exit->Invoke();
}

void ActiveSkillState::OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) {
    if (m_Events) m_Events->Invoke(trackEntry, e);
}

void ActiveSkillState::HoldOutHitBox() {
    if (!m_Row.hitBox) return;
    m_Controller.SetAttackCollider(*m_Row.hitBox);
    m_Controller.SwitchHitBox(true);
}

void ActiveSkillState::SendExit() {
    // This event has no track entry: listeners must expect null here.
    if (m_Events) m_Events->Invoke(nullptr, engine::Event{std::string(EVENT_EXIT), 0});
}
