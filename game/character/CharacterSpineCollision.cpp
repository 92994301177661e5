/*
 * Loads from the template the collider type sent with both trigger reports.
 */
#include "game/character/CharacterSpineCollision.h"

#include "engine/content/TemplateFields.h"

void CharacterSpineCollision::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("CharacterColliderType", CharacterColliderType);
}
