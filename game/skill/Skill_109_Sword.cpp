/*
 * Keeps one wave object for the whole game and reuses it, parked far away with its collider off
 * between flights. The third ground attack only raises a flag; Update turns that flag into a
 * flight, moves the wave and ends it. A flight ends by time or by the animation's finish,
 * whichever comes first.
 */
#include "game/skill/Skill_109_Sword.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/character/AnimationEventHandler.h"
#include "game/character/CharacterController.h"
#include "game/character/IDamageable.h"
#include "game/character/states/StateGroundAttack3nd.h"
#include "game/core/Tag.h"

bool Skill_109_Sword::Do_Initialized() {
    const bool initialized = AbsSkill::Do_Initialized();
    m_Animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    m_AnimationEventHandler = gameObject().GetComponentInChildren<AnimationEventHandler>(true);
    m_BoxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (m_AnimationEventHandler) m_AnimationEventHandler->OnFinish.Add(*this, [this] { EndSkill(); });
    StateGroundAttack3nd::OnEnterAction.Add(*this, [this] { m_IsGroundAttack3nd = true; });
    if (m_BoxCollider2D) m_BoxCollider2D->SetEnabled(false);
    transform().SetPosition(PARKED);
    return initialized;
}

void Skill_109_Sword::Update() {
    const CharacterController* hero = Hero();
    // A third hit during a flight stays pending until the wave is put away, and the next Update
    // fires it. As the request is a single flag, several hits in one flight still give one wave.
    if (hero && m_IsGroundAttack3nd && !m_UseSkill) Fire(*hero);
    if (!m_UseSkill) return;
    if (m_LifeAcuumTime >= LIFE_SECONDS) return EndSkill();
    const float dt = engine::Time::deltaTime();
    m_LifeAcuumTime += dt;
    transform().SetPosition(transform().position() + vLook * (dt * SPEED));
}

void Skill_109_Sword::Fire(const CharacterController& hero) {
    const engine::Vec3 at = hero.transform().position();
    vLook = hero.LookDirection();
    // A hero at (5, 2) looking along (-1, 0) gets a wave at (4, 3), one unit ahead and one up,
    // mirrored by the negative x scale. The direction is kept for the flight, so a later turn of
    // the hero does not bend it.
    transform().SetPosition({at.x + vLook.x, at.y + 1, at.z});
    transform().localScale = {vLook.x, 1, 1};
    m_LifeAcuumTime = 0;
    m_UseSkill = true;
    if (m_BoxCollider2D) m_BoxCollider2D->SetEnabled(true);
    m_IsGroundAttack3nd = false;
    if (m_Animator) m_Animator->Play("Sword");
}

void Skill_109_Sword::EndSkill() {
    // The wave takes no cast lock, so it frees none; it is put away until the next one.
    m_UseSkill = false;
    if (m_BoxCollider2D) m_BoxCollider2D->SetEnabled(false);
    transform().SetPosition(PARKED);
}

void Skill_109_Sword::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(Tag::TAG_MONSTER)) return;
    m_AttackInfo.SetKnockback(true);
    // The tag is checked on the collider's own object, but the damage receiver may sit on a
    // parent, so a monster's child colliders need the tag as well.
    if (IDamageable* target = other.gameObject().GetComponentInParent<IDamageable>()) target->TakeDamage(DAMAGE, &m_AttackInfo);
}
