#pragma once

#include "game/character/IState.h"

#include <set>

// Holds the hero's current state and the one before, and switches between them. Every switch
// records the tags of the state left and the state entered.
class CharacterStateContext {
public:
    CharacterStateContext(IState& defaultState, std::set<CharacterStates::CharacterState>& currentStates)
        : PrevState(&defaultState), CurrentState(&defaultState), m_currentStates(&currentStates) {}

    IState* PrevState;
    IState* CurrentState;

    void SetState(IState& state);
    void DoOperateUpdate() { CurrentState->OperateUpdate(); }
    void DoSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) { CurrentState->OnSpineEvent(trackEntry, e); }

private:
    std::set<CharacterStates::CharacterState>* m_currentStates;
};
