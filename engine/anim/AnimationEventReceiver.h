#pragma once

#include "engine/anim/Event.h"

namespace engine {

// A component that hears the events of the frame clips its object's animator plays (an
// effect's "the animation has ended", for instance); the event's name says what to do.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const Event& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
