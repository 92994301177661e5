/*
 * Runs what the monster kinds share: set-up from a data row, state changes, walking, sensing,
 * damage and death. Rules() supplies what differs between kinds, mostly as sets of states in which
 * something may happen. Update drives the current state, FixedUpdate senses ground and walls and
 * turns the monster, and skeleton events end the hit and death animations. Damage and traps both
 * lead to DeadState, which does the kill's bookkeeping once. `m_Dir` is 1 for right and -1 for
 * left, and movement, rays, detection and mirroring all depend on it.
 */
#include "game/monster/Monster.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/CharacterController.h"
#include "game/character/MonsterStat.h"
#include "game/character/StatusBar.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/ResourcePath.h"
#include "game/core/SoundManager.h"
#include "game/core/Tag.h"
#include "game/data/Database.h"
#include "game/monster/MonsterSpineCollision.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesManager.h"
#include "game/ui/DamageText.h"

#include <algorithm>
#include <cmath>
#include <string>

using EnumTypes::MonsterState;

namespace {

constexpr std::string_view HIT_SOUND = "몬스터피격음";
constexpr std::string_view DEATH_SOUND = "3타마지막피격음";
const std::string HIT_BURST = std::string(ResourcePath::Path_Prefab_EffectFolder) + "/ParticleFX_1";
const std::string DEATH_EFFECT = std::string(ResourcePath::Path_Prefab_EffectFolder) + "/MonsterDeadFX";
// The rays leave from this height over the monster's feet.
constexpr float kRayHeight = 0.5f;
// The hit burst stands this far from the monster, on the side away from the hero.
constexpr float kBurstOffset = 1.5f;
constexpr float kDamageNumberHeight = 1;

}  // namespace

// Holds plain pointers that own nothing, so a monster must leave the list before it is freed; both
// OnDisable and OnDestroy see to that.
std::vector<Monster*> Monster::s_Actives;

// Creation.

bool Monster::Do_Initialized() {
    InitializeMonster();
    if (m_StatusBar) m_StatusBar->HideStatusBar();
    // Starts with the delay already served, so the first sighting of the target can lead straight
    // to an attack.
    if (Rules().attacksAtOnce) postAttackDelayAccumTime = postAttackDelayTime;
    if (m_Spine)
        m_Spine->AddEventListener(*this, [this](engine::TrackEntry*, const engine::Event& e) { OnSpineEvent(e.name); });
    OnInitialized();
    return true;
}

// The order matters: the body collider must be found before SetLookDirection mirrors it, and the
// status bar must be ready before SetInfo fills it.
bool Monster::InitializeMonster() {
    if (!SpineController::Do_Initialized()) return false;
    engine::GameObject& self = gameObject();
    m_Rigidbody2D = self.GetComponent<engine::Rigidbody2D>();
    m_Stat = self.GetComponent<MonsterStat>();
    m_SpineCollision.clear();
    for (MonsterSpineCollision* reporter : self.GetComponentsInChildren<MonsterSpineCollision>(true))
        m_SpineCollision.emplace_back(reporter);
    // The first reporter found counts as the body; its collider is the one mirrored when turning
    // and disabled by DeadEffect.
    if (!m_SpineCollision.empty()) m_BodyCollision = m_SpineCollision.front()->gameObject().GetComponent<engine::Collider2D>();
    m_StatusBar = self.GetComponentInChildren<StatusBar>(true);
    if (m_StatusBar) m_StatusBar->Initialized();
    if (m_Spine) m_Spine->transform().localScale = {SpineSize.x, SpineSize.y, 0};
    m_Dir = directionType == DirectionType::Right ? 1 : -1;
    SetLookDirection();
    for (const engine::Weak<MonsterSpineCollision>& reporter : m_SpineCollision) {
        reporter->ColliderEnter.Add(*this, [this](engine::Collider2D& other, EnumTypes::MonsterColliderType type) {
            OnAttackSpineTriggerEnter2D(other, type);
        });
        reporter->ColliderExit.Add(*this, [this](engine::Collider2D& other, EnumTypes::MonsterColliderType type) {
            OnAttackSpineTriggerExit2D(other, type);
        });
    }
    // Type and level together select the row. Without a row or a stat component, the method logs
    // the pair and returns before any health is set.
    const MonsterData* row = Database::Instance()->MonsterData.FindMonster(m_MonsterType, _level);
    if (!row || !m_Stat) {
        Log::Show("데이터 없음 !! Type : " + std::to_string(m_MonsterType) + " , Level : " + std::to_string(_level),
                  Log::ColorType::Green);
        return false;
    }
    m_Stat->SetStat(*row);
    SetInfo(*m_Stat);
    return true;
}

