#pragma once

#include "game/character/Stat.h"

// The run's bonuses from passive skills, which the hero takes into its stats when a run starts.
// Attack speed is a factor that replaces the hero's, so it rests at 1; the others are addends.
class CharacterPassive {
public:
    ::Health Health{0};
    ::AttackPower AttackPower{0};
    ::Defense Defense{0};
    ::MovementSpeed MovementSpeed{0};
    ::AttackSpeed AttackSpeed{1};

    // Back to no bonus, before a new hero's passive skills write theirs.
    void Clear() { *this = CharacterPassive(); }
};
