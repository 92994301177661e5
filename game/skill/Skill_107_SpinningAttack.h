#pragma once

#include "game/skill/AbsSkill.h"

#include <string_view>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Spinning attack: for two seconds the hero whirls forward, invincible, bouncing off walls;
// from 1.5 s on its hits knock monsters back.
class Skill_107_SpinningAttack final : public AbsSkill {
public:
    static constexpr std::string_view SKILL_SOUND = "스킬_회전공격";
    static constexpr float SPIN_SECONDS = 2;
    static constexpr float KNOCKBACK_FROM = 1.5f;  // seconds into the spin
    static constexpr float SPIN_SPEED = 2;         // units a second along the facing

    bool m_UseSkill = false;
    float accumTime = 0;

    bool Do_Initialized() override;
    void UseSkill() override;
    void FixedUpdate() override;

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
    void EndSkill();
};
