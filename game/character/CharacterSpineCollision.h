#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Component.h"
#include "game/core/EnumTypes.h"

namespace engine {
class Collider2D;
}

// Sits on the hero's weapon hit box and passes on every trigger it begins or ends overlapping.
class CharacterSpineCollision final : public engine::Component {
public:
    EnumTypes::CharacterColliderType CharacterColliderType = EnumTypes::CharacterColliderType::SpineAttack;
    engine::Listeners<engine::Collider2D&, EnumTypes::CharacterColliderType> ColliderEnter;
    engine::Listeners<engine::Collider2D&, EnumTypes::CharacterColliderType> ColliderExit;

    void OnTriggerEnter2D(engine::Collider2D& other) override { ColliderEnter.Invoke(other, CharacterColliderType); }
    void OnTriggerExit2D(engine::Collider2D& other) override { ColliderExit.Invoke(other, CharacterColliderType); }

    // CharacterColliderType (0 body, 1 weapon)
    void ReadFields(const engine::TemplateFields& fields) override;
};
