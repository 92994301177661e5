/*
 * When the weapon touches a monster, the current movement state selects a SwordHit entry that
 * decides knockback and damage. The result goes to the nearest IDamageable through the shared
 * m_AttackInfo, so knockback must be set before the damage is applied.
 */
#include "game/character/CharacterController.h"

#include "engine/physics/Collider2D.h"
#include "game/character/BasicAttackFX.h"
#include "game/character/CharacterStat.h"
#include "game/character/SwordHit.h"
#include "game/core/Tag.h"

// The hero's sword on monsters.

void CharacterController::OnAttackSpineTriggerEnter2D(engine::Collider2D& collider2D, EnumTypes::CharacterColliderType) {
    if (!collider2D.gameObject().CompareTag(Tag::TAG_MONSTER)) return;
    const SwordHit& hit = SwordHit::In(m_CurrentMovementState);
    switch (hit.knockback) {
        case SwordHit::Knockback::No: m_AttackInfo.SetKnockback(false); break;
        case SwordHit::Knockback::Yes: m_AttackInfo.SetKnockback(true); break;
        case SwordHit::Knockback::WhileSpinning:
            // Outside the spin the flag keeps its value from the previous hit, just as with
            // AsBefore.
            if (State.SpinningAttack) m_AttackInfo.SetKnockback(true);
            break;
        case SwordHit::Knockback::AsBefore: break;
    }
    ShowBasicEffect(collider2D);
    // A damage value in the SwordHit entry wins; otherwise the hero's attack power is used, or 0
    // without stats.
    ApplyTakeDamage(collider2D, hit.damage.value_or(m_CharacterStat ? m_CharacterStat->AttackPower.GetValue() : 0));
}

bool CharacterController::ApplyTakeDamage(engine::Collider2D& collider2D, int damage) {
    // Searching the parents lets the collider sit on a child of the monster's object.
    IDamageable* target = collider2D.gameObject().GetComponentInParent<IDamageable>();
    return target && target->TakeDamage(damage, &m_AttackInfo);
}

void CharacterController::ShowBasicEffect(engine::Collider2D& collider2D) {
    BasicAttackFX* effect = m_BasicAttackFX.get();
    if (!effect) return;
    effect->SetPosition(collider2D.transform().position());
    // The checks are not exclusive: if several phases are up, each one shows its effect and
    // Attack_1 comes last.
    if (State.GroundAttackPhase_3) effect->SetEffect(BasicAttackFX::FX::Attack_3)->Show();
    if (State.GroundAttackPhase_2) effect->SetEffect(BasicAttackFX::FX::Attack_2)->Show();
    if (State.GroundAttackPhase_1) effect->SetEffect(BasicAttackFX::FX::Attack_1)->Show();
}
