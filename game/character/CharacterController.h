#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/character/AttackInfo.h"
#include "game/character/CharacterStateContext.h"
#include "game/character/CharacterStates.h"
#include "game/character/HeroTuning.h"
#include "game/character/IDamageable.h"
#include "game/character/RaycastHit2DEx.h"
#include "game/core/BaseController.h"
#include "game/core/EnumTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class SkeletonAnimation;
}  // namespace engine
class BasicAttackFX;
class Character;
struct CharacterSnapshot;
class CharacterRaycastSystem;
class CharacterSpineCollision;
class CharacterStat;
class InteractionSystem;
class MovementDustFX;
class SkillController;
class StatusBar;

// The hero. It runs on its own in the direction it faces and turns at walls; the player only
// jumps and attacks. Anything that wants the hero to change what it does writes a request
// (SetState and friends); once a frame the request is applied by switching the state machine,
// whose current state works every physics step on the probes of that step. The controller also
// owns the hero's hit points: damage, invincibility, knockback, death, revive and healing.
class CharacterController final : public BaseController, public IDamageable {
public:
    using MovementStates = CharacterStates::MovementStates;

    // The flags the states and skills read and set.
    struct ControllerState {
        bool Moveing = false;   // the hero may run
        bool Jumping = false;   // jump input is taken
        bool Knockback = false;
        bool ActiveSkill = false;
        bool Wall = false;
        bool GroundAttackPhase_1 = false;
        bool GroundAttackPhase_2 = false;
        bool GroundAttackPhase_3 = false;
        bool SpinningAttack = false;
        bool ThreeStepSlashLastAttack = false;
        bool Isinvincibility = false;
        bool IsShild = false;
    };

    static constexpr int k_maxJumpCount = HeroTuning::kMaxJumps;
    // The animator's speed multiplier of the sword swings.
    static constexpr std::string_view ATTACK_SPEED_PARAMETER = "paramAttackSpeed";

    ControllerState State;
    std::set<CharacterStates::CharacterState> CurrentStates;
    std::map<CharacterStates::UnusualState, int> UnusualState;
    std::unique_ptr<CharacterStateContext> StateMachine;
    engine::Listeners<> DeadAction;  // once per death
    std::optional<RaycastHit2DEx> FrontRay;
    std::optional<RaycastHit2DEx> DownRay;
    bool m_IsStateReady = true;  // a jump request waits to be applied
    float moveSpeed = 0;
    int MaxHp = 0;

    // Life cycle.
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Movement and presentation, for the states, the skills and the scene.
    void Play();
    void MoveStop();
    void SetConstraintsY(bool isPlay);
    void SetDirectionRight();
    void SetDirectionLeft();
    void Flip();
    void MoveMovement() { MoveMovement(moveSpeed); }
    void MoveMovement(float speed);
    void SetVelocity(engine::Vec2 velocity);
    engine::Vec3 GetVelocity() const;
    void SetAddForce(engine::Vec2 force, engine::ForceMode2D mode);
    void SetVelocityAndForce(engine::Vec3 velocity, engine::Vec3 force);
    void JumpingToFirst() { Jump(_JumpPowerOnce); }
    void JumpingToSecond() { Jump(_JumpPowerDouble); }
    void SetSlipVelocity();
    void WallSlipGravityScale();
    void ResetGravityScale();
    void SetGravityScale(float scale);
    void Landing();
    void ResetJumpCount() { m_JumpCount = 0; }
    void SetJumpCount(int count) { m_JumpCount = count; }
    void ActiveSkillCastingState();
    void CancelSkillCastingState();
    // Places the weapon hit box for an attack (switched off; its show event switches it on).
    void SetAttackCollider(EnumTypes::AttackMotionTypes motion);
    // The weapon hit box, and the weapon's touch of world objects, on or off.
    void SwitchHitBox(bool on);
    // Starts a swing's animation at the hero's attack speed.
    void StartSwing(int trigger);
    // Meeting a wall in the air: a solid wall turns the hero away to slide down it at once.
    // True when anything is ahead, a one-way bridge included: the step goes no further.
    bool SlideDownAWallAhead();
    void SetAnimatorTrigger(int animatorHash);
    void SetAnimatorFloat(std::string_view paramName, float value);
    void SetSkeletonAlpha(float alpha);
    void SetColorToWhite();
    void SetColorToClear();
    void ShowCharacter();
    void HideCharacter();
    template <class T>
    T& AddCharacterEffectComponent();
    template <class T>
    void RemoveCharacterEffectComponen();

    // Hit points.
    bool TakeDamage(int amount, const AttackInfo* attackInfo) override;
    void EnableInvincible();
    void ReiviveCharacter();
    void HpRecovery();
    void DestroyCharacter();

    // Requests and input.
    void SetState(MovementStates movementStates);  // ignored while passing a gate
    void SetGateOutState() { Request(MovementStates::GateOut); }
    void SetGateInState() { Request(MovementStates::GateIn); }
    void JumpButtonClick();
    void AttackButtonClick();
    void UpdateMovementState();
    void UpdateState();
    void WallSlipingState();
    void ActiveSkilState(int number);

