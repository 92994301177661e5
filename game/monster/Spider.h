#pragma once

#include "game/monster/RangedMonster.h"

#include <array>
#include <string>

// Hangs on its thread and patrols a fixed stretch of the room without looking at the floor; when
// the hero comes into its box after its attack delay it winds up in two stages and drops three
// eggs (Spider_Bullet) that burst into webs. While the hero is caught in a web no spider attacks.
class Spider final : public RangedMonster<Spider> {
public:
    static constexpr std::string_view ATTACK_READY = "attack_ready";
    static constexpr std::string_view ATTACK_READY_LOOP = "attack_ready_loop";
    // The eggs leave this far below the spider, at these offsets along x, each pushed up and out
    // once by (offset x EGG_PUSH, EGG_PUSH).
    static constexpr float EGG_DROP = 1;
    static constexpr std::array<float, 3> EGG_OFFSETS{-0.7f, 0, 0.7f};
    static constexpr float EGG_PUSH = 500;
    // The hit effect shows this far above the spider's position.
    static constexpr float HIT_EFFECT_HEIGHT = 0.5f;

    // The stretch it patrols, from where it was placed (only x counts): one template serves
    // every spider of every room.
    engine::Vec3 movementRangeMin{-2, 0, 0};
    engine::Vec3 movementRangeMax{2, 0, 0};
    // Resource path of the effect shown when it is hit.
    std::string hitEffectTemplate;

    void ReadFields(const engine::TemplateFields& fields) override;

private:
    friend MonsterKind<Spider>;
    static const MonsterRules RULES;
    static const StateRow STATES[6];
    static const EventRow EVENTS[3];

    void OnFirstFrame() override;
    void ShowHitEffect() override;

    void EnterMoving();
    void UpdateMoving();
    void EnterAttackReady();
    void OnAttackReadyEnd();
    void EnterAttackReadyLoop();
    void EnterAttack();
    void DropEggs();
    // Walks its stretch, turning at either end without moving in that frame.
    void Patrol();

    float m_PatrolMinX = 0;  // the stretch in the room, fixed on its first frame
    float m_PatrolMaxX = 0;
};
