/*
 * Runs one skill swing whose variant depends on the state the hero came from, and hands back to
 * movement when the animation or the surroundings end it. Entry sets one of three flags together
 * with the matching trigger, each update follows that flag's branch, and exit clears the flags and
 * closes the hit box.
 */
#include "game/character/states/StateAttackSkill.h"

#include "game/character/CharacterController.h"
#include "game/core/Hash.h"
#include "game/core/UtilsEx.h"

using CharacterStates::MovementStates;

namespace {

constexpr float kAnimationEnd = 0.99f;

}  // namespace

void StateAttackSkill::OperateEnter() {
    switch (m_Controller.PrevState()) {
        case MovementStates::Jumping:
        case MovementStates::DoubleJumping:
        case MovementStates::Falling:
        case MovementStates::JumpAttack:
        case MovementStates::WallAttack:
            isJump = true;
            m_Controller.SetAnimatorTrigger(Hash::Trigger_JumpSkill);
            break;
        case MovementStates::Moveing:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
            isGround = true;
            m_Controller.SetAnimatorTrigger(Hash::Trigger_GroundSkill);
            break;
        case MovementStates::WallSliping:
            isSlip = true;
            m_Controller.SetAnimatorTrigger(Hash::Trigger_SlipSkill);
            break;
        default: break;
    }
}

void StateAttackSkill::OperateUpdate() {
    const engine::Animator* animator = m_Controller.Animator();
    if (isJump) {
        // Both probes hitting means a wall beside an airborne hero. The turn puts the wall at its
        // back, where the slide looks for it, and the return keeps the checks below from replacing
        // the slide.
        if (m_Controller.FrontRay && m_Controller.DownRay) {
            m_Controller.Flip();
            m_Controller.SetState(MovementStates::WallSliping);
            return;
        }
        if (UtilsEx::IsAnimationCompleteByHash(animator, Hash::Animator_JumpSkill, kAnimationEnd))
            m_Controller.SetState(MovementStates::Falling);
        // Tested after the animation, so if the swing ends in the update that lands, the run is
        // asked for last.
        if (m_Controller.IsGrounded()) {
            m_Controller.SetState(MovementStates::Moveing);
            m_Controller.SwitchHitBox(false);
        }
    } else if (isSlip) {
        if (UtilsEx::IsAnimationCompleteByHash(animator, Hash::Animator_SlipAttack, kAnimationEnd))
            m_Controller.SetState(MovementStates::WallSliping);
        if (m_Controller.IsGrounded()) m_Controller.SetState(MovementStates::Moveing);
    } else if (isGround) {
        if (UtilsEx::IsAnimationCompleteByHash(animator, Hash::Animator_GroundSkill, kAnimationEnd))
            m_Controller.SetState(m_Controller.DownRay ? MovementStates::Moveing : MovementStates::Falling);
    }
}

void StateAttackSkill::OperateExit() {
    m_Controller.SwitchHitBox(false);
    // A flag left set would steer the next swing: with isJump still true, a ground swing would
    // take the air branch.
    isJump = isGround = isSlip = false;
}
