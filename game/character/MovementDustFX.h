#pragma once

#include "game/character/AnimatorEffect.h"

// The dust puffs of running, jumping and wall sliding. The run and slide dust ride along with
// the hero; the jump dust stays where the jump began.
class MovementDustFX final : public AnimatorEffect {
public:
    enum class FX { Dust_Move = 0, Dust_Jump = 1, Dust_DoubleJump = 2, Dust_Slip = 3 };

    MovementDustFX() { SetTrigger("triggerMoveFX"); }
    MovementDustFX* SetEffect(FX effect);

    FX effectType() const { return _effectType; }

private:
    FX _effectType = FX::Dust_Move;
};
