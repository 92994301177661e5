/*
 * Copies the hero's pose, body values, requests and counters into one plain value, and finds the
 * current state's name by a reverse search of the state map. Without a body, velocity and gravity
 * scale keep their defaults.
 */
#include "game/character/CharacterSnapshot.h"

#include <algorithm>

CharacterSnapshot CharacterController::Snapshot() const {
    CharacterSnapshot s;
    s.position = transform().position();
    if (const engine::Rigidbody2D* body = Rigidbody()) {
        s.velocity = body->velocity();
        s.gravityScale = body->gravityScale();
    }
    s.facing = m_LookDirection.x;
    // The machine holds only a pointer, so its key is found by comparing addresses; no machine or
    // no match leaves Null.
    const auto in = std::ranges::find_if(_dicState, [&](const auto& entry) {
        return StateMachine && entry.second.get() == StateMachine->CurrentState;
    });
    if (in != _dicState.end()) s.state = in->first;
    s.requested = m_CurrentMovementState;
    s.previousRequest = m_PrevState;
    s.jumpPending = m_IsStateReady;
    s.flags = State;
    s.jumpCount = m_JumpCount;
    s.hp = HP();
    const auto grab = UnusualState.find(CharacterStates::UnusualState::SpiderWebGrab);
    s.heldInWeb = grab != UnusualState.end() && grab->second != 0;
    return s;
}
