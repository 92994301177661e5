#pragma once

#include "game/character/IState.h"

class CharacterController;

// The run: forward on the ground, turning back at a wall, sliding down a wall met in the air,
// falling off a ledge.
class StateMoveing final : public IState {
public:
    static constexpr std::string_view MOVE_SOUND = "풀숲걸을떄 효과음";

    explicit StateMoveing(CharacterController& controller)
        : IState(CharacterStates::CharacterState::Move), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;

private:
    CharacterController& m_Controller;
};