void Monster::SetInfo(const MonsterStat& stat) {
    // MaxHp is set first because SetHp updates the bar only when MaxHp is above zero.
    MaxHp = stat.Health.GetValue();
    SetHp(MaxHp);
}

// Without a stat component health reads as 0, which TakeDamage treats as dead.
int Monster::Hp() const { return m_Stat ? m_Stat->Health.GetValue() : 0; }

// Stores the value unclamped: 5 health less 8 damage leaves -3, until DeadState sets it to 0.
void Monster::SetHp(int hp) {
    if (!m_Stat) return;
    m_Stat->Health.SetValue(hp);
    if (m_StatusBar && MaxHp > 0) m_StatusBar->SetHp(hp, MaxHp);
}

// The first frame, every frame, every physics step.

void Monster::Start() {
    m_Target = gameObject().world().FindWithTag(Tag::TAG_PLAYER);
    OnFirstFrame();
    // Update ignores the state until this flag is set, so no state runs before the target has been
    // looked up and OnFirstFrame has finished.
    m_started = true;
    ChangeState(MonsterState::Moving);
    if (!Managers::Instance()) return;  // a room looked at outside the game
    if (CharacterController* hero = Managers::Game().CharacterController.get()) hero->MoveStop();
}

void Monster::Update() {
    if (m_started) UpdateState(m_CurrentState);
}

// Ground comes before walls because the wall check relies on a fresh `m_IsGround`, and TurnRule
// needs both. Sensing goes on in every state of a walking kind, but turning only in those listed
// in `turnsIn`.
void Monster::FixedUpdate() {
    if (!Rules().walks) return;
    UpdateGroundStatus();
    UpdateWallStatus();
    if (Rules().turnsIn.contains(m_CurrentState)) TurnRule();
}

// Turns the monster when it walks into something other than the player. The normal must be mainly
// horizontal and point against the facing: facing right (1) into a wall with normal (-1, 0) gives
// -1, so it turns.
void Monster::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!Rules().walks || m_CurrentState != MonsterState::Moving || !collision.collider) return;
    if (collision.collider->gameObject().CompareTag(Tag::TAG_PLAYER)) return;
    // Only what it walks into: landing on the floor, or something bumping it from behind, is no reason to turn.
    const bool ahead = std::abs(collision.normal.x) > std::abs(collision.normal.y) &&
                       collision.normal.x * static_cast<float>(m_Dir) < 0;
    if (ahead) ReverseOnWallCollision();
}

// The end of the death animation removes the object and the end of the hit animation resumes
// walking; other events go on to SpineAnimationEvent.
void Monster::OnSpineEvent(std::string_view name) {
    if (name == DIE_END)
        gameObject().world().Destroy(gameObject());
    else if (name == HIT_END)
        ChangeState(MonsterState::Moving);
    else
        SpineAnimationEvent(name);
}

void Monster::ChangeState(MonsterState state) {
    // The state is stored before its entry code runs, so an entry that changes state again is not
    // overwritten. Entering the current state again reruns its entry.
    m_CurrentState = state;
    EnterState(state);
}

// Facing and sensing.

void Monster::ReverseOnWallCollision() {
    m_Dir = m_Dir == 1 ? -1 : 1;
    SetLookDirection();
}

// Takes absolute values before applying the sign, so repeated calls with the same `m_Dir` do not
// flip the monster back.
void Monster::SetLookDirection() {
    const engine::Vec3 scale = transform().localScale;
    if (m_Spine) {
        // The art faces left; facing right mirrors it.
        const float x = m_Dir == -1 ? std::abs(scale.x) : -std::abs(scale.x);
        m_Spine->transform().localScale = {SpineSize.x * x, SpineSize.y * std::abs(scale.y), 1};
    }
    if (m_BodyCollision) {
        engine::Vec3& body = m_BodyCollision->transform().localScale;
        body = {std::abs(body.x) * static_cast<float>(m_Dir), body.y, 0};
    }
}

