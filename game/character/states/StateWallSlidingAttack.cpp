/*
 * Plays a slash during a wall slide while keeping the slide's gravity and slip velocity, then
 * returns to the slide when the swing ends or to the run on landing. Animation events switch the
 * hit box, and exit turns it off in case the hide event never came.
 */
#include "game/character/states/StateWallSlidingAttack.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/HeroTuning.h"
#include "game/core/Hash.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilsEx.h"

using MovementStates = CharacterStates::MovementStates;

void StateWallSlidingAttack::OperateEnter() {
    Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, ATTACK_SOUND, 1, 1);
    m_Controller.StartSwing(Hash::Trigger_WallSlipAttack);
    // Leaving StateWallSliding resets the gravity, so the slide's scale has to be set again.
    m_Controller.WallSlipGravityScale();
}

void StateWallSlidingAttack::OperateUpdate() {
    if (UtilsEx::IsAnimationCompleteByHash(m_Controller.Animator(), Hash::Animator_SlipAttack, HeroTuning::kSwingEnd))
        m_Controller.SetState(MovementStates::WallSliping);
    else if (m_Controller.IsGrounded())
        m_Controller.SetState(MovementStates::Moveing);
    else
        m_Controller.SetSlipVelocity();
}

void StateWallSlidingAttack::OperateExit() {
    m_Controller.SwitchHitBox(false);
    // Relies on the current movement state already naming the next one when exit runs. Going back
    // to the slide must keep its gravity, since StateWallSliding does not set it after a wall
    // attack.
    if (m_Controller.CurrentMovementState() == MovementStates::WallSliping)
        m_Controller.WallSlipGravityScale();
    else
        m_Controller.ResetGravityScale();
}

void StateWallSlidingAttack::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name == EVENT_SLIP_ATTACK_SHOW) m_Controller.SwitchHitBox(true);
    else if (e.name == EVENT_SLIP_ATTACK_HIDE) m_Controller.SwitchHitBox(false);
}
