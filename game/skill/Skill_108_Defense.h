#pragma once

#include "game/skill/AbsSkill.h"

#include <string_view>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Defense: the hero stands behind its guard, taking no damage, and pushes monsters back.
class Skill_108_Defense final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_SKILL_END = "skill/shield/shield_end";
    static constexpr std::string_view SKILL_SOUND = "스킬_배리어효과음";

    bool m_UseSkill = false;

    bool Do_Initialized() override;
    void UseSkill() override;

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
};
