#include "game/character/CharacterController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"
#include "engine/physics/Collider2D.h"
#include "game/character/BasicAttackFX.h"
#include "game/character/Character.h"
#include "game/character/CharacterRaycastSystem.h"
#include "game/character/CharacterSpineCollision.h"
#include "game/character/CharacterStat.h"
#include "game/character/InteractionSystem.h"
#include "game/character/MovementDustFX.h"
#include "game/character/SpineTinitAnimation.h"
#include "game/character/StatusBar.h"
#include "game/character/states/StateDead.h"
#include "game/character/states/StateFalling.h"
#include "game/character/states/StateGateIn.h"
#include "game/character/states/StateGateOut.h"
#include "game/character/states/StateGroundAttack.h"
#include "game/character/states/StateGroundAttack2nd.h"
#include "game/character/states/StateGroundAttack3nd.h"
#include "game/character/states/StateHitting.h"
#include "game/character/states/StateIdle.h"
#include "game/character/states/StateJumpAttack.h"
#include "game/character/states/StateJumping.h"
#include "game/character/states/StateMoveing.h"
#include "game/character/states/StateNull.h"
#include "game/character/states/StateWallSliding.h"
#include "game/character/states/StateWallSlidingAttack.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/Percent.h"
#include "game/core/ResourceManager.h"
#include "game/core/ResourcePath.h"
#include "game/core/SoundManager.h"
#include "game/core/Tag.h"
#include "game/core/UtilsEx.h"
#include "game/data/Database.h"
#include "game/ui/DamageText.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameScene.h"
#include "game/progress/GameManager.h"

#include <algorithm>
#include <cmath>

using MovementStates = CharacterStates::MovementStates;

namespace {

constexpr std::string_view HP_BAR_SPRITE = "Sprites/UI/InGame/ingame_character_hp_bar";
constexpr std::string_view REVIVE_FX = "Effect/ReviveFX";
constexpr std::string_view DEAD_VOICE = "플레이어사망시보이스";
constexpr std::string_view HIT_VOICE = "플레이어피격시보이스";
constexpr std::string_view REVIVE_SOUND = "부활효과음";

}  // namespace

// ---- life cycle ----------------------------------------------------------------------------

bool CharacterController::Do_Initialized() {
    Log::Show("PlayerController Init", Log::ColorType::Blue);
    CurrentStates.clear();
    State = {};

    engine::GameObject& hero = gameObject();
    m_Interaction = hero.GetComponentInChildren<InteractionSystem>(true);
    m_Character = hero.GetComponentInChildren<Character>();
    m_CharacterStat = hero.GetComponentInChildren<CharacterStat>();
    m_Skeleton = hero.GetComponentInChildren<engine::SkeletonAnimation>();
    m_StatusBar = hero.GetComponentInChildren<StatusBar>(true);
    m_MovementDustFX = hero.GetComponentInChildren<MovementDustFX>(true);
    m_BasicAttackFX = hero.GetComponentInChildren<BasicAttackFX>(true);
    m_RaycastSystem = hero.GetComponentInChildren<CharacterRaycastSystem>(true);
    m_SpineCollision.clear();
    for (CharacterSpineCollision* reporter : hero.GetComponentsInChildren<CharacterSpineCollision>())
        m_SpineCollision.emplace_back(reporter);

    if (m_Skeleton)
        m_Skeleton->AddEventListener(*this, [this](engine::TrackEntry* trackEntry, const engine::Event& e) {
            StateMachine->DoSpineEvent(trackEntry, e);
        });

    if (m_Character) m_Character->Initialized();
    if (m_Interaction) m_Interaction->Initialized(this);
    if (m_StatusBar) {
        m_StatusBar->Initialized();
        m_StatusBar->ShowStatusBar(false);
        m_StatusBar->SetBarSprite(engine::Engine::Current().sprites().Load(HP_BAR_SPRITE));
    }
    if (m_MovementDustFX) m_MovementDustFX->Initalized()->Hide();
    if (m_BasicAttackFX) m_BasicAttackFX->Initalized()->Hide();

    for (const auto& reporter : m_SpineCollision) {
        reporter->ColliderEnter.Add(*this, [this](engine::Collider2D& other, EnumTypes::CharacterColliderType type) {
            OnAttackSpineTriggerEnter2D(other, type);
        });
        reporter->ColliderExit.Add(*this, [this](engine::Collider2D& other, EnumTypes::CharacterColliderType type) {
            OnAttackSpineTriggerExit2D(other, type);
        });
    }

    Managers::Game()->Passive().Clear();
    m_LookDirection = {1, 0, 0};
    if (engine::Rigidbody2D* body = Rigidbody()) m_GravityScale = body->gravityScale();
    m_JumpCount = 0;
    CreateStates();
    UnusualState.try_emplace(CharacterStates::UnusualState::SpiderWebGrab, 0);
    StateMachine = std::make_unique<CharacterStateContext>(*_dicState.at(MovementStates::Null), CurrentStates);
    return true;
}

