#pragma once

#include "engine/core/Component.h"
#include "game/character/AttackInfo.h"
#include "game/character/IDamageable.h"

#include <vector>

// A training dummy that stands in for a monster: it writes down every hit it takes.
class TrainingDummy final : public engine::Component, public IDamageable {
public:
    struct Hit {
        int amount;
        bool knockback;
    };
    std::vector<Hit> hits;
    bool TakeDamage(int amount, const AttackInfo* attackInfo) override {
        hits.push_back({amount, attackInfo && attackInfo->IsKnockback});
        return true;
    }
};
