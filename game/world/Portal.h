/*
 * Declares a portal whose type decides how it answers a contact: Appear plays its animation
 * directly, while Disappear needs the consent of DisappearPortalAction.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Weak.h"
#include "game/character/AnimationEventHandler.h"
#include "game/core/EnumTypes.h"
#include "game/world/InteractableObject.h"

#include <functional>

// An animated portal that the hero sets off by touching it: it plays its appear or disappear
// animation once per contact.
class Portal final : public InteractableObject {
public:
    // Called once per contact on a Disappear portal. If it is unset or returns false, no animation
    // plays.
    std::function<bool()> DisappearPortalAction;

    bool Interact() override;
    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;

    EnumTypes::PortalType PortalState() const { return PortalType; }
    engine::Vec3 BottomPosition() const;
    void ShowStatueAnimation();
    void HideStatueAnimation() {}

    void ReadFields(const engine::TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFinished();

    InteractableCollision* _opponentCollider2D = nullptr;
    // A template that leaves this out gets Appear, and Awake then disables the portal's box
    // collider.
    EnumTypes::PortalType PortalType = EnumTypes::PortalType::Appear;
    engine::Weak<engine::Animator> PortalAnimator;
    engine::Weak<engine::Animator> StatueEffectAnimator;
    engine::Weak<AnimationEventHandler> PortalEventHandler;
    // Optional: BottomPosition falls back to the portal's own position without it.
    engine::Weak<engine::Transform> Bottom;
};
