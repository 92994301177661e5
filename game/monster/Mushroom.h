#pragma once

#include "game/monster/RangedMonster.h"

// Walks like the slime; when the hero comes into its box after its attack delay it winds up,
// aiming at where the hero stands at that moment, and puffs one spore (Mushroom_Bullet) there.
class Mushroom final : public RangedMonster<Mushroom> {
public:
    static constexpr std::string_view ATTACK_READY = "attack_ready";
    // The spore leaves the cap this far ahead of and above the mushroom's feet.
    static constexpr engine::Vec2 SPORE_MOUTH{0.8f, 0.7f};

private:
    friend MonsterKind<Mushroom>;
    static const MonsterRules RULES;
    static const StateRow STATES[5];
    static const EventRow EVENTS[2];

    void EnterMoving();
    void EnterAttackReady();
    void EnterAttack();
    void FireSpore();
};
