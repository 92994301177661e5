#pragma once

#include "game/skill/AbsSkill.h"

#include <string_view>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Continuous attack: the hero stops where it is, invincible, and cuts a flurry in front of it.
class Skill_102 final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_SHAKE = "shake_all/shake";
    static constexpr std::string_view EVENT_SKILL_2_KNOCKBACK = "continuous_attack/continuous_knockback";
    static constexpr std::string_view EVENT_SKILL_2_END = "continuous_attack/continuous_attack_end";
    static constexpr std::string_view SKILL_SOUND = "연속공격LV3";

    void UseSkill() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
    void EndSkill();
};
