/*
 * Only starts the door-out animation; nothing here ends the state.
 */
#include "game/character/states/StateGateOut.h"

#include "game/character/CharacterController.h"
#include "game/core/Hash.h"

void StateGateOut::OperateEnter() { m_Controller.SetAnimatorTrigger(Hash::Trigger_DoorOut); }
