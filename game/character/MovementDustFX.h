#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Weak.h"
#include "game/character/ICharacterEffect.h"

#include <string>

// The dust puffs of running, jumping and wall sliding. The run and slide dust ride along with
// the hero; the jump dust stays where the jump began.
class MovementDustFX final : public ICharacterEffect {
public:
    enum class FX { Dust_Move = 0, Dust_Jump = 1, Dust_DoubleJump = 2, Dust_Slip = 3 };

    ICharacterEffect* Initalized() override;
    MovementDustFX* SetEffect(FX effect);
    ICharacterEffect* Show() override;
    ICharacterEffect* Hide() override;

    FX effectType() const { return _effectType; }
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    engine::Weak<engine::Transform> _parent;
    engine::Weak<engine::Animator> _animator;
    FX _effectType = FX::Dust_Move;
    std::string _animationName = "triggerMoveFX";
};
