#pragma once

#include "engine/core/Weak.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/InteractableObject.h"

#include <string>

class CharacterController;

// A wooden box that only the hero's sword breaks (into its splinters effect); the hero's body
// leaves it be. It gives nothing.
class BreakableBox final : public InteractableObject {
public:
    bool Interact() override;
    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;
    void CollisionExit() override;
    const std::string& WoodBoxFX() const { return _WoodBoxFX; }

    void ReadFields(const engine::TemplateFields& fields) override;
    void OnEnable() override { _boxCollider2D = GetComponent<engine::BoxCollider2D>(); }

private:
    bool TouchedBySword() const;

    CharacterController* _characterController = nullptr;
    engine::Weak<engine::BoxCollider2D> _boxCollider2D;
    InteractableCollision* _opponentCollider2D = nullptr;
    std::string _WoodBoxFX;  // the template of the splinters, under "Prefabs/"
};
