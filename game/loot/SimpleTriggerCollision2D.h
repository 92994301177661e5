#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"

// Tells its handlers whenever a collider begins touching its object's trigger.
class SimpleTriggerCollision2D final : public engine::Component {
public:
    engine::Listeners<> triggerEvent;

    void OnTriggerEnter2D(engine::Collider2D&) override { triggerEvent.Invoke(); }
};
