/*
 * Gives the common skill state its row and a listener list shared by all objects of this class.
 */
#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero behind its barrier (skill 110).
class StateActiveSkill_Shild final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_Shild(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        // A new hero starts with no listeners, so they must be added after this constructor has
        // run.
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
