/*
 * Connects the hero's parts and runs its regular updates. Do_Initialized finds the parts below the
 * hero, prepares them, builds the state objects and creates the state machine, which FixedUpdate
 * needs, so it has to run first. Start then takes hit points and speed from the stats. FixedUpdate
 * refreshes the probes, caps the fall and runs the current state, while Update handles interaction
 * and applies movement requests. The queries further down answer from the latest probes and the
 * body's velocity.
 */
#include "game/character/CharacterController.h"

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprites.h"
#include "game/character/BasicAttackFX.h"
#include "game/character/Character.h"
#include "game/character/CharacterRaycastSystem.h"
#include "game/character/CharacterSpineCollision.h"
#include "game/character/CharacterStat.h"
#include "game/character/InteractionSystem.h"
#include "game/character/MovementDustFX.h"
#include "game/character/StatusBar.h"
#include "game/character/states/PlainCastingState.h"
#include "game/character/states/StateActiveSkill_2.h"
#include "game/character/states/StateActiveSkill_Hook.h"
#include "game/character/states/StateActiveSkill_ThreeStepSlash.h"
#include "game/character/states/StateAttackSkill.h"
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
#include "game/core/Tag.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/skill/SkillController.h"

#include <cmath>
#include <utility>

// The hero's wiring: the parts it finds below it, its states, its authored fields and what it reports of itself.

using MovementStates = CharacterStates::MovementStates;

namespace {

constexpr std::string_view HP_BAR_SPRITE = "Sprites/UI/InGame/ingame_character_hp_bar";

}  // namespace

// The order matters: the parts are found first, Character is initialized before its body is read,
// the states exist before the state machine, and the equipped skills are added after the passives
// are cleared.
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
    m_SkillController = hero.GetComponentInChildren<SkillController>(true);
    m_SpineCollision.clear();
    for (CharacterSpineCollision* reporter : hero.GetComponentsInChildren<CharacterSpineCollision>())
        m_SpineCollision.emplace_back(reporter);

    // The callback uses StateMachine when an event fires, not when it is registered; the machine
    // is created at the end of this method.
    if (m_Skeleton)
        m_Skeleton->AddEventListener(*this, [this](engine::TrackEntry* trackEntry, const engine::Event& e) {
            StateMachine->DoSpineEvent(trackEntry, e);
        });

    // Rigidbody() and Animator() return null until this has run, and the gravity scale is read
    // through Rigidbody() below.
    if (m_Character) m_Character->Initialized();
    if (m_Interaction) m_Interaction->Initialized(this);
    if (m_StatusBar) {
        m_StatusBar->Initialized();
        m_StatusBar->ShowStatusBar(false);
        m_StatusBar->SetBarSprite(engine::Engine::Current().sprites().Load(HP_BAR_SPRITE));
    }
    // Initalized comes before Hide because Hide parks the effect under the parent that Initalized
    // remembers.
    if (m_MovementDustFX) m_MovementDustFX->Initalized()->Hide();
    if (m_BasicAttackFX) m_BasicAttackFX->Initalized()->Hide();

    // All the reporters feed the same two handlers; the collider type passed along tells the
    // contacts apart.
    for (const auto& reporter : m_SpineCollision) {
        reporter->ColliderEnter.Add(*this, [this](engine::Collider2D& other, EnumTypes::CharacterColliderType type) {
            OnAttackSpineTriggerEnter2D(other, type);
        });
        reporter->ColliderExit.Add(*this, [this](engine::Collider2D& other, EnumTypes::CharacterColliderType type) {
            OnAttackSpineTriggerExit2D(other, type);
        });
    }

    // Start passes this collection to the stats, so it has to be emptied before ApplySkill;
    // clearing it later would also drop anything added in between.
    Managers::Game().Passive().Clear();
    m_LookDirection = {1, 0, 0};
    if (engine::Rigidbody2D* body = Rigidbody()) m_GravityScale = body->gravityScale();
    m_JumpCount = 0;
    CreateStates();
    ApplySkill();
    // Adds a zero entry only if there is none, so a count already stored survives another
    // initialization.
    UnusualState.try_emplace(CharacterStates::UnusualState::SpiderWebGrab, 0);
    // Comes after CreateStates, since at() throws if the Null state isn't in the map yet.
    StateMachine = std::make_unique<CharacterStateContext>(*_dicState.at(MovementStates::Null), CurrentStates);
    return true;
}

// Owns one state object per key. Jumping and DoubleJumping use the same class but separate
// objects, so going from the first jump to the second is a real change of state object. Clearing
// first matters because emplace would keep an old object under an existing key.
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
    add(MovementStates::AttackSkill, std::make_unique<StateAttackSkill>(*this));
    add(MovementStates::ActiveSkil_1, std::make_unique<StateActiveSkill_1>(*this));
    add(MovementStates::ActiveSkil_2, std::make_unique<StateActiveSkill_2>(*this));
    add(MovementStates::ActiveSkil_3, std::make_unique<StateActiveSkill_3>(*this));
    add(MovementStates::Skill_Hanging, std::make_unique<StateActiveSkill_Hook>(*this));
    add(MovementStates::Skill_ThreeStepSlash, std::make_unique<StateActiveSkill_ThreeStepSlash>(*this));
    add(MovementStates::Skill_BackDash, std::make_unique<StateActiveSkill_BackDash>(*this));
    add(MovementStates::Skill_SpinningAttack, std::make_unique<StateActiveSkill_SpinningAttack>(*this));
    add(MovementStates::Skill_Defense, std::make_unique<StateActiveSkill_Defense>(*this));
    add(MovementStates::Skill_Shild, std::make_unique<StateActiveSkill_Shild>(*this));
}

