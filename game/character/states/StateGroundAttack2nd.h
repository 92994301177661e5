/*
 * Differs from the other strikes only in the step data and listener lists it passes to the base.
 */
#pragma once

#include "game/character/states/GroundAttackStep.h"

// The second strike of the ground combo.
class StateGroundAttack2nd final : public GroundAttackStep {
public:
    // Separate from the first strike's lists, so a listener can follow this strike alone.
    static inline engine::Listeners<> OnEnterAction;
    static inline engine::Listeners<> OnExitAction;

    explicit StateGroundAttack2nd(CharacterController& controller) : GroundAttackStep(controller, STEP, OnEnterAction, OnExitAction) {}

private:
    static const Step STEP;
};
