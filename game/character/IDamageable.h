#pragma once

#include "game/character/AttackInfo.h"

// Everything that can be hit. True when the hit was taken.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual bool TakeDamage(int amount, const AttackInfo* attackInfo) = 0;
};
