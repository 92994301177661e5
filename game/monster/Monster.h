#pragma once

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/character/AttackInfo.h"
#include "game/character/IDamageable.h"
#include "game/character/SpineController.h"
#include "game/monster/MonsterEnums.h"
#include "game/monster/MonsterRules.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
class MonsterSpineCollision;
class MonsterStat;
class StatusBar;

// What every monster shares: its stats from the monster table, facing, ground and wall
// sensing, the box in which it notices the hero, taking hits (damage number, hit burst,
// knockback), hurting the hero on contact and dying with the kill counters. A kind (see
// MonsterKind) adds its state table, its animation events and its row of MonsterRules.
class Monster : public SpineController, public IDamageable {
public:
    using MonsterState = EnumTypes::MonsterState;
    enum class DirectionType { Left = 0, Right = 1 };

    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view DIE = "die";
    static constexpr std::string_view ATTACK_READY_END = "attack_ready_end";
    static constexpr std::string_view ATTACK_SHOW = "attack_show";
    static constexpr std::string_view ATTACK_END = "attack_end";
    static constexpr std::string_view HIT_END = "hit_end";
    static constexpr std::string_view DIE_END = "die_end";
    // Touching the hero's body always costs the hero this much, whatever the monster's stats.
    static constexpr int BODY_DAMAGE = 5;

    // Authored on the template or the room's placement.
    DirectionType directionType = DirectionType::Right;
    int m_MonsterType = 1;
    EnumTypes::MonsterColor _monsterColor = EnumTypes::MonsterColor::Color_1;
    int _level = 0;
    engine::LayerMask layerMask;
    engine::Vec2 SpineSize{1, 1};
    engine::Vec3 vRangeMin{-1, 2, 0};
    engine::Vec3 vRangeMax{1, 2, 0};
    float distanceFrontRay = 0.8f;
    float distanceDownRay = 0.7f;
    float KnockbackForce = 0;
    float KnockbackDelay = 0;
    float attackReadyTime = 0;
    float postAttackDelayTime = 0;
    float moveSpeed = 0;

    int MaxHp = 0;

    // Every monster alive and enabled, in the order they appeared.
    static std::span<Monster* const> Actives() { return s_Actives; }

    bool Do_Initialized() final;
    void SetInfo(const MonsterStat& stat);

    int Hp() const;
    void SetHp(int hp);
    bool IsGround() const { return m_IsGround; }
    bool IsWall() const { return m_IsWall; }
    int Dir() const { return m_Dir; }
    MonsterState CurrentState() const { return m_CurrentState; }
    const MonsterStat* Stat() const { return m_Stat.get(); }
    engine::Rigidbody2D* Body() const { return m_Rigidbody2D.get(); }
    const MonsterRules& Rules() const { return KindRules(); }

    void UpdateGroundStatus();
    void UpdateWallStatus();
    void ReverseOnWallCollision();
    void SetLookDirection();
    // The detection box, mirrored with the facing, bounds included.
    bool IsInDetectionBox(engine::Vec3 point) const;
    bool IsTargetDetected() const;
    void SetDamage(int damage);
    void Knockback(engine::Vec3 from, float power, float delay);
    void ShowBasicParticle();
    void DeadEffect();

    void ChangeState(MonsterState state);
    // The IDamageable hit: false when the monster was already dead.
    bool TakeDamage(int damage, const AttackInfo* attackInfo) override;
    // Dies at once, whatever its HP; a monster already dead stays so and counts once.
    void DeadState();

    virtual void OnAttackSpineTriggerEnter2D(engine::Collider2D& other, EnumTypes::MonsterColliderType type);
    virtual void OnAttackSpineTriggerExit2D(engine::Collider2D& other, EnumTypes::MonsterColliderType type);

    void ReadFields(const engine::TemplateFields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // A kind's own parts, given by MonsterKind from the kind's tables.
    virtual const MonsterRules& KindRules() const = 0;
    virtual void EnterState(MonsterState state) = 0;
    virtual void UpdateState(MonsterState state) = 0;
    virtual void SpineAnimationEvent(std::string_view name) = 0;
    // Extras of a kind on creation and on its first frame (before it starts walking).
    virtual void OnInitialized() {}
    virtual void OnFirstFrame() {}
    // The effect of a hit; the hit burst unless the kind has its own.
    virtual void ShowHitEffect() { ShowBasicParticle(); }
    // Whether a hit that carries knockback may push the monster now.
    virtual bool CanBeKnockedBack() const { return true; }

    // Shared pieces of the kinds' state tables.
    void FaceTarget();
    void WalkStep();
    // Counts the attack delay and says whether the hero, in the box, may be attacked now.
    bool AttackDelayElapsedOnTarget();
    // Walks on, and winds up once the attack delay has run with the hero in the box.
    void UpdateMoving();
    void EnterHit();
    void EnterDead();

    engine::Weak<engine::GameObject> m_Target;
    bool isAttackCollider = false;
    AttackInfo m_AttackInfo;
    MonsterState m_CurrentState = MonsterState::Idle;
    float attackReadyAccumTime = 0;
    float postAttackDelayAccumTime = 0;
    engine::Weak<engine::Rigidbody2D> m_Rigidbody2D;
    engine::Weak<StatusBar> m_StatusBar;
    engine::Weak<MonsterStat> m_Stat;
    std::vector<engine::Weak<MonsterSpineCollision>> m_SpineCollision;
    engine::Weak<engine::Collider2D> m_BodyCollision;
    int m_Dir = 1;
    bool m_IsGround = false;
    bool m_IsWall = false;

private:
    bool InitializeMonster();
    bool HeroExists() const { return static_cast<bool>(m_Target); }
    void TurnRule();
    void OnSpineEvent(std::string_view name);
    void RemoveFromActives();
    engine::Coroutine StopAfter(float delay);

    std::array<engine::RaycastHit2D, 5> m_RaycastHit2DArray{};
    bool m_started = false;
    static std::vector<Monster*> s_Actives;
};
