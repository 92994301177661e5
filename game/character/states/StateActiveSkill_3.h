/*
 * Ties the shared active-skill behaviour to this skill's own row and its own list of animation
 * listeners.
 */
#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero's healing strike (skill 103).
class StateActiveSkill_3 final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_3(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        // The list is static, so listeners added for an earlier hero would otherwise still be
        // called.
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
