/*
 * Places the dust for a kind of movement, then fires the matching animator trigger. Without an
 * owner the jump puffs stay where they are but still play.
 */
#include "game/character/MovementDustFX.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace {

void RideAlong(engine::Transform& dust, engine::Transform* parent, engine::Vec3 local) {
    dust.SetParent(parent);
    dust.localPosition = local;
    // Drops a mirrored sign left on the dust, so the parent's scale alone decides the direction:
    // under a parent at -1, a local -1 would multiply to +1 and face the wrong way.
    dust.localScale = {std::abs(dust.localScale.x), std::abs(dust.localScale.y), 1};
}

}  // namespace

MovementDustFX* MovementDustFX::SetEffect(FX effect) {
    Initalized();
    _effectType = effect;
    engine::Transform& dust = transform();
    engine::Transform* parent = owner();
    switch (effect) {
        case FX::Dust_Move:
            RideAlong(dust, parent, {-0.9f, 0, 0});
            SetTrigger("triggerMoveFX");
            break;
        case FX::Dust_Jump: {
            dust.SetParent(nullptr);
            if (parent) {
                const engine::Vec3 at = parent->position();
                const float facing = parent->lossyScale().x < 0 ? -1.0f : 1.0f;
                // Half a unit behind the hero: at x 10 this gives 9.5 facing right and 10.5 facing
                // left.
                dust.SetPosition({at.x - 0.5f * facing, at.y, at.z});
            }
            SetTrigger("triggerJumpFX");
            break;
        }
        case FX::Dust_DoubleJump:
            dust.SetParent(nullptr);
            if (parent) dust.SetPosition(parent->position());
            SetTrigger("triggerDoubleJumpFX");
            break;
        case FX::Dust_Slip:
            RideAlong(dust, parent, {-0.4f, 0, 0});
            SetTrigger("triggerSlipFX");
            break;
    }
    return this;
}
