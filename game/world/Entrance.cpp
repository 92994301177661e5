#include "game/world/Entrance.h"

#include "engine/content/TemplateFields.h"
#include "game/core/Log.h"

bool Entrance::Interact() {
    if (_isCollision) {
        _isCollision = false;
        Log::Show("입구!!", Log::ColorType::Green);
    }
    return true;
}

void Entrance::CollisionEnter(InteractableCollision*, CharacterController*) {
    _isCollision = true;
    _canInteract = true;
}

void Entrance::ReadFields(const engine::TemplateFields& fields) { fields.Read("_prompt", _prompt); }
