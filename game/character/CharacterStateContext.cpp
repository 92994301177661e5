/*
 * Switches states in a fixed order: the old state exits while still current, and the new one is
 * already current when entered.
 */
#include "game/character/CharacterStateContext.h"

#include "engine/Engine.h"

void CharacterStateContext::SetState(IState& state) {
    if (&state == CurrentState) {
        engine::Engine::Current().logger().Write("현재 이미 해당 상태 입니다");
        return;
    }
    m_currentStates->insert(CurrentState->State());
    CurrentState->OperateExit();
    PrevState = CurrentState;
    CurrentState = &state;
    m_currentStates->insert(state.State());
    state.OperateEnter();
}
