#pragma once

#include "engine/core/Weak.h"
#include "game/monster/MonsterKind.h"

namespace engine {
class SpriteRenderer;
}

// Walks until it has seen the hero, then keeps attacking at twice the pace: winds up under a
// warning sign, slams in place, rests, and sees again. It takes no damage while busy.
class Ogre final : public MonsterKind<Ogre> {
public:
    static constexpr std::string_view ATTACK_READY = "attack_ready_loop";

    float dashDurationTime = 0;
    float idleDurationTime = 0;

    bool IsFoundPlayer() const { return isFoundPlayer; }
    float WarningAlpha() const;

    void ReadFields(const engine::TemplateFields& fields) override;

private:
    friend MonsterKind<Ogre>;
    static const MonsterRules RULES;
    static const StateRow STATES[6];

    void OnFirstFrame() override;
    void EnterMoving();
    void UpdateMoving();
    void EnterAttackReady();
    void UpdateAttackReady();
    void EnterAttack();
    void UpdateAttack();
    void EnterIdle();
    void UpdateIdle();
    void SetWarningColor(float r, float g, float b, float a);

    engine::Weak<engine::SpriteRenderer> warningSpriteRenderer;
    bool isFoundPlayer = false;
    float dashDurationAccumTime = 0;
    float idleDurationAccumTime = 0;
};
