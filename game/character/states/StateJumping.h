#pragma once

#include "engine/core/Listeners.h"
#include "game/character/IState.h"

class CharacterController;

// A jump, first or second (two objects of this class): up with the jump's power while still
// running, a turn and a wall slide at a wall, the apex pose, then the fall.
class StateJumping final : public IState {
public:
    static constexpr std::string_view JUMP_1_SOUND = "1단점프사운드";
    static constexpr std::string_view JUMP_2_SOUND = "2단점프사운드";
    static constexpr std::string_view JUMP_LANDING_SOUND = "착지효과음";

    static inline engine::Listeners<> EnterAction;
    static inline engine::Listeners<> ExitAction;

    explicit StateJumping(CharacterController& controller)
        : IState(CharacterStates::CharacterState::Jump), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override { ExitAction.Invoke(); }

private:
    void Jumping();

    CharacterController& m_Controller;
    bool _isHighest = false;
};
