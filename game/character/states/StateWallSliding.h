/*
 * Declares the slide state, which besides moving the hero switches the hit box on two animation
 * events.
 */
#pragma once

#include "game/character/IState.h"

class CharacterController;

// Sliding down a wall, back against it, slowly; both jumps are given back.
class StateWallSliding final : public IState {
public:
    static constexpr std::string_view SLIDING_SOUND = "슬라이드효과음";
    // Compared whole with the event's name, and spelled differently from the slip_attack pair that
    // StateWallSlidingAttack hears.
    static constexpr std::string_view JUMP_ATTACK_SHOW = "jump_attack_1/show";
    static constexpr std::string_view JUMP_ATTACK_HIDE = "jump_attack_1/hide";

    explicit StateWallSliding(CharacterController& controller)
        : IState(CharacterStates::CharacterState::WallSlip), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) override;

private:
    // Held by reference, so the controller must outlive this state.
    CharacterController& m_Controller;
};
