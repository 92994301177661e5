#pragma once

#include "game/character/IState.h"

class CharacterController;

// The hero lies defeated until a revive starts the run again.
class StateDead final : public IState {
public:
    explicit StateDead(CharacterController& controller)
        : IState(CharacterStates::CharacterState::Dead), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateExit() override;

private:
    CharacterController& m_Controller;
};
