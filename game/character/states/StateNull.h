#pragma once

#include "game/character/IState.h"

// Where the state machine starts: nothing happens.
class StateNull final : public IState {
public:
    StateNull() : IState(CharacterStates::CharacterState::Null) {}
};