void CharacterController::CreateStates() {
    _dicState.clear();
    auto add = [this](MovementStates key, std::unique_ptr<IState> state) { _dicState.emplace(key, std::move(state)); };
    add(MovementStates::Null, std::make_unique<StateNull>());
    add(MovementStates::Idle, std::make_unique<StateIdle>());
    add(MovementStates::GateOut, std::make_unique<StateGateOut>(*this));
    add(MovementStates::GateIn, std::make_unique<StateGateIn>(*this));
    add(MovementStates::Dead, std::make_unique<StateDead>(*this));
    add(MovementStates::Moveing, std::make_unique<StateMoveing>(*this));
    add(MovementStates::Hitting, std::make_unique<StateHitting>(*this));
    add(MovementStates::Jumping, std::make_unique<StateJumping>(*this));
    add(MovementStates::DoubleJumping, std::make_unique<StateJumping>(*this));
    add(MovementStates::WallSliping, std::make_unique<StateWallSliding>(*this));
    add(MovementStates::Falling, std::make_unique<StateFalling>(*this));
    add(MovementStates::JumpAttack, std::make_unique<StateJumpAttack>(*this));
    add(MovementStates::GroundAttack, std::make_unique<StateGroundAttack>(*this));
    add(MovementStates::GroundAttack2nd, std::make_unique<StateGroundAttack2nd>(*this));
    add(MovementStates::GroundAttack3nd, std::make_unique<StateGroundAttack3nd>(*this));
    add(MovementStates::WallAttack, std::make_unique<StateWallSlidingAttack>(*this));
}

void CharacterController::OnEnable() {
    m_LookDirection = {1, 0, 0};
    if (engine::Rigidbody2D* body = Rigidbody()) m_GravityScale = body->gravityScale();
}

void CharacterController::Start() {
    if (CharacterStat* stat = m_CharacterStat.get()) {
        stat->InitializeStat(Database::Instance()->CharacterData, *Managers::Game());
        stat->AddPassive(Managers::Game()->Passive());
        MaxHp = stat->Health.GetValue();
        SetHP(MaxHp);
        moveSpeed = static_cast<float>(stat->MovementSpeed.GetValue());
    }
}

void CharacterController::FixedUpdate() {
    if (CharacterRaycastSystem* probes = m_RaycastSystem.get()) {
        FrontRay = probes->ShotFrontBoxRayCast();
        DownRay = probes->ShotDownBoxRayCast();
    }
    if (engine::Rigidbody2D* body = Rigidbody()) {
        const engine::Vec2 v = body->velocity();
        if (v.y < -_maxFallSpeed) body->SetVelocity({v.x, -_maxFallSpeed});
    }
    StateMachine->DoOperateUpdate();
}

void CharacterController::Update() {
    if (HP() <= 0) return;
    if (m_Interaction) m_Interaction->Interact();
    UpdateMovementState();
}

// ---- movement and presentation -------------------------------------------------------------

void CharacterController::Play() {
    State.Moveing = true;
    State.Jumping = true;
    Request(MovementStates::Moveing);
    if (engine::Rigidbody2D* body = Rigidbody()) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    }
}

void CharacterController::MoveStop() {
    State.Moveing = false;
    State.Jumping = false;
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezePosition);
}

