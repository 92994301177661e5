#pragma once

#include "engine/core/Component.h"
#include "game/character/IInteractable.h"

#include <string>

// The common way world objects answer the hero's touch: a contact marks them pending and
// wanted in the hero's queue, Interact acts on a pending contact once, and the end of the
// contact lets them leave the queue.
class InteractableObject : public engine::Component, public IInteractable {
public:
    bool IsCollision() const override { return _isCollision; }
    bool CanInteract() const override { return _canInteract; }
    std::string InteractionPrompt() const override { return _prompt; }
    bool CanInteraction() const override { return _canInteract; }
    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;
    void CollisionExit() override { _canInteract = false; }

    // Reads "_prompt"; a subclass reading its own fields calls this too.
    void ReadFields(const engine::TemplateFields& fields) override;

protected:
    // Clears the pending contact; true when there was one to act on.
    bool TakeContact();

    std::string _prompt;
    bool _isCollision = false;
    bool _canInteract = false;
};
