/*
 * Flies a spore along the direction it was given and ends it in one of two ways: a burst on
 * contact, or running out of distance. Contacts arrive through the MonsterSpineCollision reporters
 * hooked up in Start, and collisionFlag, true while flying, stops both movement and further
 * contacts once the burst begins.
 */
#include "game/monster/Mushroom_Bullet.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/character/IDamageable.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/Tag.h"
#include "game/monster/MonsterSpineCollision.h"

void Mushroom_Bullet::Start() {
    engine::GameObject& self = gameObject();
    m_Spine = self.GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (m_Spine)
        m_Spine->AddEventListener(*this, [this](engine::TrackEntry*, const engine::Event& e) { SpineAnimationEvent(e.name); });
    // Inactive children are searched too, so a collider that is switched on later still reports
    // here.
    for (MonsterSpineCollision* reporter : self.GetComponentsInChildren<MonsterSpineCollision>(true)) {
        reporter->ColliderEnter.Add(*this, [this](engine::Collider2D& other, EnumTypes::MonsterColliderType type) {
            OnAttackSpineTriggerEnter2D(other, type);
        });
    }
}

void Mushroom_Bullet::Update() {
    const float step = speed * engine::Time::deltaTime();
    if (collisionFlag) transform().SetPosition(transform().position() + m_Dir * step);
    // The distance counts on through the burst: a spore that bursts near its end is gone at it.
    distanceTraveled += step;
    // At the default speed of 10 and distance of 10 this comes after about one second. It counts
    // time flown rather than ground covered, so a spore with a zero direction goes as well.
    if (distanceTraveled >= maxDistance) gameObject().world().Destroy(gameObject());
}

void Mushroom_Bullet::OnAttackSpineTriggerEnter2D(engine::Collider2D& other, EnumTypes::MonsterColliderType) {
    // One spore hurts the hero at most once, even if it touches several colliders while bursting.
    if (!collisionFlag) return;
    const engine::GameObject& touched = other.gameObject();
    if (touched.CompareTag(Tag::TAG_PLAYER)) {
        m_AttackInfo.SetKnockback(false);
        if (IDamageable* hero = touched.GetComponentInParent<IDamageable>()) hero->TakeDamage(m_Damage, &m_AttackInfo);
        Burst();
    } else if (touched.CompareTag(Tag::TAG_WEAPON_COLLIDER)) {
        Burst();
    }
}

void Mushroom_Bullet::Burst() {
    if (m_Spine) m_Spine->SetAnimation(0, DUST, false);
    collisionFlag = false;
    Managers::Sound().Play(EnumTypes::Sound::Effect, BURST_SOUND);
}

// Without a skeleton this event never comes, and the distance limit in Update removes the spore
// instead.
void Mushroom_Bullet::SpineAnimationEvent(std::string_view name) {
    if (name == DUST_END) gameObject().world().Destroy(gameObject());
}

void Mushroom_Bullet::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("speed", speed);
    fields.Read("maxDistance", maxDistance);
}
