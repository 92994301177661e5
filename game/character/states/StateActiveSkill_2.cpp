/*
 * Chooses the ground or jump animation on entry, holds out the hit box, and hands the hero back to
 * a movement state one frame after the animation completes.
 */
#include "game/character/states/StateActiveSkill_2.h"

#include "game/character/CharacterRaycastSystem.h"
#include "game/core/UtilsEx.h"

using CharacterStates::MovementStates;

namespace {

constexpr float kAnimationEnd = 0.99f;  // normalised time at which the state goes back to movement

}  // namespace

void StateActiveSkill_2::OperateEnter() {
    triggerActiveSkill = m_Controller.IsGrounded() ? TRIGGER_GROUND : TRIGGER_JUMP;
    // The row's trigger is 0, so the hash made here is sent instead; OperateUpdate waits for the
    // same hash.
    animaitonHash = engine::StringToHash(triggerActiveSkill);
    m_ReturnScheduled = false;
    m_Controller.SetAnimatorTrigger(animaitonHash);
    HoldOutHitBox();
}

void StateActiveSkill_2::OperateUpdate() {
    // The flag keeps later updates from scheduling the change again during the one-frame wait.
    if (m_ReturnScheduled || !UtilsEx::IsAnimationCompleteByHash(m_Controller.Animator(), animaitonHash, kAnimationEnd))
        return;
    m_ReturnScheduled = true;
    const MovementStates next = MovementAfterwards();
    // The hero may be gone when the callback runs, so it holds a weak reference; the next state
    // was already chosen above.
    engine::Weak<CharacterController> hero(&m_Controller);
    UtilsEx::TimerCommon::CallWaitForOneFrame([hero, next] {
        if (hero) hero->SetState(next);
    });
}

MovementStates StateActiveSkill_2::MovementAfterwards() const {
    if (m_Controller.IsGrounded()) {
        // On the ground, a hero that came from a wall slide or wall attack returns to the slide.
        const MovementStates before = m_Controller.PrevState();
        return before == MovementStates::WallSliping || before == MovementStates::WallAttack ? MovementStates::WallSliping
                                                                                            : MovementStates::Moveing;
    }
    CharacterRaycastSystem* probes = m_Controller.RaycastSystem();
    // In the air, the slide needs a hit from the back probe; without a probe system the hero
    // falls.
    return probes && probes->ShotBackBoxRayCast() ? MovementStates::WallSliping : MovementStates::Falling;
}

void StateActiveSkill_2::OperateExit() {
    m_Controller.CurrentStates.erase(State());
    m_Controller.SwitchHitBox(false);
    m_Controller.ResetJumpCount();
    m_Controller.ResetGravityScale();
    // Sent last, so the skill hears of the exit after the hit box, jump count and gravity are
    // reset.
    SendExit();
}
