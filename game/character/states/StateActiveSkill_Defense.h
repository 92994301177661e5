#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero's guard (skill 108): while in it the hero takes no damage at all.
class StateActiveSkill_Defense final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit StateActiveSkill_Defense(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};
