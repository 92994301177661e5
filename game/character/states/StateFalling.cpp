#include "game/character/states/StateFalling.h"

#include "game/character/CharacterController.h"
#include "game/core/Hash.h"

using MovementStates = CharacterStates::MovementStates;

void StateFalling::OperateEnter() { m_Controller.SetAnimatorTrigger(Hash::Trigger_JumpDown); }

void StateFalling::OperateUpdate() {
    const MovementStates before = m_Controller.PrevState();
    // A fall off a wall, or a fall asked for twice in a row, drops straight down.
    if (before != MovementStates::WallSliping && before != MovementStates::Falling) m_Controller.MoveMovement();
    if (m_Controller.SlideDownAWallAhead()) return;
    if (m_Controller.IsGrounded()) {
        m_Controller.SetState(MovementStates::Moveing);
        m_Controller.SwitchHitBox(false);
    }
}
