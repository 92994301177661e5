#pragma once

#include "game/character/states/ActiveSkillState.h"

#include <string_view>

// The hero's continuous attack (skill 102), on the ground or in the air. Besides the skill's
// own end, the state goes back to movement by itself once its animation has played through.
class StateActiveSkill_2 final : public ActiveSkillState {
public:
    static constexpr std::string_view TRIGGER_GROUND = "triggerActiveSkill_2_3_Ground";
    static constexpr std::string_view TRIGGER_JUMP = "triggerActiveSkill_2_3_Jump";

    // Not emptied when a hero is made: the continuous attack keeps its listener.
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_2(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {}

    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;

    std::string_view triggerActiveSkill;  // the trigger this cast set
    Hash::Id animaitonHash = 0;           // and its hash, the name of its animator state

private:
    static const Row ROW;
    bool m_ReturnScheduled = false;
    // The movement the hero goes back to once the animation has played through.
    CharacterStates::MovementStates MovementAfterwards() const;
};
