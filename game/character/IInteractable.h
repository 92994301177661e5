#pragma once

#include <string>

class CharacterController;
class InteractableCollision;

// A world object that reacts when the hero's body or weapon touches it. The hero keeps the
// touched objects in a queue and lets the first one act once a frame: CollisionEnter marks a
// pending contact, Interact acts once on it, CollisionExit ends the contact.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual bool IsCollision() const = 0;
    virtual bool CanInteract() const = 0;
    virtual std::string InteractionPrompt() const = 0;
    // True keeps the object in (or puts it into) the hero's queue.
    virtual bool CanInteraction() const = 0;
    virtual bool Interact() = 0;
    // `collider2D` is the hero's reporter that touched (body or weapon); `interaction` the hero.
    virtual void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) = 0;
    virtual void CollisionExit() = 0;
};
