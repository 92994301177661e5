#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Collider2D;
}

// Sits on one of the hero's interaction colliders (body or weapon; its object's tag says
// which) and passes on each trigger contact it begins or ends, with itself as the reporter.
class InteractableCollision final : public engine::Component {
public:
    engine::Listeners<InteractableCollision&> enterCallbacks;
    engine::Listeners<InteractableCollision&> exitCallbacks;

    // The other collider of the latest contact.
    engine::Collider2D* collider2D() const { return _collider2D.get(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Weak<engine::Collider2D> _collider2D;
};