// Looks for floor ahead of the feet, not under them, so a ledge is noticed before the monster
// steps off. Any vertical speed counts as being in the air. The first hit in the array with one of
// the tags below decides.
void Monster::UpdateGroundStatus() {
    if (!m_Rigidbody2D || m_Rigidbody2D->velocity().y != 0) {
        m_IsGround = false;
        return;
    }
    const engine::Vec3 at = transform().position();
    // At x 4, facing left with `distanceFrontRay` 1, the ray drops from x 3.
    const int hits = engine::Physics2D::Raycast({at.x + distanceFrontRay * static_cast<float>(m_Dir), at.y + kRayHeight},
                                                {0, -1}, distanceDownRay, layerMask, m_RaycastHit2DArray);
    for (int i = 0; i < hits; ++i) {
        const engine::GameObject& hit = m_RaycastHit2DArray[static_cast<std::size_t>(i)].collider->gameObject();
        if (hit.CompareTag(Tag::TAG_MONSTER)) {
            m_IsGround = true;
            // Another monster below counts as ground, but this one is also pushed off with an
            // impulse.
            Knockback(transform().root().position(), KnockbackForce, KnockbackDelay);
            return;
        }
        if (hit.CompareTag(Tag::TAG_GROUND) || hit.CompareTag(Tag::TAG_ONEWAY_BRIDGE)) {
            m_IsGround = true;
            return;
        }
    }
    m_IsGround = false;
}

void Monster::UpdateWallStatus() {
    // In the air `m_IsWall` keeps its last value; that does no harm because TurnRule reads it only
    // together with `m_IsGround`.
    if (!m_IsGround) return;
    const engine::Vec3 at = transform().position();
    const int hits = engine::Physics2D::Raycast({at.x, at.y + kRayHeight}, {static_cast<float>(m_Dir), 0}, distanceFrontRay,
                                                layerMask, m_RaycastHit2DArray);
    // Both rays fill the same array, so only the first `hits` entries belong to this one.
    m_IsWall = std::any_of(m_RaycastHit2DArray.begin(), m_RaycastHit2DArray.begin() + hits, [](const engine::RaycastHit2D& h) {
        const engine::GameObject& hit = h.collider->gameObject();
        return hit.CompareTag(Tag::TAG_GROUND) || hit.CompareTag(Tag::TAG_BLOCK);
    });
}

// Turns at a wall while grounded, or at a ledge: no floor ahead and no vertical speed. A falling
// or jumping monster has vertical speed and keeps its direction.
void Monster::TurnRule() {
    const bool still = m_Rigidbody2D && m_Rigidbody2D->velocity().y == 0;
    if ((m_IsGround && m_IsWall) || (!m_IsGround && still)) ReverseOnWallCollision();
}

// The box is given for facing right, and its centre is mirrored by `m_Dir`. With an x range of 0
// to 4 and the monster at x 10 facing left, the centre is 8 and the half width 2, so x 6 to 10 is
// inside. The edges count as inside.
bool Monster::IsInDetectionBox(engine::Vec3 p) const {
    const engine::Vec3 m = transform().position();
    const float centreX = m.x + (vRangeMax.x + vRangeMin.x) / 2 * static_cast<float>(m_Dir);
    const float centreY = m.y + (vRangeMax.y + vRangeMin.y) / 2;
    const float halfX = (vRangeMax.x - vRangeMin.x) / 2, halfY = (vRangeMax.y - vRangeMin.y) / 2;
    return centreX - halfX <= p.x && p.x <= centreX + halfX && centreY - halfY <= p.y && p.y <= centreY + halfY;
}

bool Monster::IsTargetDetected() const { return m_Target && IsInDetectionBox(m_Target->transform.position()); }

// Shared pieces of the kinds' states.

void Monster::FaceTarget() {
    if (!m_Target) return;
    // A target at exactly the same x makes the monster face left.
    m_Dir = m_Target->transform.position().x > transform().position().x ? 1 : -1;
    SetLookDirection();
}

void Monster::WalkStep() {
    engine::Vec3 at = transform().position();
    at.x += moveSpeed * engine::Time::deltaTime() * static_cast<float>(m_Dir);
    transform().SetPosition(at);
}

// Time adds up whether or not the target is seen, so a monster that has waited long enough attacks
// as soon as the target enters the box. The timer is not reset here.
bool Monster::AttackDelayElapsedOnTarget() {
    const bool detected = IsTargetDetected();
    postAttackDelayAccumTime += engine::Time::deltaTime();
    return detected && postAttackDelayAccumTime >= postAttackDelayTime;
}

// The step is taken even in the frame that switches to AttackReady.
void Monster::UpdateMoving() {
    if (AttackDelayElapsedOnTarget()) ChangeState(MonsterState::AttackReady);
    WalkStep();
}

void Monster::EnterHit() {
    FaceTarget();
    PlayAnimation(HIT, false);
    if (m_StatusBar) m_StatusBar->ShowStatusBar(true);
}

