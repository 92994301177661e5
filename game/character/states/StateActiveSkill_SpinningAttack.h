/*
 * Hands the base state this skill's row and listener list; the rest of the behaviour is inherited.
 */
#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero's spin (skill 107).
class StateActiveSkill_SpinningAttack final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_SpinningAttack(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        // Building a second object also drops the listeners of the first, because both use this
        // one list.
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