void CharacterController::ApplySkill() {
    SkillController* skills = m_SkillController.get();
    if (!skills) return;
    skills->Initialized();
    // An ID of 0 stands for no skill and is passed over.
    for (int skillID : Managers::Game().EquippedSkills())
        if (skillID != 0) skills->AddCharacterSkill(skillID);
}

// Faces the hero right again and takes the gravity scale afresh from the body; before
// Do_Initialized there is no body to ask, and the stored scale stays.
void CharacterController::OnEnable() {
    m_LookDirection = {1, 0, 0};
    if (engine::Rigidbody2D* body = Rigidbody()) m_GravityScale = body->gravityScale();
}

// The passives are added before any value is read, so those that change health or movement speed
// count in MaxHp and moveSpeed. The hero starts with full hit points. Without a CharacterStat both
// values keep what they had.
void CharacterController::Start() {
    if (CharacterStat* stat = m_CharacterStat.get()) {
        stat->InitializeStat(Database::Instance()->CharacterData, Managers::Game());
        stat->AddPassive(Managers::Game().Passive());
        MaxHp = stat->Health.GetValue();
        SetHP(MaxHp);
        moveSpeed = static_cast<float>(stat->MovementSpeed.GetValue());
    }
}

// The probes are refreshed before the state machine runs, so the current state works with this
// step's walls and ground instead of the last step's.
void CharacterController::FixedUpdate() {
    if (CharacterRaycastSystem* probes = m_RaycastSystem.get()) {
        FrontRay = probes->ShotFrontBoxRayCast();
        DownRay = probes->ShotDownBoxRayCast();
    }
    if (engine::Rigidbody2D* body = Rigidbody()) {
        const engine::Vec2 v = body->velocity();
        // Limits only downward speed and leaves the sideways part alone: at a limit of 15, (3,
        // -20) becomes (3, -15), while a fast rise passes unchanged. The state runs afterwards and
        // can still set another velocity.
        if (v.y < -_maxFallSpeed) body->SetVelocity({v.x, -_maxFallSpeed});
    }
    StateMachine->DoOperateUpdate();
}

void CharacterController::Update() {
    // With no hit points left the hero neither interacts nor has movement requests applied from
    // here.
    if (HP() <= 0) return;
    if (m_Interaction) m_Interaction->Interact();
    UpdateMovementState();
}

// Both tests are needed: vertical speed is also near zero at the top of a jump, and the down probe
// can still find ground just after take-off. The probe result is from the latest physics step, so
// between steps it can lag behind the velocity.
bool CharacterController::IsGrounded() const { return std::abs(GetVelocity().y) < HeroTuning::kGroundedSpeed && DownRay.has_value(); }
bool CharacterController::IsFalling() const { return GetVelocity().y < 0; }

bool CharacterController::IsPortalStatus() const {
    return m_CurrentMovementState == MovementStates::GateIn || m_CurrentMovementState == MovementStates::GateOut;
}

// Whatever the probe hits counts unless it is a trigger, so a one-way bridge that isn't a trigger
// satisfies both this and IsFrontBridge. No hit at all means no wall.
bool CharacterController::IsFrontWall() const {
    return FrontRay && FrontRay->collisionType != EnumTypes::CollisionType::Trigger;
}

bool CharacterController::IsFrontBridge() const {
    return FrontRay && FrontRay->rayHit.collider && FrontRay->rayHit.collider->gameObject().CompareTag(Tag::TAG_ONEWAY_BRIDGE);
}

engine::Animator* CharacterController::Animator() { return m_Character ? m_Character->Animator() : nullptr; }
const engine::Animator* CharacterController::Animator() const {
    // as_const selects Character's read-only overload, so a const hero can't hand out a mutable
    // animator; the const Rigidbody() does the same.
    return m_Character ? std::as_const(*m_Character).Animator() : nullptr;
}
engine::Rigidbody2D* CharacterController::Rigidbody() { return m_Character ? m_Character->Rigidbody2D() : nullptr; }
const engine::Rigidbody2D* CharacterController::Rigidbody() const {
    return m_Character ? std::as_const(*m_Character).Rigidbody2D() : nullptr;
}

// Returns null for a key without a state. The map keeps ownership, so the pointer is valid only
// until CreateStates clears it.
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
    // Given as a positive size; FixedUpdate negates it to get the lowest allowed vertical
    // velocity.
    fields.Read("_maxFallSpeed", _maxFallSpeed);
    fields.Read("m_IsMoveKeyBoardOption", m_IsMoveKeyBoardOption);
}
