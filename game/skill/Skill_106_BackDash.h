#pragma once

#include "game/skill/AbsSkill.h"

#include <string_view>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Back dash: a hop away from the facing, the hero's height held (cast only on the ground).
class Skill_106_BackDash final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_BACKSTEP = "skill/backstep_end";
    static constexpr std::string_view SKILL_SOUND = "스킬_백스탭";
    static constexpr float GROUND_PUSH = 1500;  // force, for one step, on the ground
    static constexpr float AIR_PUSH = 20;       // impulse, in the air

    bool Do_Initialized() override;
    void UseSkill() override;

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
};
