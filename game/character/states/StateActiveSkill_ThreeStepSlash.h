#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero's three-step slash (skill 105). Leaving it runs the exit action, never "Exit".
class StateActiveSkill_ThreeStepSlash final : public ActiveSkillState {
public:
    static constexpr std::string_view SKILL_SOUND = "스킬_3단검기";

    static inline SpineEventListeners s_SpineEventAction;
    static inline ActionListeners EnterAction;
    static inline ActionListeners ExitAction;

    explicit StateActiveSkill_ThreeStepSlash(CharacterController& controller)
        : ActiveSkillState(controller, ROW, &s_SpineEventAction, &EnterAction, &ExitAction) {
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
