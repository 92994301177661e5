#include "game/loot/BreakableBox.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/World.h"
#include "game/character/InteractableCollision.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/Tag.h"

bool BreakableBox::TouchedBySword() const {
    return _opponentCollider2D && _opponentCollider2D->gameObject().tag == Tag::TAG_WEAPON_COLLIDER;
}

void BreakableBox::CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) {
    InteractableObject::CollisionEnter(collider2D, interaction);
    _characterController = interaction;
    _opponentCollider2D = collider2D;
}

bool BreakableBox::Interact() {
    _isCollision = false;
    if (!TouchedBySword()) {
        _canInteract = false;  // the hero's body: the hero lets the box go
        return true;
    }
    Log::Show("나무 상자 !!", Log::ColorType::Red);
    // The splinters go by themselves when their animation ends.
    if (engine::GameObject* fx = Managers::Resource().Instantiate(_WoodBoxFX)) {
        fx->transform.SetPosition(transform().position());
        fx->transform.localRotation = transform().rotation();
    }
    // Gone from the hero's queue now, not only at the end of the frame.
    _canInteract = false;
    gameObject().world().Destroy(gameObject());
    return true;
}

void BreakableBox::CollisionExit() {
    InteractableObject::CollisionExit();
    if (TouchedBySword()) Log::Show("나무 박스 탈출 !!", Log::ColorType::LightBlue);
}

void BreakableBox::ReadFields(const engine::TemplateFields& fields) {
    InteractableObject::ReadFields(fields);
    fields.Read("_WoodBoxFX", _WoodBoxFX);
}
