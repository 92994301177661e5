#pragma once

#include "game/character/IState.h"

class CharacterController;

// A slash away from the wall while sliding down it, back to the slide when it ends.
class StateWallSlidingAttack final : public IState {
public:
    static constexpr std::string_view ATTACK_SOUND = "평타사운드";
    static constexpr std::string_view EVENT_SLIP_ATTACK_SHOW = "slip_attack/slip_attack_1_show";
    static constexpr std::string_view EVENT_SLIP_ATTACK_HIDE = "slip_attack/slip_attack_1_hide";

    explicit StateWallSlidingAttack(CharacterController& controller)
        : IState(CharacterStates::CharacterState::WallAttack), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) override;

private:
    CharacterController& m_Controller;
};
