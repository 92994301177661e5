#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "game/character/AttackInfo.h"
#include "game/monster/MonsterEnums.h"

#include <string_view>

namespace engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace engine

// The mushroom's spore: it flies straight on through walls, floors and monsters until it meets
// the hero (who takes its damage) or the hero's sword, and then bursts; it is gone once it has
// flown its distance or its burst has played.
class Mushroom_Bullet final : public engine::Component {
public:
    static constexpr std::string_view DUST = "dust";
    static constexpr std::string_view DUST_END = "dust_end";
    static constexpr std::string_view BURST_SOUND = "버섯포자파괴효과음";

    float speed = 10;
    float maxDistance = 10;

    void SetDirection(engine::Vec2 direction) { m_Dir = {direction.x, direction.y, 0}; }
    void SetDamage(int damage) { m_Damage = damage; }

    bool IsFlying() const { return collisionFlag; }
    float DistanceTraveled() const { return distanceTraveled; }

    void Start() override;
    void Update() override;
    void OnAttackSpineTriggerEnter2D(engine::Collider2D& other, EnumTypes::MonsterColliderType type);

    // speed, maxDistance
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void Burst();
    void SpineAnimationEvent(std::string_view name);

    engine::Weak<engine::SkeletonAnimation> m_Spine;
    AttackInfo m_AttackInfo;
    engine::Vec3 m_Dir{};
    bool collisionFlag = true;
    float distanceTraveled = 0;
    int m_Damage = 0;
};
