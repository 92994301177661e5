/*
 * Plays a portal's animation in answer to the hero's touch. CollisionEnter marks the contact,
 * Interact spends it and starts the appear or disappear animation, and the event handler's
 * OnFinish hides the animated objects again. A disappearing portal first asks
 * DisappearPortalAction whether it may go ahead.
 */
#include "game/world/Portal.h"

#include "engine/content/TemplateFields.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Hash.h"
#include "game/core/Log.h"

namespace {

void SetShown(engine::Weak<engine::Animator>& animator, bool shown) {
    if (animator) animator->gameObject().SetActive(shown);
}

}  // namespace

void Portal::Awake() {
    SetShown(PortalAnimator, false);
    SetShown(StatueEffectAnimator, false);
    // Only a portal that takes the hero away is touched; one that brings the hero is not.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(PortalType == EnumTypes::PortalType::Disappear);
}

// Paired with OnDisable, so a disabled portal gets no finish events and enabling it again doesn't
// add a second handler.
void Portal::OnEnable() {
    if (PortalEventHandler) PortalEventHandler->OnFinish.Add(*this, [this] { OnFinished(); });
}

void Portal::OnDisable() {
    if (PortalEventHandler) PortalEventHandler->OnFinish.Remove(*this);
}

bool Portal::Interact() {
    // The contact is spent here whatever follows. If the action below refuses, the portal stays
    // hidden and isn't asked again until a new contact.
    if (!TakeContact()) return true;
    Log::Show("포탈 !!", Log::ColorType::Green);
    if (PortalType == EnumTypes::PortalType::Appear) {
        // The object is shown before its trigger is set, because Awake and OnFinished leave it
        // inactive.
        SetShown(PortalAnimator, true);
        if (PortalAnimator) PortalAnimator->SetTrigger(Hash::Trigger_PortalAppear);
    } else if (DisappearPortalAction && DisappearPortalAction()) {
        SetShown(PortalAnimator, true);
        if (PortalAnimator) PortalAnimator->SetTrigger(Hash::Trigger_PortalDisappear);
    }
    return true;
}

void Portal::CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) {
    InteractableObject::CollisionEnter(collider2D, interaction);
    _opponentCollider2D = collider2D;
}

// Hides the statue effect as well, so an effect begun by ShowStatueAnimation ends together with
// the portal's animation.
void Portal::OnFinished() {
    SetShown(PortalAnimator, false);
    SetShown(StatueEffectAnimator, false);
    if (PortalType == EnumTypes::PortalType::Disappear) Log::Show("사라져랏!", Log::ColorType::Green);
}

engine::Vec3 Portal::BottomPosition() const { return Bottom ? Bottom->position() : transform().position(); }

void Portal::ShowStatueAnimation() { SetShown(StatueEffectAnimator, true); }

void Portal::ReadFields(const engine::TemplateFields& fields) {
    // The base reads "_prompt"; without this call the portal would lose its authored prompt.
    InteractableObject::ReadFields(fields);
    fields.Read("PortalType", PortalType);
    fields.Read("PortalAnimator", PortalAnimator);
    fields.Read("StatueEffectAnimator", StatueEffectAnimator);
    fields.Read("PortalEventHandler", PortalEventHandler);
    fields.Read("Bottom", Bottom);
}
