#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/physics/BoxCollider2D.h"

#include <string_view>

// What the treasure box and the urn share: a skeleton that plays their looks, an item effect
// that bursts out when they open, and their collider. Each opens once.
class OpeningBox : public engine::Component {
public:
    static constexpr std::string_view TRIGGER_OPEN_ITEM_FX = "triggerBoxOpenItemFX";

    bool opened() const { return _isCollision; }
    // The animation the skeleton plays now; empty without a skeleton.
    std::string_view animationName() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void HandleSpineAnimationEvent(const engine::Event& e) = 0;
    void PlayOnce(std::string_view animationName);
    void ShowEffect();

    bool _isCollision = false;
    engine::Weak<engine::SkeletonAnimation> _spine;
    engine::Weak<engine::Animator> _effect;
    engine::Weak<engine::BoxCollider2D> _boxCollider2D;
};
