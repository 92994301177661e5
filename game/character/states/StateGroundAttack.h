/*
 * Feeds the shared strike code this strike's step data and its enter and exit listeners.
 */
#pragma once

#include "game/character/states/GroundAttackStep.h"

// The first strike of the ground combo.
class StateGroundAttack final : public GroundAttackStep {
public:
    // Static, so listeners belong to the class and not to one hero.
    static inline engine::Listeners<> OnEnterAction;
    static inline engine::Listeners<> OnExitAction;

    explicit StateGroundAttack(CharacterController& controller) : GroundAttackStep(controller, STEP, OnEnterAction, OnExitAction) {}

private:
    static const Step STEP;
};
