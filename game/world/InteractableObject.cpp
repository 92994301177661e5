/*
 * Keeps two flags per contact: a pending one that TakeContact reads and clears in one step, and
 * one that lasts until CollisionExit.
 */
#include "game/world/InteractableObject.h"

#include "engine/content/TemplateFields.h"

#include <utility>

void InteractableObject::CollisionEnter(InteractableCollision*, CharacterController*) {
    _isCollision = true;
    _canInteract = true;
}

bool InteractableObject::TakeContact() { return std::exchange(_isCollision, false); }

void InteractableObject::ReadFields(const engine::TemplateFields& fields) { fields.Read("_prompt", _prompt); }
