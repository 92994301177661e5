#pragma once

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "game/character/AttackInfo.h"
#include "game/skill/AbsSkill.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
}  // namespace engine
class AnimationEventHandler;

// Sword wave: once acquired, every third hit of the ground combo sends a wave of the blade
// flying ahead for a second, hurting each monster it passes. Casting it again changes nothing.
class Skill_109_Sword final : public AbsSkill {
public:
    static constexpr int DAMAGE = 10;
    static constexpr float LIFE_SECONDS = 1;
    static constexpr float SPEED = 20;  // units a second
    static constexpr engine::Vec3 PARKED{1000, 1000, 0};

    bool m_IsGroundAttack3nd = false;  // a third combo hit came: a wave is due
    bool m_UseSkill = false;           // a wave is flying
    engine::Vec3 vLook{};
    float m_LifeAcuumTime = 0;
    AttackInfo m_AttackInfo;

    bool Do_Initialized() override;
    void UseSkill() override {}
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Fire(const CharacterController& hero);
    void EndSkill();

    engine::Weak<engine::Animator> m_Animator;
    engine::Weak<engine::BoxCollider2D> m_BoxCollider2D;
    engine::Weak<AnimationEventHandler> m_AnimationEventHandler;
};
