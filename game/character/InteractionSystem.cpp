/*
 * Turns trigger contacts into a queue of world objects and lets the front one act. Initialized
 * must run first, as it resolves the layer and hooks up both reporters. Each contact then passes
 * through Touched, which filters by layer, and Find, which looks for an existing entry; entering
 * raises that entry's contact count and leaving lowers it. The queue holds weak references, so
 * destroyed objects are dropped before a search or an action.
 */
#include "game/character/InteractionSystem.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/character/IInteractable.h"
#include "game/character/InteractableCollision.h"
#include "game/core/Log.h"
#include "game/core/TypeName.h"

#include <algorithm>

namespace {

// "Name (Type)", as the queue's log lines show an object.
std::string Describe(const IInteractable& interactable) {
    // The interface does not derive from Component, so this casts across the object's bases. An
    // interactable that is not a component makes the reference cast throw std::bad_cast.
    const auto& component = dynamic_cast<const engine::Component&>(interactable);
    return component.gameObject().name + " (" + TypeName(typeid(component)) + ")";
}

void Error(const engine::Component& where, const std::string& problem) {
    engine::Engine::Current().logger().Error("InteractionSystem on \"" + where.gameObject().name + "\": " + problem);
}

}  // namespace

void InteractionSystem::Initialized(CharacterController* characterController) {
    _characterController = characterController;
    // The name comes from the template, so ReadFields has to run before this.
    _interactableMaskNuimber = engine::LayerMask::NameToLayer(_interactableMaskString);
    if (_interactableMaskNuimber < 0)
        Error(*this, "no physics layer is named \"" + _interactableMaskString + "\"; the hero touches nothing");
    Listen(_interactionBodyCollider, "_interactionBodyCollider");
    Listen(_interactionWeaponCollider, "_interactionWeaponCollider");
    // Only the interaction collider is switched here; attackCollider keeps its own setting until
    // the first enable or disable call.
    if (_interactionWeaponCollider) _interactionWeaponCollider->SetEnabled(false);
}

void InteractionSystem::Listen(const engine::Weak<engine::BoxCollider2D>& collider, std::string_view field) {
    auto* reporter = collider ? collider->GetComponent<InteractableCollision>() : nullptr;
    if (!reporter) return Error(*this, std::string(field) + " has no InteractableCollision to listen to");
    // Without the removal a second initialisation would leave two callbacks, and one touch would
    // reach CollisionEnter twice.
    reporter->enterCallbacks.Remove(*this);
    reporter->exitCallbacks.Remove(*this);
    reporter->enterCallbacks.Add(*this, [this](InteractableCollision& c) { TriggerEnter2D(c); });
    reporter->exitCallbacks.Add(*this, [this](InteractableCollision& c) { TriggerExit2D(c); });
}

void InteractionSystem::SetAttackCollider(engine::Vec3 offset, engine::Vec3 size) {
    if (!attackCollider) return;
    attackCollider->SetOffset(offset.xy());
    attackCollider->SetSize(size.xy());
}

void InteractionSystem::EnableWeaponCollider() { SetWeaponColliders(true); }
void InteractionSystem::DisableWeaponCollider() { SetWeaponColliders(false); }

void InteractionSystem::SetWeaponColliders(bool enabled) {
    if (_interactionWeaponCollider) _interactionWeaponCollider->SetEnabled(enabled);
    if (attackCollider) attackCollider->SetEnabled(enabled);
}

void InteractionSystem::TriggerEnter2D(InteractableCollision& interactableCollision) {
    IInteractable* interactable = Touched(interactableCollision);
    if (!interactable) return;
    // Told before the queue is consulted, so the object can take note of the contact before
    // CanInteraction is asked. It also hears of a second contact while already queued.
    interactable->CollisionEnter(&interactableCollision, _characterController);
    if (const auto queued = Find(interactable); queued != _interactableContainer.end()) {
        ++queued->contacts;
        return;
    }
    if (!interactable->CanInteraction()) return;
    Log::Show("Interact(Body Coll) add : " + Describe(*interactable), Log::ColorType::Green);
    // The entry starts with its default of one contact, the one being handled.
    _interactableContainer.push_back({interactable});
}

void InteractionSystem::TriggerExit2D(InteractableCollision& interactableCollision) {
    IInteractable* interactable = Touched(interactableCollision);
    if (!interactable) return;
    const auto queued = Find(interactable);
    // The end() test comes first, so only a real entry is counted down. With body and weapon both
    // inside, contacts is 2: the weapon leaving makes it 1 and returns, the body leaving makes it
    // 0 and goes on. An object that is not queued gets no CollisionExit.
    if (queued == _interactableContainer.end() || --queued->contacts > 0) return;
    Log::Show("Interact(Body Coll) remove : " + Describe(*interactable), Log::ColorType::Green);
    // Erased before CollisionExit is called, since that call could change the queue and invalidate
    // the iterator.
    _interactableContainer.erase(queued);
    interactable->CollisionExit();
}

IInteractable* InteractionSystem::Interact() {
    DropDestroyed();
    if (_interactableContainer.empty()) return nullptr;
    // A copy, not a reference into the vector, so it outlives any change to the queue and turns
    // null if the object is destroyed.
    const engine::Weak<IInteractable> first = _interactableContainer.front().interactable;
    first->Interact();
    // Acting may have changed the queue, or destroyed the object itself.
    if (first && !first->CanInteraction())
        if (const auto queued = Find(first.get()); queued != _interactableContainer.end())
            _interactableContainer.erase(queued);
    // Also null when the object was destroyed by its own action.
    return first.get();
}

IInteractable* InteractionSystem::Touched(const InteractableCollision& reporter) const {
    const engine::Collider2D* other = reporter.collider2D();
    if (!other || other->gameObject().layer != _interactableMaskNuimber) return nullptr;
    return other->GetComponent<IInteractable>();
}

void InteractionSystem::DropDestroyed() {
    std::erase_if(_interactableContainer, [](const Queued& q) { return !q.interactable; });
}

std::vector<InteractionSystem::Queued>::iterator InteractionSystem::Find(const IInteractable* interactable) {
    // This can erase entries, so an iterator from an earlier Find must not be used after another
    // call.
    DropDestroyed();
    return std::find_if(_interactableContainer.begin(), _interactableContainer.end(),
                        [interactable](const Queued& q) { return q.interactable.get() == interactable; });
}

void InteractionSystem::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("attackCollider", attackCollider);
    fields.Read("_interactionPoint", _interactionPoint);
    fields.Read("_interactionBodyCollider", _interactionBodyCollider);
    fields.Read("_interactionWeaponCollider", _interactionWeaponCollider);
    fields.Read("_interactableMaskString", _interactableMaskString);
}