void Monster::EnterDead() {
    PlayAnimation(DIE, false);
    // Kinds without a kill counter get no death effect here, and their body collider is not
    // disabled by this call.
    if (Rules().killCounter) DeadEffect();
}

// Hits taken.

void Monster::SetDamage(int damage) {
    // Health changes before the number is created, so the damage counts even if the template
    // cannot be made.
    SetHp(Hp() - damage);
    engine::GameObject* number = Managers::Resource().Instantiate(ResourcePath::Path_Prefab_DamageText);
    DamageText* text = number ? number->GetComponent<DamageText>() : nullptr;
    if (!text) return;
    const engine::Vec3 at = transform().position();
    text->SetText(std::to_string(damage))->SetPosition(at.x, at.y + kDamageNumberHeight, at.z)->SetMonsterHitDamageTextColor();
}

void Monster::ShowBasicParticle() {
    engine::GameObject* burst = Managers::Resource().Instantiate(HIT_BURST);
    if (!burst) return;
    const engine::Vec3 at = transform().position();
    // Away from the hero, spraying away from it.
    const bool heroRight = m_Target && m_Target->transform.position().x > at.x;
    const float side = heroRight ? -1.0f : 1.0f;
    burst->transform.SetPosition({at.x + kBurstOffset * side, at.y, at.z});
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->direction = side > 0 ? 0.0f : 180.0f;
}

// Pushes away from `from` with a fixed upward share. From (0, 0) to a monster at (3, 4) the length
// is 5, so power 10 gives an impulse of (6, 5).
void Monster::Knockback(engine::Vec3 from, float power, float delay) {
    if (!m_Rigidbody2D) return;
    engine::Vec3 d = transform().position() - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // At practically the same point there is no direction to normalize; the zero vector avoids
    // dividing by zero and leaves only the upward push.
    d = length > 0.00001f ? engine::Vec3{d.x / length, d.y / length, d.z / length} : engine::Vec3{};
    m_Rigidbody2D->AddForce({d.x * power, 0.5f * power}, engine::ForceMode2D::Impulse);
    StartCoroutine(StopAfter(delay));
}

engine::Coroutine Monster::StopAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The body is checked again because it may have gone during the wait. Both axes are zeroed, so
    // a rise or fall stops too.
    if (m_Rigidbody2D) m_Rigidbody2D->SetVelocity({0, 0});
}

void Monster::DeadEffect() {
    if (engine::GameObject* effect = Managers::Resource().Instantiate(DEATH_EFFECT))
        effect->transform.SetPosition(transform().position());
    if (m_BodyCollision) m_BodyCollision->SetEnabled(false);
}

// Applies damage, then death, the Hit state, knockback and sound, in that order. Returns false
// only when the monster was already dead; a hit that does no damage still returns true.
bool Monster::TakeDamage(int damage, const AttackInfo* attackInfo) {
    if (m_CurrentState == MonsterState::Dead) return false;
    const MonsterRules& rules = Rules();
    // The rules are judged by the state at the moment of the hit, so this is kept before
    // ChangeState can replace it.
    const MonsterState before = m_CurrentState;
    // Outside the `damagedIn` states the hit still goes through with 0, so a damage number appears
    // and knockback remains possible.
    SetDamage(rules.damagedIn.contains(before) ? damage : 0);
    ShowHitEffect();
    if (Hp() <= 0) {
        DeadState();
        return true;
    }
    const bool entersHit = rules.hitIn.contains(before);
    if (entersHit) ChangeState(MonsterState::Hit);
    const bool asked = attackInfo && attackInfo->IsKnockback;
    bool knockedBack = false;
    // WhenAsked needs the attack's request and the monster's consent, WhenAskedIntoHit needs the
    // request and a hit that entered the Hit state, and Always needs only the hero. A null
    // `attackInfo` counts as not asking.
    switch (rules.knockback) {
        case MonsterRules::Knockback::WhenAsked: knockedBack = asked && CanBeKnockedBack(); break;
        case MonsterRules::Knockback::WhenAskedIntoHit: knockedBack = asked && entersHit; break;
        case MonsterRules::Knockback::Always: knockedBack = HeroExists(); break;
    }
    if (knockedBack && HeroExists()) {
        Knockback(m_Target->transform.root().position(), KnockbackForce, KnockbackDelay);
        // Such kinds drop the Hit state just entered and walk again, with both attack timers back
        // at zero so the full waits apply anew.
        if (rules.knockbackRestartsWalking) {
            attackReadyAccumTime = 0;
            postAttackDelayAccumTime = 0;
            ChangeState(MonsterState::Moving);
        }
    }
    const bool sound = rules.hitSound == MonsterRules::HitSound::Always ||
                       (rules.hitSound == MonsterRules::HitSound::WhileTheHeroExists && HeroExists());
    if (sound) Managers::Sound().Play(EnumTypes::Sound::Effect, HIT_SOUND);
    return true;
}

