#pragma once

#include "engine/core/Component.h"
#include "game/character/IInteractable.h"

// A marker the hero can walk into; it notes each new contact in the log.
class Entrance final : public engine::Component, public IInteractable {
public:
    bool IsCollision() const override { return _isCollision; }
    bool CanInteract() const override { return _canInteract; }
    std::string InteractionPrompt() const override { return _prompt; }
    bool CanInteraction() const override { return _canInteract; }
    bool Interact() override;
    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;
    void CollisionExit() override { _canInteract = false; }

    void ReadFields(const engine::TemplateFields& fields) override;

private:
    std::string _prompt;
    bool _isCollision = false;
    bool _canInteract = false;
};
