/*
 * Starts the running sound and animation, then lets the wall and ground probes decide at each
 * update whether the hero turns, runs on, slides or falls.
 */
#include "game/character/states/StateMoveing.h"

#include "game/character/CharacterController.h"
#include "game/core/Hash.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

using MovementStates = CharacterStates::MovementStates;

void StateMoveing::OperateEnter() {
    Managers::Sound().Play(EnumTypes::Sound::EffectLoop, MOVE_SOUND, 1, 1);
    m_Controller.SetAnimatorTrigger(Hash::Trigger_Move);
}

void StateMoveing::OperateUpdate() {
    if (m_Controller.IsFrontWall()) {
        m_Controller.Flip();
        // On the ground the turn is enough and the run goes on. In the air the turn has put the
        // wall behind the hero, as the slide needs.
        if (!m_Controller.IsGrounded()) m_Controller.SetState(MovementStates::WallSliping);
    } else if (m_Controller.DownRay) {
        m_Controller.MoveMovement();
    } else {
        m_Controller.SetState(MovementStates::Falling);
    }
}
