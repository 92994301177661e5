#pragma once

#include "game/character/AttackInfo.h"
#include "game/world/InteractableObject.h"

class CharacterController;

// A trap that hurts the hero it touches: it remembers the hero and the hero's touching collider,
// hits with `Damage` (the hero's own invulnerability and defence apply) and logs the hero's
// escape when the contact ends.
class HurtingTrap : public InteractableObject {
public:
    int Damage = 0;

    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;
    void CollisionExit() override;
    void ReadFields(const engine::TemplateFields& fields) override;

protected:
    void HurtHero();

    CharacterController* _characterController = nullptr;
    InteractableCollision* _opponentCollider2D = nullptr;
    AttackInfo m_AttackInfo;
};
