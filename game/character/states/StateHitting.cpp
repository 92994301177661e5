/*
 * Throws the hero back when hit and waits for a wall or the ground to give control back to
 * movement. Entry raises the Knockback flag, applies the impulse and then tells the listeners;
 * exit lowers the flag, removes the Hit mark and tells the exit listeners.
 */
#include "game/character/states/StateHitting.h"

#include "game/character/CharacterController.h"
#include "game/core/Hash.h"
#include "game/core/UtilsEx.h"

#include <cmath>

using MovementStates = CharacterStates::MovementStates;

StateHitting::StateHitting(CharacterController& controller)
    : IState(CharacterStates::CharacterState::Hit), m_Controller(controller) {
    // Both lists are static, so building the state for a new hero drops the listeners of the
    // earlier one.
    OnEnterAction = {};
    OnExitAction = {};
}

void StateHitting::OperateEnter() {
    m_Controller.SetAnimatorTrigger(Hash::Trigger_Hit);
    m_Controller.State.Knockback = true;
    const engine::Vec3 facing = m_Controller.LookDirection();
    Knockback({-facing.x, -facing.y}, KNOCKBACK_POWER, KNOCKBACK_DELAY);
    OnEnterAction.Invoke();
}

void StateHitting::OperateUpdate() {
    if (m_Controller.IsFrontWall()) {
        // A bridge ahead is not slid down: the state stays as it is, and the ground check is
        // skipped for this update too.
        if (m_Controller.IsFrontBridge()) return;
        m_Controller.Flip();
        m_Controller.SetState(MovementStates::WallSliping);
    } else if (m_Controller.IsGrounded()) {
        m_Controller.SetState(MovementStates::Moveing);
    }
}

void StateHitting::OperateExit() {
    m_Controller.State.Knockback = false;
    m_Controller.CurrentStates.erase(CharacterStates::CharacterState::Hit);
    OnExitAction.Invoke();
}

void StateHitting::Knockback(engine::Vec2 direction, float power, float delay) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction of almost no length becomes zero, which avoids dividing by zero and gives a
    // throw straight up.
    const engine::Vec2 n = length > 1e-5f ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{};
    // Cleared first, so that the impulse does not add to the speed the hero already had.
    m_Controller.SetVelocity({0, 0});
    // The upward part is the full power whatever the direction: (-1, 0) with power 5 gives (-5,
    // 5).
    m_Controller.SetAddForce({n.x * power, power}, engine::ForceMode2D::Impulse);
    // The hero may be gone (the run left) before the knockback ends.
    engine::Weak<CharacterController> hero(&m_Controller);
    UtilsEx::TimerCommon::CallWaitForSeconds(delay, [hero] {
        if (hero) hero->SetVelocity({0, 0});
    });
}
