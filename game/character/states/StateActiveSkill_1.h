/*
 * A casting state whose behaviour comes from ActiveSkillState, with a listener list shared by the
 * whole class.
 */
#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero's sting dash (skill 101).
class StateActiveSkill_1 final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_1(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        // The static list outlives a hero, so old listeners are dropped here.
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
