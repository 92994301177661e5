#pragma once

#include "game/character/IState.h"

class CharacterController;

// A skill swing from the ground, the air or a wall that ends by itself with its animation.
// No skill of the game puts the hero here yet; it is ready for one that does.
class StateAttackSkill final : public IState {
public:
    explicit StateAttackSkill(CharacterController& controller)
        : IState(CharacterStates::CharacterState::AttackSkill), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;

    bool isJump = false;
    bool isGround = false;
    bool isSlip = false;

private:
    CharacterController& m_Controller;
};
