#pragma once

#include "game/character/IState.h"

class CharacterController;

// The hero steps out of the departure gate; the scene starts the run when it is out.
class StateGateOut final : public IState {
public:
    explicit StateGateOut(CharacterController& controller)
        : IState(CharacterStates::CharacterState::GateOut), m_Controller(controller) {}
    void OperateEnter() override;

private:
    CharacterController& m_Controller;
};