void CharacterController::SetConstraintsY(bool isPlay) {
    using engine::RigidbodyConstraints2D;
    if (engine::Rigidbody2D* body = Rigidbody())
        body->SetConstraints(isPlay ? RigidbodyConstraints2D::FreezeRotation
                                    : RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
}

void CharacterController::SetDirectionRight() {
    m_LookDirection = {1, 0, 0};
    transform().localScale.x = std::abs(transform().localScale.x);
    if (m_StatusBar) m_StatusBar->transform().localScale = {1, 1, 1};
}

void CharacterController::SetDirectionLeft() {
    m_LookDirection = {-1, 0, 0};
    transform().localScale.x = -std::abs(transform().localScale.x);
    if (m_StatusBar) m_StatusBar->transform().localScale = {-1, 1, 1};
}

void CharacterController::Flip() {
    auto near = [this](float x) {
        const float dx = m_LookDirection.x - x, dy = m_LookDirection.y, dz = m_LookDirection.z;
        return dx * dx + dy * dy + dz * dz < 1e-10f;
    };
    if (near(1))
        SetDirectionLeft();
    else if (near(-1))
        SetDirectionRight();
}

void CharacterController::MoveMovement(float speed) {
    if (m_IsMoveKeyBoardOption) return;
    transform().localPosition.x += m_LookDirection.x * speed * engine::Time::fixedDeltaTime;
}

void CharacterController::SetVelocity(engine::Vec2 velocity) {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetVelocity(velocity);
}

engine::Vec3 CharacterController::GetVelocity() const {
    const engine::Rigidbody2D* body = Rigidbody();
    const engine::Vec2 v = body ? body->velocity() : engine::Vec2{};
    return {v.x, v.y, 0};
}

void CharacterController::SetAddForce(engine::Vec2 force, engine::ForceMode2D mode) {
    if (engine::Rigidbody2D* body = Rigidbody()) body->AddForce(force, mode);
}

void CharacterController::SetVelocityAndForce(engine::Vec3 velocity, engine::Vec3 force) {
    SetVelocity({velocity.x, velocity.y});
    SetAddForce({force.x, force.y}, engine::ForceMode2D::Force);
}

void CharacterController::Jump(float power) {
    SetVelocity({power * _JumpDirection.x * m_LookDirection.x, power * _JumpDirection.y});
}

void CharacterController::SetSlipVelocity() {
    if (GetVelocity().y <= _SlipVelocity) SetVelocity({0, _SlipVelocity});
}

void CharacterController::WallSlipGravityScale() {
    SetVelocity({0, -1});
    SetGravityScale(_SlipGravityScale);
}

void CharacterController::ResetGravityScale() {
    SetVelocity({0, -1});
    SetGravityScale(m_GravityScale);
}

void CharacterController::SetGravityScale(float scale) {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(scale);
}

void CharacterController::Landing() {
    m_JumpCount = 0;
    ResetGravityScale();
}

void CharacterController::ActiveSkillCastingState() {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetBodyType(engine::RigidbodyType2D::Static);
    State.Moveing = false;
}

void CharacterController::CancelSkillCastingState() {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    State.Moveing = true;
}

void CharacterController::SetAttackCollider(EnumTypes::AttackMotionTypes motion) {
    InteractionSystem* interaction = m_Interaction.get();
    if (!interaction) return;
    SwitchHitBox(false);
    if (const AttackData* attack = Database::Instance()->AttackDatas.FindAttack(motion))
        interaction->SetAttackCollider(attack->ColliderOffset, attack->ColliderSize);
}

void CharacterController::SwitchHitBox(bool on) {
    if (InteractionSystem* interaction = m_Interaction.get()) {
        if (on)
            interaction->EnableWeaponCollider();
        else
            interaction->DisableWeaponCollider();
    }
}

void CharacterController::StartSwing(int trigger) {
    SetAnimatorTrigger(trigger);
    SetAnimatorFloat(ATTACK_SPEED_PARAMETER, m_CharacterStat ? m_CharacterStat->AttackSpeed.GetValue() : 1.0f);
}

bool CharacterController::SlideDownAWallAhead() {
    if (!IsFrontWall()) return false;
    if (!IsFrontBridge()) {
        Flip();
        SetState(MovementStates::WallSliping);
        WallSlipingState();
    }
    return true;
}

void CharacterController::SetAnimatorTrigger(int animatorHash) {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(animatorHash);
}

void CharacterController::SetAnimatorFloat(std::string_view paramName, float value) {
    if (engine::Animator* animator = Animator()) animator->SetFloat(paramName, value);
}

void CharacterController::SetSkeletonAlpha(float alpha) {
    if (m_Skeleton) m_Skeleton->color = {1, 1, 1, alpha};
}

void CharacterController::SetColorToWhite() { SetSkeletonAlpha(1); }

void CharacterController::SetColorToClear() {
    if (m_Skeleton) m_Skeleton->color = {0, 0, 0, 0};
}

void CharacterController::ShowCharacter() { gameObject().SetActive(true); }
void CharacterController::HideCharacter() { gameObject().SetActive(false); }

void CharacterController::HideDust() {
    if (m_MovementDustFX) m_MovementDustFX->Hide();
}

void CharacterController::ShowDust(int effect) {
    if (m_MovementDustFX) m_MovementDustFX->SetEffect(static_cast<MovementDustFX::FX>(effect))->Show();
}

// ---- hit points ----------------------------------------------------------------------------

int CharacterController::HP() const { return m_CharacterStat ? m_CharacterStat->Health.GetValue() : 0; }

void CharacterController::SetHP(int value) {
    if (!m_CharacterStat) return;
    m_CharacterStat->Health.SetValue(std::clamp(value, 0, std::max(MaxHp, 0)));
    if (m_StatusBar && MaxHp > 0) m_StatusBar->SetHp(HP(), MaxHp);
}

bool CharacterController::TakeDamage(int amount, const AttackInfo* attackInfo) {
    if (State.Isinvincibility || IsPortalStatus() || HP() <= 0 || m_CurrentMovementState == MovementStates::Skill_Defense)
        return false;
    const double defense = m_CharacterStat ? m_CharacterStat->Defense.GetValue() : 0.0;
    const int reduction = static_cast<int>(std::ceil(defense * 0.01 * amount));
    const int damage = amount - reduction;
    SetHP(HP() - damage);
    EnableInvincible();
    Managers::Resource()->Instantiate(ResourcePath::Path_Prefab_PlayerDamageFX, &transform());
    if (auto* screen = dynamic_cast<UI_GameScene*>(Managers::UI()->SceneUI())) screen->ShowBloodScreen();
    AddCharacterEffectComponent<SpineTinitAnimation>().Initalized()->Show();
    if (engine::GameObject* number = Managers::Resource()->Instantiate(ResourcePath::Path_Prefab_DamageText))
        if (DamageText* text = number->GetComponent<DamageText>()) {
            const engine::Vec3 at = transform().position();
            text->SetText(std::to_string(damage))->SetPosition(at.x, at.y + 0.8f, at.z)->SetCharacterHitDamageTextColor();
        }

    SoundManager& sound = *Managers::Sound();
    if (HP() <= 0 && m_CurrentMovementState != MovementStates::Dead) {
        Request(MovementStates::Dead);
        DeadState();
        sound.Play(EnumTypes::Sound::PlayerMovement, DEAD_VOICE, 1, 1);
        sound.Stop(EnumTypes::Sound::EffectLoop);
        return true;
    }
    sound.Play(EnumTypes::Sound::PlayerMovement, HIT_VOICE, 1, 1);
    if (attackInfo && attackInfo->IsKnockback) {
        Request(MovementStates::Hitting);
        State.Knockback = true;
    } else {
        State.Knockback = false;
    }
    return true;
}

void CharacterController::EnableInvincible() {
    State.Isinvincibility = true;
    // Each hit starts its own clear; the hero may be gone by then.
    engine::Weak<CharacterController> hero(this);
    UtilsEx::TimerCommon::CallWaitForSeconds(Database::Instance()->CharacterData.invincibleTime, [hero] {
        if (hero) hero->State.Isinvincibility = false;
    });
}

void CharacterController::DeadState() {
    IState& dead = *_dicState.at(MovementStates::Dead);
    if (StateMachine->CurrentState == &dead) return;
    StateMachine->SetState(dead);
    if (m_MovementDustFX) m_MovementDustFX->gameObject().SetActive(false);
    DeadAction.Invoke();
}

void CharacterController::ReiviveCharacter() {
    SetHP(MaxHp);
    if (m_StatusBar) m_StatusBar->ShowStatusBar(false);
    if (m_MovementDustFX) m_MovementDustFX->gameObject().SetActive(true);
    Managers::Resource()->Instantiate(REVIVE_FX, &transform());
    Managers::Sound()->Play(EnumTypes::Sound::Effect, REVIVE_SOUND, 1, 1);
    EnableInvincible();
    Play();
}

void CharacterController::HpRecovery() {
    const int percent = Database::Instance()->GameData.healingHpAmountPercent;
    SetHP(HP() + PercentOf(percent, MaxHp - HP()));
    Managers::Sound()->Play(EnumTypes::Sound::Effect, REVIVE_SOUND, 1, 1);
}

void CharacterController::DestroyCharacter() { gameObject().world().Destroy(gameObject()); }

// ---- requests and input --------------------------------------------------------------------

void CharacterController::Request(MovementStates movementStates) {
    m_PrevState = m_CurrentMovementState;
    m_CurrentMovementState = movementStates;
}

void CharacterController::SetState(MovementStates movementStates) {
    if (IsPortalStatus()) return;
    Request(movementStates);
}

void CharacterController::JumpButtonClick() {
    if (!State.Jumping) return;
    bool jump = false;
    switch (m_CurrentMovementState) {
        case MovementStates::Moveing: jump = m_JumpCount == 0; break;
        case MovementStates::Jumping: jump = m_JumpCount == 1; break;
        case MovementStates::Falling:
        case MovementStates::JumpAttack: jump = m_JumpCount <= 1; break;
        case MovementStates::WallSliping:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
        case MovementStates::WallAttack:
        case MovementStates::Skill_Hanging: jump = true; break;
        default: break;
    }
    if (!jump) return;
    Request(MovementStates::Jumping);
    m_IsStateReady = true;
}

void CharacterController::AttackButtonClick() {
    switch (m_CurrentMovementState) {
        case MovementStates::Idle:
        case MovementStates::Moveing: Request(MovementStates::GroundAttack); break;
        case MovementStates::Jumping:
        case MovementStates::DoubleJumping:
        case MovementStates::Falling:
        case MovementStates::Skill_Hanging: Request(MovementStates::JumpAttack); break;
        case MovementStates::WallSliping: Request(MovementStates::WallAttack); break;
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd: _dicState.at(m_CurrentMovementState)->OperateEnter(); break;
        default: break;
    }
}

bool CharacterController::SwitchTo(MovementStates key) {
    const auto found = _dicState.find(key);
    if (found == _dicState.end() || StateMachine->CurrentState == found->second.get()) return false;
    StateMachine->SetState(*found->second);
    return true;
}

void CharacterController::UpdateMovementState() {
    switch (m_CurrentMovementState) {
        case MovementStates::Null:
        case MovementStates::Dead: break;
        case MovementStates::Idle:
        case MovementStates::GateOut:
        case MovementStates::GateIn:
            if (SwitchTo(m_CurrentMovementState)) HideDust();
            break;
        case MovementStates::Moveing:
            if (!State.Moveing || StateMachine->CurrentState == _dicState.at(MovementStates::Moveing).get()) break;
            SwitchTo(MovementStates::Moveing);
            ShowDust(static_cast<int>(MovementDustFX::FX::Dust_Move));
            m_JumpCount = 0;
            ResetGravityScale();
            break;
        case MovementStates::Hitting:
        case MovementStates::Falling:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
            if (StateMachine->CurrentState == StateObject(m_CurrentMovementState)) break;
            HideDust();
            SwitchTo(m_CurrentMovementState);
            break;
        case MovementStates::Jumping:
        case MovementStates::DoubleJumping: JumpingState(); break;
        case MovementStates::WallSliping: WallSlipingState(); break;
        case MovementStates::JumpAttack:
        case MovementStates::WallAttack:
        case MovementStates::AttackSkill: SwitchTo(m_CurrentMovementState); break;
        default: SwitchToSkill(m_CurrentMovementState); break;
    }
}

void CharacterController::JumpingState() {
    if (m_JumpCount > 1 || !m_IsStateReady) return;
    const bool second = m_JumpCount == 1;
    ShowDust(static_cast<int>(second ? MovementDustFX::FX::Dust_DoubleJump : MovementDustFX::FX::Dust_Jump));
    SwitchTo(second ? MovementStates::DoubleJumping : MovementStates::Jumping);
    m_IsStateReady = false;
}

void CharacterController::WallSlipingState() {
    if (StateMachine->CurrentState == StateObject(MovementStates::WallSliping)) return;
    ShowDust(static_cast<int>(MovementDustFX::FX::Dust_Slip));
    SwitchTo(MovementStates::WallSliping);
}

void CharacterController::ActiveSkilState(int number) {
    static constexpr MovementStates bySkill[] = {
        MovementStates::Null,           MovementStates::ActiveSkil_1,         MovementStates::ActiveSkil_2,
        MovementStates::ActiveSkil_3,   MovementStates::Null,                 MovementStates::Skill_Hanging,
        MovementStates::Skill_ThreeStepSlash, MovementStates::Skill_BackDash, MovementStates::Skill_SpinningAttack,
        MovementStates::Skill_Defense,  MovementStates::Skill_Shild};
    if (number < 1 || number > 10 || number == 4) return;
    SwitchToSkill(bySkill[number]);
}

void CharacterController::SwitchToSkill(MovementStates key) {
    IState* skill = StateObject(key);
    if (!skill || StateMachine->CurrentState == skill) return;
    HideDust();
    StateMachine->SetState(*skill);
}

void CharacterController::UpdateState() {
    switch (m_CurrentMovementState) {
        case MovementStates::Jumping:
        case MovementStates::JumpAttack:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
        case MovementStates::WallAttack: return;
        default: break;
    }
    if (IsGrounded())
        SetState(MovementStates::Moveing);
    else if (!DownRay)
        SetState(MovementStates::Falling);
}

// ---- the sword -----------------------------------------------------------------------------

void CharacterController::OnAttackSpineTriggerEnter2D(engine::Collider2D& collider2D, EnumTypes::CharacterColliderType) {
    if (!collider2D.gameObject().CompareTag(Tag::TAG_MONSTER)) return;
    int damage = m_CharacterStat ? m_CharacterStat->AttackPower.GetValue() : 0;
    switch (m_CurrentMovementState) {
        case MovementStates::GroundAttack3nd: m_AttackInfo.SetKnockback(true); break;
        case MovementStates::ActiveSkil_1: damage = 35; break;
        case MovementStates::ActiveSkil_2: damage = 30; break;
        case MovementStates::Skill_ThreeStepSlash:
            m_AttackInfo.SetKnockback(true);
            damage = 20;
            break;
        case MovementStates::Skill_SpinningAttack:
            if (State.SpinningAttack) m_AttackInfo.SetKnockback(true);
            damage = 15;
            break;
        case MovementStates::Skill_Defense:
            m_AttackInfo.SetKnockback(true);
            damage = 0;
            break;
        default: m_AttackInfo.SetKnockback(false); break;
    }
    ShowBasicEffect(collider2D);
    ApplyTakeDamage(collider2D, damage);
}

bool CharacterController::ApplyTakeDamage(engine::Collider2D& collider2D, int damage) {
    IDamageable* target = collider2D.gameObject().GetComponentInParent<IDamageable>();
    return target && target->TakeDamage(damage, &m_AttackInfo);
}

void CharacterController::ShowBasicEffect(engine::Collider2D& collider2D) {
    BasicAttackFX* effect = m_BasicAttackFX.get();
    if (!effect) return;
    effect->SetPosition(collider2D.transform().position());
    if (State.GroundAttackPhase_3) effect->SetEffect(BasicAttackFX::FX::Attack_3)->Show();
    if (State.GroundAttackPhase_2) effect->SetEffect(BasicAttackFX::FX::Attack_2)->Show();
    if (State.GroundAttackPhase_1) effect->SetEffect(BasicAttackFX::FX::Attack_1)->Show();
}

// ---- properties ----------------------------------------------------------------------------

bool CharacterController::IsGrounded() const { return std::abs(GetVelocity().y) < 0.01f && DownRay.has_value(); }
bool CharacterController::IsFalling() const { return GetVelocity().y < 0; }

bool CharacterController::IsPortalStatus() const {
    return m_CurrentMovementState == MovementStates::GateIn || m_CurrentMovementState == MovementStates::GateOut;
}

bool CharacterController::IsFrontWall() const {
    return FrontRay && FrontRay->collisionType != EnumTypes::CollisionType::Trigger;
}

bool CharacterController::IsFrontBridge() const {
    return FrontRay && FrontRay->rayHit.collider && FrontRay->rayHit.collider->gameObject().CompareTag(Tag::TAG_ONEWAY_BRIDGE);
}

engine::Animator* CharacterController::Animator() const { return m_Character ? m_Character->Animator() : nullptr; }
engine::Rigidbody2D* CharacterController::Rigidbody() const {
    return m_Character ? m_Character->Rigidbody2D() : nullptr;
}

IState* CharacterController::StateObject(MovementStates key) const {
    const auto found = _dicState.find(key);
    return found == _dicState.end() ? nullptr : found->second.get();
}

void CharacterController::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("_SlipGravityScale", _SlipGravityScale);
    fields.Read("_SlipVelocity", _SlipVelocity);
    fields.Read("_JumpDirection", _JumpDirection);
    fields.Read("_JumpPowerOnce", _JumpPowerOnce);
    fields.Read("_JumpPowerDouble", _JumpPowerDouble);
    fields.Read("_maxFallSpeed", _maxFallSpeed);
    fields.Read("m_IsMoveKeyBoardOption", m_IsMoveKeyBoardOption);
}
