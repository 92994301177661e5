#pragma once

#include "game/character/CharacterStates.h"

#include <optional>

// How the hero's sword hits a monster in each request: the damage (the hero's attack power
// unless the request sets its own) and whether the hit knocks the monster back.
struct SwordHit {
    enum class Knockback {
        No,
        Yes,
        WhileSpinning,  // yes while the spinning attack's flag is up, otherwise as the last hit left it
        AsBefore,       // as the last hit left it
    };

    CharacterStates::MovementStates request;
    std::optional<int> damage;  // none: the hero's attack power
    Knockback knockback;

    // The rule of `request`: its row of the table, or the plain swing's.
    static const SwordHit& In(CharacterStates::MovementStates request);
};
