#pragma once

#include "game/character/IState.h"

class CharacterController;

// Falling: still running unless the fall began at a wall, until ground or a wall is met.
class StateFalling final : public IState {
public:
    explicit StateFalling(CharacterController& controller)
        : IState(CharacterStates::CharacterState::Fall), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;

private:
    CharacterController& m_Controller;
};
