#pragma once

#include "game/skill/AbsSkill.h"

#include <string_view>

struct SkillData;

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Healing strike: the hero stops, strikes the ground and heals by its level's amount.
class Skill_103 final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_SKILL3_END = "bang_attack/bang_end";
    static constexpr float HEAL_TEXT_BEHIND = 0.28f;  // the healed number stands this far behind the hero
    static constexpr float HEAL_TEXT_HEIGHT = 1.2f;   // and this high above its feet

    // The amount healed at `level`: its entry of the skill's levels, the last entry past them.
    static int HealAmount(const SkillData& skill, int level);

    void UseSkill() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
};
