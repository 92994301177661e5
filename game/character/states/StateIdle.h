#pragma once

#include "game/character/IState.h"

// The hero stands where it is; nothing moves it.
class StateIdle final : public IState {
public:
    StateIdle() : IState(CharacterStates::CharacterState::Idle) {}
};
