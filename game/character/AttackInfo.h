#pragma once

// What travels with a hit besides its damage. Each attacker keeps one and sets it before each hit.
struct AttackInfo {
    bool IsKnockback = false;

    AttackInfo& SetKnockback(bool isKnockback) {
        IsKnockback = isKnockback;
        return *this;
    }
};
