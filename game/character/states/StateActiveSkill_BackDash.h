/*
 * Supplies the base state with the row and the animation listeners that make it this skill.
 */
#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero's hop backwards (skill 106).
class StateActiveSkill_BackDash final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_BackDash(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        // Empties the list in place; the pointer already given to the base stays valid.
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
