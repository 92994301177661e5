#pragma once

#include "engine/core/Weak.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/trap/HurtingTrap.h"

// Fixed spikes. Each contact hurts once; right after a hit the spikes' collider blinks off for
// half a second, so a hero who stays on them is touched, and hurt, anew.
class Thorn final : public HurtingTrap {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    bool Interact() override;
    void Start() override;

private:
    // Belongs to the thorn: it ends with the thorn's room.
    engine::Coroutine Blink();

    engine::Weak<engine::BoxCollider2D> m_BoxCollider2D;
};