// Reached from TakeDamage and from traps. The check on Dead keeps a kill from being counted twice.
void Monster::DeadState() {
    if (m_CurrentState == MonsterState::Dead) return;
    const MonsterRules& rules = Rules();
    GameManager& game = Managers::Game();
    if (rules.killCounter) {
        // The counter is raised on a copy, which must be stored before the unlock check can see
        // it.
        PlayerData::Achievements achieve = game.Achieve();
        ++(achieve.*rules.killCounter);
        game.SetAchieve(achieve);
        Managers::GamesServices().CheckUnlockAchievementDestroyMonster();
    }
    SetHp(0);
    // Counts every kill, including kinds that have no achievement counter of their own.
    ++game.MonsterKillCount;
    Log::Show("몬스터 처치 : " + std::string(rules.kind) + " Lv " + std::to_string(_level), Log::ColorType::Green);
    if (rules.killCounter) Managers::Sound().Play(EnumTypes::Sound::Effect, DEATH_SOUND);
    ChangeState(MonsterState::Dead);
    // Switching off the reporters' objects keeps a dead monster from hurting the hero while its
    // death animation plays.
    for (const engine::Weak<MonsterSpineCollision>& reporter : m_SpineCollision)
        if (reporter) reporter->gameObject().SetActive(false);
}

// Contacts.

void Monster::OnAttackSpineTriggerEnter2D(engine::Collider2D& other, EnumTypes::MonsterColliderType type) {
    const engine::GameObject& touched = other.gameObject();
    if (touched.CompareTag(Tag::TAG_PLAYER)) {
        if (isAttackCollider) return;
        // Set before the harm check, so a contact that began harmless stays so, even if the state
        // changes, until a player exit clears the flag.
        isAttackCollider = true;
        const MonsterRules& rules = Rules();
        const bool body = type == EnumTypes::MonsterColliderType::Body;
        // A body touch hurts except in the `bodyHarmlessIn` states; for other colliders the kind's
        // `attackColliderHurts` decides in every state.
        const bool hurts = body ? !rules.bodyHarmlessIn.contains(m_CurrentState) : rules.attackColliderHurts;
        IDamageable* hero = touched.GetComponentInParent<IDamageable>();
        if (!hero || !hurts) return;
        m_AttackInfo.SetKnockback(false);
        // A body touch deals the fixed BODY_DAMAGE, other colliders the monster's attack power, or
        // 0 without a stat component.
        hero->TakeDamage(body ? BODY_DAMAGE : (m_Stat ? m_Stat->AttackPower.GetValue() : 0), &m_AttackInfo);
    } else if (touched.CompareTag(Tag::TAG_TRAP)) {
        DeadState();
    }
}

void Monster::OnAttackSpineTriggerExit2D(engine::Collider2D& other, EnumTypes::MonsterColliderType) {
    if (other.gameObject().CompareTag(Tag::TAG_PLAYER)) isAttackCollider = false;
}

// The class-wide list.

void Monster::OnEnable() {
    // The search keeps a monster from being listed twice when it is enabled again.
    if (std::find(s_Actives.begin(), s_Actives.end(), this) == s_Actives.end()) s_Actives.push_back(this);
}

void Monster::OnDisable() { RemoveFromActives(); }
void Monster::OnDestroy() { RemoveFromActives(); }

void Monster::RemoveFromActives() { std::erase(s_Actives, this); }

// InitializeMonster uses the direction, type, level and SpineSize, so the fields must be read
// before it runs.
void Monster::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("directionType", directionType);
    fields.Read("m_MonsterType", m_MonsterType);
    fields.Read("_monsterColor", _monsterColor);
    fields.Read("_level", _level);
    fields.Read("layerMask", layerMask);
    fields.Read("SpineSize", SpineSize);
    fields.Read("vRangeMin", vRangeMin);
    fields.Read("vRangeMax", vRangeMax);
    fields.Read("distanceFrontRay", distanceFrontRay);
    fields.Read("distanceDownRay", distanceDownRay);
    fields.Read("KnockbackForce", KnockbackForce);
    fields.Read("KnockbackDelay", KnockbackDelay);
    fields.Read("attackReadyTime", attackReadyTime);
    fields.Read("postAttackDelayTime", postAttackDelayTime);
    fields.Read("moveSpeed", moveSpeed);
}
