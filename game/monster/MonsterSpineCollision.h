#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "game/monster/MonsterEnums.h"

namespace engine {
class Collider2D;
}

// Sits on each trigger collider of a monster (and of its projectiles) and passes on every
// contact it begins or ends, with the kind of collider it is.
class MonsterSpineCollision final : public engine::Component {
public:
    EnumTypes::MonsterColliderType MonsterColliderType = EnumTypes::MonsterColliderType::Body;
    engine::Listeners<engine::Collider2D&, EnumTypes::MonsterColliderType> ColliderEnter;
    engine::Listeners<engine::Collider2D&, EnumTypes::MonsterColliderType> ColliderExit;

    void OnTriggerEnter2D(engine::Collider2D& other) override { ColliderEnter.Invoke(other, MonsterColliderType); }
    void OnTriggerExit2D(engine::Collider2D& other) override { ColliderExit.Invoke(other, MonsterColliderType); }

    // MonsterColliderType (0 body, 1 attack)
    void ReadFields(const engine::TemplateFields& fields) override;
};