    // The hero's sword on monsters.
    void OnAttackSpineTriggerEnter2D(engine::Collider2D& collider2D, EnumTypes::CharacterColliderType characterColliderType);
    void OnAttackSpineTriggerExit2D(engine::Collider2D&, EnumTypes::CharacterColliderType) {}
    bool ApplyTakeDamage(engine::Collider2D& collider2D, int damage);
    void ShowBasicEffect(engine::Collider2D& collider2D);

    // Properties.
    int HP() const;
    void SetHP(int value);
    bool IsDead() const { return HP() <= 0; }
    bool IsGrounded() const;
    bool IsFalling() const;
    bool IsPortalStatus() const;
    // The front probe hit something solid; the thing ahead is a one-way bridge.
    bool IsFrontWall() const;
    bool IsFrontBridge() const;
    bool IsJumpCount() const { return m_JumpCount < k_maxJumpCount; }
    MovementStates CurrentMovementState() const { return m_CurrentMovementState; }
    MovementStates PrevState() const { return m_PrevState; }
    MovementStates CurrentState() const { return m_CurrentMovementState; }
    engine::Vec3 LookDirection() const { return m_LookDirection; }
    engine::Vec2 JumpDirection() const { return _JumpDirection; }
    int JumpCount() const { return m_JumpCount; }
    float JumpPowerOnce() const { return _JumpPowerOnce; }
    float JumpPowerDouble() const { return _JumpPowerDouble; }
    float SlipGravityScale() const { return _SlipGravityScale; }
    float SlipVelocity() const { return _SlipVelocity; }
    float MaxFallSpeed() const { return _maxFallSpeed; }
    // What a planner may know of the hero now (game/character/CharacterSnapshot.cpp).
    CharacterSnapshot Snapshot() const;
    // A const hero hands out its parts for reading only.
    engine::Animator* Animator();
    const engine::Animator* Animator() const;
    engine::Rigidbody2D* Rigidbody();
    const engine::Rigidbody2D* Rigidbody() const;
    CharacterStat* GetCharacterStat() { return m_CharacterStat.get(); }
    const CharacterStat* GetCharacterStat() const { return m_CharacterStat.get(); }
    StatusBar* GetStatusBar() const { return m_StatusBar.get(); }
    MovementDustFX* GetMovementDustFX() const { return m_MovementDustFX.get(); }
    InteractionSystem* m_interaction() const { return m_Interaction.get(); }
    CharacterRaycastSystem* RaycastSystem() const { return m_RaycastSystem.get(); }
    SkillController* Skills() const { return m_SkillController.get(); }
    IState* StateObject(MovementStates key) const;

    // _SlipGravityScale, _SlipVelocity, _JumpDirection, _JumpPowerOnce, _JumpPowerDouble,
    // _maxFallSpeed, m_IsMoveKeyBoardOption
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    // Changes the request without the gate guard, remembering the one before.
    void Request(MovementStates movementStates);
    // Switches the state machine to the object of `key` unless it is already there.
    bool SwitchTo(MovementStates key);
    void JumpingState();
    void SwitchToSkill(MovementStates key);
    void DeadState();
    // A hit's damage once the defence stat has taken its share.
    int DamageAfterDefense(int amount) const;
    // The hit shown: the spark on the hero, the red screen, the tint and the damage number.
    void ShowHit(int damage);
    void Jump(float power);
    void HideDust();
    void ShowDust(int effect);
    void CreateStates();
    // Fills the skill registry with the equipped skills.
    void ApplySkill();

    engine::Weak<Character> m_Character;
    engine::Weak<CharacterStat> m_CharacterStat;
    engine::Weak<engine::SkeletonAnimation> m_Skeleton;
    engine::Weak<StatusBar> m_StatusBar;
    engine::Weak<MovementDustFX> m_MovementDustFX;
    engine::Weak<BasicAttackFX> m_BasicAttackFX;
    std::vector<engine::Weak<CharacterSpineCollision>> m_SpineCollision;
    engine::Weak<InteractionSystem> m_Interaction;
    engine::Weak<CharacterRaycastSystem> m_RaycastSystem;
    engine::Weak<SkillController> m_SkillController;
    std::map<MovementStates, std::unique_ptr<IState>> _dicState;

    MovementStates m_CurrentMovementState = MovementStates::Idle;
    MovementStates m_PrevState = MovementStates::Null;
    AttackInfo m_AttackInfo;
    engine::Vec3 m_LookDirection{1, 0, 0};
    float m_GravityScale = 1;
    int m_JumpCount = 0;
    bool m_IsMoveKeyBoardOption = false;
    float _SlipGravityScale = 0.3f;
    float _SlipVelocity = -2;
    engine::Vec2 _JumpDirection{0, 1};
    float _JumpPowerOnce = 13;
    float _JumpPowerDouble = 11;
    float _maxFallSpeed = 15;
};

template <class T>
T& CharacterController::AddCharacterEffectComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return gameObject().AddComponent<T>();
}

template <class T>
void CharacterController::RemoveCharacterEffectComponen() {
    if (T* found = GetComponent<T>()) gameObject().world().Destroy(*found);
}
