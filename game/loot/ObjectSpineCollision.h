#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"

namespace engine {
class Collider2D;
}

// Passes the contacts of its object's trigger on: each collider that begins or ends touching it
// goes to the handlers that joined the lists.
class ObjectSpineCollision final : public engine::Component {
public:
    engine::Listeners<void(engine::Collider2D&)> ColliderEnterEvent;
    engine::Listeners<void(engine::Collider2D&)> ColliderExitEvent;

    void OnTriggerEnter2D(engine::Collider2D& other) override { ColliderEnterEvent.Invoke(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { ColliderExitEvent.Invoke(other); }
};
