#pragma once

#include "game/monster/MonsterKind.h"

// Walks, winds up when the hero is in its box, then dashes along the floor until its attack
// animation ends; it stops at a ledge rather than run off it. Its first sighting attacks at once.
class Wolf final : public MonsterKind<Wolf> {
public:
    static constexpr std::string_view ATTACK_READY = "attack_ready";
    static constexpr std::string_view ATTACK_END_END = "attack_end_end";

    float dashDurationTime = 0;
    float dashSpeed = 0;

    bool IsAttackReady() const { return isAttackReady; }
    bool IsAttack() const { return isAttack; }

    void ReadFields(const engine::TemplateFields& fields) override;
    // After the state's routine, the wind-up timer runs in every state while a wind-up is pending.
    void Update() override;

private:
    friend MonsterKind<Wolf>;
    static const MonsterRules RULES;
    static const StateRow STATES[5];
    static const EventRow EVENTS[2];

    void EnterMoving();
    void EnterAttackReady();
    void UpdateAttackReady();
    void EnterAttack();
    void UpdateAttack();
    void OnAttackEnd();
    void OnAttackEndEnd();
    bool CanBeKnockedBack() const override { return !isAttackReady && !isAttack; }

    bool isAttackReady = false;
    bool isAttack = false;
    float dashDurationAccumTime = 0;
};
