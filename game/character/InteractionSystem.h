#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
}
class CharacterController;
class IInteractable;
class InteractableCollision;

// The hero's side of touching world objects. The body and weapon interaction colliders report
// their trigger contacts here; objects on the interactable layer that want the hero are
// queued in order of arrival, and the first of them acts once a frame. It also owns the
// weapon hit box that each attack places and switches.
//
// An object touched by both the body and the weapon is queued once and stays until the last
// of its contacts ends, so a swing that ends inside a portal does not make the hero lose it.
// A destroyed object leaves the queue at once.
class InteractionSystem final : public engine::Component {
public:
    engine::Weak<engine::BoxCollider2D> attackCollider;

    // Remembers the hero, finds the interactable layer, listens to both reporters and switches
    // the weapon interaction collider off. Initialising again does not listen twice.
    void Initialized(CharacterController* characterController);
    // The hit box of an attack: its offset and size in x and y.
    void SetAttackCollider(engine::Vec3 offset, engine::Vec3 size);
    // Both the weapon interaction collider and the hit box.
    void EnableWeaponCollider();
    void DisableWeaponCollider();

    void TriggerEnter2D(InteractableCollision& interactableCollision);
    void TriggerExit2D(InteractableCollision& interactableCollision);
    // Lets the first queued object act; returns it, or null when the queue is empty. It leaves
    // the queue when it no longer wants the hero.
    IInteractable* Interact();
    void InteractableClear() { _interactableContainer.clear(); }

    // attackCollider, _interactionPoint, _interactionBodyCollider, _interactionWeaponCollider
    // (references), _interactableMaskString (a physics layer name)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    struct Queued {
        engine::Weak<IInteractable> interactable;
        int contacts = 1;  // of the body and the weapon
    };

    void Listen(const engine::Weak<engine::BoxCollider2D>& collider, std::string_view field);
    void SetWeaponColliders(bool enabled);
    // The object the reporter's latest contact is with, when it is an interactable on the layer.
    IInteractable* Touched(const InteractableCollision& reporter) const;
    void DropDestroyed();
    // Its place in the queue (end() when not queued), after dropping destroyed objects.
    std::vector<Queued>::iterator Find(const IInteractable* interactable);

    engine::Weak<engine::Transform> _interactionPoint;
    engine::Weak<engine::BoxCollider2D> _interactionBodyCollider;
    engine::Weak<engine::BoxCollider2D> _interactionWeaponCollider;
    std::string _interactableMaskString;
    CharacterController* _characterController = nullptr;  // the hero owns this component
    int _interactableMaskNuimber = -1;
    std::vector<Queued> _interactableContainer;
};
