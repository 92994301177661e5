#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/character/AnimationEventHandler.h"
#include "game/character/IInteractable.h"
#include "game/core/EnumTypes.h"

#include <functional>

// An animated portal that the hero sets off by touching it: it plays its appear or disappear
// animation once per contact.
class Portal final : public engine::Component, public IInteractable {
public:
    std::function<bool()> DisappearPortalAction;

    bool IsCollision() const override { return _isCollision; }
    bool CanInteract() const override { return _canInteract; }
    std::string InteractionPrompt() const override { return _prompt; }
    bool CanInteraction() const override { return _canInteract; }
    bool Interact() override;
    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override;
    void CollisionExit() override { _canInteract = false; }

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

    std::string _prompt;
    bool _isCollision = false;
    bool _canInteract = false;
    CharacterController* _characterController = nullptr;
    InteractableCollision* _opponentCollider2D = nullptr;
    EnumTypes::PortalType PortalType = EnumTypes::PortalType::Appear;
    engine::Weak<engine::Animator> PortalAnimator;
    engine::Weak<engine::Animator> StatueEffectAnimator;
    engine::Weak<AnimationEventHandler> PortalEventHandler;
    engine::Weak<engine::Transform> Bottom;
};
