/*
 * Gives derived traps their contact bookkeeping and a damage call, leaving them to decide when to
 * hurt.
 */
#include "game/trap/HurtingTrap.h"

#include "engine/content/TemplateFields.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"

void HurtingTrap::CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) {
    InteractableObject::CollisionEnter(collider2D, interaction);
    _characterController = interaction;
    _opponentCollider2D = collider2D;
}

void HurtingTrap::CollisionExit() {
    InteractableObject::CollisionExit();
    Log::Show("까시 탈출 !!", Log::ColorType::LightBlue);
}

void HurtingTrap::HurtHero() {
    // Until a first contact there is no hero to hit. CollisionExit() does not clear the pointer,
    // so a derived class must choose the moment of this call itself.
    if (_characterController) _characterController->TakeDamage(Damage, &m_AttackInfo);
}

void HurtingTrap::ReadFields(const engine::TemplateFields& fields) {
    InteractableObject::ReadFields(fields);
    fields.Read("Damage", Damage);
}
