#include "game/character/states/StateJumping.h"

#include "game/character/CharacterController.h"
#include "game/core/Hash.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

using MovementStates = CharacterStates::MovementStates;

void StateJumping::OperateEnter() {
    EnterAction.Invoke();
    _isHighest = false;
    m_Controller.SetAnimatorTrigger(Hash::Trigger_JumpUp);
    Jumping();
}

void StateJumping::Jumping() {
    SoundManager& sound = Managers::Sound();
    sound.Stop(EnumTypes::Sound::EffectLoop);
    if (m_Controller.JumpCount() == 1) {
        m_Controller.JumpingToSecond();
        sound.Play(EnumTypes::Sound::PlayerMovement, JUMP_2_SOUND, 1, 1);
    } else if (m_Controller.JumpCount() == 0) {
        m_Controller.JumpingToFirst();
        sound.Play(EnumTypes::Sound::PlayerMovement, JUMP_1_SOUND, 1, 1);
    }
    m_Controller.SetJumpCount(m_Controller.JumpCount() + 1);
}

void StateJumping::OperateUpdate() {
    m_Controller.MoveMovement();
    if (m_Controller.SlideDownAWallAhead()) return;
    if (m_Controller.IsFalling() || _isHighest) {
        if (_isHighest) {
            // Once: asked again in a second step of the same frame, the fall would take itself
            // for a fall off a wall and stop running, so a slow frame rate would shorten jumps.
            if (m_Controller.CurrentMovementState() != MovementStates::Falling)
                m_Controller.SetState(MovementStates::Falling);
        } else {
            _isHighest = true;
            m_Controller.SetAnimatorTrigger(Hash::Trigger_JumpMiddle);
        }
    }
    if (m_Controller.IsGrounded()) {
        Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, JUMP_LANDING_SOUND, 1, 1);
        m_Controller.SetState(MovementStates::Moveing);
    }
}
