/*
 * Keeps the Dead mark among the hero's current states for exactly as long as this state lasts, and
 * on entry plays the death animation and hides the status bar.
 */
#include "game/character/states/StateDead.h"

#include "game/character/CharacterController.h"
#include "game/character/StatusBar.h"
#include "game/core/Hash.h"

void StateDead::OperateEnter() {
    m_Controller.CurrentStates.insert(CharacterStates::CharacterState::Dead);
    m_Controller.SetAnimatorTrigger(Hash::Trigger_Dead);
    if (StatusBar* bar = m_Controller.GetStatusBar()) bar->HideStatusBar();
}

void StateDead::OperateExit() { m_Controller.CurrentStates.erase(CharacterStates::CharacterState::Dead); }
