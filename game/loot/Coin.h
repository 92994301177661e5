#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <string_view>

// A coin, collected by the first thing that touches it (its physics layer lets only the hero
// reach it): one gold, then its collect animation, at whose end it goes.
class Coin final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view TRIGGER_DEACTIVATE = "Deactivate";
    static constexpr std::string_view EVENT_DEACTIVATED = "OnDeactivateAnimationEvent";

    bool collected() const { return isTrigger; }
    void OnDeactivateAnimationEvent();

    void Start() override;
    void OnEnable() override { isTrigger = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnAnimationEvent(const engine::Event& event) override;

private:
    engine::Weak<engine::Animator> m_Animator;
    bool isTrigger = false;
};
