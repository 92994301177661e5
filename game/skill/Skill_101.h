#pragma once

#include "engine/core/Math.h"
#include "game/skill/AbsSkill.h"

#include <string_view>
#include <vector>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// Sting dash: the hero thrusts forward, invincible, its height held, and may get a second push.
class Skill_101 final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_SKILL_1_SHOW = "sting/sting_show";
    static constexpr std::string_view EVENT_SKILL_1_END = "sting/sting_end";
    static constexpr std::string_view SKILL_SOUND = "찌르기LV3";
    static constexpr std::size_t DASH_INDEX = 2;  // the dash the skill makes (its third level's)

    struct DashData {
        bool IsSetEndDash = false;  // a second push follows
        engine::Vec3 DashVelocity{}, DashForce{};
        engine::Vec3 EndDashVelocity{}, EndDashForce{};
        float StopTime = 0;  // seconds before the second push
    };

    std::vector<DashData> DashDatas;

    void UseSkill() override;
    void OnEnable() override;
    void OnDisable() override;

    // DashDatas: a list of at least three dashes; a shorter one is refused (and the dash stands still).
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);
    void DashStart();
    void DashEnd();
};
