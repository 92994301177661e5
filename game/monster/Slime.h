#pragma once

#include "game/monster/MonsterKind.h"

// Walks, and when the hero comes into its box after its attack delay, winds up and lunges a
// fixed distance ahead.
class Slime final : public MonsterKind<Slime> {
public:
    static constexpr std::string_view ATTACK_READY = "attack_ready";

    float attackDashDistance = 0;

    void ReadFields(const engine::TemplateFields& fields) override;

private:
    friend MonsterKind<Slime>;
    static const MonsterRules RULES;
    static const StateRow STATES[5];
    static const EventRow EVENTS[1];

    void EnterMoving();
    void EnterAttackReady();
    void UpdateAttackReady();
    void EnterAttack();
    void UpdateAttack();
    void OnAttackEnd();
};
