#pragma once

#include "engine/core/Listeners.h"
#include "game/character/IState.h"

class CharacterController;

// A slash in the air, still running; a wall met turns it into a wall slide, the end of the
// swing into a fall, the ground into the run.
class StateJumpAttack final : public IState {
public:
    static constexpr std::string_view ATTACK_SOUND = "평타사운드";
    static constexpr std::string_view EVENT_JUMP_ATTACK_1_SHOW = "jump_attack/jump_attack_1_show";
    static constexpr std::string_view EVENT_JUMP_ATTACK_1_HIDE = "jump_attack/jump_attack_1_hide";

    static inline engine::Listeners<> EnterAction;
    static inline engine::Listeners<> ExitAction;

    explicit StateJumpAttack(CharacterController& controller)
        : IState(CharacterStates::CharacterState::JumpAttack), m_Controller(controller) {}
    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) override;

private:
    CharacterController& m_Controller;
};
