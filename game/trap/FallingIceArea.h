#pragma once

#include "engine/core/Weak.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/trap/FallingIce.h"
#include "game/world/InteractableObject.h"

// The stretch of ceiling under which an icicle hangs: the first time the hero enters it, the
// area switches itself off and the icicle falls. Once per room.
class FallingIceArea final : public InteractableObject {
public:
    bool Interact() override;
    void Awake() override;

    FallingIce* Ice() const { return _fallingIce.get(); }

private:
    engine::Weak<FallingIce> _fallingIce;
    engine::Weak<engine::BoxCollider2D> _boxCollider2D;
};
