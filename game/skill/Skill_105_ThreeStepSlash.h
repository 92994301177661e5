#pragma once

#include "game/skill/AbsSkill.h"

#include <string_view>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Three-step slash: three sweeping cuts that knock monsters back: ahead, behind, ahead again.
class Skill_105_ThreeStepSlash final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_TURN_ATTACK_REVERSE = "skill/turn_attack/turn_attack_reverse";
    static constexpr std::string_view EVENT_TURN_ATTACK_SHOW = "skill/turn_attack/turn_attack_show";
    static constexpr std::string_view EVENT_TURN_ATTACK_END = "skill/turn_attack/turn_attack_end";

    void UseSkill() override;
    void OnEnable() override;
    void OnDisable() override;
    // Also run whenever the hero leaves the slash, for any reason.
    void EndSkill();

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
};
