#pragma once

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "game/skill/AbsSkill.h"

#include <string_view>

namespace engine {
struct Event;
class GameObject;
class TrackEntry;
}  // namespace engine

// Shield: a barrier rises in front of the hero, which strikes what it touches meanwhile.
class Skill_110_Shild final : public AbsSkill {
public:
    static constexpr std::string_view EVENT_SKILL_END = "skill/barrier_end";
    static constexpr std::string_view SHILD_FX = "Effect/ShildFX";

    engine::Vec3 OffsetPos{};  // of the barrier from the hero (x mirrored by the facing)
    bool m_UseSkill = false;

    bool Do_Initialized() override;
    void UseSkill() override;
    void Update() override;
    // OffsetPos
    void ReadFields(const engine::TemplateFields& fields) override;

    // The barrier of the current cast; it ends itself.
    engine::GameObject* ShildFX() const { return m_InstanceShildFX.get(); }

private:
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e);

    engine::Weak<engine::GameObject> m_InstanceShildFX;
};
