/*
 * Passes its own step and listener lists to the base, which carries the strike itself.
 */
#pragma once

#include "game/character/states/GroundAttackStep.h"

// The third strike of the ground combo.
class StateGroundAttack3nd final : public GroundAttackStep {
public:
    // Shared by all objects of this class, and apart from the lists of the other two strikes.
    static inline engine::Listeners<> OnEnterAction;
    static inline engine::Listeners<> OnExitAction;

    explicit StateGroundAttack3nd(CharacterController& controller) : GroundAttackStep(controller, STEP, OnEnterAction, OnExitAction) {}

private:
    static const Step STEP;
};
