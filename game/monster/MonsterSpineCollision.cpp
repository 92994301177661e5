/*
 * Loads from the template which kind of collider its contact reports name.
 */
#include "game/monster/MonsterSpineCollision.h"

#include "engine/content/TemplateFields.h"

void MonsterSpineCollision::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("MonsterColliderType", MonsterColliderType);
}
