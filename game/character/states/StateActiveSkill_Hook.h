#pragma once

#include "game/character/states/ActiveSkillState.h"

// The hero hanging from the rope (skill 104). It hears no animation events; the rope frees
// itself through the exit action whenever the hero leaves the rope.
class StateActiveSkill_Hook final : public ActiveSkillState {
public:
    static inline ActionListeners EnterAction;
    static inline ActionListeners ExitAction;

    explicit StateActiveSkill_Hook(CharacterController& controller)
        : ActiveSkillState(controller, ROW, nullptr, &EnterAction, &ExitAction) {}

private:
    static const Row ROW;
};
