#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Listeners.h"
#include "engine/core/Component.h"

// Relays the end of an effect's animation: the event "AnimationFinishedTrigger" at the end of
// the animation calls AnimationFinishedTrigger, which tells every subscriber (subscribers
// leave with Remove, or on their own destruction).
class AnimationEventHandler final : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Listeners<> OnFinish;

    void AnimationFinishedTrigger() { OnFinish.Invoke(); }
    void OnAnimationEvent(const engine::Event& event) override {
        if (event.name == "AnimationFinishedTrigger") AnimationFinishedTrigger();
    }
};
